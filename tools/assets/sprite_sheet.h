// The sheet of item pictures that the tank copies from with a bitwise AND.
#pragma once

#include <QImage>
#include <QRect>

#include "model/item_kinds.h"

namespace pomuru::assets {

inline constexpr int kSheetWidth = 118;
inline constexpr int kSheetHeight = 80;

// Regions of the sheet, in sheet pixels. The platform bar is drawn on past its copied width,
// to column 116; the rest of the sheet stays white.
constexpr QRect sheetRegion(int kind) {
    const SpriteRegion& r = itemKind(kind).sprite;
    return QRect(r.sheetLeft, r.sheetTop, r.width, r.height);
}
inline constexpr QRect kGreenPlantRegion = sheetRegion(kGreenPlant);
inline constexpr QRect kRedPlantRegion = sheetRegion(kRedPlant);
inline constexpr QRect kStoneRegion = sheetRegion(kStone);
inline constexpr QRect kPlatformRegion = sheetRegion(kPlatform);
inline constexpr QRect kPlatformBar{kPlatformRegion.topLeft(), QSize(85, kPlatformRegion.height())};

// White is see-through under the AND, so everything outside the pictures is white.
QImage spriteSheet();

}  // namespace pomuru::assets
