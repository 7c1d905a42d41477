// A timer on QTimer.
#include "platform/qt/qt_timer.h"

namespace pomuru::platform {

QtTimer::QtTimer(std::shared_ptr<QtProgram> program, int intervalMs, bool enabled)
    : program_(std::move(program)), interval_(intervalMs), enabled_(enabled) {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { program_->dispatch(onTimer); });
    program_->addTimer(&timer_);
    apply();
}

void QtTimer::setInterval(int milliseconds) {
    interval_ = milliseconds;
    timer_.stop();  // a new interval counts afresh
    apply();
}

void QtTimer::setEnabled(bool enabled) {
    enabled_ = enabled;
    apply();
}

// An interval of 0 (or less) keeps the timer quiet while it stays enabled, where a QTimer would
// fire on every pass of the event loop.
void QtTimer::apply() {
    if (enabled_ && interval_ > 0 && !program_->ended()) {
        if (!timer_.isActive()) {
            timer_.start(interval_);
        }
    } else {
        timer_.stop();
    }
}

}  // namespace pomuru::platform
