// Pixel art for scaled screens: each picture pixel becomes a block of device pixels, never a
// blend of its neighbours.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace pomuru::platform {

// `picture` at `ratio` device pixels per pixel, enlarged nearest-neighbour, marked with that ratio
// so it draws at the picture's own size.
QPixmap crispPixmap(const QImage& picture, qreal ratio);

// An icon holding crisp pixmaps for `ratio` and the whole ratios 1 to 3, so the button never has
// to scale (and smooth) one itself.
QIcon crispIcon(const QImage& picture, qreal ratio);

}  // namespace pomuru::platform
