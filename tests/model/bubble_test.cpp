// The bubble's release, rise, wobble and end, and the generator behind the wobble.
#include "model/bubble.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/random_source.h"

namespace pomuru {
namespace {

// Hands out the numbers it was given, so a wobble can be chosen.
class FixedRandom final : public RandomSource {
  public:
    // The same number comes back on every call, so the result does not depend on how many numbers
    // a step draws.
    explicit FixedRandom(double r) : r_(r) {}
    double next() override { return r_; }

  private:
    double r_;
};

constexpr double kW = 4000;
constexpr double kH = 4000;
constexpr double kNoWobble = 0.5;  // Int(0.5 * 20) - 10 = 0

TEST(BubbleRelease, OnlyWhileNoBubbleRises) {
    struct Case {
        Num bubbleflag;
        bool released;
    };
    // A flag never set releases a bubble just as 0 does.
    const std::vector<Case> cases = {{Num(), true}, {0, true}, {1, false}};
    for (const Case& c : cases) {
        TankState s;
        s.bubbleflag = c.bubbleflag;
        const ShapeBox ball{1000, 2000, 195, 195};
        ShapeBox bubble{30, 40, 45, 45};
        EXPECT_EQ(releaseBubble(s, ball, bubble), c.released);
        // The flag is 1 in every case: set by a release, or left as it was by a refusal.
        EXPECT_EQ(s.bubbleflag, 1);
        // A release puts the bubble's left edge at the ball's middle, 1000 + 195 / 2 = 1097.5, and
        // its top at the ball's top. Its size stays, and a refused release moves nothing.
        const ShapeBox want =
            c.released ? ShapeBox{1097.5f, 2000, 45, 45} : ShapeBox{30, 40, 45, 45};
        EXPECT_EQ(bubble, want);
    }
}

TEST(BubbleRise, FasterNearTheTop) {
    struct Case {
        float top, wantTop;
    };
    // The rises are 45, 50, 40 and 58, which fit 60 - top / 200 in a tank 4000 high: the smaller
    // the top, the longer the step.
    const std::vector<Case> cases = {{3000, 2955}, {2000, 1950}, {4000, 3960}, {400, 342}};
    for (const Case& c : cases) {
        TankState s;
        s.bubbleflag = 1;
        ShapeBox bubble{500, c.top, 45, 45};
        FixedRandom random(kNoWobble);
        EXPECT_EQ(bubbleRiseStep(s, bubble, kW, kH, random), BubbleStep::Rising);
        EXPECT_EQ(bubble.Top, c.wantTop) << c.top;
        EXPECT_EQ(bubble.Left, 500);
    }
}

TEST(BubbleRise, BubbleWobbleClamp) {
    struct Case {
        float left;
        double r;
        float wantLeft;
    };
    // The wobble is Int(r * 20) - 10, from -10 to +9. From 3 a step of -10 would reach -7 and is
    // held at 0. From 3998, 0.999 gives Int(19.98) - 10 = 9, and 4007 is held at 4000. The limit
    // is on the left edge itself, so it may equal the full width.
    const std::vector<Case> cases = {
        {3, 0.0, 0},          // -10, held at the left edge
        {kW - 2, 0.999, kW},  // +9, held at the right edge
        {500, 0.0, 490},      // -10
        {500, 0.99, 509},     // +9
        {500, 0.25, 495},     // Int(5) - 10
    };
    for (const Case& c : cases) {
        TankState s;
        s.bubbleflag = 1;
        ShapeBox bubble{c.left, 2000, 45, 45};
        FixedRandom random(c.r);
        bubbleRiseStep(s, bubble, kW, kH, random);
        EXPECT_EQ(bubble.Left, c.wantLeft) << c.left << " " << c.r;
    }
}

TEST(BubbleRise, VanishesAtTheTopThenStopsTheTimer) {
    TankState s;
    s.bubbleflag = 1;
    // From 30 a step of nearly 60 would pass the top, so the bubble is held at 0.
    ShapeBox bubble{500, 30, 45, 45};
    FixedRandom random(kNoWobble);
    EXPECT_EQ(bubbleRiseStep(s, bubble, kW, kH, random), BubbleStep::Vanished);
    EXPECT_EQ(bubble.Top, 0);
    EXPECT_EQ(s.bubbleflag, 0);
    // Ending takes two steps: the first clears the flag and reports the end, and the second finds
    // the flag cleared and asks for the timer to stop.
    EXPECT_EQ(bubbleRiseStep(s, bubble, kW, kH, random), BubbleStep::StopTimer);
    EXPECT_EQ(bubble.Top, 0);
}

TEST(BubbleRise, NoBubbleStopsTheTimer) {
    TankState s;  // bubbleflag unset counts as 0
    ShapeBox bubble{500, 2000, 45, 45};
    FixedRandom random(kNoWobble);
    EXPECT_EQ(bubbleRiseStep(s, bubble, kW, kH, random), BubbleStep::StopTimer);
    EXPECT_EQ(bubble, (ShapeBox{500, 2000, 45, 45}));
}

TEST(UnseededRandom, StartsEveryRunWithTheSameSequence) {
    // The first numbers of the generator's fixed start state; a new generator repeats them.
    UnseededRandom random;
    // The expected numbers are written to about seven digits, hence the tolerance.
    EXPECT_NEAR(random.next(), 0.7055475, 1e-7);
    EXPECT_NEAR(random.next(), 0.533424, 1e-7);
    EXPECT_NEAR(random.next(), 0.5795186, 1e-7);
    UnseededRandom again;
    // The first generator has already moved on by three numbers, so this shows that each one has
    // its own state.
    EXPECT_NEAR(again.next(), 0.7055475, 1e-7);
    for (int i = 0; i < 100000; ++i) {
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        // 1 itself must never come up: it would make the wobble Int(20) - 10 = 10, one past its
        // range. ASSERT ends the test at the first bad number.
        ASSERT_LT(r, 1.0);
    }
}

}  // namespace
}  // namespace pomuru
