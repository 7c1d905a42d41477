// Writing pictures as uncompressed Windows bitmaps, byte for byte reproducibly.
#pragma once

#include <QImage>
#include <QString>

namespace pomuru::assets {

// An 8-bit indexed picture is written with 8 bits per pixel and its colour table as the
// palette, anything else with 24 bits per pixel; rows bottom-up, padding zeroed. Throws on
// failure.
void saveBmp(const QImage& picture, const QString& path);

}  // namespace pomuru::assets
