// On a scaled screen (run with QT_SCALE_FACTOR set) the layout stays in twips of logical pixels
// and the pixel art is enlarged nearest-neighbour: each picture pixel a block of device pixels.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QToolButton>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "model/tank_layout.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_surface_insides.h"
#include "platform/qt/qt_toolkit.h"
#include "platform/qt/qt_window.h"

namespace pomuru::platform {
namespace {

// Checks, at the scale the process was started with, that layout sizes ignore the scale while
// images gain device pixels without blended colours. The fixture first confirms that Qt took up
// the scale, then each test builds its own view or button in the shared window. Whole scales are
// compared pixel by pixel with a picture enlarged here. Fractional scales have no uniform block
// size, so there the tests check only colours and how much of the picture shows. Sprites are ANDed
// onto this water colour, so their expected colours are masked with it.
const QRgb kWater = qRgb(192, 255, 255);

class ScaledScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        // Qt reads the variable when the application is created, so setting it here would come too
        // late. A fatal failure in SetUp keeps the test body from running.
        const char* factor = std::getenv("QT_SCALE_FACTOR");
        ASSERT_NE(factor, nullptr) << "run with QT_SCALE_FACTOR set";
        scale = std::atof(factor);
        ASSERT_DOUBLE_EQ(qGuiApp->devicePixelRatio(), scale);
    }

    // The picture `region` enlarged by a whole `factor`, pixel by pixel.
    static QImage enlarged(const QImage& picture, const QRect& region, int factor) {
        QImage out(region.size() * factor, QImage::Format_RGB32);
        for (int y = 0; y < out.height(); ++y) {
            for (int x = 0; x < out.width(); ++x) {
                // Integer division repeats each source pixel: with a factor of 2, output columns 6
                // and 7 both read column 3 of the region.
                out.setPixel(x, y,
                             picture.pixel(region.left() + x / factor, region.top() + y / factor));
            }
        }
        return out;
    }

    double scale = 1;
    QtToolkit toolkit;
    // Declared after the toolkit because its initialiser uses it; it is also destroyed first.
    std::unique_ptr<Window> window = toolkit.createWindow(WindowStyle{});
};

// Twips measure logical pixels, so every window keeps its layout; only the images grow.
TEST_F(ScaledScreen, TwipsStayLogicalAndImagesGetDevicePixels) {
    EXPECT_DOUBLE_EQ(toolkit.screen().TwipsPerPixelX, 15.0);
    EXPECT_DOUBLE_EQ(toolkit.screen().TwipsPerPixelY, 15.0);
    window->setClientSize(4065, 4440);
    EXPECT_EQ(dynamic_cast<QtWindow&>(*window).clientArea()->size(), QSize(271, 296));
    SurfaceStyle style;
    style.backColour = RGB(192, 255, 255);
    style.border = SurfaceBorder::None;
    auto& view = dynamic_cast<QtSurface&>(
        window->addSurface(kMainViewLeft, kMainViewTop, kMainViewWidth, kMainViewHeight, style));
    EXPECT_EQ(view.size(), QSize(271, 273));
    EXPECT_EQ(QtSurfaceInsides::persistentImage(view).size(),
              QSize(std::lround(271 * scale), std::lround(273 * scale)));
}

TEST_F(ScaledScreen, SpriteIsTheSheetEnlargedNearestNeighbour) {
    const auto sheetPicture = toolkit.loadPicture("sprites.bmp");
    const QImage sheet = qtPicture(*sheetPicture).opaque();
    SurfaceStyle style;
    style.backColour = RGB(192, 255, 255);
    style.border = SurfaceBorder::None;
    style.autoRedraw = true;
    auto& view = dynamic_cast<QtSurface&>(window->addSurface(0, 0, 1500, 1500, style));
    // The green water plant, 16 x 80 pixels, at (3, 2) pixels.
    const QRect plant(0, 0, 16, 80);
    view.PaintPicture(*sheetPicture, 45, 30, 16 * 15, 80 * 15, 0, 0, 16 * 15, 80 * 15);
    const QImage& image = QtSurfaceInsides::persistentImage(view);

    if (scale == std::floor(scale)) {
        const int factor = static_cast<int>(scale);
        const QImage expected = enlarged(sheet, plant, factor);
        const QImage shown = image.copy(QRect(QPoint(3, 2) * factor, plant.size() * factor))
                                 .convertToFormat(QImage::Format_RGB32);
        int wrong = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                wrong += shown.pixel(x, y) != ((expected.pixel(x, y) & kWater) | 0xff000000u);
            }
        }
        EXPECT_EQ(wrong, 0) << "of " << expected.width() * expected.height() << " device pixels";
    }
    // At any scale: no colour the sheet does not have, as smoothing would make.
    QSet<QRgb> allowed;
    for (int y = 0; y < plant.height(); ++y) {
        for (int x = 0; x < plant.width(); ++x) {
            allowed.insert((sheet.pixel(x, y) & kWater) | 0xff000000u);
        }
    }
    int blended = 0;
    int ink = 0;
    const QRect area(std::lround(3 * scale), std::lround(2 * scale), std::lround(16 * scale),
                     std::lround(80 * scale));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            blended += allowed.contains(image.pixel(x, y) | 0xff000000u) ? 0 : 1;
            ink += (image.pixel(x, y) | 0xff000000u) != kWater ? 1 : 0;
        }
    }
    EXPECT_EQ(blended, 0) << "device pixels of a colour the sheet does not have";
    EXPECT_GT(ink, 16 * 80 * scale * scale / 4) << "the plant hardly shows";
}

