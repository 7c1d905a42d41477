// Drawing surfaces: geometry in twips, the two layers, boxes, the AND copy, text and mouse events.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <vector>

#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_surface_insides.h"
#include "platform_fixture.h"

namespace pomuru::platform::testing {
namespace {

constexpr Rgb kFloor = RGB(128, 0, 0);
constexpr Rgb kBlue = RGB(0, 0, 255);

class SurfaceTest : public PlatformTest {
  protected:
    // A surface of `w` x `h` pixels in the water colour.
    Surface& makeSurface(int w, int h, SurfaceBorder border = SurfaceBorder::None,
                         bool autoRedraw = true) {
        SurfaceStyle style;
        style.backColour = kWater;
        style.border = border;
        style.autoRedraw = autoRedraw;
        return window->addSurface(0, 0, px(w), py(h), style);
    }
    static QtSurface& qt(Surface& s) { return dynamic_cast<QtSurface&>(s); }

    // A 12-pixel ball at pixel (10, 10) on `s`, shown, with the first paint's regions forgotten,
    // so that what a test then finds painted comes from what it did.
    Shape& shownBall(Surface& s) {
        Shape& ball = s.addShape(ShapeStyle{true, RGB(0, 192, 0), RGB(0, 255, 0), 2},
                                 ShapeBox{static_cast<float>(px(10)), static_cast<float>(py(10)),
                                          static_cast<float>(px(12)), static_cast<float>(py(12))},
                                 true);
        window->Show();
        EXPECT_TRUE(
            processEventsUntil([&] { return !QtSurfaceInsides::paintedRegions(qt(s)).empty(); }));
        QCoreApplication::processEvents();
        QtSurfaceInsides::clearPaintedRegions(qt(s));
        return ball;
    }
};

TEST_F(SurfaceTest, ScaleSizeIsInsideTheBorder) {
    struct Case {
        SurfaceBorder border;
        int inset;  // pixels lost on each side
    } cases[] = {{SurfaceBorder::None, 0}, {SurfaceBorder::Sunken, 2}};
    for (const Case& c : cases) {
        Surface& s = makeSurface(100, 50, c.border);
        EXPECT_DOUBLE_EQ(s.Width(), px(100));
        EXPECT_DOUBLE_EQ(s.Height(), py(50));
        EXPECT_DOUBLE_EQ(s.ScaleWidth(), px(100 - 2 * c.inset));
        EXPECT_DOUBLE_EQ(s.ScaleHeight(), py(50 - 2 * c.inset));
        // Drawing at the inner origin lands on the first inner pixel, not on the border.
        s.fillBox(0, 0, px(1), py(1), kBlue);
        EXPECT_EQ(s.imagePixel(0, 0), kBlue);
        EXPECT_EQ(qt(s).drawingArea().topLeft(), QPoint(c.inset, c.inset));
    }
}

TEST_F(SurfaceTest, GeometryReadsBackAsSetWhileTheWidgetTakesWholePixels) {
    Surface& s = makeSurface(10, 10);
    s.setWidth(px(20.6));
    s.setHeight(py(7.4));
    EXPECT_DOUBLE_EQ(s.Width(), px(20.6));
    EXPECT_DOUBLE_EQ(s.Height(), py(7.4));
    EXPECT_EQ(dynamic_cast<QWidget&>(s).size(), QSize(21, 7));
}

TEST_F(SurfaceTest, ClsErasesTheLayerThatAutoRedrawSelects) {
    struct Case {
        bool autoRedrawAtCls;
        Rgb imageAfter;  // at a pixel drawn into the persistent image
        Rgb shownAfter;  // at a pixel drawn only into the transient layer
    } cases[] = {
        {true, kWater, kWater},  // both gone: a preview must not outlive the repaint
        {false, kFloor, kWater},
    };
    for (const Case& c : cases) {
        Surface& s = makeSurface(20, 10);
        s.fillBox(0, 0, px(10), py(10), kFloor);  // persistent, left half
        s.setAutoRedraw(false);
        s.fillBox(px(10), 0, px(20), py(10), kBlue);  // transient, right half
        s.setAutoRedraw(c.autoRedrawAtCls);
        s.Cls();
        EXPECT_EQ(s.imagePixel(5, 5), c.imageAfter) << c.autoRedrawAtCls;
        EXPECT_EQ(s.shownPixel(5, 5), c.imageAfter) << c.autoRedrawAtCls;
        EXPECT_EQ(s.shownPixel(15, 5), c.shownAfter) << c.autoRedrawAtCls;
    }
}

// The transient layer takes memory and blending only while something is drawn on it.
TEST_F(SurfaceTest, TransientLayerExistsOnlyWhileSomethingIsDrawnOnIt) {
    Surface& s = makeSurface(40, 10);
    QtSurface& surface = qt(s);
    EXPECT_TRUE(QtSurfaceInsides::transientLayer(surface).isNull()) << "a new surface";
    s.Cls();
    EXPECT_TRUE(QtSurfaceInsides::transientLayer(surface).isNull()) << "after an AutoRedraw Cls";
    s.fillBox(0, 0, px(40), py(10), kFloor);
    EXPECT_TRUE(QtSurfaceInsides::transientLayer(surface).isNull())
        << "after drawing in the persistent image";

    // Two previews, then a clear with AutoRedraw off: both places show the image again.
    s.setAutoRedraw(false);
    s.fillBox(px(2), 0, px(6), py(4), kBlue);
    s.fillBox(px(30), py(5), px(36), py(9), kBlue);
    EXPECT_FALSE(QtSurfaceInsides::transientLayer(surface).isNull());
    EXPECT_EQ(s.shownPixel(3, 1), kBlue);
    EXPECT_EQ(s.shownPixel(31, 6), kBlue);
    s.Cls();
    EXPECT_EQ(s.shownPixel(3, 1), kFloor);
    EXPECT_EQ(s.shownPixel(31, 6), kFloor);
    s.fillBox(px(10), 0, px(12), py(2), kBlue);
    EXPECT_EQ(s.shownPixel(10, 1), kBlue);
    EXPECT_EQ(s.shownPixel(3, 1), kFloor);

    // The repaint that follows with AutoRedraw on lets the layer go.
    s.setAutoRedraw(true);
    s.Cls();
    EXPECT_TRUE(QtSurfaceInsides::transientLayer(surface).isNull());
    EXPECT_EQ(s.shownPixel(10, 1), kWater);
}

TEST_F(SurfaceTest, TransientLayerShowsOverTheImageAndSurvivesRepaints) {
    Surface& s = makeSurface(20, 10, SurfaceBorder::Sunken);
    s.fillBox(0, 0, px(12), py(6), kFloor);
    s.setAutoRedraw(false);
    s.fillBox(0, 0, px(4), py(6), kBlue);
    EXPECT_EQ(s.imagePixel(1, 1), kFloor);
    EXPECT_EQ(s.shownPixel(1, 1), kBlue);
    EXPECT_EQ(s.shownPixel(8, 1), kFloor);
    // A full repaint, as after being uncovered, composes both layers again (border offset 2).
    const QImage painted = qt(s).grab().toImage();
    const auto at = [&](int x, int y) {  // a widget pixel, whatever the device pixel ratio
        const qreal r = painted.devicePixelRatio();
        return QColor(
            painted.pixel(static_cast<int>((x + 0.5) * r), static_cast<int>((y + 0.5) * r)));
    };
    EXPECT_EQ(at(2 + 1, 2 + 1), QColor(0, 0, 255));
    EXPECT_EQ(at(2 + 8, 2 + 1), QColor(128, 0, 0));
    EXPECT_EQ(at(2 + 14, 2 + 1), QColor(192, 255, 255));
    EXPECT_EQ(at(0, 0), QColor(128, 128, 128)) << "the sunken frame";
}

TEST_F(SurfaceTest, HidingItsWindowDropsTheTransientLayerAndKeepsTheImage) {
    Surface& s = makeSurface(20, 10);
    window->Show();
    s.fillBox(0, 0, px(10), py(10), kFloor);  // persistent, left half
    s.setAutoRedraw(false);
    s.fillBox(px(10), 0, px(20), py(10), kBlue);  // transient, right half
    ASSERT_EQ(s.shownPixel(15, 5), kBlue);
    window->Hide();
    window->Show();
    EXPECT_EQ(s.shownPixel(5, 5), kFloor);
    EXPECT_EQ(s.shownPixel(15, 5), kWater) << "transient drawing outlived the hidden window";
    s.fillBox(px(10), 0, px(12), py(10), kBlue);  // drawing after showing again shows
    EXPECT_EQ(s.shownPixel(11, 5), kBlue);
    window->Hide();
}

// A paint handler draws the transient layer again each time the surface paints: what hiding the
// window dropped shows again as it shows; with AutoRedraw on it is not raised, the image stays.
TEST_F(SurfaceTest, APaintHandlerDrawsAgainWhatHidingTheWindowDropped) {
    Surface& s = makeSurface(20, 10, SurfaceBorder::None, false);
    int raised = 0;
    s.onPaint = [&] {
        ++raised;
        s.fillBox(0, 0, px(10), py(10), kBlue);
    };
    window->Show();
    ASSERT_TRUE(processEventsUntil([&] { return s.shownPixel(5, 5) == kBlue; }))
        << "not drawn as the window showed";
    EXPECT_EQ(s.shownPixel(15, 5), kWater) << "drawn beyond the handler's box";
    window->Hide();
    ASSERT_EQ(s.shownPixel(5, 5), kWater) << "hiding kept the transient layer";
    window->Show();
    EXPECT_TRUE(processEventsUntil([&] { return s.shownPixel(5, 5) == kBlue; }))
        << "not drawn again as the window showed again";

    // Raised by a paint that nothing but the window system asked for.
    raised = 0;
    qt(s).repaint();
    EXPECT_EQ(raised, 1);
    s.setAutoRedraw(true);
    qt(s).repaint();
    EXPECT_EQ(raised, 1) << "raised with AutoRedraw on";
    window->Hide();
}

TEST_F(SurfaceTest, FillBoxCoversPixelsWhoseCentresLieInside) {
    struct Case {
        double x1, x2;   // in pixels of twips
        int first, end;  // covered columns
    } cases[] = {
        {0.5, 2.5, 0, 2}, {0.6, 2.5, 1, 2}, {2.5, 0.5, 0, 2},
        {1, 4, 1, 4},     {3.2, 3.4, 0, 0},  // no centre inside: nothing
        {-5, 2, 0, 2},                       // clipped at the left edge
        {7, 50, 7, 10},                      // and at the right
    };
    if (qt(makeSurface(1, 1)).devicePixelRatioF() != 1) {
        GTEST_SKIP() << "on a scaled screen the rule applies to the finer device pixels";
    }
    for (const Case& c : cases) {
        Surface& s = makeSurface(10, 3);
        s.fillBox(px(c.x1), py(0.5), px(c.x2), py(1.5), kBlue);
        for (int column = 0; column < 10; ++column) {
            const bool covered = column >= c.first && column < c.end;
            EXPECT_EQ(s.imagePixel(column, 0), covered ? kBlue : kWater)
                << c.x1 << ".." << c.x2 << " column " << column;
            EXPECT_EQ(s.imagePixel(column, 1), kWater) << "row centre 1.5 is outside";
        }
    }
}

TEST_F(SurfaceTest, ResizingKeepsTheDrawingAtTheTopLeft) {
    Surface& s = makeSurface(4, 4);
    s.fillBox(0, 0, px(4), py(4), kFloor);
    s.setAutoRedraw(false);
    s.fillBox(0, 0, px(1), py(1), kBlue);
    s.setWidth(px(8));
    s.setHeight(py(6));
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), px(8));
    EXPECT_EQ(s.imagePixel(3, 3), kFloor);
    EXPECT_EQ(s.imagePixel(6, 5), kWater);
    EXPECT_EQ(s.shownPixel(0, 0), kBlue);
    EXPECT_EQ(s.shownPixel(6, 5), kWater);
}

