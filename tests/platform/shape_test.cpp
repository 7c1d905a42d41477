// Circle shapes look the same wherever they are and however they were drawn: the copy of the
// circle's picture must set exactly the pixels that drawing the circle in place sets.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QWidget>

#include "platform_fixture.h"

namespace pomuru::platform::testing {
namespace {

// The circle drawn in place, unsmoothed, with the pen inset by half its width: the yardstick.
QImage circleInPlace(QSize canvas, const QRect& pixels, const ShapeStyle& style) {
    QImage image(canvas, QImage::Format_RGB32);
    image.fill(QColor(kWater.r, kWater.g, kWater.b));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (style.borderPixels > 0) {
        QPen pen(QColor(style.borderColour.r, style.borderColour.g, style.borderColour.b));
        pen.setWidth(style.borderPixels);
        painter.setPen(pen);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(
        style.filled ? QBrush(QColor(style.fillColour.r, style.fillColour.g, style.fillColour.b))
                     : QBrush(Qt::NoBrush));
    const qreal inset = style.borderPixels / 2.0;
    painter.drawEllipse(QRectF(pixels).adjusted(inset, inset, -inset, -inset));
    return image;
}

TEST(ShapePixels, CopiedCircleMatchesTheCircleDrawnInPlace) {
    ScriptedMessages messages;
    QtToolkit toolkit{&messages};
    const double tppX = toolkit.screen().TwipsPerPixelX;
    const double tppY = toolkit.screen().TwipsPerPixelY;
    auto window = toolkit.createWindow(WindowStyle{});
    SurfaceStyle look;
    look.backColour = kWater;
    look.border = SurfaceBorder::None;
    constexpr int kWidth = 2600;
    constexpr int kHeight = 120;
    Surface& surface = window->addSurface(0, 0, kWidth * tppX, kHeight * tppY, look);
    QWidget& widget = dynamic_cast<QWidget&>(surface);
    if (widget.devicePixelRatioF() != 1.0) {
        GTEST_SKIP() << "compares unscaled pixels";
    }

    const ShapeStyle styles[] = {
        {true, RGB(0, 192, 0), RGB(0, 255, 0), 2},  // the ball
        {false, RGB(0, 0, 0), RGB(0, 0, 0), 1},     // the bubble
        {true, RGB(255, 0, 0), RGB(0, 0, 0), 0},
        {false, RGB(0, 0, 0), RGB(0, 0, 255), 3},
    };
    // Near the origin and far along a wide view, where the coordinates are large.
    const int lefts[] = {0, 3, 1001, 2517};
    int compared = 0;
    for (const ShapeStyle& style : styles) {
        Shape& shape = surface.addShape(style, ShapeBox{0, 0, 0, 0}, true);
        for (int size = 1; size <= 80; ++size) {
            for (const int left : lefts) {
                const int top = (size * 7) % (kHeight - size);
                shape.setBox(
                    ShapeBox{static_cast<float>(left * tppX), static_cast<float>(top * tppY),
                             static_cast<float>(size * tppX), static_cast<float>(size * tppY)});
                const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
                const QImage expected =
                    circleInPlace(shown.size(), QRect(left, top, size, size), style);
                ASSERT_EQ(shown, expected) << "size " << size << " at " << left << "," << top
                                           << " border " << style.borderPixels;
                ++compared;
            }
        }
        shape.setVisible(false);
    }
    EXPECT_EQ(compared, 4 * 80 * 4);
}

}  // namespace
}  // namespace pomuru::platform::testing
