// The tank window stops ticking while a tick would change nothing, and ticks again as soon as
// anything happens.
#include "support/fake_tank_window.h"
#include "ui/texts.h"

namespace pomuru::testing {
namespace {

class TickRestWindow : public TankWindowTest {
  protected:
    // The tick's timer: the first the tank window makes.
    FakeTimer& timer1() { return *toolkit.timers().front(); }
    FakeSurface& mainView() {
        return *toolkit.windowCaptioned(ui::text::kForm1Caption)->surfaces().front();
    }
};

TEST_F(TickRestWindow, BallLyingStillRestsTheTimerUntilThePointerMoves) {
    startWithFile(TankFile{.ballTop = 3250, .speedx = 0, .speedy = 0, .growth = 0}.text());
    form().Show();
    ASSERT_TRUE(timer1().running());
    for (int tick = 0; tick < 3 && !timer1().resting(); ++tick) {
        timer1().fire();
    }
    EXPECT_TRUE(timer1().resting());
    EXPECT_FALSE(timer1().running());
    EXPECT_TRUE(timer1().Enabled()) << "the rest is not a stop anyone can see";

    mainView().move(150, 150);
    EXPECT_FALSE(timer1().resting());
    EXPECT_TRUE(timer1().running());
}

TEST_F(TickRestWindow, MovingBallKeepsTicking) {
    startWithFile(TankFile{.ballTop = 1000, .speedx = 20, .speedy = 0, .growth = 0}.text());
    for (int tick = 0; tick < 20; ++tick) {
        timer1().fire();
        ASSERT_FALSE(timer1().resting()) << "tick " << tick;
    }
}

}  // namespace
}  // namespace pomuru::testing