// A 4 x 4 picture: a white left half and a right half of (0, 128, 255).
QtPicture halfWhitePicture() {
    return makePicture(4, 4,
                       [](int x, int) { return x < 2 ? RGB(255, 255, 255) : RGB(0, 128, 255); });
}

TEST_F(SurfaceTest, PaintPictureAndsTheSourceIntoTheImage) {
    const QtPicture picture = halfWhitePicture();
    constexpr Rgb kAndWater = RGB(0, 128, 255);  // (192,255,255) & (0,128,255)
    constexpr Rgb kAndFloor = RGB(0, 0, 0);      // (128,0,0) & (0,128,255)
    struct Case {
        const char* what;
        double destWidth, destHeight;  // pixels
        int probeWhite, probeColour;   // a column showing the white half, one the coloured half
    } cases[] = {
        {"same size", 4, 4, 1, 3},
        {"stretched twice", 8, 8, 2, 6},
        {"shrunk to half", 2, 2, 0, 1},
    };
    for (const Case& c : cases) {
        Surface& s = makeSurface(10, 10);
        s.fillBox(0, py(2), px(10), py(10), kFloor);  // the floor from row 2 down
        s.PaintPicture(picture, 0, 0, px(c.destWidth), py(c.destHeight), 0, 0, px(4), py(4));
        EXPECT_EQ(s.imagePixel(c.probeWhite, 0), kWater) << c.what;
        EXPECT_EQ(s.imagePixel(c.probeColour, 0), kAndWater) << c.what;
        const int lastRow = static_cast<int>(c.destHeight) - 1;
        if (lastRow >= 2) {
            EXPECT_EQ(s.imagePixel(c.probeWhite, lastRow), kFloor) << c.what;
            EXPECT_EQ(s.imagePixel(c.probeColour, lastRow), kAndFloor) << c.what;
        }
        EXPECT_EQ(s.imagePixel(static_cast<int>(c.destWidth), 0), kWater) << c.what << ": beyond";
    }
}

