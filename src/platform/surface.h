// A drawing surface with a persistent image, a transient layer over it and shapes above both.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/colour.h"
#include "platform/described.h"
#include "platform/font.h"
#include "platform/picture.h"
#include "platform/shape.h"

namespace pomuru::platform {

enum class SurfaceBorder {
    None,
    // kSunkenBorderPixels each side: a grey and a dark ring above and left, light ones below and
    // right.
    Sunken,
};

inline constexpr int kSunkenBorderPixels = 2;

// The pixels a surface's border takes on each side.
constexpr int borderPixels(SurfaceBorder border) {
    return border == SurfaceBorder::Sunken ? kSunkenBorderPixels : 0;
}

struct SurfaceStyle {
    Rgb backColour = kButtonFace;
    SurfaceBorder border = SurfaceBorder::Sunken;
    bool autoRedraw = false;
};

// Mouse buttons as the handlers receive them: 1 left, 2 right, 4 middle, 8 any further button
// (back, forward and the rest), so that every press reaches the program.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kFurtherButton = 8;

class Surface : public Described {
  public:
    virtual ~Surface() = default;

    // Outer geometry in the container's twips.
    virtual double Top() const = 0;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    virtual void setWidth(double twips) = 0;
    virtual void setHeight(double twips) = 0;
    // Inner size in twips: the drawing area inside the border.
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    virtual Rgb ForeColor() const = 0;
    virtual void setForeColor(Rgb colour) = 0;
    // While true, drawing goes into the persistent image; while false, into the transient layer.
    virtual bool AutoRedraw() const = 0;
    virtual void setAutoRedraw(bool on) = 0;
    // Erases the persistent image to the back colour while AutoRedraw is on, else the transient
    // layer.
    virtual void Cls() = 0;

    // Filled box between two corners, in drawing twips.
    virtual void fillBox(double x1, double y1, double x2, double y2, Rgb colour) = 0;
    void fillBox(double x1, double y1, double x2, double y2) {
        fillBox(x1, y1, x2, y2, ForeColor());
    }

    // Copies a source rectangle of `picture` (given in this surface's twips, converted with the
    // screen's twips per pixel) into a destination rectangle, stretching, each pixel the bitwise
    // AND of source and destination.
    virtual void PaintPicture(const Picture& picture, double destLeft, double destTop,
                              double destWidth, double destHeight, double srcLeft, double srcTop,
                              double srcWidth, double srcHeight) = 0;

    virtual void setFont(const FontSpec& font) = 0;
    virtual double TextWidth(std::string_view text) const = 0;
    virtual double TextHeight(std::string_view text) const = 0;

    // Shapes are owned by the surface and drawn above its images in creation order.
    virtual Shape& addShape(const ShapeStyle& style, const ShapeBox& box, bool visible) = 0;

    // Pixel read-back in device-independent pixels of the drawing area: the persistent image alone,
    // and what the surface shows (image, transient layer and shapes).
    virtual Rgb imagePixel(int x, int y) const = 0;
    virtual Rgb shownPixel(int x, int y) const = 0;

    // Events; positions in drawing twips.
    std::function<void(int button, int shift, double x, double y)> onMouseDown;
    std::function<void(int button, int shift, double x, double y)> onMouseMove;
    std::function<void()> onDblClick;
    // Raised while AutoRedraw is off, each time the surface paints what the screen shows of it
    // (shown again, uncovered, or after its own drawing), before it does: what the handler draws
    // on the transient layer, which hiding the window drops, shows again. Its drawing asks for no
    // further paint.
    std::function<void()> onPaint;
};

}  // namespace pomuru::platform
