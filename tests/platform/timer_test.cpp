// Timers: interval and enabled as separate settings, and ticks only while enabled.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "platform/qt/qt_timer.h"
#include "platform_fixture.h"

namespace pomuru::platform::testing {
namespace {

class TimerTest : public PlatformTest {};

TEST_F(TimerTest, IntervalAndEnabledAreIndependent) {
    struct Case {
        int interval;
        bool enabled;
        int newInterval;
        bool running;  // after the new interval
    } cases[] = {
        {100, true, 50, true},
        {100, false, 50, false},
        {100, true, 0, false},  // enabled but quiet, as an interval of 0 is
    };
    for (const Case& c : cases) {
        auto timer = toolkit.createTimer(c.interval, c.enabled);
        EXPECT_EQ(timer->Interval(), c.interval);
        timer->setInterval(c.newInterval);
        EXPECT_EQ(timer->Interval(), c.newInterval);
        EXPECT_EQ(timer->Enabled(), c.enabled) << "a new interval leaves Enabled alone";
        EXPECT_EQ(dynamic_cast<QtTimer&>(*timer).running(), c.running);
    }
}

TEST_F(TimerTest, TicksOnlyWhileEnabled) {
    auto timer = toolkit.createTimer(10, true);
    int ticks = 0;
    timer->onTimer = [&] {
        if (++ticks == 3) {
            timer->setEnabled(false);
        }
    };
    EXPECT_TRUE(processEventsUntil([&] { return ticks >= 3; }));
    QEventLoop wait;
    QTimer::singleShot(60, &wait, &QEventLoop::quit);
    wait.exec();
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer->Enabled());
    timer->setEnabled(true);
    EXPECT_TRUE(processEventsUntil([&] { return ticks >= 4; }));
}

}  // namespace
}  // namespace pomuru::platform::testing