TEST_F(SurfaceTest, PaintPictureCopiesTheSourceRectangleOnly) {
    // Columns 0..3 white, 4..7 blue; copying from column 4 gives blue at the destination's left.
    const QtPicture picture =
        makePicture(8, 2, [](int x, int) { return x < 4 ? RGB(255, 255, 255) : kBlue; });
    Surface& s = makeSurface(10, 4);
    s.PaintPicture(picture, px(2), 0, px(2), py(2), px(4), 0, px(2), py(2));
    EXPECT_EQ(s.imagePixel(1, 0), kWater);
    EXPECT_EQ(s.imagePixel(2, 0), RGB(0, 0, 255));
    EXPECT_EQ(s.imagePixel(4, 0), kWater);
    // Outside the picture the source counts as white and changes nothing.
    s.PaintPicture(picture, 0, py(2), px(4), py(2), px(6), 0, px(4), py(2));
    EXPECT_EQ(s.imagePixel(1, 2), RGB(0, 0, 255));
    EXPECT_EQ(s.imagePixel(3, 2), kWater);
    // Clipped at the surface's edge without harm.
    s.PaintPicture(picture, px(-6), py(-1), px(8), py(2), 0, 0, px(8), py(2));
    EXPECT_EQ(s.imagePixel(0, 0), RGB(0, 0, 255));
}

