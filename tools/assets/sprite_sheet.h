// The sheet of item pictures that the tank copies from with a bitwise AND.
#pragma once

#include <QImage>
#include <QRect>

namespace pomuru::assets {

inline constexpr int kSheetWidth = 118;
inline constexpr int kSheetHeight = 80;

// Regions of the sheet, in sheet pixels. The platform bar is drawn on past its copied width,
// to column 116; the rest of the sheet stays white.
inline constexpr QRect kGreenPlantRegion{0, 0, 16, 80};
inline constexpr QRect kRedPlantRegion{16, 0, 16, 80};
inline constexpr QRect kStoneRegion{32, 0, 60, 60};
inline constexpr QRect kPlatformRegion{32, 60, 80, 10};
inline constexpr QRect kPlatformBar{32, 60, 85, 10};

// White is see-through under the AND, so everything outside the pictures is white.
QImage spriteSheet();

}  // namespace pomuru::assets
