// The tank's colours and the font its main view measures markers and hits with.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "model/item_kinds.h"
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
// The item icons: a box under each picture, shown with the item icons menu item; one for each
// kind that is a picture.
struct ItemIcon {
    int kind;
    platform::Rgb colour;
};
inline constexpr std::array<ItemIcon, 4> kItemIcons = {{
    {kGreenPlant, platform::RGB(140, 80, 0)},
    {kRedPlant, platform::RGB(140, 180, 100)},
    {kPlatform, platform::RGB(100, 180, 180)},
    {kStone, platform::RGB(100, 180, 180)},
}};
static_assert(keyedByKind(kItemIcons, hasPicture));

// The icon colour of a kind that is a picture.
constexpr platform::Rgb iconColourOf(int kind) {
    return kItemIcons[static_cast<std::size_t>(kind - kFirstPictureKind)].colour;
}

// An explicit font keeps the glyph box, and with it markers and hits, the same on every desktop;
// the menu bar, whose single row the window's size counts on, is set in it too.
inline platform::FontSpec tankFont() {
    return platform::FontSpec{std::string(platform::kGothic), 9};
}

}  // namespace pomuru::render
