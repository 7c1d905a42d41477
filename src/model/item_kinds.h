// Item kinds: one table of how each kind looks, how it pushes the water and how it stops the
// ball. The layers above key their own rows by these kinds (names in ui/texts.h, icon colours
// in render/tank_look.h) and check at compile time that they hold one for each kind.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace pomuru {

inline constexpr int kItemSlots = 101;

// Kinds 1 to 4 are flow machines pushing right, down, left and up.
inline constexpr int kEmpty = 0;
inline constexpr int kFlowRight = 1;
inline constexpr int kFlowDown = 2;
inline constexpr int kFlowLeft = 3;
inline constexpr int kFlowUp = 4;
inline constexpr int kGreenPlant = 5;
inline constexpr int kRedPlant = 6;
inline constexpr int kPlatform = 7;
inline constexpr int kStone = 8;

// Where a kind's picture lies on the sprite sheet, and where its corner goes from the item's
// anchor; all in sheet pixels. A width of 0: the kind has no picture and is drawn as a marker.
struct SpriteRegion {
    int sheetLeft = 0;
    int sheetTop = 0;
    int width = 0;
    int height = 0;
    int fromAnchorX = 0;
    int fromAnchorY = 0;
};

// The way a flow machine pushes, one step on either axis (y grows downwards); 0, 0 for the rest.
struct FlowDirection {
    int x = 0;
    int y = 0;
};

// One test by which an obstacle stops the ball along one axis, in screen pixels from the item's
// anchor. It stops a ball moving towards the anchor whose box overlaps the open box `left` to
// `right` by `top` to `bottom`: a ball whose centre lies beyond the anchor + `side` is set on the
// box's right (lower) edge, else its far edge is set `farGap` short of the anchor. These extents
// are the obstacle's own, not its picture's.
enum class StopAxis { None, Sideways, Vertical };
struct StopTest {
    StopAxis axis = StopAxis::None;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int side = 0;
    int farGap = 0;
};

// The most tests one kind runs; a kind's tests run in order, each on what the last one left.
inline constexpr std::size_t kMostStopTests = 2;

struct ItemKind {
    int kind;
    std::string_view toolbarPicture;  // the picture on its toolbar button
    FlowDirection flow;
    SpriteRegion sprite;
    std::array<StopTest, kMostStopTests> stops{};  // those in use first; the rest StopAxis::None
};

// Both water plants stop the ball alike: sideways only, 2 pixels short of their picture's right
// edge and 5 below its tip.
inline constexpr StopTest kPlantStop{StopAxis::Sideways, -8, 6, -75, 0, 0, 6};
inline constexpr StopTest kPlatformStop{StopAxis::Vertical, -40, 40, -5, 5, 0, 5};
// A stone's sideways test runs first; a falling ball lands 40 pixels above its foot, inside the
// top part of its picture.
inline constexpr StopTest kStoneSideways{StopAxis::Sideways, 0, 60, -36, -4, 30, 0};
inline constexpr StopTest kStoneFalling{StopAxis::Vertical, 4, 56, -40, 0, -20, 40};

// Every kind from 1 in kind order, which is also the order of the toolbar's item buttons: the
// flow machines first, then the kinds that are pictures.
inline constexpr std::array<ItemKind, 8> kItemKinds = {{
    {kFlowRight, "suiryuki0.bmp", {1, 0}, {}},
    {kFlowDown, "suiryuki1.bmp", {0, 1}, {}},
    {kFlowLeft, "suiryuki2.bmp", {-1, 0}, {}},
    {kFlowUp, "suiryuki3.bmp", {0, -1}, {}},
    {kGreenPlant, "suiryuki4.bmp", {}, {0, 0, 16, 80, -8, -80}, {kPlantStop}},
    {kRedPlant, "suiryuki5.bmp", {}, {16, 0, 16, 80, -8, -80}, {kPlantStop}},
    {kPlatform, "suiryuki6.bmp", {}, {32, 60, 80, 10, -40, -5}, {kPlatformStop}},
    {kStone, "suiryuki7.bmp", {}, {32, 0, 60, 60, 0, -60}, {kStoneSideways, kStoneFalling}},
}};

