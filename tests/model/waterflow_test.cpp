// The item pass: pushes of the flow machines and the stops at plants, platforms and stones.
#include "model/waterflow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/item_kinds.h"
#include "tank_builder.h"

namespace pomuru::test {
namespace {

// Runs the water-flow pass once on a small hand-built tank and compares the ball's position and
// speed with values worked out by hand. A start motion and a list of items go into flow(), which
// fills a tank, calls waterflow and reads the four fields back; expectMotion compares them, and
// runCases does this for a table of cases. No state is shared, since flow() builds a new tank on
// each call. The figures rest on a 200-twip ball and 15 twips per pixel, so another size would
// shift the obstacle boxes and the expected stops.
struct Item {
    int slot;
    double kind, x, y;
};

// Plain doubles, so an unset speed cannot be put in or told apart here; the test that needs one
// builds its own tank.
struct Motion {
    double posx, posy, speedx, speedy;
};

// Runs the pass once on a 200-twip ball with 15 twips per pixel.
Motion flow(const Motion& start, const std::vector<Item>& items) {
    Tank t(0, 0);
    t.state.posx = start.posx;
    t.state.posy = start.posy;
    t.state.speedx = start.speedx;
    t.state.speedy = start.speedy;
    // The slot decides the order in which items act, not the place in this list: the pass goes
    // through the slots upwards, and a later item sees the position and speed an earlier one left.
    for (const Item& item : items) {
        t.place(item.slot, item.kind, item.x, item.y);
    }
    waterflow(t.state);
    return {t.state.posx, t.state.posy, t.state.speedx, t.state.speedy};
}

// Exact comparison is right here because pushes and halved speeds are floored to whole numbers and
// the positions are sums of whole twips. EXPECT rather than ASSERT reports all four fields of a
// failing case.
void expectMotion(const Motion& got, const Motion& want, const char* what) {
    EXPECT_EQ(got.posx, want.posx) << what;
    EXPECT_EQ(got.posy, want.posy) << what;
    EXPECT_EQ(got.speedx, want.speedx) << what;
    EXPECT_EQ(got.speedy, want.speedy) << what;
}

struct Case {
    const char* what;
    Motion start;
    std::vector<Item> items;
    Motion want;
};

void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        expectMotion(flow(c.start, c.items), c.want, c.what);
    }
}

// The ball at (1000, 2000): centre (1100, 2100), bands 2000..2200 across and 1000..1200 down.
constexpr Motion kStill{1000, 2000, 0, 0};

// A push is 5000 divided by the distance from machine to centre, floored: 250 twips give 20, 3000
// give 1.67 and so 1, 5001 give just under 1 and so 0. Half a twip gives 10000, as nothing caps
// the push. At distance 0 the strict comparison with the centre keeps the division from being
// reached. Two machines simply add: 50 from slot 3 and 20 from slot 9 make 70.
TEST(Waterflow, FlowPush) {
    runCases({
        {"→ at the centre", kStill, {{0, kFlowRight, 1100, 2100}}, {1000, 2000, 0, 0}},
        {"→ 100 upstream", kStill, {{0, kFlowRight, 1000, 2100}}, {1000, 2000, 50, 0}},
        {"→ 250 upstream", kStill, {{0, kFlowRight, 850, 2100}}, {1000, 2000, 20, 0}},
        {"→ 3000 upstream", kStill, {{0, kFlowRight, -1900, 2100}}, {1000, 2000, 1, 0}},
        {"→ 5000 upstream", kStill, {{0, kFlowRight, -3900, 2100}}, {1000, 2000, 1, 0}},
        {"→ 5001 upstream", kStill, {{0, kFlowRight, -3901, 2100}}, {1000, 2000, 0, 0}},
        {"→ half a twip upstream", kStill, {{0, kFlowRight, 1099.5, 2100}}, {1000, 2000, 10000, 0}},
        {"→ on the band's top edge", kStill, {{0, kFlowRight, 1000, 2000}}, {1000, 2000, 0, 0}},
        {"→ on the band's bottom edge", kStill, {{0, kFlowRight, 1000, 2200}}, {1000, 2000, 0, 0}},
        {"two → add up",
         kStill,
         {{3, kFlowRight, 1000, 2100}, {9, kFlowRight, 850, 2150}},
         {1000, 2000, 70, 0}},
        {"↓ on the ball's left edge", kStill, {{0, kFlowDown, 1000, 1000}}, {1000, 2000, 0, 0}},
        {"↓ 100 upstream", kStill, {{0, kFlowDown, 1100, 2000}}, {1000, 2000, 0, 50}},
        {"← 100 upstream", kStill, {{0, kFlowLeft, 1200, 2100}}, {1000, 2000, -50, 0}},
        {"← downstream", kStill, {{0, kFlowLeft, 1000, 2100}}, {1000, 2000, 0, 0}},
        {"↑ 250 upstream", kStill, {{0, kFlowUp, 1100, 2350}}, {1000, 2000, 0, -20}},
        {"↑ downstream", kStill, {{0, kFlowUp, 1100, 2000}}, {1000, 2000, 0, 0}},
    });
}

