// A timer on QTimer: an interval in milliseconds and an enabled flag; it fires only while both
// are set.
#pragma once

#include <QTimer>
#include <memory>

#include "platform/qt/qt_program.h"
#include "platform/timer.h"

namespace pomuru::platform {

class QtTimer : public Timer {
  public:
    QtTimer(std::shared_ptr<QtProgram> program, int intervalMs, bool enabled);

    int Interval() const override { return interval_; }
    void setInterval(int milliseconds) override;
    bool Enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;

    // For tests: whether the underlying QTimer is counting.
    bool running() const { return timer_.isActive(); }

  private:
    void apply();

    std::shared_ptr<QtProgram> program_;
    QTimer timer_;
    int interval_;
    bool enabled_;
};

}  // namespace pomuru::platform
