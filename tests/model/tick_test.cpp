// The tick's rules, checked on both the tick and the field-by-field yardstick it is held to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/tick.h"
#include "model/tick_reference.h"
#include "tank_builder.h"

namespace pomuru::test {
namespace {

// Holds two interchangeable tick functions to the same exact numbers: every test on this fixture
// runs once with runTick and once with runTickReference. A test builds a Tank, overwrites the
// state fields that matter, calls the fixture's tick one or more times, then compares state,
// shapes and outcome. Table-driven tests make a new Tank for each row, so nothing carries over
// between rows, while repeated ticks inside a row deliberately build on each other. The mini ball
// test at the end stands apart and calls miniBall directly, with no tick.
class Tick : public ::testing::TestWithParam<TickFunction> {
  protected:
    TickOutcome tick(Tank& t) { return GetParam()(t.state, t.ball, t.bubble, t.bounds); }
};

INSTANTIATE_TEST_SUITE_P(Both, Tick, ::testing::Values(&runTick, &runTickReference),
                         [](const auto& info) {
                             // The label follows the position in Values above: index 0 is runTick.
                             // Reordering the functions without changing this would swap the names
                             // in the test report.
                             return std::string(info.index == 0 ? "Fast" : "Reference");
                         });

TEST_P(Tick, UnsetFieldsGetValuesInTheFirstSubStep) {
    // A tank read from no file: only the ball and the geometry are known.
    Tank t(1560, 1560);
    // Clears the builder's values but leaves t.ball alone, so the start position can only come
    // from the shape.
    t.state = TankState{};
    t.state.ballsize = 200;
    t.state.stepcount = 1;
    tick(t);
    EXPECT_TRUE(t.state.speedx.isSet());
    EXPECT_TRUE(t.state.speedy.isSet());
    EXPECT_TRUE(t.state.growth.isSet());
    EXPECT_EQ(t.state.speedx, 0);
    // Sinking adds 3 and friction takes 1, so a ball at rest leaves the sub-step at 2 and its top
    // goes from 1560 to 1562. prevy keeps the 1560 from before the move.
    EXPECT_EQ(t.state.speedy, 2);
    EXPECT_EQ(t.state.growth, 0);
    EXPECT_EQ(t.state.prevy, 1560);
    EXPECT_EQ(t.ball.Top, 1562);
    // Fields the sub-step has no reason to write must stay unset rather than turn into 0.
    EXPECT_FALSE(t.state.fertilizer.isSet());
    EXPECT_FALSE(t.state.bubbleflag.isSet());
}

TEST_P(Tick, StepcountBelowOneRunsNoSubStep) {
    for (double steps : {0.0, -3.0}) {
        Tank t(1000, 2000);
        t.state = TankState{};
        t.state.ballsize = 300;
        t.state.stepcount = steps;
        tick(t);
        EXPECT_FALSE(t.state.speedy.isSet()) << steps;
        EXPECT_FALSE(t.state.growth.isSet()) << steps;
        // Even without a sub-step the position is taken over from the shape, and the shape is
        // resized to ballsize, here 300.
        EXPECT_EQ(t.state.posy, 2000) << steps;
        EXPECT_EQ(t.ball, (ShapeBox{1000, 2000, 300, 300})) << steps;
    }
}

TEST_P(Tick, FloorRest) {
    struct Case {
        double stepcount;
        double aboveFloor;  // twips between the ball's bottom and the floor line at the start
        double restsAbove;
    };
    // Within 2 twips of the floor a slow sinking ball stops where it is; from 3 it drops,
    // bounces once and lies on the floor.
    const std::vector<Case> cases = {
        {1, 0, 0}, {10, 0, 0}, {1, 1, 1}, {10, 1, 1}, {1, 3, 0}, {10, 3, 0},
    };
    for (const Case& c : cases) {
        Tank t(1000, 0);
        t.ball.Top = static_cast<float>(t.restingTop() - c.aboveFloor);
        t.state.stepcount = c.stepcount;
        t.state.fertilizer = 100;
        t.state.dirt = 0;
        // Four ticks let the 3-twip rows drop, bounce and settle before growth is sampled; the
        // five ticks after that must leave everything where it is.
        for (int i = 0; i < 4; ++i) {
            tick(t);
        }
        const double growthAtRest = t.state.growth;
        for (int i = 0; i < 5; ++i) {
            tick(t);
            EXPECT_EQ(t.state.posy, t.restingTop() - c.restsAbove)
                << c.stepcount << " " << c.aboveFloor;
            EXPECT_EQ(t.state.posx, 1000);
            EXPECT_EQ(t.state.speedy, 0);
            EXPECT_EQ(t.state.growth, growthAtRest) << "a still ball does not grow";
        }
    }
}

TEST_P(Tick, WallRest) {
    struct Case {
        double posx;
        double speedx;
        double wantSpeedx;
        double wantPosx;
    };
    // The left margin is the ball's diameter plus 2, not 2.
    const std::vector<Case> cases = {
        {201, -3, 0, 201},  {202, -3, -2, 200}, {150, -4, 0, 150},   {201, -5, -4, 197},
        {3799, 3, 0, 3799}, {3798, 3, 2, 3800}, {3799, 5, -4, 3800},
    };
    for (const Case& c : cases) {
        Tank t(c.posx, kFloor - 200);
        t.state.speedx = c.speedx;
        tick(t);
        EXPECT_EQ(t.state.speedx, c.wantSpeedx) << c.posx << " " << c.speedx;
        EXPECT_EQ(t.state.posx, c.wantPosx) << c.posx << " " << c.speedx;
    }
}

TEST_P(Tick, TopSpeed) {
    struct Case {
        double speedx;
        double speedy;
        double wantSpeedx;
        double wantSpeedy;
    };
    // speedy gains 3 from sinking before friction takes 1.
    const std::vector<Case> cases = {
        {61, 0, 50, 2}, {-74, 0, -50, 2}, {51, 0, 50, 2},   {40, 0, 39, 2},
        {0, 48, 0, 50}, {0, 49, 0, 50},   {0, -80, 0, -50},
    };
    for (const Case& c : cases) {
        Tank t(1500, 1500);
        t.state.speedx = c.speedx;
        t.state.speedy = c.speedy;
        tick(t);
        EXPECT_EQ(t.state.speedx, c.wantSpeedx) << c.speedx << " " << c.speedy;
        EXPECT_EQ(t.state.speedy, c.wantSpeedy) << c.speedx << " " << c.speedy;
        // The move uses the speed as already changed and capped, not the speed the tick started
        // with.
        EXPECT_EQ(t.state.posx, 1500 + c.wantSpeedx);
        EXPECT_EQ(t.state.posy, 1500 + c.wantSpeedy);
    }
}

TEST_P(Tick, Bounce) {
    struct Case {
        const char* what;
        double scaleWidth;
        double size;
        double posx, posy, speedx, speedy;
        double wantPosx, wantPosy, wantSpeedx, wantSpeedy;
    };
    // Speeds pass through sinking and friction before they reverse: at the ceiling -40 becomes
    // -37, then -36, and comes back as 36. The overshoot is dropped, so 380 - 36 = 344 ends at
    // 360. In the last row a 1200-wide ball in a 1000-wide view ends at 1000 - 1200 = -200 with
    // its speed still negative, as if both walls had turned it.
    const std::vector<Case> cases = {
        {"ceiling at the view's Top", 4000, 200, 1000, 380, 0, -40, 1000, 360, 0, 36},
        {"floor", 4000, 200, 1000, 3240, 0, 20, 1000, 3250, 0, -22},
        {"left wall", 4000, 200, 10, 3250, -30, 0, 0, 3250, 29, 0},
        {"right wall", 4000, 200, 3790, 3250, 30, 0, 3800, 3250, -29, 0},
        {"wider than the view keeps its sign", 1000, 1200, -200, 2250, -20, 0, -200, 2250, -19, 0},
    };
    for (const Case& c : cases) {
        Tank t(c.posx, c.posy, c.size);
        t.bounds.rightWall = c.scaleWidth;
        t.state.speedx = c.speedx;
        t.state.speedy = c.speedy;
        tick(t);
        EXPECT_EQ(t.state.posx, c.wantPosx) << c.what;
        EXPECT_EQ(t.state.posy, c.wantPosy) << c.what;
        EXPECT_EQ(t.state.speedx, c.wantSpeedx) << c.what;
        EXPECT_EQ(t.state.speedy, c.wantSpeedy) << c.what;
    }
}

TEST_P(Tick, GrowthStep) {
    struct Case {
        double fertilizer, dirt, growth;
        Num bubbleflag;
        double wantSize, wantFertilizer, wantDirt, wantGrowth;
        bool wantBubble;
    };
    // A counted sub-step adds fertilizer less dirt, never below 0, and growth must exceed 600000.
    // Row one: 599950 + 100 = 600050, so the ball gains 1, fertilizer loses 1, dirt gains 1 and
    // growth restarts at 0. In row three dirt would reach 30 but is held to the new fertilizer,
    // 29.
    const std::vector<Case> cases = {
        {100, 0, 599950, Num(), 201, 99, 1, 0, true},
        {100, 0, 599900, Num(), 200, 100, 0, 600000, false},  // 600000 is not above
        {30, 29, 600000, 0, 201, 29, 29, 0, true},            // dirt held down to fertilizer
        {30, 30, 600000, Num(), 200, 30, 30, 600000, false},  // nothing accumulates
        {100, 0, 600000, 1, 201, 99, 1, 0, false},            // a bubble already rises
        {50, 80, 600001, Num(), 201, 49, 49, 0, true},        // above already, d counts 0
    };
    for (const Case& c : cases) {
        Tank t(1000, 2000);
        t.state.fertilizer = c.fertilizer;
        t.state.dirt = c.dirt;
        t.state.growth = c.growth;
        t.state.bubbleflag = c.bubbleflag;
        const TickOutcome outcome = tick(t);
        EXPECT_EQ(t.state.ballsize, c.wantSize) << c.fertilizer << "/" << c.dirt;
        EXPECT_EQ(t.state.fertilizer, c.wantFertilizer) << c.fertilizer << "/" << c.dirt;
        EXPECT_EQ(t.state.dirt, c.wantDirt) << c.fertilizer << "/" << c.dirt;
        EXPECT_EQ(t.state.growth, c.wantGrowth) << c.fertilizer << "/" << c.dirt;
        EXPECT_EQ(outcome.bubbleReleased, c.wantBubble) << c.fertilizer << "/" << c.dirt;
        // The flag ends at 1 if a bubble was released now or was already rising. In the rows with
        // neither, an unset flag has to compare equal to 0.
        EXPECT_EQ(t.state.bubbleflag, c.wantBubble || c.bubbleflag == 1 ? 1 : 0);
        EXPECT_EQ(t.ball.Width, c.wantSize);
    }
}

TEST_P(Tick, BubbleLeavesFromTheBallAsItWasAtTheStartOfTheTick) {
    // Sub-step 1 counts, sub-step 2 never does, sub-step 3 passes 600000 after two moves.
    Tank t(1000, 2000);
    t.state.stepcount = 10;
    t.state.fertilizer = 100;
    t.state.dirt = 0;
    // 599850 + 100 in sub-step 1 gives 599950, and sub-step 3 brings 600050, so the release comes
    // when the ball has already moved.
    t.state.growth = 599850;
    t.ball.Width = 190;  // not yet resized to ballsize: the shape's own width counts
    const TickOutcome outcome = tick(t);
    ASSERT_TRUE(outcome.bubbleReleased);
    EXPECT_EQ(t.bubble.Top, 2000);
    // 1000 plus half of the shape's width, 190 / 2 = 95. Using ballsize, 200, would give 1100.
    EXPECT_EQ(t.bubble.Left, 1095);
    EXPECT_EQ(t.state.bubbleflag, 1);
    EXPECT_GT(t.ball.Top, 2000);
}

TEST_P(Tick, The6001stMovingTickGrowsTheBall) {
    Tank t(1000, kFloor - 200);
    t.state.fertilizer = 100;
    t.state.dirt = 0;
    t.state.growth = 0;
    int releasedAt = 0;
    for (int n = 1; n <= 6001; ++n) {
        // The sign alternates so that the ball shuttles over the same short stretch and never
        // meets a wall in 6001 ticks.
        t.state.speedx = n % 2 == 0 ? 30 : -30;  // a pointer push keeps it moving every tick
        if (tick(t).bubbleReleased) {
            releasedAt = n;
        }
        if (n == 6000) {
            EXPECT_EQ(t.state.ballsize, 200);
            // 6000 ticks of 100 land exactly on the limit, which is not above it, so growth waits
            // for one more tick.
            EXPECT_EQ(t.state.growth, 600000);
        }
    }
    EXPECT_EQ(releasedAt, 6001);
    EXPECT_EQ(t.state.ballsize, 201);
    EXPECT_EQ(t.state.fertilizer, 99);
    EXPECT_EQ(t.state.dirt, 1);
    EXPECT_EQ(t.state.growth, 0);
}

TEST_P(Tick, StillnessTest) {
    struct Case {
        double stepcount;
        double wantGrowth;
    };
    // A ball falling in open water from rest; the second sub-step of a tick never counts.
    const std::vector<Case> cases = {{1, 100}, {2, 100}, {5, 400}, {10, 900}};
    for (const Case& c : cases) {
        Tank t(1000, 400);
        t.state.stepcount = c.stepcount;
        t.state.fertilizer = 100;
        t.state.dirt = 0;
        t.state.growth = 0;
        tick(t);
        EXPECT_EQ(t.state.growth, c.wantGrowth) << c.stepcount;
    }
}

TEST_P(Tick, StandardPresetCountsOnlyAMoveInThePreviousTick) {
    Tank t(1000, 400);
    t.state.fertilizer = 100;
    t.state.dirt = 0;
    t.state.growth = 0;
    t.state.prevx = 1000;  // the previous tick started here too: no move seen
    t.state.prevy = 400;
    // This tick does move the ball, but the test for movement compares its start with the previous
    // start, so the move only counts one tick later.
    tick(t);
    EXPECT_EQ(t.state.growth, 0);
    tick(t);  // the first tick moved the ball
    EXPECT_EQ(t.state.growth, 100);
}

TEST(MiniBall, DividedByRatioAtLeast80AcrossUnlessOfNoSize) {
    struct Case {
        double size, ratio;
        ShapeBox want;
    };
    // Position and size are both divided by the ratio, and the minimum of 80 applies to the
    // result: 319 / 4 = 79.75 is raised to 80, and 320 / 4 is 80 already. Sizes of 0 or less skip
    // the minimum, so -1 gives -0.25; raising them would make an undrawn ball visible.
    const std::vector<Case> cases = {
        {200, 4, {250, 500, 80, 80}},
        {400, 4, {250, 500, 100, 100}},
        {319, 4, {250, 500, 80, 80}},
        {320, 4, {250, 500, 80, 80}},
        {330, 2, {500, 1000, 165, 165}},
        // A ball of no size or a negative one keeps it: neither view draws it.
        {0, 4, {250, 500, 0, 0}},
        {-1, 4, {250, 500, -0.25, -0.25}},
        {-1000000, 4, {250, 500, -250000, -250000}},
        {450000, 4, {250, 500, 112500, 112500}},
    };
    for (const Case& c : cases) {
        TankState s;
        s.posx = 1000;
        s.posy = 2000;
        s.ballsize = c.size;
        s.ratio = c.ratio;
        EXPECT_EQ(miniBall(s), c.want) << c.size << " " << c.ratio;
    }
}

}  // namespace
}  // namespace pomuru::test