// Every machine, seen from the ball's centre: `upstream` twips against its flow along the axis,
// `across` twips from the near edge of the ball's band across it. Bands are open, the reach ends at
// 5000 twips, and a machine level with the centre or downstream of it does not push.
TEST(Waterflow, FlowPushBandsAndReach) {
    struct Direction {
        const char* name;
        double kind;
        double alongX, alongY;  // the flow's direction
    };
    const Direction directions[] = {{"→", kFlowRight, 1, 0},
                                    {"↓", kFlowDown, 0, 1},
                                    {"←", kFlowLeft, -1, 0},
                                    {"↑", kFlowUp, 0, -1}};
    struct Reach {
        double upstream, across, push;
    };
    // Pairs on both sides of each limit: upstream 0 and 1 around the centre, across 0 and 1 and
    // then 199 and 200 around the band's edges, 5000 and 5001 around the reach. A negative
    // upstream puts the machine downstream.
    const Reach reaches[] = {
        {0, 100, 0},  {1, 100, 5000}, {-1, 100, 0},  {100, 100, 50}, {100, 0, 0},
        {100, 1, 50}, {100, 199, 50}, {100, 200, 0}, {5000, 100, 1}, {5001, 100, 0},
    };
    const double cx = kStill.posx + 100;
    const double cy = kStill.posy + 100;
    for (const Direction& d : directions) {
        for (const Reach& r : reaches) {
            // The machine sits upstream of the centre; across the flow it is measured from the
            // band's near edge (the ball's left or top edge).
            const double x = d.alongX != 0 ? cx - d.alongX * r.upstream : kStill.posx + r.across;
            // Only one of alongX and alongY is non-zero, so one coordinate follows the flow and
            // the other lies in the band. For ↑ with upstream 100 and across 1 this gives y = 2100
            // + 100 = 2200 and x = 1001.
            const double y = d.alongY != 0 ? cy - d.alongY * r.upstream : kStill.posy + r.across;
            const Motion got = flow(kStill, {{0, d.kind, x, y}});
            // The product can be -0.0, for instance -1 * 0 for ←; it compares equal to 0, so the
            // check still holds.
            const Motion want{kStill.posx, kStill.posy, d.alongX * r.push, d.alongY * r.push};
            // The temporary string lives until the end of this full expression, so the pointer
            // from c_str() stays valid throughout the call.
            expectMotion(got, want,
                         (std::string(d.name) + " upstream " + std::to_string(r.upstream) +
                          " across " + std::to_string(r.across))
                             .c_str());
        }
    }
}

