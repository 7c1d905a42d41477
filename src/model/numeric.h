// The numeric rules of the tank: Int is the floor, Sgn is -1, 0 or 1.
#pragma once

#include <cmath>
#include <limits>

namespace pomuru {

inline double Int(double x) {
    return std::floor(x);
}

constexpr double Sgn(double x) {
    return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

// A number as a toolkit shape holds it, in single precision. Beyond the single range it becomes
// infinite, where a plain conversion would be undefined: an edited file may hold any number.
inline float toSingle(double x) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (x > kMax) {
        return std::numeric_limits<float>::infinity();
    }
    if (x < -kMax) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(x);
}

}  // namespace pomuru
