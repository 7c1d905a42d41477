// A surface's pixels composed as a paint event would set them, and put into its own X window past
// Qt's backing store: one request for a ball-sized place, the persistent image as it is held and
// what lies above it for a large one.
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/qt/qt_shape.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_x11_image.h"

namespace pomuru::platform {

namespace {

// A place of the widget up to this many device pixels is composed whole and sent in one request;
// beyond it the persistent image goes as it is held and only what lies above it is composed.
constexpr int kComposedPixels = 64 * 1024;

}  // namespace

QRect QtSurface::toDevice(const QRect& logical) const {
    const int left = static_cast<int>(std::floor(logical.left() * ratio_));
    const int top = static_cast<int>(std::floor(logical.top() * ratio_));
    const int right = static_cast<int>(std::ceil((logical.right() + 1) * ratio_));
    const int bottom = static_cast<int>(std::ceil((logical.bottom() + 1) * ratio_));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRect QtSurface::drawingAreaInDevice() const {
    const int b = static_cast<int>(std::lround(borderWidth() * ratio_));
    return QRect(QPoint(b, b), persistent_.size());
}

// The same painting as a paint event, in device pixels so that any part lands on the pixels a
// repaint of the whole widget would set.
void QtSurface::composeWidget(QImage& into, const QRect& devicePart) const {
    if (composeWithoutPainter(into, devicePart)) {
        return;
    }
    QPainter painter(&into);
    painter.translate(-devicePart.left(), -devicePart.top());
    painter.scale(ratio_, ratio_);
    const QRect area = drawingArea();
    if (borderWidth() > 0 && !toDevice(area).contains(devicePart)) {
        drawSunkenBorder(painter);
    }
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    composeDrawingArea(painter);
}

namespace {

// Lays the opaque pixels of a premultiplied layer over `into`, whose top-left is `at` in the
// layer's pixels; false at the first pixel that is neither opaque nor clear.
bool layOpaquePixels(QImage& into, QPoint at, const QImage& layer, QPoint layerAt) {
    const QRect onLayer = QRect(at, into.size()).intersected(QRect(layerAt, layer.size()));
    if (onLayer.isEmpty()) {
        return true;
    }
    // Rows are walked by their stride: asking the images for each row costs more than the row.
    const qsizetype fromStride = layer.bytesPerLine();
    const qsizetype toStride = into.bytesPerLine();
    const uchar* fromRow = layer.constBits() + (onLayer.top() - layerAt.y()) * fromStride +
                           (onLayer.left() - layerAt.x()) * qsizetype(sizeof(QRgb));
    uchar* toRow = into.bits() + (onLayer.top() - at.y()) * toStride +
                   (onLayer.left() - at.x()) * qsizetype(sizeof(QRgb));
    for (int y = 0; y < onLayer.height(); ++y, fromRow += fromStride, toRow += toStride) {
        const auto* from = reinterpret_cast<const QRgb*>(fromRow);
        auto* to = reinterpret_cast<QRgb*>(toRow);
        for (int x = 0; x < onLayer.width(); ++x) {
            const QRgb pixel = from[x];
            const int alpha = qAlpha(pixel);
            if (alpha == 255) {
                to[x] = pixel;
            } else if (alpha != 0) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// A moving ball's place is a few hundred pixels, and setting up a painter for them costs more than
// copying them: copied here, they come out as the painter would set them, since the layers above
// the persistent image are opaque or clear at every pixel.
bool QtSurface::composeWithoutPainter(QImage& into, const QRect& devicePart) const {
    const QRect area = drawingAreaInDevice();
    if (ratio_ != 1.0 || !area.contains(devicePart)) {
        return false;
    }
    const QPoint at = devicePart.topLeft() - area.topLeft();
    const qsizetype fromStride = persistent_.bytesPerLine();
    const qsizetype toStride = into.bytesPerLine();
    const uchar* from =
        persistent_.constBits() + at.y() * fromStride + at.x() * qsizetype(sizeof(QRgb));
    uchar* to = into.bits();
    for (int y = 0; y < devicePart.height(); ++y, from += fromStride, to += toStride) {
        std::memcpy(to, from, std::size_t(devicePart.width()) * sizeof(QRgb));
    }
    if (!transientDrawn_.isEmpty() && !layOpaquePixels(into, at, transient_, QPoint(0, 0))) {
        return false;
    }
    for (const auto& shape : shapes_) {
        QPoint pictureAt;
        const QImage* picture = shape->pictureAt(pictureAt);
        if (picture != nullptr && !layOpaquePixels(into, at, *picture, pictureAt)) {
            return false;
        }
    }
    return true;
}

void QtSurface::putComposed(const QRect& devicePart) {
    // Bands of rows through one buffer keep it small however large the part is.
    const int width = devicePart.width();
    const int rows = std::max(kComposedPixels / std::max(width, 1), 1);
    scratch_.resize(std::size_t(std::max(kComposedPixels, width)));
    for (int top = devicePart.top(); top <= devicePart.bottom(); top += rows) {
        const QRect band(devicePart.left(), top, width,
                         std::min(rows, devicePart.bottom() + 1 - top));
        QImage onBuffer(reinterpret_cast<uchar*>(scratch_.data()), band.width(), band.height(),
                        band.width() * 4, QImage::Format_RGB32);
        composeWidget(onBuffer, band);
        onX_->put(internalWinId(), onBuffer, onBuffer.rect(), band.topLeft());
    }
}

void QtSurface::putOnX(const QRegion& region) {
    recordPainted(region);
    const QRect whole = toDevice(rect());
    const QRect area = drawingAreaInDevice();
    for (const QRect& logical : region) {
        const QRect part = toDevice(logical).intersected(whole);
        if (part.isEmpty()) {
            continue;
        }
        if (part.width() * part.height() <= kComposedPixels) {
            putComposed(part);
            continue;
        }
        // A large part: the persistent image as it is held, then what lies above it.
        const QRect inArea = part.intersected(area);
        if (!inArea.isEmpty()) {
            onX_->put(internalWinId(), persistent_, inArea.translated(-area.topLeft()),
                      inArea.topLeft());
        }
        for (const QRect& rest : QRegion(part) - QRegion(inArea)) {
            putComposed(rest);
        }
        QRect above = transientDrawn_.isEmpty() ? QRect() : transientDrawn_;
        for (const auto& shape : shapes_) {
            const QRect reach = shape->reach();
            if (!reach.isEmpty()) {
                above |= toDevice(reach);
            }
        }
        const QRect composed = above.translated(area.topLeft()).intersected(inArea);
        if (!composed.isEmpty()) {
            putComposed(composed);
        }
    }
    onX_->flush();
}

}  // namespace pomuru::platform
