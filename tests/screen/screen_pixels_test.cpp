// What the X server shows of the tank view, pixel for pixel, against the view composed from the
// surface's own layers (persistent image, transient layer, shapes) as the offscreen platform paints
// it: after ticks painted inside and outside a handler, a preview and an item over the ball, an
// expose, the window shown again and a full redraw; in each view and, run with QT_SCALE_FACTOR, on
// scaled screens. A failing step leaves the screen, the expected view and their difference in
// screen-pixels/<view>-<scale>/ under the test's working folder.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/view_mode.h"
#include "picture_diff.h"
#include "platform/qt/qt_shape.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_surface_insides.h"
#include "qt_wait.h"
#include "screen/screen_desktop.h"
#include "screen/x_screen.h"
#include "support/qt_tank_window.h"

namespace pomuru::testing {
namespace {

using platform::QtShape;
using platform::QtSurface;

constexpr int kPlant = 5;

// A plant where the ball starts, so that the ball moves over it.
std::string tankFile(int viewMode) {
    TankFile file = driftingBallTank(viewMode);
    file.item(0, 1650, 1300, kPlant);
    file.item(1, 700, 2600, 7);
    return file.text();
}

// What a view shows and where the screen has it.
struct Look {
    QRect onScreen{};      // the part of the view on the screen, in the root window's pixels
    QImage screen{};       // read back from the X server there
    QImage expected{};     // the same part of the view, composed from its layers
    std::string whyNot{};  // why nothing could be compared
};

struct ScreenCase {
    const char* name;
    int viewMode;
    friend void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }
};

class ScreenPixels : public TankWindowTest, public ::testing::WithParamInterface<ScreenCase> {
  protected:
    void SetUp() override {
        if (!whyNoScreenDesktop().empty()) {
            GTEST_SKIP() << whyNoScreenDesktop();
        }
        ASSERT_TRUE(x11::readable()) << "the X server's pixels are not 24-bit colour in 32 bits";
        std::filesystem::remove_all(picturesFolder());
    }

    bool onMiniView() const {
        return GetParam().viewMode == kPocketMode || GetParam().viewMode == kLargeMode;
    }
    QtSurface& view() {
        return dynamic_cast<QtSurface&>(onMiniView() ? *mini().Picture1 : *shown().Picture1);
    }
    platform::Window& viewWindow() { return onMiniView() ? *mini().window : *shown().window; }
    // The view's shapes in the order they were added, which is the order they are drawn in.
    std::vector<const QtShape*> shapes() {
        if (onMiniView()) {
            return {&dynamic_cast<const QtShape&>(*mini().pomuru)};
        }
        return {&dynamic_cast<const QtShape&>(*shown().bubble),
                &dynamic_cast<const QtShape&>(*shown().pomuru)};
    }

    // The whole view in device pixels as the offscreen platform paints it: the border as the
    // widget draws it, the drawing area composed from the layers.
    QImage expectedView() {
        QtSurface& surface = view();
        const qreal ratio = surface.devicePixelRatioF();
        // The border stays as it is while the view keeps its size; a grab paints the widget, which
        // also counts as painting its pending places, so it is taken only when the size changes.
        if (grabbed_.isNull() || grabbedSize_ != surface.size()) {
            grabbed_ = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
            grabbed_.setDevicePixelRatio(1);
            grabbedSize_ = surface.size();
        }
        QImage picture = grabbed_.copy();
        const QImage& persistent = platform::QtSurfaceInsides::persistentImage(surface);
        QImage area(persistent.size(), QImage::Format_RGB32);
        area.setDevicePixelRatio(ratio);
        {
            QPainter painter(&area);
            painter.drawImage(QPointF(0, 0), persistent);
            if (!platform::QtSurfaceInsides::transientLayer(surface).isNull()) {
                painter.drawImage(QPointF(0, 0),
                                  platform::QtSurfaceInsides::transientLayer(surface));
            }
            for (const QtShape* shape : shapes()) {
                shape->draw(painter);
            }
        }
        area.setDevicePixelRatio(1);
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(deviceOf(surface.drawingArea().topLeft(), ratio), area);
        return picture;
    }

    static QPoint deviceOf(QPoint logical, qreal ratio) {
        return QPoint(static_cast<int>(std::lround(logical.x() * ratio)),
                      static_cast<int>(std::lround(logical.y() * ratio)));
    }

    // The view's part that is on the screen, read from the server, beside what it should show.
    Look look() {
        QtSurface& surface = view();
        QWidget* top = surface.window();
        if (!surface.isVisible() || top->windowHandle() == nullptr) {
            return {.whyNot = "the view is not shown"};
        }
        const std::optional<QRect> client = x11::clientArea(*top->windowHandle());
        if (!client) {
            return {.whyNot = "the view's window is not viewable on the X server"};
        }
        const QImage whole = expectedView();
        const QPoint corner = client->topLeft() + deviceOf(surface.mapTo(top, QPoint(0, 0)),
                                                           surface.devicePixelRatioF());
        const QRect onScreen =
            QRect(corner, whole.size()).intersected(*client).intersected(x11::rootArea());
        if (onScreen.isEmpty()) {
            return {.whyNot = "the view is off the screen"};
        }
        Look shown{.onScreen = onScreen,
                   .screen = x11::screenPixels(onScreen),
                   .expected = whole.copy(onScreen.translated(-corner))};
        if (shown.screen.isNull()) {
            shown.whyNot = "the screen could not be read";
        }
        return shown;
    }

