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

    std::function<void()> onTimer;
};

}  // namespace pomuru::platform