// The machine is 7100 twips from the centre, so the push is 5000 / 7100 floored, which is 0.
// Adding that 0 must still turn an unset speed into a set 0; skipping the addition as pointless
// would leave the field unset and change the state. Comparing with 0 alone might not show the
// difference, hence isSet.
TEST(Waterflow, PushTooWeakStillGivesTheSpeedAValue) {
    Tank t(0, 0);
    t.state.posx = 1000;
    t.state.posy = 2000;
    t.state.speedx = Num();
    t.place(0, kFlowRight, -6000, 2100);
    waterflow(t.state);
    EXPECT_TRUE(t.state.speedx.isSet());
    EXPECT_EQ(t.state.speedx, 0);
}

// A plant at (2000, 3000) stops inside 1880..2090 by 1875..3000.
TEST(Waterflow, PlantStop) {
    // With 15 twips per pixel the box runs from x - 8 * 15 to x + 6 * 15 and from y - 75 * 15 to
    // y. A stop needs the sign of x - posx to equal the sign of speedx. A ball that only sinks has
    // signs 1 and 0 and passes, while a still one with its left edge exactly on x has 0 and 0 and
    // is moved. The centre picks the side: from 1900 it is 2000, not beyond x, so the ball goes to
    // 2000 - 200 - 90 = 1710.
    const Item plant{0, kGreenPlant, 2000, 3000};
    const Item redPlant{0, kRedPlant, 2000, 3000};
    runCases({
        {"right into it", {1900, 2500, 20, 0}, {plant}, {1710, 2500, -10, 0}},
        {"left into it", {2050, 2500, -20, 0}, {plant}, {2090, 2500, 10, 0}},
        {"red acts the same", {2050, 2500, -20, 0}, {redPlant}, {2090, 2500, 10, 0}},
        {"sinking through it", {1950, 2500, 0, 30}, {plant}, {1950, 2500, 0, 30}},
        {"still, left edge on its x", {2000, 2500, 0, 30}, {plant}, {2090, 2500, 0, 30}},
        {"moving away", {2050, 2500, 20, 0}, {plant}, {2050, 2500, 20, 0}},
        {"above its tip", {1900, 1675, 20, 0}, {plant}, {1900, 1675, 20, 0}},
    });
}

// The half is floored before the sign is turned, and only then are results below 5 dropped. Thus 9
// gives 4.5, 4, -4 and ends as 0, whereas -9 gives -4.5, -5 and stays 5.
TEST(Waterflow, StopHalvesAndReversesTheSpeed) {
    const Item plant{0, kGreenPlant, 2000, 3000};
    struct SpeedCase {
        double speed, want;
    };
    // Int is the floor, so the result differs by sign.
    const std::vector<SpeedCase> cases = {
        {9, 0}, {-9, 5}, {20, -10}, {-11, 6}, {10, -5}, {-10, 5}, {4, 0}, {50, -25},
    };
    for (const SpeedCase& c : cases) {
        // The start must lie on the side that makes the signs of x - posx and the speed agree, or
        // the plant would not act: 2000 - 1900 is positive, 2000 - 2050 negative.
        const double posx = c.speed > 0 ? 1900 : 2050;  // coming from the side it moves from
        const Motion got = flow({posx, 2500, c.speed, 0}, {plant});
        EXPECT_EQ(got.speedx, c.want) << c.speed;
    }
}

// A platform at (2000, 3000) stops inside 1400..2600 by 2925..3075.
TEST(Waterflow, PlatformLanding) {
    // Falling from 2728, the ball's bottom is at 2928 and its centre at 2828, above y, so it is
    // set on top at 3000 - 200 - 75 = 2725 and 12 becomes -6. At speed 2 the half is 1, below the
    // limit, so the ball comes to rest. The sideways speed of 7 must come through unchanged.
    const Item platform{0, kPlatform, 2000, 3000};
    runCases({
        {"falling 3 twips into it", {1900, 2728, 7, 12}, {platform}, {1900, 2725, 7, -6}},
        {"rising into it from below", {1900, 3070, 7, -9}, {platform}, {1900, 3075, 7, 5}},
        {"lying in it, still", {1900, 2727, 7, 0}, {platform}, {1900, 2727, 7, 0}},
        {"sunk 2 into it", {1900, 2727, 0, 2}, {platform}, {1900, 2725, 0, 0}},
        {"beside it", {2600, 2728, 7, 12}, {platform}, {2600, 2728, 7, 12}},
    });
}

