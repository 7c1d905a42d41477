// The toolkit: screen metrics, built-in pictures, and the end of the program.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>

#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_timer.h"
#include "platform/qt/qt_window.h"
#include "platform_fixture.h"

namespace pomuru::platform::testing {
namespace {

// Holds the toolkit to what Qt reports and to the fixture's message service, then shuts the
// program down and tries to wake it again. Expected sizes come from Qt's primary screen or from
// casts to the Qt classes behind the interfaces. In the shutdown test a timer, a menu item, a
// surface and the window's unload share one counter, which has to stay at zero after the end.
class ToolkitTest : public PlatformTest {};

TEST_F(ToolkitTest, ScreenInTwipsFromTheLogicalDpi) {
    const QScreen& screen = *QGuiApplication::primaryScreen();
    const ScreenMetrics metrics = toolkit.screen();
    // An inch is 1440 twips, so at 96 dots per inch a pixel is 15 twips wide and a work area of
    // 1920 pixels measures 28800 twips.
    EXPECT_DOUBLE_EQ(metrics.TwipsPerPixelX, 1440 / screen.logicalDotsPerInchX());
    EXPECT_DOUBLE_EQ(metrics.TwipsPerPixelY, 1440 / screen.logicalDotsPerInchY());
    // The work area: the screen less the panels.
    const QRect area = screen.availableGeometry();
    EXPECT_DOUBLE_EQ(metrics.Left, area.x() * metrics.TwipsPerPixelX);
    EXPECT_DOUBLE_EQ(metrics.Top, area.y() * metrics.TwipsPerPixelY);
    EXPECT_DOUBLE_EQ(metrics.Width, area.width() * metrics.TwipsPerPixelX);
    EXPECT_DOUBLE_EQ(metrics.Height, area.height() * metrics.TwipsPerPixelY);
}

TEST_F(ToolkitTest, MessagesGoToTheGivenService) {
    messages.queueAnswer(vbNo);
    EXPECT_EQ(toolkit.messages().MsgBox("本当に初期化しますか？", MessageButtons::YesNo), vbNo);
    EXPECT_EQ(messages.asked().size(), 1u);
}

TEST_F(ToolkitTest, BuiltInPicturesLoadAtTheirPixelSize) {
    // Loading a missing picture aborts the process, so this check has to come before the load.
    if (!QFile::exists(":/pomuru/sprites.bmp")) {
        GTEST_SKIP() << "the pictures are not built in yet";
    }
    const auto sheet = toolkit.loadPicture("sprites.bmp");
    EXPECT_EQ(dynamic_cast<const QtPicture&>(*sheet).image().size(), QSize(118, 80));
}

using ToolkitDeathTest = ToolkitTest;

TEST_F(ToolkitDeathTest, MissingBuiltInPictureAbortsWithItsName) {
    // The call runs in a child process, and its error output must match the name, read as a
    // regular expression.
    EXPECT_DEATH(toolkit.loadPicture("no-such-picture.bmp"), "no-such-picture.bmp");
}

TEST_F(ToolkitTest, EndProgramStopsEveryHandler) {
    int calls = 0;
    auto timer = toolkit.createTimer(5, true);
    timer->onTimer = [&] { ++calls; };
    window->onUnload = [&] { ++calls; };
    MenuItem& finish = window->addMenu("終了");
    finish.onClick = [&] { ++calls; };
    Surface& view = window->addSurface(0, 0, px(50), py(50), SurfaceStyle{});
    view.onMouseDown = [&](int, int, double, double) { ++calls; };
    window->Show();
    ASSERT_TRUE(processEventsUntil([&] { return calls > 0; })) << "the timer runs before the end";

    EXPECT_FALSE(toolkit.endRequested());
    toolkit.endProgram(0);
    // Cleared after the end, so earlier ticks and anything raised during endProgram itself do not
    // count.
    calls = 0;
    EXPECT_TRUE(toolkit.endRequested());
    EXPECT_FALSE(dynamic_cast<QtTimer&>(*timer).running());
    EXPECT_FALSE(window->Visible()) << "windows close at the end";
    timer->setEnabled(true);  // a handler that was already running may still try
    EXPECT_FALSE(dynamic_cast<QtTimer&>(*timer).running());
    dynamic_cast<QtMenuItem&>(finish).action()->trigger();
    auto& widget = dynamic_cast<QtSurface&>(view);
    // Sent straight to the widget, so the press arrives although the window is hidden.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), widget.mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    window->Show();
    dynamic_cast<QtWindow&>(*window).widget()->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();  // the quit waiting for an event loop
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(window->Visible());
}

}  // namespace
}  // namespace pomuru::platform::testing
