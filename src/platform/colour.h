// Colours as (red, green, blue) triples of 0 to 255.
#pragma once

#include <cstdint>

namespace pomuru::platform {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb RGB(int r, int g, int b) {
    return Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
               static_cast<std::uint8_t>(b)};
}

// The button-face grey: the face of picture buttons (their pictures are drawn on it) and the
// back colour a surface has unless it is given one.
inline constexpr Rgb kButtonFace = RGB(192, 192, 192);

}  // namespace pomuru::platform
