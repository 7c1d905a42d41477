// The tank's colours and the font its main view measures markers and hits with.
#pragma once

#include <string>

#include "platform/colour.h"
#include "platform/font.h"

namespace pomuru::render {

inline constexpr platform::Rgb kWaterColour = platform::RGB(192, 255, 255);
inline constexpr platform::Rgb kFloorColour = platform::RGB(128, 0, 0);
inline constexpr platform::Rgb kBallFillColour = platform::RGB(0, 192, 0);
inline constexpr platform::Rgb kBallBorderColour = platform::RGB(0, 255, 0);
// A flow-machine marker: a light box with a darker core.
inline constexpr platform::Rgb kFlowMarkerOuterColour = platform::RGB(0, 127, 255);
inline constexpr platform::Rgb kFlowMarkerInnerColour = platform::RGB(0, 0, 255);
// The item icons: a box under each picture, shown with the item icons menu item.
inline constexpr platform::Rgb kGreenPlantIconColour = platform::RGB(140, 80, 0);
inline constexpr platform::Rgb kRedPlantIconColour = platform::RGB(140, 180, 100);
inline constexpr platform::Rgb kPlatformIconColour = platform::RGB(100, 180, 180);
inline constexpr platform::Rgb kStoneIconColour = platform::RGB(100, 180, 180);

// An explicit font keeps the glyph box, and with it markers and hits, the same on every desktop.
inline platform::FontSpec tankFont() {
    return platform::FontSpec{std::string("IPAGothic"), 9};
}

}  // namespace pomuru::render
