// Circle shapes look the same wherever they are and however they were drawn: the copy of the
// circle's picture must set exactly the pixels that drawing the circle in place sets.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QWidget>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/qt/qt_shape.h"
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

// A view of the tank's size and circles on it, read back as the widget shows them.
class CircleOnAView : public PlatformTest {
  protected:
    static constexpr int kViewWidth = 271;
    static constexpr int kViewHeight = 180;

    CircleOnAView() {
        SurfaceStyle look;
        look.backColour = kWater;
        look.border = SurfaceBorder::None;
        surface = &window->addSurface(0, 0, px(kViewWidth), py(kViewHeight), look);
        widget = &dynamic_cast<QWidget&>(*surface);
    }

    // A box in pixels as twips.
    ShapeBox boxOf(double left, double top, double width, double height) const {
        return ShapeBox{static_cast<float>(px(left)), static_cast<float>(py(top)),
                        static_cast<float>(px(width)), static_cast<float>(py(height))};
    }
    QImage shown() const { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QImage water() const {
        QImage image(kViewWidth, kViewHeight, QImage::Format_RGB32);
        image.fill(QColor(kWater.r, kWater.g, kWater.b));
        return image;
    }
    // What the shape holds to copy from, checked against the view and the room around it.
    void expectPictureWithinTheView(Shape& shape, int room, const char* row) {
        QPoint at;
        const QImage* picture = dynamic_cast<QtShape&>(shape).pictureAt(at);
        if (picture == nullptr) {
            return;
        }
        EXPECT_LE(picture->width(), kViewWidth + 2 * room) << row;
        EXPECT_LE(picture->height(), kViewHeight + 2 * room) << row;
    }
    bool unscaled() const { return widget->devicePixelRatioF() == 1.0; }
    // The whole circle drawn in place on a canvas that holds it and the view, cut to the view.
    static QImage wholeCircleCut(const QRect& pixels, const ShapeStyle& style) {
        const int room = style.borderPixels + 2;
        const QRect canvas =
            QRect(0, 0, kViewWidth, kViewHeight).united(pixels.adjusted(-room, -room, room, room));
        return circleInPlace(canvas.size(), pixels.translated(-canvas.topLeft()), style)
            .copy(QRect(-canvas.topLeft(), QSize(kViewWidth, kViewHeight)));
    }

    Surface* surface = nullptr;
    QWidget* widget = nullptr;
};

const ShapeStyle kBall{true, RGB(0, 192, 0), RGB(0, 255, 0), 2};
const ShapeStyle kBubble{false, RGB(0, 0, 0), RGB(0, 0, 0), 1};
const ShapeStyle kMiniBall{true, RGB(0, 192, 0), RGB(0, 255, 0), 1};

// A circle that reaches out of the view is held only as far as the view shows it, and shows the
// very pixels of the whole circle drawn in place and cut off by the view's edges.
TEST_F(CircleOnAView, ACircleReachingOutOfTheViewShowsTheWholeCirclesPixels) {
    if (!unscaled()) {
        GTEST_SKIP() << "compares unscaled pixels";
    }
    struct Case {
        const char* name;
        int left, top, size;
    };
    const Case cases[] = {
        {"past the left edge", -31, 40, 77},
        {"past the top-left corner", -60, -45, 100},
        {"past the right edge", 230, 20, 80},
        {"past the bottom-right corner", 240, 150, 61},
        {"taller than the view", 50, -100, 400},
        {"wider than the view, its edge across it", -900, -300, 1200},
        {"around the whole view", -200, -260, 700},
        {"far larger", -2300, -1000, 2500},
        {"just outside the view", 271 + 4, 10, 50},
    };
    const ShapeStyle styles[] = {
        kBall, kBubble, kMiniBall, {false, RGB(0, 0, 0), RGB(0, 0, 255), 3}};
    for (const ShapeStyle& style : styles) {
        Shape& shape = surface->addShape(style, ShapeBox{}, true);
        for (const Case& c : cases) {
            shape.setBox(boxOf(c.left, c.top, c.size, c.size));
            ASSERT_EQ(shown(), wholeCircleCut(QRect(c.left, c.top, c.size, c.size), style))
                << c.name << ", border " << style.borderPixels;
            expectPictureWithinTheView(shape, style.borderPixels + 2, c.name);
        }
        shape.setVisible(false);
    }
}

// Colours a circle must show by its pixels' centres: the fill well inside, the water well outside;
// the pixels within a pixel and a half of an edge may go either way.
struct CircleCounts {
    int fill = 0;
    int border = 0;
    int water = 0;
};

CircleCounts checkByCentres(const QImage& shown, QRectF box, const ShapeStyle& style,
                            const char* row) {
    CircleCounts counts;
    const double cx = box.center().x();
    const double cy = box.center().y();
    const double r = box.width() / 2;
    const QRgb fill = qRgb(style.fillColour.r, style.fillColour.g, style.fillColour.b);
    const QRgb border = qRgb(style.borderColour.r, style.borderColour.g, style.borderColour.b);
    const QRgb water = qRgb(kWater.r, kWater.g, kWater.b);
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            const QRgb pixel = shown.pixel(x, y) | 0xff000000u;
            if (pixel == border) {
                ++counts.border;
            }
            QRgb want = 0;
            if (d > r + 1.5) {
                want = water;
            } else if (d < r - style.borderPixels - 1.5) {
                want = style.filled ? fill : water;
            } else {
                continue;
            }
            if (pixel != want) {
                if (++wrong <= 3) {
                    ADD_FAILURE() << row << ": pixel " << x << "," << y << " is " << std::hex
                                  << pixel << ", not " << want << std::dec << " (" << d - r
                                  << " px from the edge)";
                }
            } else if (pixel == fill) {
                ++counts.fill;
            } else {
                ++counts.water;
            }
        }
    }
    EXPECT_EQ(wrong, 0) << row;
    return counts;
}