TEST_F(SurfaceTest, TransientPaintPictureAndsWithWhatShows) {
    const QtPicture picture = halfWhitePicture();
    Surface& s = makeSurface(10, 10);
    s.fillBox(0, 0, px(10), py(10), kFloor);
    s.setAutoRedraw(false);
    s.PaintPicture(picture, 0, 0, px(4), py(4), 0, 0, px(4), py(4));
    EXPECT_EQ(s.imagePixel(3, 0), kFloor);
    EXPECT_EQ(s.shownPixel(3, 0), RGB(0, 0, 0));
    EXPECT_EQ(s.shownPixel(0, 0), kFloor);
    s.Cls();
    EXPECT_EQ(s.shownPixel(3, 0), kFloor);
}

TEST_F(SurfaceTest, TextSizeFollowsTheFont) {
    Surface& s = makeSurface(100, 100);
    s.setFont(FontSpec{"IPAGothic", 9});
    const double width = s.TextWidth("↑");
    const double height = s.TextHeight("↑");
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);
    EXPECT_GT(s.TextWidth("↑↑↑"), width * 2.5);
    EXPECT_DOUBLE_EQ(s.TextHeight("↑\r↑"), 2 * height);
    s.setFont(FontSpec{"IPAGothic", 18});
    EXPECT_GT(s.TextWidth("↑"), width * 1.5);
    EXPECT_GT(s.TextHeight("↑"), height * 1.5);
}