// The toolbar picture shows on its button in its own colours only; at a whole scale it is the
// picture enlarged pixel by pixel, found somewhere on the button.
TEST_F(ScaledScreen, ToolbarPictureIsEnlargedPixelByPixel) {
    const auto picture = toolkit.loadPicture("suiryuki1.bmp");
    window->setClientSize(4065, 4440);
    window->addPictureButton(720, 0, 375, 345, *picture);
    auto* button = dynamic_cast<QtWindow&>(*window).clientArea()->findChild<QToolButton*>();
    ASSERT_NE(button, nullptr);
    const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QSize deviceSize(std::lround(button->width() * scale),
                           std::lround(button->height() * scale));
    ASSERT_EQ(shown.size(), deviceSize);
    const QImage source = qtPicture(*picture).opaque();

    // The flow machine's blues mark where the picture lies; inside them, nothing blended.
    const QRgb face = qRgb(192, 192, 192);
    QSet<QRgb> colours;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            colours.insert(source.pixel(x, y));
        }
    }
    QRect blues;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // The button's grey face is left out even if the picture contains that grey, since it
            // would stretch the rectangle over the whole button.
            if (shown.pixel(x, y) != face && colours.contains(shown.pixel(x, y))) {
                // Uniting with the initially null rectangle yields the pixel itself, and later
                // pixels grow it into a bounding box.
                blues |= QRect(x, y, 1, 1);
            }
        }
    }
    ASSERT_GE(blues.width(), std::lround(12 * scale)) << "the picture hardly shows";
    int blended = 0;
    for (int y = blues.top(); y <= blues.bottom(); ++y) {
        for (int x = blues.left(); x <= blues.right(); ++x) {
            // The grey face passes here only if the picture has that grey too, so any other mixed
            // colour inside the box is counted.
            blended += colours.contains(shown.pixel(x, y)) ? 0 : 1;
        }
    }
    EXPECT_EQ(blended, 0) << "device pixels of a colour the picture does not have";

    if (scale == std::floor(scale)) {
        const QImage expected = enlarged(source, source.rect(), static_cast<int>(scale));
        bool found = false;
        // The picture's offset on the button is not assumed, so every position where it fits is
        // tried until one matches. If the enlarged picture is larger than the button, no position
        // is tried and the check fails.
        for (int oy = 0; oy + expected.height() <= shown.height() && !found; ++oy) {
            for (int ox = 0; ox + expected.width() <= shown.width() && !found; ++ox) {
                // QImage equality also needs equal formats; both images are Format_RGB32.
                found = shown.copy(ox, oy, expected.width(), expected.height()) == expected;
            }
        }
        EXPECT_TRUE(found) << "the button does not show its picture enlarged pixel by pixel";
    }
}

// A ball tens of thousands of pixels across, as a hand-edited tank file makes it, is drawn on a
// scaled view where its device pixels' centres lie inside it; one of a negative size not at all.
TEST_F(ScaledScreen, AHugeBallCoversTheViewByDevicePixelsAndANegativeOneNothing) {
    constexpr double kTpp = 15;
    SurfaceStyle style;
    style.backColour = RGB(192, 255, 255);
    style.border = SurfaceBorder::None;
    auto& view = dynamic_cast<QtSurface&>(window->addSurface(0, 0, 271 * kTpp, 180 * kTpp, style));
    Shape& ball =
        view.addShape(ShapeStyle{true, RGB(0, 192, 0), RGB(0, 255, 0), 2}, ShapeBox{}, true);
    const QRgb fill = qRgb(0, 192, 0);
    struct Case {
        const char* name;
        double left, top, size;  // logical pixels
        bool fill, water;        // which of them the view must show
    };
    const Case cases[] = {
        {"its edge across the view", 100, 90 - 15000, 30000, true, true},
        {"the view inside it", 135 - 33333, 90 - 33333, 66667, true, false},
        {"negative", 100, 90, -66667, false, true},
    };
    for (const Case& c : cases) {
        ball.setBox(ShapeBox{static_cast<float>(c.left * kTpp), static_cast<float>(c.top * kTpp),
                             static_cast<float>(c.size * kTpp), static_cast<float>(c.size * kTpp)});
        const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), QSize(std::lround(271 * scale), std::lround(180 * scale)));
        const double r = c.size / 2;
        int fills = 0;
        int waters = 0;
        int wrong = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // In logical pixels, where the ball's box is given.
                const double d =
                    std::hypot((x + 0.5) / scale - (c.left + r), (y + 0.5) / scale - (c.top + r));
                const QRgb pixel = shown.pixel(x, y);
                if (c.size <= 0 || d > r + 1.5) {
                    wrong += pixel != kWater;
                    waters += pixel == kWater;
                } else if (d < r - 2 - 1.5) {
                    wrong += pixel != fill;
                    fills += pixel == fill;
                }
            }
        }
        EXPECT_EQ(wrong, 0) << c.name;
        EXPECT_EQ(fills > 0, c.fill) << c.name;
        EXPECT_EQ(waters > 0, c.water) << c.name;
    }
}

}  // namespace
}  // namespace pomuru::platform
