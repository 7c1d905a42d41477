// The numeric rules of the tank: Int is the floor, Sgn is -1, 0 or 1.
#pragma once

#include <cmath>

namespace pomuru {

inline double Int(double x) {
    return std::floor(x);
}

constexpr double Sgn(double x) {
    return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

}  // namespace pomuru
