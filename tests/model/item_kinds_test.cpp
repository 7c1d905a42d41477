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

TEST(ItemKinds, OnlyWholeKindsFromOneToEightAreInTheTable) {
    const double inf = std::numeric_limits<double>::infinity();
    // Here -1 stands for no entry. Fractions are refused and not rounded: 5.5 is not 5, and 0.999
    // is not 1. Infinity, NaN and 1e300 do not fit an int, so a lookup has to rule them out before
    // it converts the number.
    const std::vector<std::pair<double, int>> cases = {
        {1, kFlowRight}, {4, kFlowUp},       {5, kGreenPlant}, {8, kStone}, {0, -1},
        {9, -1},         {-1, -1},           {5.5, -1},        {0.999, -1}, {inf, -1},
        {-inf, -1},      {std::nan(""), -1}, {1e300, -1},
    };
    for (const auto& [number, want] : cases) {
        const ItemKind* entry = itemKindOf(number);
        EXPECT_EQ(entry ? entry->kind : -1, want) << number;
    }
}

TEST(ItemKinds, EachKindPushesOneWayOrHasAPictureAndAButtonOfItsOwn) {
    // Both sets drop duplicates, so their sizes at the end show whether two kinds share a picture
    // or how many directions occur.
    std::set<std::string> pictures;
    std::set<std::pair<int, int>> flows;
    for (const ItemKind& entry : kItemKinds) {
        const bool flowMachine = entry.flow.x != 0 || entry.flow.y != 0;
        // The numbering carries meaning: kinds below kGreenPlant are flow machines and have no
        // sprite size, the rest have a sprite and no flow.
        EXPECT_EQ(flowMachine, entry.kind < kGreenPlant) << entry.kind;
        EXPECT_EQ(entry.sprite.width > 0, !flowMachine) << entry.kind;
        EXPECT_EQ(entry.sprite.height > 0, !flowMachine) << entry.kind;
        if (flowMachine) {
            // In whole numbers a sum of 1 means one step along one axis. That allows four
            // directions, and the count of 4 below means all of them are used.
            EXPECT_EQ(std::abs(entry.flow.x) + std::abs(entry.flow.y), 1) << entry.kind;
            flows.insert({entry.flow.x, entry.flow.y});
        }
        pictures.insert(std::string(entry.toolbarPicture));
    }
    EXPECT_EQ(flows.size(), 4u);
    EXPECT_EQ(pictures.size(), kItemKinds.size());
}

}  // namespace
}  // namespace pomuru
