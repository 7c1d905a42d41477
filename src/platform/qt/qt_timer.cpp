// A timer on QTimer.
#include "platform/qt/qt_timer.h"

namespace pomuru::platform {

QtTimer::QtTimer(std::shared_ptr<QtProgram> program, int intervalMs, bool enabled)
    : program_(std::move(program)), interval_(intervalMs), enabled_(enabled) {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { fired(); });
    program_->addTimer(&timer_);
    apply();
}

QtTimer::~QtTimer() {
    program_->forgetResting(this);
}

void QtTimer::fired() {
    sinceTick_.start();
    if (backInRhythm_) {
        backInRhythm_ = false;
        timer_.start(interval_);
    }
    program_->dispatch(onTimer);
}

void QtTimer::restUntilAnythingHappens() {
    if (!timer_.isActive()) {
        return;
    }
    timer_.stop();
    resting_ = true;
    program_->addResting(this);
}

// The next tick comes when it would have come had the timer ticked all along.
void QtTimer::wake() {
    if (!resting_) {
        return;
    }
    resting_ = false;
    program_->forgetResting(this);
    if (!enabled_ || interval_ <= 0 || program_->ended()) {
        return;
    }
    const qint64 late = sinceTick_.isValid() ? sinceTick_.elapsed() % interval_ : 0;
    backInRhythm_ = true;
    timer_.start(static_cast<int>(interval_ - late));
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
    if (resting_) {
        resting_ = false;
        program_->forgetResting(this);
    }
    backInRhythm_ = false;
    if (enabled_ && interval_ > 0 && !program_->ended()) {
        if (!timer_.isActive()) {
            timer_.start(interval_);
        }
    } else {
        timer_.stop();
    }
}

}  // namespace pomuru::platform