// A stone at (3000, 5000): sideways 3000..3900 by 4460..4940, vertical 3060..3840 by 4400..5000.
TEST(Waterflow, StoneTests) {
    // The sideways test runs first and the vertical one uses the position it leaves. In the last
    // case the ball at 2900 is put back to 2800, so its right edge is at 3000, short of 3060, and
    // the vertical test no longer acts; with the old position it would have lifted the ball to
    // 4200. The centre is compared strictly with the stone's middle, 5000 - 20 * 15 = 4700:
    // exactly on it the ball goes on top, beyond it to 5000.
    const Item stone{0, kStone, 3000, 5000};
    runCases({
        {"right into its left side", {2850, 4600, 20, 0}, {stone}, {2800, 4600, -10, 0}},
        {"left into its right side", {3850, 4600, -20, 0}, {stone}, {3900, 4600, 10, 0}},
        {"falling, centre above y - 20 py", {3300, 4210, 0, 20}, {stone}, {3300, 4200, 0, -10}},
        {"falling, centre on y - 20 py", {3300, 4600, 0, 20}, {stone}, {3300, 4200, 0, -10}},
        {"falling, centre below y - 20 py", {3300, 4650, 0, 20}, {stone}, {3300, 5000, 0, -10}},
        {"rising from below", {3300, 4990, 0, -20}, {stone}, {3300, 4990, 0, -20}},
        {"second test after the first's placement",
         {2900, 4300, 20, 20},
         {stone},
         {2800, 4300, -10, 20}},
    });
}