// A circle tens of thousands of pixels across, as a hand-edited tank file makes the ball, covers
// the view where its pixels' centres lie inside it; memory is taken for the view, not the circle.
// Sizes on either side of where the painter stops drawing circles itself look alike.
TEST_F(CircleOnAView, AHugeCircleCoversTheViewWhereItLies) {
    struct Case {
        const char* name;
        double left, top, size;
        bool fill, border, water;  // which of them the view must show
    };
    // 450000 twips is 30000 pixels; 1000000 twips is 66667.
    const Case cases[] = {
        {"its left edge across the view", 100, 90 - 15000, 30000, true, true, true},
        {"its top edge across the view", -15000 + 130, 60, 30000, true, true, true},
        {"the view inside it", 135 - 15000, 90 - 15000, 30000, true, false, false},
        {"the view in its box's corner, outside it", -29950, -29950, 30000, false, false, true},
        {"its edge through the view's middle", 135 + 23570 - 33333, 90 + 23570 - 33333, 66667, true,
         true, true},
        {"the view inside the largest", 135 - 33333, 90 - 33333, 66667, true, false, false},
        {"drawn by the painter, its edge across", 40, 90 - 4000, 8000, true, true, true},
        {"drawn by rows, its edge across", 40, 90 - 4500, 9000, true, true, true},
        {"its edge across the view the other way", 135 - 3182 - 4500, 90 - 3182 - 4500, 9000, true,
         true, true},
    };
    for (const ShapeStyle& style : {kBall, kBubble, kMiniBall}) {
        Shape& shape = surface->addShape(style, ShapeBox{}, true);
        for (const Case& c : cases) {
            shape.setBox(boxOf(c.left, c.top, c.size, c.size));
            const QImage image = shown();
            const CircleCounts counts =
                checkByCentres(image, QRectF(c.left, c.top, c.size, c.size), style, c.name);
            EXPECT_EQ(counts.fill > 0, c.fill && style.filled) << c.name;
            EXPECT_EQ(counts.border > 0, c.border) << c.name;
            EXPECT_EQ(counts.water > 0, c.water || !style.filled) << c.name;
            expectPictureWithinTheView(shape, style.borderPixels + 2, c.name);
        }
        shape.setVisible(false);
    }
}

// A ball of no size, or of a negative one, is not drawn: its edges are not swapped into a ball
// drawn the other way. Moving a drawn ball to such a box repaints where it was.
TEST_F(CircleOnAView, ABoxOfNoSizeOrANegativeOneDrawsNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double width, height;
    };
    const Case cases[] = {
        {"no size", 0, 0},           {"negative", -60, -60},
        {"negative width", -60, 60}, {"negative height", 60, -60},
        {"no height", 60, 0},        {"huge and negative", -66667, -66667},
        {"not a number", nan, nan},
    };
    const QImage water = this->water();
    for (const ShapeStyle& style : {kBall, kBubble}) {
        for (const Case& c : cases) {
            Shape& shape = surface->addShape(style, boxOf(100, 80, c.width, c.height), true);
            EXPECT_EQ(shown(), water) << c.name << ": made with the box";
            shape.setBox(boxOf(100, 80, 60, 60));
            ASSERT_NE(shown(), water) << c.name << ": the ball is drawn";
            shape.setBox(boxOf(100, 80, c.width, c.height));
            EXPECT_EQ(shown(), water) << c.name << ": moved to the box";
            QPoint at;
            EXPECT_EQ(dynamic_cast<QtShape&>(shape).pictureAt(at), nullptr) << c.name;
            EXPECT_TRUE(dynamic_cast<QtShape&>(shape).reach().isEmpty()) << c.name;
            shape.setVisible(false);
        }
    }
}

}  // namespace
}  // namespace pomuru::platform::testing
