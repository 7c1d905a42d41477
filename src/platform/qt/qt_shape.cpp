// A circle shape above a surface's images.
#include "platform/qt/qt_shape.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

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

void QtShape::setBox(const ShapeBox& box) {
    if (box == box_) {
        return;
    }
    repaintWhereItIs();
    box_ = box;
    repaintWhereItIs();
}

void QtShape::setVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    visible_ = visible;
    repaintWhereItIs();
}

void QtShape::repaintWhereItIs() {
    if (visible_) {
        surface_.repaintDrawingArea(surface_.shapePixels(box_), std::max(style_.borderPixels, 1));
    }
}

void QtShape::draw(QPainter& painter) const {
    if (!visible_) {
        return;
    }
    const QRect pixels = surface_.shapePixels(box_);
    if (pixels.isEmpty()) {
        return;
    }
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

}  // namespace pomuru::platform
