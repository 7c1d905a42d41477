// The monotonic clock in nanoseconds, for measuring spans of time that a change of the wall clock
// must not stretch.
#pragma once

#include <time.h>

#include <cstdint>

namespace pomuru::app {

// Safe in a signal handler: clock_gettime is async-signal-safe and nothing here allocates.
inline std::int64_t monotonicNs() noexcept {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace pomuru::app
