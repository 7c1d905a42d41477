// A circle shape above a surface's images, repainting only where it was and where it goes.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <array>
#include <cstddef>

#include "platform/shape.h"

class QPainter;

namespace pomuru::platform {

class QtSurface;

class QtShape : public Shape {
  public:
    QtShape(QtSurface& surface, const ShapeStyle& style, const ShapeBox& box, bool visible);

    ShapeBox box() const override { return box_; }
    void setBox(const ShapeBox& box) override;
    bool Visible() const override { return visible_; }
    void setVisible(bool visible) override;

    // Draws the shape; the painter's origin is the drawing area's top-left corner.
    void draw(QPainter& painter) const;
    // The pixels of the drawing area the shape may paint; empty while it is hidden.
    QRect reach() const;
    // The picture that `draw` copies at whole pixels, unscaled, and where its top-left corner lies
    // in the drawing area; null while the shape is hidden or covers no pixel. It holds only the
    // part of the circle on the drawing area (and the room around it), however large the circle.
    const QImage* pictureAt(QPoint& topLeft) const;

  private:
    int repaintMargin() const;
    // Room around the circle's box for a pen that reaches past it.
    int room() const;
    void repaintWhereItIs();
    // Draws the circle of the box `pixels`; `visible` (in the painter's coordinates too) bounds
    // what a circle too large for the painter's own drawing has to cover.
    void drawCircle(QPainter& painter, const QRect& pixels, const QRect& visible) const;
    QRect partOnView(const QRect& pixels, int room) const;
    // The picture of the circle of `pixels` with `room` around it, as far as `part` of it (in the
    // pixels of the whole picture, the box with the room) reaches.
    const QImage& pictureFor(const QRect& pixels, int room, const QRect& part) const;

    QtSurface& surface_;
    ShapeStyle style_;
    ShapeBox box_;
    bool visible_;
    struct Picture {
        QSize size;  // of the circle's box, in pixels
        QRect part;  // of the whole picture (box and room) that the image holds
        QImage image;
    };
    // Whole circles, which a ball inside the view is.
    mutable std::array<Picture, 4> pictures_;
    mutable std::size_t nextPicture_ = 0;
    // A circle reaching out of the view: its part changes with every move, so one is kept.
    mutable Picture cut_;
};

}  // namespace pomuru::platform
