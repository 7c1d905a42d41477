// A timer: an interval in milliseconds and an enabled flag; setting the interval leaves it as it
// was.
#pragma once

#include <functional>

namespace pomuru::platform {

class Timer {
  public:
    virtual ~Timer() = default;
    virtual int Interval() const = 0;
    virtual void setInterval(int milliseconds) = 0;
    virtual bool Enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    // Stops the ticks while the timer stays enabled, until any handler of the program runs (a
    // press, a menu command, another timer); then the ticks come again in their old rhythm. For
    // a tick that changes nothing until something else happens.
    virtual void restUntilAnythingHappens() = 0;

    std::function<void()> onTimer;
};

}  // namespace pomuru::platform
