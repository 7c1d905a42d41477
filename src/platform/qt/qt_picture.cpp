// A picture held as a QImage.
#include "platform/qt/qt_picture.h"

#include <QPainter>
#include <QtGlobal>

namespace pomuru::platform {

namespace {

QImage withUnitRatio(QImage image) {
    image.setDevicePixelRatio(1.0);
    return image;
}

QImage opaqueOverWhite(const QImage& image) {
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    return opaque;
}

}  // namespace

// One picture pixel is one screen pixel, whatever the file says.
QtPicture::QtPicture(QImage image)
    : image_(withUnitRatio(std::move(image))), opaque_(opaqueOverWhite(image_)) {}

const QtPicture& qtPicture(const Picture& picture) {
    const auto* qt = dynamic_cast<const QtPicture*>(&picture);
    if (qt == nullptr) {
        qFatal("pomuru: a picture that the Qt toolkit did not make was passed to it");
    }
    return *qt;
}

}  // namespace pomuru::platform
