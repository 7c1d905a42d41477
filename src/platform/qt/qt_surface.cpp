// A drawing surface as a widget: persistent image, transient layer and shapes, in twips.
#include "platform/qt/qt_surface.h"

#include <QFontMetricsF>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_font.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_shape.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_widget_state.h"
#include "platform/qt/qt_x11_image.h"
#include "platform/units.h"

namespace pomuru::platform {

namespace {

// A view of this many device pixels or more is held in memory the X server shares.
constexpr int kSharedImagePixels = 256 * 1024;
// Enough paint events for a test to look at, without growing for the whole run.
constexpr std::size_t kPaintRecordLimit = 64;

QRgb opaqueRgb(Rgb c) {
    return qRgb(c.r, c.g, c.b);
}

Rgb toRgb(QRgb c) {
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// What shows through a premultiplied transient pixel over a persistent one.
QRgb over(QRgb top, QRgb below) {
    const int alpha = qAlpha(top);
    if (alpha == 255) {
        return top;
    }
    if (alpha == 0) {
        return below;
    }
    const auto blend = [alpha](int t, int b) { return t + (b * (255 - alpha) + 127) / 255; };
    return qRgb(blend(qRed(top), qRed(below)), blend(qGreen(top), qGreen(below)),
                blend(qBlue(top), qBlue(below)));
}

// The lines a text is measured in.
QStringList textLines(std::string_view text) {
    return withLineFeeds(text).split(QLatin1Char('\n'));
}

}  // namespace

QtSurface::QtSurface(std::shared_ptr<QtProgram> program, QWidget* container, double left,
                     double top, double width, double height, const SurfaceStyle& style)
    : QWidget(container),
      program_(std::move(program)),
      style_(style),
      leftTwips_(left),
      topTwips_(top),
      widthTwips_(width),
      heightTwips_(height),
      autoRedraw_(style.autoRedraw),
      ratio_(container != nullptr ? container->devicePixelRatioF() : devicePixelRatioF()) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (x11::canPutRgb32()) {
        // A window of its own whose pixels pomuru puts on the X server: a frame is then one
        // ball-sized request, and a large view is held once, not again in Qt's backing store.
        onX_ = std::make_unique<x11::ImagePutter>();
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    applyGeometry();
}

QPaintEngine* QtSurface::paintEngine() const {
    return onX_ ? nullptr : QWidget::paintEngine();
}

QtSurface::~QtSurface() = default;

int QtSurface::borderWidth() const {
    return borderPixels(style_.border);
}

QSize QtSurface::drawingSize() const {
    const int b = borderWidth();
    return QSize(std::max(width() - 2 * b, 0), std::max(height() - 2 * b, 0));
}

QRect QtSurface::drawingArea() const {
    const int b = borderWidth();
    return QRect(QPoint(b, b), drawingSize());
}

double QtSurface::Top() const {
    return topTwips_;
}
double QtSurface::Width() const {
    return widthTwips_;
}
double QtSurface::Height() const {
    return heightTwips_;
}
void QtSurface::setWidth(double twips) {
    widthTwips_ = twips;
    applyGeometry();
}
void QtSurface::setHeight(double twips) {
    heightTwips_ = twips;
    applyGeometry();
}
double QtSurface::ScaleWidth() const {
    return std::max(widthTwips_ - twipsX(2 * borderWidth()), 0.0);
}
double QtSurface::ScaleHeight() const {
    return std::max(heightTwips_ - twipsY(2 * borderWidth()), 0.0);
}

void QtSurface::applyGeometry() {
    const double tppX = program_->twipsPerPixelX();
    const double tppY = program_->twipsPerPixelY();
    const QRect outer(toPixels(leftTwips_, tppX), toPixels(topTwips_, tppY),
                      toPixels(widthTwips_, tppX), toPixels(heightTwips_, tppY));
    setGeometry(QRect(outer.topLeft(), outer.size().expandedTo(QSize(0, 0))));
    fitImages();
}

// Keeps what was drawn at the top-left corner; new area gets the back colour (and nothing on the
// transient layer).
void QtSurface::fitImages() {
    const QSize device = deviceSize();
    if (!persistent_.isNull() && persistent_.size() == device) {
        return;
    }
    // A large view goes to the X server as it is held, without crossing the socket.
    QImage persistent = onX_ && device.width() * device.height() >= kSharedImagePixels
                            ? x11::sharedImage(device)
                            : QImage();
    if (persistent.isNull()) {
        persistent = QImage(device, QImage::Format_RGB32);
    }
    persistent.fill(opaqueRgb(style_.backColour));
    // Same ratio on both sides, so the old pixels land one to one.
    persistent.setDevicePixelRatio(ratio_);
    if (!persistent_.isNull()) {
        QPainter copyPersistent(&persistent);
        copyPersistent.setCompositionMode(QPainter::CompositionMode_Source);
        copyPersistent.drawImage(0, 0, persistent_);
    }
    persistent_ = std::move(persistent);
    if (!transient_.isNull()) {
        const QImage old = std::move(transient_);
        transient_ = QImage();
        QPainter copyTransient(&transientForDrawing());
        copyTransient.setCompositionMode(QPainter::CompositionMode_Source);
        copyTransient.drawImage(0, 0, old);
        transientDrawn_ &= transient_.rect();
    }
    update();
}

QSize QtSurface::deviceSize() const {
    const QSize logical = drawingSize();
    return QSize(static_cast<int>(std::lround(logical.width() * ratio_)),
                 static_cast<int>(std::lround(logical.height() * ratio_)));
}

// The transient layer is made on the first drawing in it: most surfaces never draw there, and a
// large view's layer is tens of megabytes.
QImage& QtSurface::transientForDrawing() {
    if (transient_.isNull()) {
        transient_ = QImage(persistent_.size(), QImage::Format_ARGB32_Premultiplied);
        transient_.fill(Qt::transparent);
        transient_.setDevicePixelRatio(ratio_);
    }
    return transient_;
}

void QtSurface::Cls() {
    if (autoRedraw_) {
        persistent_.fill(opaqueRgb(style_.backColour));
        // Repainting from the persistent image is what AutoRedraw drawing is for, so the layer
        // can go; a preview (drawn with AutoRedraw off) keeps it for its next move.
        transient_ = QImage();
    } else if (!transientDrawn_.isEmpty()) {
        // Only what was drawn since the last clear can be anything but transparent.
        for (int row = transientDrawn_.top(); row <= transientDrawn_.bottom(); ++row) {
            auto* line = reinterpret_cast<QRgb*>(transient_.scanLine(row));
            std::fill(line + transientDrawn_.left(), line + transientDrawn_.right() + 1, 0u);
        }
    }
    transientDrawn_ = QRect();
    if (!raisingPaint_) {
        update(drawingArea());
    }
}

QRect QtSurface::devicePixels(double x1, double y1, double x2, double y2) const {
    const PixelSpan columns = coveredPixels(x1, x2, program_->twipsPerPixelX() / ratio_);
    const PixelSpan rows = coveredPixels(y1, y2, program_->twipsPerPixelY() / ratio_);
    const int w = persistent_.width();
    const int h = persistent_.height();
    const int left = std::clamp(columns.first, 0, w);
    const int right = std::clamp(columns.end, 0, w);
    const int top = std::clamp(rows.first, 0, h);
    const int bottom = std::clamp(rows.end, 0, h);
    return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

void QtSurface::updateDevicePixels(const QRect& pixels) {
    if (pixels.isEmpty() || raisingPaint_) {
        return;
    }
    const int left = static_cast<int>(std::floor(pixels.left() / ratio_));
    const int top = static_cast<int>(std::floor(pixels.top() / ratio_));
    const int right = static_cast<int>(std::ceil((pixels.right() + 1) / ratio_));
    const int bottom = static_cast<int>(std::ceil((pixels.bottom() + 1) / ratio_));
    update(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1))
               .translated(drawingArea().topLeft()));
}

void QtSurface::fillBox(double x1, double y1, double x2, double y2, Rgb colour) {
    const QRect pixels = devicePixels(x1, y1, x2, y2);
    if (pixels.isEmpty()) {
        return;
    }
    QImage& image = autoRedraw_ ? persistent_ : transientForDrawing();
    if (!autoRedraw_) {
        transientDrawn_ |= pixels;
    }
    const QRgb value = opaqueRgb(colour);  // the same bits in RGB32 and opaque premultiplied ARGB
    for (int row = pixels.top(); row <= pixels.bottom(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        std::fill(line + pixels.left(), line + pixels.left() + pixels.width(), value);
    }
    updateDevicePixels(pixels);
}

void QtSurface::PaintPicture(const Picture& picture, double destLeft, double destTop,
                             double destWidth, double destHeight, double srcLeft, double srcTop,
                             double srcWidth, double srcHeight) {
    const double tppX = program_->twipsPerPixelX();
    const double tppY = program_->twipsPerPixelY();
    const QRect source(toPixels(srcLeft, tppX), toPixels(srcTop, tppY), toPixels(srcWidth, tppX),
                       toPixels(srcHeight, tppY));
    const PixelSpan columns = coveredPixels(destLeft, destLeft + destWidth, tppX / ratio_);
    const PixelSpan rows = coveredPixels(destTop, destTop + destHeight, tppY / ratio_);
    if (source.isEmpty() || columns.count() == 0 || rows.count() == 0) {
        return;
    }

    // Outside the picture the source counts as white, which leaves the destination unchanged.
    const QImage& sheet = qtPicture(picture).opaque();
    QImage region(source.size(), QImage::Format_RGB32);
    region.fill(Qt::white);
    const QRect inside = source.intersected(sheet.rect());
    if (!inside.isEmpty()) {
        QPainter copy(&region);
        copy.drawImage(inside.topLeft() - source.topLeft(), sheet, inside);
    }
    const QSize destSize(columns.count(), rows.count());
    if (destSize != region.size()) {
        const bool shrinking =
            destSize.width() < region.width() || destSize.height() < region.height();
        region = region.scaled(destSize, Qt::IgnoreAspectRatio,
                               shrinking ? Qt::SmoothTransformation : Qt::FastTransformation);
    }

    const QRect clipped =
        devicePixels(destLeft, destTop, destLeft + destWidth, destTop + destHeight);
    if (clipped.isEmpty()) {
        return;
    }
    if (!autoRedraw_) {
        transientForDrawing();
        transientDrawn_ |= clipped;
    }
    for (int row = clipped.top(); row <= clipped.bottom(); ++row) {
        const auto* src = reinterpret_cast<const QRgb*>(region.constScanLine(row - rows.first));
        const int shift = columns.first;
        if (autoRedraw_) {
            auto* image = reinterpret_cast<QRgb*>(persistent_.scanLine(row));
            for (int column = clipped.left(); column <= clipped.right(); ++column) {
                image[column] &= src[column - shift] | 0xff000000u;
            }
        } else {
            // Transient drawing combines with what shows there, as drawing on the screen would.
            const auto* image = reinterpret_cast<const QRgb*>(persistent_.constScanLine(row));
            auto* layer = reinterpret_cast<QRgb*>(transient_.scanLine(row));
            for (int column = clipped.left(); column <= clipped.right(); ++column) {
                layer[column] =
                    over(layer[column], image[column]) & (src[column - shift] | 0xff000000u);
            }
        }
    }
    updateDevicePixels(clipped);
}

void QtSurface::setFont(const FontSpec& font) {
    QWidget::setFont(qtFont(font));
}

double QtSurface::TextWidth(std::string_view text) const {
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (const QString& line : textLines(text)) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return twipsX(widest);
}

double QtSurface::TextHeight(std::string_view text) const {
    const QFontMetricsF metrics(font());
    return twipsY(metrics.height() * static_cast<qreal>(textLines(text).size()));
}

Shape& QtSurface::addShape(const ShapeStyle& style, const ShapeBox& box, bool visible) {
    shapes_.push_back(std::make_unique<QtShape>(*this, style, box, visible));
    return *shapes_.back();
}

// A box of no width or height, or a negative one, covers no pixel: its edges are not taken in
// either order as a filled box's are, so a ball whose size a tank file makes negative is not drawn.
QRect QtSurface::shapePixels(const ShapeBox& box) const {
    if (!(box.Width > 0) || !(box.Height > 0)) {
        return QRect();
    }
    const PixelSpan columns =
        coveredPixels(box.Left, double{box.Left} + box.Width, program_->twipsPerPixelX());
    const PixelSpan rows =
        coveredPixels(box.Top, double{box.Top} + box.Height, program_->twipsPerPixelY());
    return QRect(columns.first, rows.first, columns.count(), rows.count());
}

// Places that overlap or touch are repainted as one rectangle: Qt sets up a clip of several
// rectangles at a far higher cost than it paints the few pixels between them.
void QtSurface::repaintDrawingArea(const QRect& area, int margin) {
    if (area.isEmpty()) {
        return;
    }
    QRect onWidget = area.adjusted(-margin, -margin, margin, margin)
                         .translated(drawingArea().topLeft())
                         .intersected(drawingArea());
    if (onWidget.isEmpty()) {
        return;
    }
    for (auto it = pendingShapes_.begin(); it != pendingShapes_.end();) {
        if (it->adjusted(-1, -1, 1, 1).intersects(onWidget)) {
            onWidget |= *it;
            pendingShapes_.erase(it);
            it = pendingShapes_.begin();  // the larger rectangle may now reach another
        } else {
            ++it;
        }
    }
    pendingShapes_.push_back(onWidget);
    if (program_->inHandler()) {
        program_->paintWhenHandlerReturns(this);
    } else {
        // The rectangle holds every place merged into it, so the pending region stays one
        // rectangle too.
        update(onWidget);
    }
}

void QtSurface::paintPendingShapesNow() {
    if (pendingShapes_.empty()) {
        return;
    }
    QRegion places;
    for (const QRect& r : pendingShapes_) {
        places += r;
    }
    pendingShapes_.clear();
    if (!isVisible()) {
        return;
    }
    if (onX_ && internalWinId() != 0) {
        putOnX(places);
    } else {
        repaint(places);
    }
}

void QtSurface::recordPainted(const QRegion& region) {
    if (paintedRegions_.size() >= kPaintRecordLimit) {
        paintedRegions_.erase(paintedRegions_.begin());
    }
    paintedRegions_.push_back(region);
}

Rgb QtSurface::imagePixel(int x, int y) const {
    const QPoint device(static_cast<int>((x + 0.5) * ratio_), static_cast<int>((y + 0.5) * ratio_));
    if (!persistent_.rect().contains(device)) {
        return Rgb{};
    }
    return toRgb(persistent_.pixel(device));
}

Rgb QtSurface::shownPixel(int x, int y) const {
    const QPoint device(static_cast<int>((x + 0.5) * ratio_), static_cast<int>((y + 0.5) * ratio_));
    if (!persistent_.rect().contains(device)) {
        return Rgb{};
    }
    QImage shown(persistent_.size(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio_);
    QPainter painter(&shown);
    composeDrawingArea(painter);
    painter.end();
    return toRgb(shown.pixel(device));
}

void QtSurface::composeDrawingArea(QPainter& painter) const {
    painter.drawImage(QPointF(0, 0), persistent_);
    if (!transientDrawn_.isEmpty()) {
        painter.drawImage(QPointF(0, 0), transient_);
    }
    for (const auto& shape : shapes_) {
        shape->draw(painter);
    }
}

// The sunken frame: a grey and a dark line above and left, white and light grey below and right,
// so the tank looks set into the window. Filled rectangles of whole pixels stay crisp on scaled
// screens, where lines would not.
void QtSurface::drawSunkenBorder(QPainter& painter) const {
    const int w = width();
    const int h = height();
    const auto ring = [&](int inset, QColor topLeft, QColor bottomRight) {
        const int span = w - 2 * inset;
        const int tall = h - 2 * inset;
        painter.fillRect(inset, inset, span - 1, 1, topLeft);
        painter.fillRect(inset, inset, 1, tall - 1, topLeft);
        painter.fillRect(inset, h - 1 - inset, span, 1, bottomRight);
        painter.fillRect(w - 1 - inset, inset, 1, tall, bottomRight);
    };
    ring(0, QColor(128, 128, 128), QColor(255, 255, 255));
    ring(1, QColor(64, 64, 64), QColor(212, 208, 200));
}

// What was drawn without AutoRedraw is lost when the window hides: the layer goes, and a
// reopened window shows only what is drawn after it opens.
void QtSurface::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    transient_ = QImage();
    transientDrawn_ = QRect();
}

void QtSurface::raisePaint() {
    if (autoRedraw_ || !onPaint || raisingPaint_ || program_->ended()) {
        return;
    }
    // A repaint asked for here would raise the handler again, and again, for good. It runs while
    // a message box waits, too, unlike other handlers: it only draws, and the screen needs it.
    const QScopedValueRollback<bool> raising(raisingPaint_, true);
    const std::function<void()> keep = onPaint;
    keep();
}

void QtSurface::paintEvent(QPaintEvent* event) {
    raisePaint();
    std::erase_if(pendingShapes_,
                  [&](const QRect& r) { return (QRegion(r) - event->region()).isEmpty(); });
    // A grab paints into a picture through the painter as ever; the screen gets the pixels here.
    if (onX_ && redirected(nullptr) == nullptr) {
        putOnX(event->region());
        return;
    }
    recordPainted(event->region());

    QPainter painter(this);
    const QRect area = drawingArea();
    // The backing store keeps what was painted, so a repaint inside the drawing area (every
    // frame of a moving shape) leaves the border as it stands.
    const bool inside = area.contains(event->rect());
    if (borderWidth() > 0 && !inside) {
        drawSunkenBorder(painter);
    }
    if (!inside) {
        painter.setClipRect(area);
    }
    painter.translate(area.topLeft());
    composeDrawingArea(painter);
}

void QtSurface::raiseMouse(const std::function<void(int, int, double, double)>& handler, int button,
                           const QMouseEvent& event) {
    int shift = 0;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & Qt::ShiftModifier) {
        shift |= 1;
    }
    if (modifiers & Qt::ControlModifier) {
        shift |= 2;
    }
    if (modifiers & Qt::AltModifier) {
        shift |= 4;
    }
    const QPointF inside = event.position() - QPointF(drawingArea().topLeft());
    program_->dispatch(handler, button, shift, twipsX(inside.x()), twipsY(inside.y()));
}

namespace {

int buttonCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) {
        code |= kLeftButton;
    }
    if (buttons & Qt::RightButton) {
        code |= kRightButton;
    }
    if (buttons & Qt::MiddleButton) {
        code |= kMiddleButton;
    }
    if (buttons & ~(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) {
        code |= kFurtherButton;
    }
    return code;
}

}  // namespace

void QtSurface::mousePressEvent(QMouseEvent* event) {
    const int button = buttonCode(event->button());
    if (button != 0) {
        raiseMouse(onMouseDown, button, *event);
    }
}

void QtSurface::mouseMoveEvent(QMouseEvent* event) {
    raiseMouse(onMouseMove, buttonCode(event->buttons()), *event);
}

// The second press of a left double click is the double click, not another press.
void QtSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        program_->dispatch(onDblClick);
    } else {
        mousePressEvent(event);
    }
}

}  // namespace pomuru::platform
