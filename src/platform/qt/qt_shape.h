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
    // in the drawing area; null while the shape is hidden or covers no pixel.
    const QImage* pictureAt(QPoint& topLeft) const;

  private:
    int repaintMargin() const;
    // Room around the circle's box for a pen that reaches past it.
    int room() const;
    void repaintWhereItIs();
    void drawCircle(QPainter& painter, const QRect& pixels) const;
    const QImage& pictureFor(QSize size, int room) const;

    QtSurface& surface_;
    ShapeStyle style_;
    ShapeBox box_;
    bool visible_;
    struct Picture {
        QSize size;  // of the circle's box, in pixels
        QImage image;
    };
    mutable std::array<Picture, 4> pictures_;
    mutable std::size_t nextPicture_ = 0;
};

}  // namespace pomuru::platform
