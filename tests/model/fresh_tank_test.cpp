// Resetting to a fresh tank, and the view modes as the mini window comes and goes.
#include "model/fresh_tank.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/item_kinds.h"
#include "model/tank_layout.h"
#include "model/tick.h"
#include "model/view_mode.h"
#include "tank_builder.h"

namespace pomuru {
namespace {

TEST(FreshTank, NewBallCleanWaterNoItemsAndTheRestKept) {
    // A grown ball in dirty water, every slot taken, moving, in special mode.
    test::Tank t(300, 400, 2500);
    // A reference into the builder's tank, so the reset below works on the same state the builder
    // holds.
    TankState& s = t.state;
    s.fertilizer = 80;
    s.dirt = 30;
    s.growth = 1234;
    s.speedx = 7;
    s.viewmode = kSpecialMode;
    // Every slot gets a kind and a position other than zero, so a slot the reset skipped would
    // show up below.
    for (int i = 0; i < kItemSlots; ++i) {
        t.place(i, kStone, 100 + i, 200 + i);
    }
    resetToFreshTank(s, t.ball);
    EXPECT_EQ(s.ballsize, 200);
    EXPECT_EQ(s.fertilizer, 0);
    EXPECT_TRUE(s.fertilizer.isSet());
    EXPECT_EQ(s.dirt, 0);
    EXPECT_TRUE(s.dirt.isSet());
    // The ball's size is held twice, as ballsize and as the shape's width and height, and the
    // reset must bring both to 200.
    EXPECT_EQ(t.ball, (ShapeBox{1560, 1560, 200, 200}));
    for (int i = 0; i < kItemSlots; ++i) {
        EXPECT_EQ(s.itemkind[i], kEmpty) << i;
        // Positions are cleared along with the kinds, unlike picking up an item, which leaves
        // them.
        EXPECT_EQ(s.itemx[i], 0) << i;
        EXPECT_TRUE(s.itemy[i].isSet()) << i;
        EXPECT_EQ(s.itemy[i], 0) << i;
    }
    // Growth, speed and view mode are not part of the reset and keep the values set above.
    EXPECT_EQ(s.growth, 1234);
    EXPECT_EQ(s.speedx, 7);
    EXPECT_EQ(s.viewmode, kSpecialMode);
}

TEST(ViewModeCodes, PocketAndBackKeepSpecialMode) {
    struct Case {
        double from;
        int pocket;  // after shrinking into the mini window
        int back;    // after coming back to the tank window
    };
    // Special mode has a pocket mode of its own and so survives the round trip. Large mode does
    // not: it comes back as the normal view. Numbers that are no mode, such as 7 and 3.5, are
    // treated like the normal view.
    const std::vector<Case> cases = {
        {kNormalView, kPocketMode, kNormalView},
        {kPocketMode, kPocketMode, kNormalView},
        {kLargeMode, kPocketMode, kNormalView},
        {kSpecialMode, kSpecialPocketMode, kSpecialMode},
        {kSpecialPocketMode, kSpecialPocketMode, kSpecialMode},
        {7, kPocketMode, kNormalView},
        {3.5, kPocketMode, kNormalView},
    };
    for (const Case& c : cases) {
        // Both functions start from the same mode here, so leaving the mini window must also give
        // a sound answer for a mode that is not a pocket one.
        EXPECT_EQ(pocketModeOf(c.from), c.pocket) << c.from;
        EXPECT_EQ(modeLeavingMiniWindow(c.from), c.back) << c.from;
    }
}

TEST(ViewModeCodes, SpecialModeIsOfferedToABallLargerThan2000) {
    // The limit itself is not enough: 2000 is refused and 2000.5 accepted.
    const std::vector<std::pair<double, bool>> cases = {
        {200, false}, {2000, false}, {2000.5, true}, {5000, true}};
    for (const auto& [size, want] : cases) {
        EXPECT_EQ(specialModeOffered(size), want) << size;
    }
}

TEST(GrowthMargin, FertilizerBeyondTheDirtOrNothing) {
    struct Case {
        double fertilizer, dirt, want;
    };
    // 50 - 20 leaves 30, while 20 - 50 would be -30 and is held at 0. Fractions are kept, as 0.5 -
    // 0.25 shows.
    const std::vector<Case> cases = {
        {50, 20, 30}, {20, 50, 0}, {40, 40, 0}, {100, 0, 100}, {0.5, 0.25, 0.25}};
    for (const Case& c : cases) {
        EXPECT_EQ(growthMargin(c.fertilizer, c.dirt), c.want) << c.fertilizer << " " << c.dirt;
    }
}

}  // namespace
}  // namespace pomuru
