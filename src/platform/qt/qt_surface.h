// A drawing surface as a widget: persistent image, transient layer and shapes, in twips.
//
// Units: positions and sizes are twips, turned into pixels with the screen's twips per pixel.
// Outer geometry reads back in twips exactly as it was set (the widget itself takes the nearest
// whole pixels), so the inner size is the outer size less the border's twips. The drawing area lies
// inside the border (2 px each side for a sunken one) and its images are allocated at the device
// pixel ratio, so drawing stays crisp on scaled screens.
//
// Pixel coverage: a filled box from (x1, y1) to (x2, y2), corners in either order, covers pixel
// column i when x1 <= (i + 0.5) * twips-per-pixel < x2, and row j alike: the pixels whose centres
// lie in the box. Two boxes that share an edge thus never overlap nor leave a gap. PaintPicture's
// destination and a shape's box cover pixels by the same rule, but a shape's box of no width or
// height, or a negative one, covers none. On a scaled screen the rule applies to device pixels.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/qt/qt_program.h"
#include "platform/surface.h"

class QPaintEngine;

namespace pomuru::platform {

class QtShape;
namespace x11 {
class ImagePutter;
}

class QtSurface : public QWidget, public Surface {
    Q_OBJECT

  public:
    // `left` ... `height`: the outer rectangle in the container's twips.
    QtSurface(std::shared_ptr<QtProgram> program, QWidget* container, double left, double top,
              double width, double height, const SurfaceStyle& style);
    ~QtSurface() override;

    double Top() const override;
    double Width() const override;
    double Height() const override;
    void setWidth(double twips) override;
    void setHeight(double twips) override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;

    Rgb ForeColor() const override { return foreColour_; }
    void setForeColor(Rgb colour) override { foreColour_ = colour; }
    bool AutoRedraw() const override { return autoRedraw_; }
    void setAutoRedraw(bool on) override { autoRedraw_ = on; }
    // With AutoRedraw on it also clears the transient layer, as repainting from the persistent
    // image would: otherwise a preview drawn beforehand stayed on screen for good.
    void Cls() override;

    using Surface::fillBox;
    void fillBox(double x1, double y1, double x2, double y2, Rgb colour) override;
    void PaintPicture(const Picture& picture, double destLeft, double destTop, double destWidth,
                      double destHeight, double srcLeft, double srcTop, double srcWidth,
                      double srcHeight) override;

    void setFont(const FontSpec& font) override;
    double TextWidth(std::string_view text) const override;
    double TextHeight(std::string_view text) const override;

    Shape& addShape(const ShapeStyle& style, const ShapeBox& box, bool visible) override;
    // Defined with the other controls' names, in qt_described.cpp.
    void describe(std::string_view name, std::string_view description) override;

    Rgb imagePixel(int x, int y) const override;
    Rgb shownPixel(int x, int y) const override;

    // For QtShape: a shape's box in pixels of the drawing area, and a repaint of just that place.
    QRect shapePixels(const ShapeBox& box) const;
    void repaintDrawingArea(const QRect& area, int margin);
    // For QtProgram: paints now the shape places asked for while a handler ran.
    void paintPendingShapesNow();

    // The drawing area in widget pixels.
    QRect drawingArea() const;

    // On X the surface is a window of its own that Qt does not paint.
    QPaintEngine* paintEngine() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Transient drawing is lost when the surface or its window is hidden: shown again, the
    // surface holds only its persistent image.
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    // What the tests read of the surface's insides.
    friend class QtSurfaceInsides;

    int borderWidth() const;
    QSize drawingSize() const;
    void applyGeometry();
    void fitImages();
    QSize deviceSize() const;
    QImage& transientForDrawing();
    // A run of device pixels of the images, clipped to them, for a span in drawing twips.
    QRect devicePixels(double x1, double y1, double x2, double y2) const;
    void updateDevicePixels(const QRect& pixels);
    void composeDrawingArea(QPainter& painter) const;
    // The widget's pixels, as a paint event draws them, for a rectangle of its device pixels.
    void composeWidget(QImage& into, const QRect& devicePart) const;
    // The same without a painter, for a part inside the drawing area of an unscaled surface whose
    // layers hold only opaque and clear pixels; false where it cannot, with `into` unfinished.
    bool composeWithoutPainter(QImage& into, const QRect& devicePart) const;
    QRect toDevice(const QRect& logical) const;
    QRect drawingAreaInDevice() const;
    // Puts what the surface shows in `region` (widget pixels) into its X window, and sends it.
    void putOnX(const QRegion& region);
    void putComposed(const QRect& devicePart);
    void recordPainted(const QRegion& region);
    // Runs onPaint, whose drawing lands in this paint instead of asking for another.
    void raisePaint();
    void drawSunkenBorder(QPainter& painter) const;
    double twipsX(double pixels) const { return pixels * program_->twipsPerPixelX(); }
    double twipsY(double pixels) const { return pixels * program_->twipsPerPixelY(); }
    void raiseMouse(const std::function<void(int, int, double, double)>& handler, int button,
                    const QMouseEvent& event);

    std::shared_ptr<QtProgram> program_;
    SurfaceStyle style_;
    // The outer rectangle as set, in the container's twips.
    double leftTwips_;
    double topTwips_;
    double widthTwips_;
    double heightTwips_;
    Rgb foreColour_{};
    bool autoRedraw_;
    qreal ratio_;        // device pixels per logical pixel of the images
    QImage persistent_;  // RGB32 in the back colour
    // ARGB32 premultiplied, transparent where nothing was drawn; null until something is.
    QImage transient_;
    QRect transientDrawn_;  // device pixels drawn on the layer since it was last cleared
    std::vector<std::unique_ptr<QtShape>> shapes_;
    // Shape places asked for and not painted yet, in widget pixels; places that overlap or touch
    // are kept as one rectangle.
    std::vector<QRect> pendingShapes_;
    std::vector<QRegion> paintedRegions_;
    // Set on X, where the surface puts its own pixels; null where Qt paints them.
    std::unique_ptr<x11::ImagePutter> onX_;
    std::vector<QRgb> scratch_;  // a small part of the widget composed for putting
    bool raisingPaint_ = false;  // onPaint runs: drawing asks for no repaint
};

}  // namespace pomuru::platform
