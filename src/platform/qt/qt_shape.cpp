// A circle shape above a surface's images.
#include "platform/qt/qt_shape.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <limits>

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

namespace {

// Past this many pixels across, a circle is drawn row by row instead of by the painter: the painter
// holds its coordinates in 16.16 fixed point, which a circle tens of thousands of pixels across
// overflows, and a view shows every circle it holds whole far below this size.
constexpr int kPainterCircleLimit = 8192;

bool isWhole(qreal v) {
    return v == std::floor(v);
}

// The run of pixels whose centres lie in [from, to), cut to [least, end).
struct Run {
    int first;
    int end;
};
Run centresIn(double from, double to, int least, int end) {
    const auto index = [&](double edge) {
        return static_cast<int>(std::clamp(std::ceil(edge - 0.5), static_cast<double>(least),
                                           static_cast<double>(end)));
    };
    return Run{index(from), index(to)};
}

// The half width of an ellipse of half axes `a` and `b` at `dy` from its centre; negative where the
// row misses it.
double halfWidthAt(double a, double b, double dy) {
    if (a <= 0 || b <= 0 || std::abs(dy) >= b) {
        return -1;
    }
    const double t = dy / b;
    return a * std::sqrt(1 - t * t);
}

// A circle too large for the painter, in device pixels: a pixel is the pen's where its centre lies
// in the box's ellipse but not in the one `pen` pixels inside it, and the fill's in that inner one,
// which is what the painter draws of a smaller circle. Only the rows and columns of `visible` are
// looked at, so the cost is the view's, not the circle's.
void drawCircleByRows(QPainter& painter, const QRectF& box, const QRectF& visible, QSizeF pen,
                      const QColor* penColour, const QColor* fillColour) {
    const Run rows = centresIn(visible.top(), visible.bottom(), std::numeric_limits<int>::min() / 2,
                               std::numeric_limits<int>::max() / 2);
    const Run columns =
        centresIn(visible.left(), visible.right(), std::numeric_limits<int>::min() / 2,
                  std::numeric_limits<int>::max() / 2);
    const double cx = box.center().x();
    const double cy = box.center().y();
    const double a = box.width() / 2;
    const double b = box.height() / 2;
    const auto fill = [&](const QColor* colour, int y, Run run) {
        if (colour != nullptr && run.end > run.first) {
            painter.fillRect(QRect(run.first, y, run.end - run.first, 1), *colour);
        }
    };
    for (int y = rows.first; y < rows.end; ++y) {
        const double dy = y + 0.5 - cy;
        const double outer = halfWidthAt(a, b, dy);
        if (outer < 0) {
            continue;
        }
        const Run out = centresIn(cx - outer, cx + outer, columns.first, columns.end);
        const double inner = halfWidthAt(a - pen.width(), b - pen.height(), dy);
        if (inner < 0) {
            fill(penColour != nullptr ? penColour : fillColour, y, out);
            continue;
        }
        const Run in = centresIn(cx - inner, cx + inner, out.first, out.end);
        fill(penColour, y, Run{out.first, in.first});
        fill(fillColour, y, in);
        fill(penColour, y, Run{in.end, out.end});
    }
}

}  // namespace

void QtShape::drawCircle(QPainter& painter, const QRect& pixels, const QRect& visible) const {
    const int border = std::max(style_.borderPixels, 0);
    if (std::max(pixels.width(), pixels.height()) > kPainterCircleLimit) {
        const QTransform toDevice = painter.deviceTransform();
        const QColor penColour = qtColour(style_.borderColour);
        const QColor fillColour = qtColour(style_.fillColour);
        painter.save();
        // Device pixels: the world transform that undoes the screen's scale too.
        painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
        drawCircleByRows(painter, toDevice.mapRect(QRectF(pixels)),
                         // Whole device pixels: a view's last one may be a part of a pixel.
                         QRectF(toDevice.mapRect(QRectF(visible)).toAlignedRect()),
                         QSizeF(border * toDevice.m11(), border * toDevice.m22()),
                         border > 0 ? &penColour : nullptr, style_.filled ? &fillColour : nullptr);
        painter.restore();
        return;
    }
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

// The part of the whole picture (the circle's box and the room around it) on the drawing area,
// in the whole picture's pixels. The room is kept beyond the area's edges too, so that where the
// picture is cut off lies out of sight.
QRect QtShape::partOnView(const QRect& pixels, int room) const {
    const QRect whole = pixels.adjusted(-room, -room, room, room);
    const QRect view =
        QRect(QPoint(0, 0), surface_.drawingArea().size()).adjusted(-room, -room, room, room);
    return whole.intersected(view).translated(-whole.topLeft());
}

// A moving circle covers one of a few pixel sizes (its edges fall on either side of a pixel
// centre), so a picture is kept for each of the last few sizes. A circle larger than the view is
// held only as far as the view shows it: a picture of its whole size would take as much memory as
// its area, gigabytes for a ball a hand-edited tank file makes huge.
const QImage& QtShape::pictureFor(const QRect& pixels, int room, const QRect& part) const {
    const QSize size = pixels.size();
    const bool whole = part.size() == size + QSize(2 * room, 2 * room);
    if (whole) {
        for (const Picture& p : pictures_) {
            if (p.size == size) {
                return p.image;
            }
        }
    } else if (cut_.size == size && cut_.part == part) {
        return cut_.image;
    }
    Picture& p = whole ? pictures_[nextPicture_] : cut_;
    if (whole) {
        nextPicture_ = (nextPicture_ + 1) % pictures_.size();
    }
    p.size = size;
    p.part = part;
    if (p.image.size() != part.size()) {
        p.image = QImage(part.size(), QImage::Format_ARGB32_Premultiplied);
    }
    p.image.fill(Qt::transparent);
    QPainter onPicture(&p.image);
    onPicture.translate(-part.topLeft());
    drawCircle(onPicture, QRect(QPoint(room, room), size), part);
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
        // Nor is a circle far out of the view handed to the painter, whose coordinates it would
        // overflow.
        if (!partOnView(pixels, room()).isEmpty()) {
            drawCircle(painter, pixels, QRect(QPoint(0, 0), surface_.drawingArea().size()));
        }
        return;
    }
    QPoint topLeft;
    if (const QImage* picture = pictureAt(topLeft)) {
        painter.drawImage(topLeft, *picture);
    }
}

const QImage* QtShape::pictureAt(QPoint& topLeft) const {
    const QRect pixels = surface_.shapePixels(box_);
    if (!visible_ || pixels.isEmpty()) {
        return nullptr;
    }
    const int around = room();
    const QRect part = partOnView(pixels, around);
    if (part.isEmpty()) {
        return nullptr;
    }
    topLeft = pixels.topLeft() - QPoint(around, around) + part.topLeft();
    return &pictureFor(pixels, around, part);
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