TEST_F(SurfaceTest, WindowsJapaneseFamiliesMapToIpaFonts) {
    if (!QFontDatabase::hasFamily("IPAPGothic") || !QFontDatabase::hasFamily("IPAGothic")) {
        GTEST_SKIP() << "the IPA fonts are not installed";
    }
    struct Case {
        const char* asked;
        const char* shown;
    } cases[] = {{"ＭＳ Ｐゴシック", "IPAPGothic"}, {"ＭＳ ゴシック", "IPAGothic"}};
    for (const Case& c : cases) {
        Surface& s = makeSurface(10, 10);
        s.setFont(FontSpec{c.asked, 11.25});
        EXPECT_EQ(QFontInfo(qt(s).font()).family().toStdString(), c.shown) << c.asked;
        EXPECT_DOUBLE_EQ(qt(s).font().pointSizeF(), 11.25);
    }
}

TEST_F(SurfaceTest, ShapesShowAboveBothLayersInCreationOrder) {
    Surface& s = makeSurface(40, 40);
    s.setAutoRedraw(false);
    s.fillBox(0, 0, px(40), py(40), kBlue);
    Shape& below =
        s.addShape(ShapeStyle{true, RGB(0, 192, 0), RGB(0, 255, 0), 2},
                   ShapeBox{0, 0, static_cast<float>(px(20)), static_cast<float>(py(20))}, true);
    s.addShape(ShapeStyle{true, RGB(255, 0, 0), RGB(255, 0, 0), 1},
               ShapeBox{static_cast<float>(px(10)), static_cast<float>(py(10)),
                        static_cast<float>(px(20)), static_cast<float>(py(20))},
               true);
    EXPECT_EQ(s.shownPixel(5, 5), RGB(0, 192, 0));    // inside the first only
    EXPECT_EQ(s.shownPixel(10, 1), RGB(0, 255, 0));   // its border, two pixels wide
    EXPECT_EQ(s.shownPixel(15, 15), RGB(255, 0, 0));  // where they overlap, the later one
    EXPECT_EQ(s.shownPixel(0, 0), kBlue);             // the box's corner is outside the circle
    EXPECT_EQ(s.imagePixel(5, 5), kWater);            // shapes never enter the image
    below.setVisible(false);
    EXPECT_EQ(s.shownPixel(5, 5), kBlue);
}

TEST_F(SurfaceTest, MovingAShapeRepaintsOnlyWhereItWasAndGoes) {
    Surface& s = makeSurface(200, 200, SurfaceBorder::Sunken);
    Shape& ball = shownBall(s);
    QtSurface& surface = qt(s);

    ball.setLeft(static_cast<float>(px(100)));
    ASSERT_TRUE(
        processEventsUntil([&] { return !QtSurfaceInsides::paintedRegions(surface).empty(); }));
    QRegion painted;
    for (const QRegion& r : QtSurfaceInsides::paintedRegions(surface)) {
        painted += r;
    }
    // Old and new place, each grown by the 2-pixel border, offset by the sunken border.
    const QRegion expected = QRegion(QRect(2 + 10 - 2, 2 + 10 - 2, 12 + 4, 12 + 4)) +
                             QRegion(QRect(2 + 100 - 2, 2 + 10 - 2, 12 + 4, 12 + 4));
    EXPECT_EQ(painted, expected);
    EXPECT_EQ(s.shownPixel(105, 15), RGB(0, 192, 0));
    EXPECT_EQ(s.shownPixel(15, 15), kWater);
    window->Hide();
}

