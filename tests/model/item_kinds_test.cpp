// The kinds table: which numbers are kinds, and that each kind is either a flow machine or a
// picture.
#include "model/item_kinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace pomuru {
namespace {

// Whole numbers from 1 to 8 are the kinds, and a number outside the table must come back as a null
// entry.
TEST(ItemKinds, OnlyWholeKindsFromOneToEightAreInTheTable) {
    const double inf = std::numeric_limits<double>::infinity();
    // 5.5 must not be cut down to 5 (kGreenPlant), nor 0.999 rounded up to 1 (kFlowRight).
    // Infinity, NaN and 1e300 have no int value, and converting them is undefined in C++, so a
    // lookup has to rule them out before any cast.
    const std::vector<std::pair<double, int>> cases = {
        {1, kFlowRight}, {4, kFlowUp},       {5, kGreenPlant}, {8, kStone}, {0, -1},
        {9, -1},         {-1, -1},           {5.5, -1},        {0.999, -1}, {inf, -1},
        {-inf, -1},      {std::nan(""), -1}, {1e300, -1},
    };
    for (const auto& [number, want] : cases) {
        const ItemKind* entry = itemKindOf(number);
        // A null entry is read as -1, which is no kind's number.
        EXPECT_EQ(entry ? entry->kind : -1, want) << number;
    }
}

TEST(ItemKinds, EachKindPushesOneWayOrHasAPictureAndAButtonOfItsOwn) {
    std::set<std::string> pictures;
    std::set<std::pair<int, int>> flows;
    for (const ItemKind& entry : kItemKinds) {
        const bool flowMachine = entry.flow.x != 0 || entry.flow.y != 0;
        EXPECT_EQ(flowMachine, entry.kind < kGreenPlant) << entry.kind;
        EXPECT_EQ(entry.sprite.width > 0, !flowMachine) << entry.kind;
        EXPECT_EQ(entry.sprite.height > 0, !flowMachine) << entry.kind;
        if (flowMachine) {
            // Absolute values adding up to 1 mean one unit along one axis: (0, -1) passes, (1, 1)
            // gives 2 and fails.
            EXPECT_EQ(std::abs(entry.flow.x) + std::abs(entry.flow.y), 1) << entry.kind;
            flows.insert({entry.flow.x, entry.flow.y});
        }
        pictures.insert(std::string(entry.toolbarPicture));
    }
    // Whole numbers allow just four such pushes, so four different ones cover every direction.
    EXPECT_EQ(flows.size(), 4u);
    // The set drops repeats, so a picture name shared by two kinds makes it smaller than the
    // table.
    EXPECT_EQ(pictures.size(), kItemKinds.size());
}

// The boxes in which an item stops the ball lie inside its picture or on its edges; a flow machine
// stops nothing.
TEST(ItemKinds, StopBoxesLieWithinThePictures) {
    for (const ItemKind& entry : kItemKinds) {
        const SpriteRegion& picture = entry.sprite;
        int tests = 0;
        for (const StopTest& test : entry.stops) {
            // An entry without an axis is an unused place and has no box to measure.
            if (test.axis == StopAxis::None) {
                continue;
            }
            ++tests;
            EXPECT_LT(test.left, test.right) << entry.kind;
            EXPECT_LT(test.top, test.bottom) << entry.kind;
            EXPECT_GE(test.left, picture.fromAnchorX) << entry.kind;
            EXPECT_LE(test.right, picture.fromAnchorX + picture.width) << entry.kind;
            EXPECT_GE(test.top, picture.fromAnchorY) << entry.kind;
            EXPECT_LE(test.bottom, picture.fromAnchorY + picture.height) << entry.kind;
        }
        // A kind with a picture needs at least one box in use.
        EXPECT_EQ(tests > 0, hasPicture(entry)) << entry.kind;
    }
}

}  // namespace
}  // namespace pomuru
