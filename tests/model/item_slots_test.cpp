// Placing the held item, the hit test under the pointer, picking up and naming items.
#include "model/item_slots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/item_kinds.h"

namespace pomuru {
namespace {

// Writes the slot directly, without going through the hand, so a test can fill any slot in any
// order and with numbers that are no kind.
void place(TankState& s, int slot, double kind, double x, double y) {
    s.itemkind[slot] = kind;
    s.itemx[slot] = x;
    s.itemy[slot] = y;
}

TEST(PutHeldItem, GoesIntoTheLowestEmptySlotOrNowhere) {
    struct Case {
        const char* name;
        std::vector<int> taken;  // slots holding an item before
        int want;                // the slot it lands in, -1 for none
    };
    // Both lists are built from kItemSlots, so the cases at the end of the range follow a change
    // in the number of slots.
    std::vector<int> allButLast;
    std::vector<int> all;
    for (int i = 0; i < kItemSlots; ++i) {
        all.push_back(i);
        if (i < kItemSlots - 1) {
            allButLast.push_back(i);
        }
    }
    const std::vector<Case> cases = {
        {"empty tank", {}, 0},
        {"a gap below taken slots", {0, 2, 3}, 1},
        {"the last slot", allButLast, kItemSlots - 1},
        {"every slot taken", all, -1},
    };
    for (const Case& c : cases) {
        TankState s;
        for (const int slot : c.taken) {
            place(s, slot, kPlatform, 10, 20);
        }
        s.holditem = kStone;
        // Asked before putting the item down, because putHeldItem fills this very slot and the
        // answer would then be another one.
        EXPECT_EQ(freeItemSlot(s), c.want) << c.name;
        const bool put = putHeldItem(s, 2500.5, 3000);
        EXPECT_EQ(put, c.want >= 0) << c.name;
        if (c.want >= 0) {
            EXPECT_EQ(s.itemkind[c.want], kStone) << c.name;
            EXPECT_EQ(s.itemx[c.want], 2500.5) << c.name;
            EXPECT_EQ(s.itemy[c.want], 3000) << c.name;
            EXPECT_EQ(s.holditem, 0) << c.name;
            // The emptied hand holds a real 0 and is not merely unset.
            EXPECT_TRUE(s.holditem.isSet()) << c.name;
        } else {
            EXPECT_EQ(s.holditem, kStone) << c.name;  // still in the hand
            // With every slot taken nothing may be overwritten: the last slot still has the x of
            // 10 it was given above.
            EXPECT_EQ(s.itemx[kItemSlots - 1], 10) << c.name;
        }
    }
}

TEST(PutHeldItem, AnUnsetSlotCountsAsEmpty) {
    TankState s;
    place(s, 0, kGreenPlant, 1, 1);
    // Slot 0 is taken, so the search must stop at slot 1, whose kind has no value.
    s.itemkind[1] = Num();
    EXPECT_EQ(freeItemSlot(s), 1);
}

TEST(ItemAt, HitsStrictlyInsideTheGlyphBoxOfTheLowestSlot) {
    // Half the width and half the height of the box around an item. At (1000, 2000) it spans 910
    // to 1090 across and 1880 to 2120 down, and the edges do not count: 1089.5 hits and 1090
    // misses.
    constexpr double kHw = 90;
    constexpr double kHh = 120;
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Item {
        int slot;
        // The kind is a double so that the cases can include NaN.
        double kind, x, y;
    };
    struct Case {
        const char* name;
        std::vector<Item> items;
        double x, y;
        // Whether flow machines are shown, and so can be hit.
        bool markers;
        int want;
    };
    // Slot order decides an overlap, not the order of placing: slot 2 wins although slot 4 is
    // filled first. A hidden flow machine is passed over, so the plant in slot 1 at the same point
    // is found. Hiding covers flow machines only, so kind 9 is still hit with the markers off.
    // Zero, negative numbers and NaN count as no item.
    const std::vector<Case> cases = {
        {"at its point", {{3, kPlatform, 1000, 2000}}, 1000, 2000, true, 3},
        {"just inside on the right", {{3, kPlatform, 1000, 2000}}, 1089.5, 2000, true, 3},
        {"on the right edge", {{3, kPlatform, 1000, 2000}}, 1090, 2000, true, -1},
        {"on the left edge", {{3, kPlatform, 1000, 2000}}, 910, 2000, true, -1},
        {"on the top edge", {{3, kPlatform, 1000, 2000}}, 1000, 1880, true, -1},
        {"just inside at the bottom", {{3, kPlatform, 1000, 2000}}, 1000, 2119, true, 3},
        {"on the bottom edge", {{3, kPlatform, 1000, 2000}}, 1000, 2120, true, -1},
        {"overlapping: the lowest slot",
         {{4, kGreenPlant, 1000, 2000}, {2, kStone, 1005, 2000}},
         1002,
         2000,
         true,
         2},
        {"a shown flow machine", {{0, kFlowRight, 1000, 2000}}, 1000, 2000, true, 0},
        {"a hidden flow machine",
         {{0, kFlowRight, 1000, 2000}, {1, kGreenPlant, 1000, 2000}},
         1000,
         2000,
         false,
         1},
        {"an empty slot at the point", {{0, kEmpty, 1000, 2000}}, 1000, 2000, true, -1},
        {"a negative kind", {{0, -1, 1000, 2000}}, 1000, 2000, true, -1},
        {"a kind no toolbar offers", {{0, 9, 1000, 2000}}, 1000, 2000, false, 0},
        {"a kind that is no number", {{0, kNaN, 1000, 2000}}, 1000, 2000, true, -1},
    };
    for (const Case& c : cases) {
        TankState s;
        for (const Item& item : c.items) {
            place(s, item.slot, item.kind, item.x, item.y);
        }
        EXPECT_EQ(itemAt(s, c.x, c.y, kHw, kHh, c.markers), c.want) << c.name;
    }
}

TEST(PickUpItem, TakesTheKindAndLeavesThePosition) {
    TankState s;
    place(s, 7, kRedPlant, 1000, 2000);
    // The kind moves into the hand and the slot becomes empty, but its old position stays behind.
    // A position therefore says nothing about whether a slot is taken; only the kind does.
    pickUpItem(s, 7);
    EXPECT_EQ(s.holditem, kRedPlant);
    EXPECT_EQ(s.itemkind[7], kEmpty);
    EXPECT_TRUE(s.itemkind[7].isSet());
    EXPECT_EQ(s.itemx[7], 1000);
    EXPECT_EQ(s.itemy[7], 2000);

    place(s, 2, kStone, 30, 40);
    // The hand still holds the red plant from above, which shows that removing an item, unlike
    // picking it up, leaves the hand alone.
    removeItem(s, 2);
    EXPECT_EQ(s.itemkind[2], kEmpty);
    EXPECT_EQ(s.itemx[2], 30);
    EXPECT_EQ(s.holditem, kRedPlant);
}

TEST(ItemNames, FilledFromTheKindsAndReadBackByKind) {
    TankState s;
    // The place in the list is the kind's number, so the first entry, for the empty kind 0, has no
    // name.
    const ItemKindNames names = {
        "",           "水流機（→）", "水流機（↓）", "水流機（←）", "水流機（↑）",
        "水草（緑）", "水草（赤）",  "水平台",      "石"};
    nameItemKinds(s, names);
    struct Case {
        double kind;
        std::string want;
    };
    // A fraction is cut off and not rounded: 4.7 reads the name of kind 4. This differs from
    // itemKindOf, which refuses fractions. Numbers without a name, from -1 to 1e300, give an empty
    // text and must not read outside the list.
    const std::vector<Case> cases = {
        {kFlowRight, "水流機（→）"},
        {kFlowUp, "水流機（↑）"},
        {kGreenPlant, "水草（緑）"},
        {kStone, "石"},
        {4.7, "水流機（↑）"},
        {kEmpty, ""},
        {9, ""},
        {10, ""},
        {11, ""},
        {-1, ""},
        {1e300, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(heldNameOf(s, c.kind), c.want) << c.kind;
    }
    // A name the tank holds is read as held, not looked up afresh.
    s.itemname[10] = "extra";
    // The same number gave an empty text in the cases above, so the answer comes from the tank's
    // own list, which reaches past the last kind, 8.
    EXPECT_EQ(heldNameOf(s, 10), "extra");
}

}  // namespace
}  // namespace pomuru
