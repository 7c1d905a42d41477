// A tick that changed nothing says so, and then every further tick changes nothing either: the
// window may stop ticking on that word without anything coming out differently.
#include <gtest/gtest.h>

#include <vector>

#include "model/item_kinds.h"
#include "tank_builder.h"

namespace pomuru::test {
namespace {

bool numEqual(const Num& a, const Num& b) {
    return a.isSet() == b.isSet() && a.value() == b.value();
}

bool sameFields(const TankState& a, const TankState& b) {
    const Num TankState::*fields[] = {
        &TankState::ballsize,   &TankState::fertilizer, &TankState::dirt,   &TankState::lastmousex,
        &TankState::lastmousey, &TankState::speedx,     &TankState::speedy, &TankState::growth,
        &TankState::bubbleflag, &TankState::holditem,   &TankState::prevx,  &TankState::prevy,
        &TankState::stepcount,  &TankState::posx,       &TankState::posy,   &TankState::viewmode,
        &TankState::ratio,      &TankState::pixelx,     &TankState::pixely};
    for (const auto field : fields) {
        if (!numEqual(a.*field, b.*field)) {
            return false;
        }
    }
    for (int i = 0; i < kItemSlots; ++i) {
        if (!numEqual(a.itemx[i], b.itemx[i]) || !numEqual(a.itemy[i], b.itemy[i]) ||
            !numEqual(a.itemkind[i], b.itemkind[i])) {
            return false;
        }
    }
    return true;
}

struct RestCase {
    const char* name;
    Tank tank;
    bool restsWithin5000Ticks;  // whether a tick reports that it changed nothing
};

Tank onFloor(double left) {
    Tank t(left, 0);
    t.ball.Top = static_cast<float>(t.restingTop());
    return t;
}

std::vector<RestCase> restCases() {
    std::vector<RestCase> cases;
    cases.push_back({"lying on the floor", onFloor(1000), true});
    {
        Tank t = onFloor(1000);
        t.state.fertilizer = 100;  // growth counts only while the ball moves
        t.state.growth = 599990;
        cases.push_back({"on the floor with fertilizer", t, true});
    }
    cases.push_back({"falling from mid water", Tank(1000, 1500), true});
    {
        Tank t = onFloor(1000);
        t.state.stepcount = 10;
        cases.push_back({"on the floor at ten sub-steps", t, true});
    }
    {
        Tank t = onFloor(1000);
        t.state.speedx = 30;
        cases.push_back({"rolling on the floor", t, true});
    }
    {
        // Flow machines that drive the ball round the tank for good: up at the right wall, left
        // under the ceiling, down at the top left, right along the floor.
        Tank t = onFloor(200);
        int slot = 0;
        for (int x = 3500; x < 4000; x += 100) {
            t.place(slot++, kFlowUp, x, 3440);
        }
        for (int y = 500; y < 1200; y += 150) {
            t.place(slot++, kFlowLeft, 3990, y);
        }
        for (int y = 2800; y < 3450; y += 150) {
            t.place(slot++, kFlowRight, 30, y);
        }
        for (int x = 100; x < 600; x += 100) {
            t.place(slot++, kFlowDown, x, 380);
        }
        cases.push_back({"driven round by flow machines", t, false});
    }
    {
        Tank t(1000, 1500);
        t.state.fertilizer = 100;
        t.state.growth = 599950;  // grows while it falls, which releases the bubble
        cases.push_back({"growing while it falls", t, true});
    }
    return cases;
}

TEST(TickRest, AfterATickThatChangedNothingEveryTickChangesNothing) {
    for (RestCase& c : restCases()) {
        Tank& t = c.tank;
        int restingTick = -1;
        for (int tick = 0; tick < 5000 && restingTick < 0; ++tick) {
            const Tank before = t;
            const TickOutcome outcome = runTick(t.state, t.ball, t.bubble, t.bounds);
            if (outcome.changedNothing) {
                restingTick = tick;
                EXPECT_TRUE(sameFields(before.state, t.state)) << c.name;
                EXPECT_EQ(before.ball, t.ball) << c.name;
            } else {
                EXPECT_FALSE(sameFields(before.state, t.state) && before.ball == t.ball)
                    << c.name << ": tick " << tick << " changed nothing but did not say so";
            }
        }
        EXPECT_EQ(restingTick >= 0, c.restsWithin5000Ticks) << c.name;
        if (restingTick < 0) {
            continue;
        }
        // The proof the window relies on: a thousand more ticks, at any sub-step count the
        // tank had, leave every field and shape as the resting tick found them.
        const Tank resting = t;
        for (int tick = 0; tick < 1000; ++tick) {
            const TickOutcome outcome = runTick(t.state, t.ball, t.bubble, t.bounds);
            ASSERT_TRUE(outcome.changedNothing) << c.name << ": tick " << tick;
            ASSERT_FALSE(outcome.bubbleReleased) << c.name;
        }
        EXPECT_TRUE(sameFields(resting.state, t.state)) << c.name;
        EXPECT_EQ(resting.ball, t.ball) << c.name;
        EXPECT_EQ(resting.bubble, t.bubble) << c.name;
    }
}

// Only a tick that truly repeats may say so: a field that goes from unset to set is a change.
TEST(TickRest, SettingAnUnsetFieldIsAChange) {
    Tank t = onFloor(1000);
    TankState& s = t.state;
    s.prevx = Num();
    s.growth = Num();
    const TickOutcome first = runTick(s, t.ball, t.bubble, t.bounds);
    EXPECT_FALSE(first.changedNothing);
    EXPECT_TRUE(s.prevx.isSet());
}

}  // namespace
}  // namespace pomuru::test
