// What the tests of the real program share: where it is, a tank to start it with, and waiting.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace pomuru::testing {

// The program of the build tree these tests were built in.
inline std::string programPath() {
    return POMURU_PROGRAM;
}

// A valid tank: ball 321 with its top at `top`, the markers shown, the icons not, one item in
// slot 0.
inline std::string tankWithBallAt(int top) {
    std::string text = "321,0,0,1000," + std::to_string(top) + ",,,,#TRUE#,#FALSE#,0\r\n";
    text += "900,2000,7\r\n";
    for (int i = 1; i < 101; ++i) {
        text += "0,0,0\r\n";
    }
    return text;
}

// Polls `done` every 10 ms for up to `ms`; whether it came true.
inline bool waitUntil(const std::function<bool()>& done, int ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace pomuru::testing