    // Waits until the screen shows the view as it should be after `step`, up to a deadline. After
    // a step that failed the later ones are not looked at: each would only wait out its deadline.
    void expectScreenShows(const std::string& step) {
        if (HasFailure()) {
            return;
        }
        QElapsedTimer clock;
        clock.start();
        Look shown = look();
        while ((!shown.whyNot.empty() || !samePixels(shown.screen, shown.expected)) &&
               clock.elapsed() < 5000) {
            runEventLoopBriefly();
            shown = look();
        }
        const std::string name = fileNameOf(step);
        if (!shown.whyNot.empty()) {
            ADD_FAILURE() << "after " << step << ": " << shown.whyNot;
        } else if (!samePixels(shown.screen, shown.expected)) {
            ADD_FAILURE() << "after " << step << ": the screen differs from the view; "
                          << keepPictures(picturesFolder(),
                                          {{name + "-screen", shown.screen},
                                           {name + "-expected", shown.expected},
                                           {name + "-difference",
                                            differenceOf(shown.screen, shown.expected)}});
        } else if (std::getenv("POMURU_KEEP_SCREEN") != nullptr) {
            std::printf("%s\n",
                        keepPictures(picturesFolder(), {{name + "-screen", shown.screen}}).c_str());
        }
    }

    // Lets Qt handle what came in and paint what is pending, for a moment.
    static void runEventLoopBriefly() {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // The ball's centre in the main view's twips.
    std::pair<double, double> ballCentre() {
        const ShapeBox ball = shown().pomuru->box();
        return {ball.Left + ball.Width / 2.0, ball.Top + ball.Height / 2.0};
    }

    // Covers the right two thirds of the view with a window of the server's own, waits for the
    // screen to show it, and takes it away again, so that the server asks the view to paint what
    // was under it: rows that start inside the view, not at its left edge.
    void coverAndUncover() {
        const Look before = look();
        ASSERT_TRUE(before.whyNot.empty()) << before.whyNot;
        const QRect area = before.onScreen.adjusted(before.onScreen.width() / 3, 0, 0, 0);
        const QRgb cover = qRgb(255, 0, 255);
        QImage covered(area.size(), QImage::Format_RGB32);
        covered.fill(cover);
        x11::CoverWindow window(area, cover);
        window.map();
        QElapsedTimer clock;
        clock.start();
        while (!samePixels(x11::screenPixels(area), covered) && clock.elapsed() < 5000) {
            runEventLoopBriefly();
        }
        ASSERT_TRUE(samePixels(x11::screenPixels(area), covered))
            << "the covering window did not show over the view";
        window.unmap();
    }

    // screen-pixels/<view>-<scale>/ under the working folder, emptied when the case starts.
    std::filesystem::path picturesFolder() const {
        char scale[16];
        std::snprintf(scale, sizeof scale, "%g", qGuiApp->devicePixelRatio());
        return std::filesystem::absolute("screen-pixels") /
               (std::string(GetParam().name) + "-scale" + scale);
    }

    QImage grabbed_;  // the view painted whole, for its border
    QSize grabbedSize_;
};

TEST_P(ScreenPixels, ScreenShowsTheView) {
    startWithFile(tankFile(GetParam().viewMode));
    tickByHand();
    if (!onMiniView()) {
        form().Show();
    }
    // On this server pomuru puts the view's pixels itself, so that is what is looked at.
    ASSERT_TRUE(platform::QtSurfaceInsides::drawsOnX(view()));
    // The pointer stays in a corner, away from the views, so it moves nothing.
    x11::warpPointer(x11::rootArea().bottomRight());
    expectScreenShows("start-up");

    // Over the plant and on, growing, which lets the bubble go; every other tick painted as the
    // timer's handler returns.
    bool bubbleShown = false;
    for (int i = 0; i < 8; ++i) {
        tick(i % 2 == 0);
        bubbleShown = bubbleShown || shown().bubble->Visible();
        expectScreenShows("tick " + std::to_string(i));
    }
    EXPECT_TRUE(bubbleShown) << "the ball should have let a bubble go";
    if (!onMiniView()) {
        // The placing preview of a plant on the ball, on the transient layer under the ball.
        form().setsuiryu(kPlant);
        expectScreenShows("taking a plant");
        const auto [x, y] = ballCentre();
        form().Picture1_MouseMove(0, 0, x, y);
        expectScreenShows("plant preview over the ball");
        form().Picture1_MouseMove(0, 0, x + 90, y + 60);
        expectScreenShows("plant preview moved");
    }
    // What the server lost under another window comes back, transient layer and all.
    coverAndUncover();
    expectScreenShows("covered and uncovered");
    if (!onMiniView()) {
        const auto [x, y] = ballCentre();
        form().Picture1_MouseDown(platform::kLeftButton, 0, x + 90, y + 60);
        expectScreenShows("plant placed under the ball");
        for (int i = 0; i < 4; ++i) {
            tick(i % 2 == 0);
            expectScreenShows("tick " + std::to_string(i) + " after placing");
        }
    }
    // Shown anew, the window is painted whole.
    viewWindow().Hide();
    ASSERT_TRUE(processEventsUntil(
        [&] { return !x11::clientArea(*view().window()->windowHandle()).has_value(); }, 5000))
        << "the view's window stayed on the screen";
    viewWindow().Show();
    expectScreenShows("shown again");
    form().display();
    expectScreenShows("full redraw");
}

INSTANTIATE_TEST_SUITE_P(Views, ScreenPixels,
                         ::testing::Values(ScreenCase{"normal", kNormalView},
                                           ScreenCase{"pocket", kPocketMode},
                                           ScreenCase{"large", kLargeMode},
                                           ScreenCase{"special", kSpecialMode}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomuru::testing
