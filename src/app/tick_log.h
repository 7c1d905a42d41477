// Records when each simulation tick runs, for the desktop cost script, when POMURU_TICK_LOG names
// a file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pomuru::app {

class TickLog {
  public:
    // Reads POMURU_TICK_LOG; without it the log records nothing and writes nothing.
    TickLog();
    ~TickLog();
    TickLog(const TickLog&) = delete;
    TickLog& operator=(const TickLog&) = delete;

    // `handler` run after noting the time on the monotonic clock, when the log is on.
    std::function<void()> wrap(std::function<void()> handler);
    // One line per tick, nanoseconds of CLOCK_MONOTONIC; also after the first tick.
    void write() const;

  private:
    std::string path_;
    std::vector<std::int64_t> times_;
};

}  // namespace pomuru::app