// Each obstacle's box is open: a ball with an edge on its border is not stopped, one twip further
// in it is. The cases come in pairs, border first; the ball is 200 twips across.
TEST(Waterflow, ObstacleBoxEdges) {
    const Item plant{0, kGreenPlant, 2000, 3000};   // 1880..2090 by 1875..3000
    const Item platform{0, kPlatform, 2000, 3000};  // 1400..2600 by 2925..3075
    const Item stone{0, kStone, 3000, 5000};  // 3000..3900 by 4460..4940; 3060..3840 by 4400..5000
    // Border cases use a speed whose sign would allow a stop, so the open box alone decides. The
    // centre cases show that the side is chosen by position, not by direction: at 1905 the centre
    // is 2005, past 2000, so a ball moving right lands at 2090 with its speed still reversed to
    // -10.
    runCases({
        {"plant, ball's right edge on its left", {1680, 2500, 20, 0}, {plant}, {1680, 2500, 20, 0}},
        {"plant, ball's right edge inside", {1681, 2500, 20, 0}, {plant}, {1710, 2500, -10, 0}},
        {"plant, ball's left edge on its right",
         {2090, 2500, -20, 0},
         {plant},
         {2090, 2500, -20, 0}},
        {"plant, ball's left edge inside", {2089, 2500, -20, 0}, {plant}, {2090, 2500, 10, 0}},
        {"plant, ball's bottom on its tip", {1900, 1675, 20, 0}, {plant}, {1900, 1675, 20, 0}},
        {"plant, ball's bottom below its tip", {1900, 1676, 20, 0}, {plant}, {1710, 1676, -10, 0}},
        {"plant, ball's top on its foot", {1900, 3000, 20, 0}, {plant}, {1900, 3000, 20, 0}},
        {"plant, ball's top above its foot", {1900, 2999, 20, 0}, {plant}, {1710, 2999, -10, 0}},
        {"plant, centre just past its stem", {1905, 2500, 20, 0}, {plant}, {2090, 2500, -10, 0}},
        {"platform, ball's bottom on its top",
         {1900, 2725, 0, 20},
         {platform},
         {1900, 2725, 0, 20}},
        {"platform, ball's bottom inside", {1900, 2726, 0, 20}, {platform}, {1900, 2725, 0, -10}},
        {"platform, ball's top on its bottom",
         {1900, 3075, 0, -20},
         {platform},
         {1900, 3075, 0, -20}},
        {"platform, ball's top inside", {1900, 3074, 0, -20}, {platform}, {1900, 3075, 0, 10}},
        {"platform, ball's right edge on its left",
         {1200, 2800, 0, 20},
         {platform},
         {1200, 2800, 0, 20}},
        {"platform, ball's right edge inside",
         {1201, 2800, 0, 20},
         {platform},
         {1201, 2725, 0, -10}},
        {"platform, ball's left edge on its right",
         {2600, 2800, 0, 20},
         {platform},
         {2600, 2800, 0, 20}},
        {"platform, ball's left edge inside",
         {2599, 2800, 0, 20},
         {platform},
         {2599, 2725, 0, -10}},
        {"platform, centre just below it", {1900, 2905, 0, 20}, {platform}, {1900, 3075, 0, -10}},
        {"stone side, ball's right edge on it", {2800, 4600, 20, 0}, {stone}, {2800, 4600, 20, 0}},
        {"stone side, ball's right edge inside",
         {2801, 4600, 20, 0},
         {stone},
         {2800, 4600, -10, 0}},
        {"stone side, ball's left edge on it", {3900, 4600, -20, 0}, {stone}, {3900, 4600, -20, 0}},
        {"stone side, ball's left edge inside", {3899, 4600, -20, 0}, {stone}, {3900, 4600, 10, 0}},
        {"stone side, ball's bottom on its top", {2850, 4260, 20, 0}, {stone}, {2850, 4260, 20, 0}},
        {"stone side, ball's bottom inside", {2850, 4261, 20, 0}, {stone}, {2800, 4261, -10, 0}},
        {"stone side, ball's top on its bottom", {2850, 4940, 20, 0}, {stone}, {2850, 4940, 20, 0}},
        {"stone side, ball's top inside", {2850, 4939, 20, 0}, {stone}, {2800, 4939, -10, 0}},
        {"stone side, centre just right of its middle",
         {3355, 4600, -20, 0},
         {stone},
         {3900, 4600, 10, 0}},
        {"stone side, centre on its middle", {3350, 4600, -20, 0}, {stone}, {2800, 4600, 10, 0}},
        {"stone top, ball's bottom on it", {3300, 4200, 0, 20}, {stone}, {3300, 4200, 0, 20}},
        {"stone top, ball's bottom inside", {3300, 4201, 0, 20}, {stone}, {3300, 4200, 0, -10}},
        {"stone top, ball's right edge on it", {2860, 4210, 0, 20}, {stone}, {2860, 4210, 0, 20}},
        {"stone top, ball's right edge inside", {2861, 4210, 0, 20}, {stone}, {2861, 4200, 0, -10}},
        {"stone top, ball's left edge on it", {3840, 4210, 0, 20}, {stone}, {3840, 4210, 0, 20}},
        {"stone top, ball's left edge inside", {3839, 4210, 0, 20}, {stone}, {3839, 4200, 0, -10}},
        {"stone, rising from just below its foot",
         {3300, 5005, 0, -20},
         {stone},
         {3300, 5005, 0, -20}},
    });
}

// Slots 0 and 100 are the ends of the range, so a loop that starts late or stops early shows up.
// The fractional kinds must match nothing: cutting 5.5 down to 5 would stop the ball and give -10
// instead of leaving 20.
TEST(Waterflow, OnlyKindsOneToEightAct) {
    struct KindCase {
        int slot;
        double kind;
        bool acts;
    };
    const std::vector<KindCase> cases = {
        {0, 5, true},    {100, 5, true},   {50, 0, false},    {50, 9, false},
        {50, -1, false}, {50, 5.5, false}, {50, 8.25, false},
    };
    for (const KindCase& c : cases) {
        const Motion got = flow({1900, 2500, 20, 0}, {{c.slot, c.kind, 2000, 3000}});
        EXPECT_EQ(got.speedx, c.acts ? -10 : 20) << c.slot << " " << c.kind;
    }
}

}  // namespace
}  // namespace pomuru::test