constexpr bool isFlowMachine(const ItemKind& entry) {
    return entry.flow.x != 0 || entry.flow.y != 0;
}

constexpr bool hasPicture(const ItemKind& entry) {
    return entry.sprite.width > 0;
}

// Arrays indexed by kind hold one entry for each kind and one for the empty kind 0.
inline constexpr std::size_t kKindsAndEmpty = kItemKinds.size() + 1;
inline constexpr int kLastKind = static_cast<int>(kItemKinds.size());

// The first kind that is a picture; the flow machines lie below it.
inline constexpr int kFirstPictureKind = [] {
    for (const ItemKind& entry : kItemKinds) {
        if (hasPicture(entry)) {
            return entry.kind;
        }
    }
    return kLastKind + 1;
}();

// The pointer and the renderer tell markers from pictures by a kind's number, fractions too, so
// the table runs from 1 without a gap, markers first: each kind a flow machine or a picture.
constexpr bool kindsInOrder() {
    for (std::size_t i = 0; i < kItemKinds.size(); ++i) {
        const ItemKind& entry = kItemKinds[i];
        const bool marker = entry.kind < kFirstPictureKind;
        if (entry.kind != static_cast<int>(i) + 1 || isFlowMachine(entry) != marker ||
            hasPicture(entry) == marker) {
            return false;
        }
    }
    return true;
}
static_assert(kindsInOrder());

// The tank holds a name for each kind from 0 to 10; those past the table stay empty.
inline constexpr std::size_t kItemNameCount = 11;
static_assert(kKindsAndEmpty <= kItemNameCount);

// Below the pictures lie the flow machines' numbers: the pointer cannot touch them while the
// markers are hidden.
constexpr bool belowThePictures(double kind) {
    return kind < kFirstPictureKind;
}

// From the first picture to the last kind, fractions included: a held item there is previewed as
// a picture, never as a marker.
constexpr bool inThePictures(double kind) {
    return kind >= kFirstPictureKind && kind <= kLastKind;
}

// The table's entry for a whole kind of the table; null for 0, fractions and anything else.
constexpr const ItemKind* itemKindOf(double kind) {
    if (!(kind >= kFlowRight && kind <= kLastKind) || kind != static_cast<int>(kind)) {
        return nullptr;
    }
    return &kItemKinds[static_cast<std::size_t>(kind) - kFlowRight];
}

// The entry of a kind the table holds; a constant expression, for the tools' own tables.
constexpr const ItemKind& itemKind(int kind) {
    return kItemKinds[static_cast<std::size_t>(kind - kFlowRight)];
}

// Whether `rows`, each keyed by `.kind`, hold exactly the kinds of the table that `wanted` picks,
// in table order: the check the layers' own tables pass at compile time.
template <typename Rows, typename Wanted>
constexpr bool keyedByKind(const Rows& rows, Wanted wanted) {
    std::size_t row = 0;
    for (const ItemKind& entry : kItemKinds) {
        if (!wanted(entry)) {
            continue;
        }
        if (row == rows.size() || rows[row].kind != entry.kind) {
            return false;
        }
        ++row;
    }
    return row == rows.size();
}

// Whether `byKind`, indexed by kind, leaves kind 0 empty and gives every kind of the table an
// entry that is not.
template <typename ByKind>
constexpr bool givesEveryKind(const ByKind& byKind) {
    if (byKind.size() != kKindsAndEmpty || !byKind[kEmpty].empty()) {
        return false;
    }
    for (const ItemKind& entry : kItemKinds) {
        if (byKind[static_cast<std::size_t>(entry.kind)].empty()) {
            return false;
        }
    }
    return true;
}

}  // namespace pomuru
