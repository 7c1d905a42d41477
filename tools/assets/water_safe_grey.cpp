// Greys that keep their look under the AND over the tank's water.
#include <algorithm>
#include <cmath>

#include "item_art.h"

namespace pomuru::assets {

double ditherThreshold(int x, int y) {
    static constexpr int kBayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (kBayer[y & 3][x & 3] + 0.5) / 16.0;
}

QColor waterSafeGrey(double tone, double threshold, int blueShift) {
    const double t = std::clamp(tone, 0.0, 255.0);
    // Red after the AND is one of 0, 64, 128, 192; pick the level below or above by the
    // dither so the average matches the tone.
    const double steps = std::min(t, 192.0) / 64.0;
    int level = static_cast<int>(std::floor(steps));
    if (steps - level > threshold) {
        ++level;
    }
    level = std::min(level, 3) * 64;
    // Within the level's range take the value nearest the tone, so the sheet itself looks grey too.
    const int red = std::clamp(static_cast<int>(std::lround(t)), level, level + 63);
    const int grey = static_cast<int>(std::lround(t));
    // The blue tint fades to nothing toward black, so black stays black.
    const int blue = grey + static_cast<int>(std::lround(blueShift * t / 255.0));
    return QColor(red, grey, std::clamp(blue, 0, 255));
}

}  // namespace pomuru::assets
