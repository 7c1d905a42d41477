// A circle shape above a surface's images.
#include "platform/qt/qt_shape.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_surface.h"

namespace pomuru::platform {

namespace {

QColor qtColour(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

}  // namespace

QtShape::QtShape(QtSurface& surface, const ShapeStyle& style, const ShapeBox& box, bool visible)
    : surface_(surface), style_(style), box_(box), visible_(visible) {
    repaintWhereItIs();
}

// The shape is drawn from its pixel box alone, so a move that keeps the pixels repaints nothing.
void QtShape::setBox(const ShapeBox& box) {
    const QRect before = surface_.shapePixels(box_);
    box_ = box;
    if (surface_.shapePixels(box_) == before) {
        return;
    }
    if (visible_) {
        surface_.repaintDrawingArea(before, repaintMargin());
    }
    repaintWhereItIs();
}

// Shown or hidden, the place it covers changes: hiding repaints it without the shape.
void QtShape::setVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    visible_ = visible;
    surface_.repaintDrawingArea(surface_.shapePixels(box_), repaintMargin());
}

int QtShape::repaintMargin() const {
    return std::max(style_.borderPixels, 1);
}

void QtShape::repaintWhereItIs() {
    if (visible_) {
        surface_.repaintDrawingArea(surface_.shapePixels(box_), repaintMargin());
    }
}

void QtShape::drawCircle(QPainter& painter, const QRect& pixels) const {
    const int border = std::max(style_.borderPixels, 0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (border > 0) {
        QPen pen(qtColour(style_.borderColour));
        pen.setWidth(border);
        painter.setPen(pen);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(style_.filled ? QBrush(qtColour(style_.fillColour)) : QBrush(Qt::NoBrush));
    // The pen is centred on the outline; inset by half of it so the circle stays in its box.
    const qreal inset = border / 2.0;
    painter.drawEllipse(QRectF(pixels).adjusted(inset, inset, -inset, -inset));
    painter.restore();
}

namespace {

bool isWhole(qreal v) {
    return v == std::floor(v);
}

}  // namespace

// A moving circle covers one of a few pixel sizes (its edges fall on either side of a pixel
// centre), so a picture is kept for each of the last few sizes.
const QImage& QtShape::pictureFor(QSize size, int room) const {
    for (const Picture& p : pictures_) {
        if (p.size == size) {
            return p.image;
        }
    }
    Picture& p = pictures_[nextPicture_];
    nextPicture_ = (nextPicture_ + 1) % pictures_.size();
    p.size = size;
    p.image = QImage(size + QSize(2 * room, 2 * room), QImage::Format_ARGB32_Premultiplied);
    p.image.fill(Qt::transparent);
    QPainter onPicture(&p.image);
    drawCircle(onPicture, QRect(QPoint(room, room), size));
    return p.image;
}

// Drawing the circle's curves is most of a frame's painting, so the circle is drawn once into
// an image of its size and copied from there. Unscaled and at whole pixels, the copy lands on the
// very pixels that drawing in place would set: the circle is drawn without smoothing, so each
// pixel is either fully painted or untouched.
void QtShape::draw(QPainter& painter) const {
    if (!visible_) {
        return;
    }
    const QRect pixels = surface_.shapePixels(box_);
    if (pixels.isEmpty()) {
        return;
    }
    const QTransform& toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxTranslate || !isWhole(toDevice.dx()) ||
        !isWhole(toDevice.dy())) {
        drawCircle(painter, pixels);
        return;
    }
    const int around = room();
    painter.drawImage(pixels.topLeft() - QPoint(around, around), pictureFor(pixels.size(), around));
}

const QImage* QtShape::pictureAt(QPoint& topLeft) const {
    const QRect pixels = surface_.shapePixels(box_);
    if (!visible_ || pixels.isEmpty()) {
        return nullptr;
    }
    const int around = room();
    topLeft = pixels.topLeft() - QPoint(around, around);
    return &pictureFor(pixels.size(), around);
}

// The pen of a circle too small for it reaches past the box; the picture has room for that.
int QtShape::room() const {
    return std::max(style_.borderPixels, 0) + 2;
}

QRect QtShape::reach() const {
    const QRect pixels = surface_.shapePixels(box_);
    if (!visible_ || pixels.isEmpty()) {
        return QRect();
    }
    const int around = room();
    return pixels.adjusted(-around, -around, around, around);
}

}  // namespace pomuru::platform
