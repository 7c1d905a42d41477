// Pixel art for scaled screens.
#include "platform/qt/qt_crisp_pixmap.h"

#include <cmath>

namespace pomuru::platform {

// Scales a picture to whole device pixels and tags the result with its ratio. Sizes are rounded,
// so a width of 17 at 1.5 gives 25.5 and becomes 26.
QPixmap crispPixmap(const QImage& picture, qreal ratio) {
    const QSize device(static_cast<int>(std::lround(picture.width() * ratio)),
                       static_cast<int>(std::lround(picture.height() * ratio)));
    QPixmap pixmap =
        QPixmap::fromImage(device == picture.size() ? picture
                                                    : picture.scaled(device, Qt::IgnoreAspectRatio,
                                                                     Qt::FastTransformation));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QIcon crispIcon(const QImage& picture, qreal ratio) {
    QIcon icon;
    for (const qreal whole : {1.0, 2.0, 3.0}) {
        // The exact ratio is added after the loop, so it is skipped here to avoid a duplicate: 1.5
        // yields four pixmaps, 2.0 three.
        if (whole != ratio) {
            icon.addPixmap(crispPixmap(picture, whole));
        }
    }
    icon.addPixmap(crispPixmap(picture, ratio));
    return icon;
}

}  // namespace pomuru::platform
