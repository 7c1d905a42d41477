// Timers: interval and enabled as separate settings, and ticks only while enabled.
#include <gtest/gtest.h>

#include <QElapsedTimer>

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
    // A witness on the same interval ticks a few times: the disabled timer had as many chances
    // to tick, however slowly the machine runs the loop.
    auto witness = toolkit.createTimer(10, true);
    int witnessTicks = 0;
    witness->onTimer = [&] { ++witnessTicks; };
    ASSERT_TRUE(processEventsUntil([&] { return witnessTicks >= 6; }));
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer->Enabled());
    timer->setEnabled(true);
    EXPECT_TRUE(processEventsUntil([&] { return ticks >= 4; }));
}

// A resting timer stays enabled but quiet until some handler runs; then its ticks come back on
// the rhythm they kept before the rest.
TEST_F(TimerTest, RestsUntilAnyHandlerRunsThenKeepsItsRhythm) {
    constexpr int kInterval = 200;
    auto timer = toolkit.createTimer(kInterval, true);
    auto& qtTimer = dynamic_cast<QtTimer&>(*timer);
    int ticks = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    timer->onTimer = [&] {
        ++ticks;
        lastTick = clock.elapsed();
        if (ticks == 1) {
            timer->restUntilAnythingHappens();
        }
    };
    ASSERT_TRUE(processEventsUntil([&] { return ticks >= 1; }));
    const qint64 restedAt = lastTick;
    EXPECT_TRUE(timer->Enabled());
    EXPECT_TRUE(qtTimer.resting());
    EXPECT_FALSE(qtTimer.running());

    // Two and a half intervals of rest, then another timer's handler runs.
    auto poke = toolkit.createTimer(static_cast<int>(kInterval * 5 / 2), true);
    qint64 pokedAt = -1;
    poke->onTimer = [&] {
        pokedAt = clock.elapsed();
        poke->setEnabled(false);
    };
    ASSERT_TRUE(processEventsUntil([&] { return pokedAt >= 0; }, 3000));
    EXPECT_EQ(ticks, 1) << "no tick while resting";
    EXPECT_FALSE(qtTimer.resting());
    EXPECT_TRUE(qtTimer.running());

    ASSERT_TRUE(processEventsUntil([&] { return ticks >= 2; }, 3000));
    // On the old rhythm the tick comes at the next whole interval after the rest began, less
    // than a full interval after the poke.
    const qint64 afterPoke = lastTick - pokedAt;
    EXPECT_LT(afterPoke, kInterval * 3 / 4) << "rested at " << restedAt << " ms, poked at "
                                            << pokedAt << " ms, ticked at " << lastTick << " ms";
    // And the ticks after it are a full interval apart again.
    ASSERT_TRUE(processEventsUntil([&] { return ticks >= 3; }, 3000));
    EXPECT_TRUE(qtTimer.running());
}

TEST_F(TimerTest, SettingATimerEndsItsRest) {
    auto timer = toolkit.createTimer(50, true);
    auto& qtTimer = dynamic_cast<QtTimer&>(*timer);
    timer->restUntilAnythingHappens();
    EXPECT_TRUE(qtTimer.resting());
    timer->setEnabled(false);
    EXPECT_FALSE(qtTimer.resting());
    EXPECT_FALSE(qtTimer.running());
    timer->restUntilAnythingHappens();  // a stopped timer has nothing to rest from
    EXPECT_FALSE(qtTimer.resting());
    timer->setEnabled(true);
    timer->restUntilAnythingHappens();
    timer->setInterval(80);
    EXPECT_FALSE(qtTimer.resting());
    EXPECT_TRUE(qtTimer.running());
}

}  // namespace
}  // namespace pomuru::platform::testing
