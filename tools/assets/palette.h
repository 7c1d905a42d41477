// Reducing a picture to an 8-bit picture with a 256-colour palette.
#pragma once

#include <QImage>

namespace pomuru::assets {

// Reduces the picture to at most 256 colours: exactly when it has no more, otherwise by median
// cut that keeps pure white and pure black exact (see-through and outline pixels) and never
// merges colours whose red differs in its top two bits (what survives the AND over water).
QImage indexed256(const QImage& picture);

}  // namespace pomuru::assets
