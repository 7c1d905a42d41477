// Start-up reads only the head of a file: every tank the writer makes fits in it many times over,
// and a head cut off mid-value never passes a cut value for a whole one.
#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <string>

#include "persist/datafile.h"
#include "tank_text.h"

namespace pomuru::testing {
namespace {

// Every number at its longest as the writer spells it: no exponent, so the largest and the
// smallest doubles take hundreds of digits.
TankState longestTank() {
    TankState s;
    const double longest = -std::numeric_limits<double>::denorm_min();
    s.ballsize = longest;
    s.fertilizer = -DBL_MAX;
    s.dirt = longest;
    s.speedx = longest;
    s.speedy = longest;
    s.growth = longest;
    s.viewmode = longest;
    for (int i = 0; i < kItemSlots; ++i) {
        s.itemx[i] = longest;
        s.itemy[i] = -DBL_MAX;
        s.itemkind[i] = longest;
    }
    return s;
}

TEST(TankFileHead, HoldsTheLongestTankWithRoomToSpare) {
    const persist::HeldView held{-FLT_MAX, -std::numeric_limits<float>::denorm_min(), true, true};
    const std::string longest = persist::writeTankFile(longestTank(), held);
    EXPECT_GT(longest.size(), 50'000u) << "not the longest spelling";
    EXPECT_LT(longest.size() * 8, persist::kTankFileHead) << longest.size();
    TankState read;
    persist::HeldView heldRead;
    EXPECT_FALSE(persist::readTankFile(longest, read, heldRead));
}

TEST(TankFileHead, WholeValuesEndBeforeTheLastSeparator) {
    struct Case {
        std::string head;
        std::string whole;
    };
    for (const Case& c : {Case{"200,0,0,15", "200,0,0"}, Case{"200,0,0,", "200,0,0"},
                          Case{"1,2,3\r\n4,5", "1,2,3\r\n4"}, Case{"1,2,3\r\n", "1,2,3\r"},
                          Case{"12345", ""}, Case{"", ""}}) {
        EXPECT_EQ(persist::wholeValuesOf(c.head), c.whole) << c.head;
    }
}

// A tank whose last value the cut falls into: read whole it is good, cut it must not pass.
TEST(TankFileHead, ACutInsideTheLastValueFailsTheRead) {
    const std::string text = tankText(kGoodTankLine);
    const std::size_t lastValue = text.rfind(',') + 1;  // the kind of slot 100, "1"
    TankState state;
    persist::HeldView held;
    ASSERT_FALSE(persist::readTankFile(text, state, held));
    const std::string cutTail = text.substr(0, lastValue + 1);  // "...,1" and no line end
    EXPECT_TRUE(persist::readTankFile(persist::wholeValuesOf(cutTail), state, held));
}

}  // namespace
}  // namespace pomuru::testing
