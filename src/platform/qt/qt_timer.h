// A timer on QTimer: an interval in milliseconds and an enabled flag; it fires only while both
// are set.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <memory>

#include "platform/qt/qt_program.h"
#include "platform/timer.h"

namespace pomuru::platform {

class QtTimer : public Timer {
  public:
    QtTimer(std::shared_ptr<QtProgram> program, int intervalMs, bool enabled);
    ~QtTimer() override;
    QtTimer(const QtTimer&) = delete;
    QtTimer& operator=(const QtTimer&) = delete;

    int Interval() const override { return interval_; }
    void setInterval(int milliseconds) override;
    bool Enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;
    void restUntilAnythingHappens() override;
    // For the program, when a handler is about to run: ticks again if the timer rests.
    void wake();

    // For tests: whether the underlying QTimer is counting.
    bool running() const { return timer_.isActive(); }
    bool resting() const { return resting_; }

  private:
    void apply();
    void fired();

    std::shared_ptr<QtProgram> program_;
    QTimer timer_;
    int interval_;
    bool enabled_;
    bool resting_ = false;
    bool backInRhythm_ = false;  // the first tick after a rest: the next ones a full interval on
    QElapsedTimer sinceTick_;
};

}  // namespace pomuru::platform
