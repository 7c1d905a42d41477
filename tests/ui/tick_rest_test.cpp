// The tank window stops ticking while a tick would change nothing, and ticks again as soon as
// anything happens.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/qt/qt_timer.h"
#include "tank_window_fixture.h"

namespace pomuru::testing {
namespace {

class TickRestWindow : public TankWindowTest {
  protected:
    platform::QtTimer& timer1() { return dynamic_cast<platform::QtTimer&>(*form().Timer1); }
    // A pointer move over the main view, delivered as the desktop delivers it.
    void movePointer(QPoint at) {
        QWidget& view = dynamic_cast<QWidget&>(*form().Picture1);
        QMouseEvent move(QEvent::MouseMove, QPointF(at), view.mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &move);
    }
};

TEST_F(TickRestWindow, BallLyingStillRestsTheTimerUntilThePointerMoves) {
    startWithFile(TankFile{.ballTop = 3250, .speedx = 0, .speedy = 0, .growth = 0}.text());
    form().Show();
    ASSERT_TRUE(timer1().running());
    for (int tick = 0; tick < 3 && !timer1().resting(); ++tick) {
        form().Timer1_Timer();
    }
    EXPECT_TRUE(timer1().resting());
    EXPECT_FALSE(timer1().running());
    EXPECT_TRUE(form().Timer1->Enabled()) << "the rest is not a stop anyone can see";

    movePointer(QPoint(10, 10));
    EXPECT_FALSE(timer1().resting());
    EXPECT_TRUE(timer1().running());
}

TEST_F(TickRestWindow, MovingBallKeepsTicking) {
    startWithFile(TankFile{.ballTop = 1000, .speedx = 20, .speedy = 0, .growth = 0}.text());
    for (int tick = 0; tick < 20; ++tick) {
        form().Timer1_Timer();
        ASSERT_FALSE(timer1().resting()) << "tick " << tick;
    }
}

}  // namespace
}  // namespace pomuru::testing
