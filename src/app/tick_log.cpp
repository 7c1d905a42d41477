// Tick times kept in memory and written once at the end, so logging costs no I/O per tick.
#include "app/tick_log.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>

#include "app/monotonic_clock.h"

namespace pomuru::app {

namespace {

// A day at the fastest preset's 100 ticks per second fits without a reallocation.
constexpr std::size_t kReservedTicks = 100 * 60 * 60 * 24;

}  // namespace

TickLog::TickLog() {
    if (const char* path = std::getenv("POMURU_TICK_LOG"); path != nullptr && *path != '\0') {
        path_ = path;
        times_.reserve(kReservedTicks);
    }
}

TickLog::~TickLog() = default;

std::function<void()> TickLog::wrap(std::function<void()> handler) {
    if (path_.empty()) {
        return handler;
    }
    return [this, handler = std::move(handler)] {
        times_.push_back(monotonicNs());
        handler();
        // Written once at once as well, so that whoever watches knows the tick runs.
        if (times_.size() == 1) {
            write();
        }
    };
}

void TickLog::write() const {
    if (path_.empty()) {
        return;
    }
    std::FILE* out = std::fopen(path_.c_str(), "w");
    if (out == nullptr) {
        std::perror(path_.c_str());
        return;
    }
    for (const std::int64_t t : times_) {
        std::fprintf(out, "%lld\n", static_cast<long long>(t));
    }
    std::fclose(out);
}

}  // namespace pomuru::app
