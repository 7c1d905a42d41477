// A tank number that may be unset: it reads as 0, is false as a flag, and is stored as an empty
// field.
#pragma once

namespace pomuru {

class Num {
  public:
    constexpr Num() = default;
    constexpr Num(double value) : value_(value), set_(true) {}  // NOLINT: assigning a value sets it

    constexpr operator double() const { return value_; }  // NOLINT: unset counts as 0 in arithmetic
    constexpr bool isSet() const { return set_; }
    constexpr double value() const { return value_; }

    constexpr Num& operator+=(double d) { return *this = value_ + d; }
    constexpr Num& operator-=(double d) { return *this = value_ - d; }

  private:
    double value_ = 0.0;
    bool set_ = false;
};

}  // namespace pomuru