TEST_F(SurfaceTest, MovingAShapeWithinItsPixelsRepaintsNothing) {
    Surface& s = makeSurface(200, 200);
    Shape& ball = shownBall(s);
    QtSurface& surface = qt(s);

    // A third of a pixel to the right still covers the same pixel columns.
    ball.setLeft(static_cast<float>(px(10) + tppX / 3));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(QtSurfaceInsides::paintedRegions(surface).empty());
    // A whole pixel further does repaint.
    ball.setLeft(static_cast<float>(px(11)));
    EXPECT_TRUE(
        processEventsUntil([&] { return !QtSurfaceInsides::paintedRegions(surface).empty(); }));
    EXPECT_EQ(s.shownPixel(10, 16), kWater) << "the column the ball left";
    EXPECT_EQ(s.shownPixel(17, 16), RGB(0, 192, 0));
    window->Hide();
}

// Inside a handler (a tick) a move is painted when the handler returns, with no update request
// left to wake the event loop again; places that overlap or touch are one rectangle.
TEST_F(SurfaceTest, AHandlersMovesArePaintedWhenItReturns) {
    struct Case {
        const char* name;
        int toLeft, toTop;  // pixels; the ball is 12 across at 10,10, grown by its 2-pixel border
        std::vector<QRect> painted;  // widget pixels, the sunken border of 2 included
    } cases[] = {
        // Two such places would be three bands of a region, which Qt clips to at a high cost.
        {"overlapping", 13, 13, {QRect(2 + 8, 2 + 8, 19, 19)}},
        {"touching", 26, 13, {QRect(2 + 8, 2 + 8, 32, 19)}},
        {"apart", 60, 40, {QRect(2 + 8, 2 + 8, 16, 16), QRect(2 + 58, 2 + 38, 16, 16)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface& s = makeSurface(200, 100, SurfaceBorder::Sunken);
        Shape& ball = shownBall(s);
        QtSurface& surface = qt(s);
        // In one step, as a tick moves the ball.
        ShapeBox to = ball.box();
        to.Left = static_cast<float>(px(c.toLeft));
        to.Top = static_cast<float>(py(c.toTop));
        toolkit.runAsHandler([&] { ball.setBox(to); });
        ASSERT_EQ(QtSurfaceInsides::paintedRegions(surface).size(), 1u)
            << "painted before the handler returned";
        const QRegion& painted = QtSurfaceInsides::paintedRegions(surface).front();
        EXPECT_EQ(std::vector<QRect>(painted.begin(), painted.end()), c.painted);
        EXPECT_EQ(s.shownPixel(c.toLeft + 6, c.toTop + 6), RGB(0, 192, 0));
        QtSurfaceInsides::clearPaintedRegions(surface);
        QCoreApplication::processEvents();
        EXPECT_TRUE(QtSurfaceInsides::paintedRegions(surface).empty())
            << "a second paint was left pending";
        window->Hide();
        QCoreApplication::processEvents();
    }
}

// A hidden shape leaves no pixel behind, however it moved before: the place it was is repainted
// and the screen shows the water there.
TEST_F(SurfaceTest, HidingAShapeRepaintsWhereItWas) {
    const ShapeStyle bubbleStyle{false, RGB(0, 0, 0), RGB(0, 0, 0), 1};
    struct Case {
        const char* name;
        double moveTo;   // the left edge in pixels before the hide; < 0: no move
        bool asHandler;  // moved and hidden in one handler, as the bubble's last step is
    } cases[] = {
        {"hide without a move", -1, false},
        {"hide after a move to the same pixels", 20 + 1.0 / 3, false},
        {"hide after a move to new pixels", 24, false},
        {"a bubble's last step", 21, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface& s = makeSurface(60, 40, SurfaceBorder::Sunken);
        QtSurface& surface = qt(s);
        Shape& bubble = s.addShape(bubbleStyle,
                                   ShapeBox{static_cast<float>(px(20)), static_cast<float>(py(10)),
                                            static_cast<float>(px(3)), static_cast<float>(py(3))},
                                   true);
        window->Show();
        ASSERT_TRUE(
            processEventsUntil([&] { return !QtSurfaceInsides::paintedRegions(surface).empty(); }));
        QCoreApplication::processEvents();
        QtSurfaceInsides::clearPaintedRegions(surface);

        const auto lastStep = [&] {
            if (c.moveTo >= 0) {
                bubble.setLeft(static_cast<float>(px(c.moveTo)));
            }
            bubble.setVisible(false);
        };
        if (c.asHandler) {
            toolkit.runAsHandler(lastStep);
        } else {
            lastStep();
        }
        const QRect last = surface.shapePixels(bubble.box()).translated(2, 2);
        EXPECT_TRUE(processEventsUntil([&] {
            QRegion painted;
            for (const QRegion& r : QtSurfaceInsides::paintedRegions(surface)) {
                painted += r;
            }
            return (QRegion(last.adjusted(-1, -1, 1, 1)) - painted).isEmpty();
        })) << "the place the shape was is not repainted";
        // What reached the screen, not a fresh render: a left-over outline shows only there.
        const QImage shown = QGuiApplication::primaryScreen()
                                 ->grabWindow(surface.window()->winId(), 0, 0, -1, -1)
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QPoint at = surface.mapTo(surface.window(), QPoint(0, 0));
        int leftBehind = 0;
        for (int y = 10; y < 16; ++y) {
            for (int x = 18; x < 30; ++x) {
                const QRgb p = shown.pixel(at + QPoint(2 + x, 2 + y));
                leftBehind += (p & 0xffffffu) != (qRgb(192, 255, 255) & 0xffffffu) ? 1 : 0;
            }
        }
        EXPECT_EQ(leftBehind, 0) << "pixels of the shape left on the screen";
        window->Hide();
        QCoreApplication::processEvents();
    }
}

TEST_F(SurfaceTest, MouseEventsArriveInDrawingTwips) {
    Surface& s = makeSurface(100, 100, SurfaceBorder::Sunken);
    struct Event {
        int button, shift;
        double x, y;
    };
    std::vector<Event> downs, moves;
    int doubleClicks = 0;
    s.onMouseDown = [&](int b, int sh, double x, double y) { downs.push_back({b, sh, x, y}); };
    s.onMouseMove = [&](int b, int sh, double x, double y) { moves.push_back({b, sh, x, y}); };
    s.onDblClick = [&] { ++doubleClicks; };
    QtSurface& widget = qt(s);
    EXPECT_TRUE(widget.hasMouseTracking()) << "moves without a button must arrive too";
    const auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                          Qt::KeyboardModifiers modifiers, QPointF at) {
        QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, modifiers);
        QCoreApplication::sendEvent(&widget, &event);
    };

    struct Press {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        int code, shift;
    } presses[] = {{Qt::LeftButton, Qt::NoModifier, 1, 0},
                   {Qt::RightButton, Qt::ShiftModifier, 2, 1},
                   {Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier, 4, 6},
                   {Qt::BackButton, Qt::NoModifier, 8, 0},
                   {Qt::ForwardButton, Qt::NoModifier, 8, 0},
                   {Qt::ExtraButton4, Qt::ShiftModifier, 8, 1}};
    for (const Press& p : presses) {
        downs.clear();
        send(QEvent::MouseButtonPress, p.button, p.button, p.modifiers, QPointF(12, 7));
        ASSERT_EQ(downs.size(), 1u);
        EXPECT_EQ(downs[0].button, p.code);
        EXPECT_EQ(downs[0].shift, p.shift);
        EXPECT_DOUBLE_EQ(downs[0].x, px(10));  // 12 minus the 2-pixel border
        EXPECT_DOUBLE_EQ(downs[0].y, py(5));
        send(QEvent::MouseButtonRelease, p.button, Qt::NoButton, p.modifiers, QPointF(12, 7));
    }

    send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, Qt::NoModifier, QPointF(32, 22));
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::RightButton, Qt::NoModifier,
         QPointF(33, 22));
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].button, 0);
    EXPECT_DOUBLE_EQ(moves[0].x, px(30));
    EXPECT_DOUBLE_EQ(moves[0].y, py(20));
    EXPECT_EQ(moves[1].button, 3);

    downs.clear();
    send(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier,
         QPointF(12, 7));
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_TRUE(downs.empty()) << "a left double click is not another press";
}

}  // namespace
}  // namespace pomuru::platform::testing
