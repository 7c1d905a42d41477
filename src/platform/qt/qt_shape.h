// A circle shape above a surface's images, repainting only where it was and where it goes.
#pragma once

#include <QImage>
#include <QRect>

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

  private:
    int repaintMargin() const;
    void repaintWhereItIs();
    void drawCircle(QPainter& painter, const QRect& pixels) const;

    QtSurface& surface_;
    ShapeStyle style_;
    ShapeBox box_;
    bool visible_;
    mutable QImage picture_;  // the circle at its pixel size, drawn on first use after a resize
};

}  // namespace pomuru::platform
