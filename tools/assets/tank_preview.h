// A picture of the sprites ANDed into a small tank, for judging the art by eye.
#pragma once

#include <QImage>

namespace pomuru::assets {

// Water (192, 255, 255) over a (128, 0, 0) floor, with each item copied from the sheet the way
// the tank copies it: by bitwise AND, at its anchor.
QImage tankPreview(const QImage& sheet);

}  // namespace pomuru::assets
