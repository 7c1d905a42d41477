// Twips to pixels and back, and which pixels a box in twips covers.
#include "platform/units.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pomuru::platform {

namespace {

// Far beyond any image, but safe to turn into an int and to step from.
constexpr double kPixelLimit = 1.0e8;

// The first pixel whose centre lies at or after `edge`.
int firstCentreAtOrAfter(double edge, double step) {
    if (std::isnan(edge)) {
        return 0;
    }
    const double estimate = std::clamp(std::ceil(edge / step - 0.5), -kPixelLimit, kPixelLimit);
    int i = static_cast<int>(estimate);
    // The division can be off by a hair; settle the boundary with the rule itself.
    while (i > -kPixelLimit && (i - 1 + 0.5) * step >= edge) {
        --i;
    }
    while (i < kPixelLimit && (i + 0.5) * step < edge) {
        ++i;
    }
    return i;
}

}  // namespace

PixelSpan coveredPixels(double from, double to, double twipsPerPixel) {
    if (to < from) {
        std::swap(from, to);
    }
    return PixelSpan{firstCentreAtOrAfter(from, twipsPerPixel),
                     firstCentreAtOrAfter(to, twipsPerPixel)};
}

int toPixels(double twips, double twipsPerPixel) {
    const double pixels = std::round(twips / twipsPerPixel);
    if (std::isnan(pixels)) {
        return 0;
    }
    return static_cast<int>(std::clamp(pixels, -kPixelLimit, kPixelLimit));
}

}  // namespace pomuru::platform
