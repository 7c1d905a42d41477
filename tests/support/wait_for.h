// Waiting for the event a test needs, up to a deadline, instead of sleeping a fixed time: on a busy
// machine a fixed sleep is either too short (the test fails) or too long (the suite crawls).
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace pomuru::testing {

// Polls `done` every `every` until it holds or `timeout` has passed; whether it held. `done` is
// asked once more after the deadline, so an event that came during the last pause still counts.
inline bool waitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(5),
                      std::chrono::milliseconds every = std::chrono::milliseconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return done();
        }
        std::this_thread::sleep_for(every);
    }
    return true;
}

}  // namespace pomuru::testing
