// A circle shape drawn above a surface's images; the ball and the bubble.
#pragma once

#include "model/shape_box.h"
#include "platform/colour.h"

namespace pomuru::platform {

struct ShapeStyle {
    bool filled = true;  // solid fill in fillColour, else transparent
    Rgb fillColour{};
    Rgb borderColour{};
    int borderPixels = 1;
};

class Shape {
  public:
    virtual ~Shape() = default;
    // Position and size in the surface's twips; a change repaints only the old and new rectangles.
    // A width or height of zero or less shows nothing.
    virtual ShapeBox box() const = 0;
    virtual void setBox(const ShapeBox& box) = 0;
    virtual bool Visible() const = 0;
    virtual void setVisible(bool visible) = 0;

    float Left() const { return box().Left; }
    float Top() const { return box().Top; }
    float Width() const { return box().Width; }
    float Height() const { return box().Height; }
    void setLeft(float v) {
        auto b = box();
        b.Left = v;
        setBox(b);
    }
    void setTop(float v) {
        auto b = box();
        b.Top = v;
        setBox(b);
    }
    void setWidth(float v) {
        auto b = box();
        b.Width = v;
        setBox(b);
    }
    void setHeight(float v) {
        auto b = box();
        b.Height = v;
        setBox(b);
    }
};

}  // namespace pomuru::platform
