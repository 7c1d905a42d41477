// Item kinds: one table of how each kind looks and how it pushes the water; what each is called is
// the windows' (ui/texts.h, kItemNames).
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

struct ItemKind {
    int kind;
    std::string_view toolbarPicture;  // the picture on its toolbar button
    FlowDirection flow;
    SpriteRegion sprite;
};

// Every kind from 1 to 8 in kind order, which is also the order of the toolbar's item buttons.
inline constexpr std::array<ItemKind, 8> kItemKinds = {{
    {kFlowRight, "suiryuki0.bmp", {1, 0}, {}},
    {kFlowDown, "suiryuki1.bmp", {0, 1}, {}},
    {kFlowLeft, "suiryuki2.bmp", {-1, 0}, {}},
    {kFlowUp, "suiryuki3.bmp", {0, -1}, {}},
    {kGreenPlant, "suiryuki4.bmp", {}, {0, 0, 16, 80, -8, -80}},
    {kRedPlant, "suiryuki5.bmp", {}, {16, 0, 16, 80, -8, -80}},
    {kPlatform, "suiryuki6.bmp", {}, {32, 60, 80, 10, -40, -5}},
    {kStone, "suiryuki7.bmp", {}, {32, 0, 60, 60, 0, -60}},
}};

// The tank holds a name for each kind from 0 to 10; those past the table stay empty.
inline constexpr std::size_t kItemNameCount = 11;

// Below the plants lie the flow machines' numbers: the pointer cannot touch them while the
// markers are hidden.
constexpr bool belowThePictures(double kind) {
    return kind < kGreenPlant;
}

// From the green plant to the stone, fractions included: a held item there is previewed as a
// picture, never as a marker.
constexpr bool inThePictures(double kind) {
    return kind >= kGreenPlant && kind <= kStone;
}

// The table's entry for a whole kind from 1 to 8; null for 0, fractions and anything else.
constexpr const ItemKind* itemKindOf(double kind) {
    if (!(kind >= kFlowRight && kind <= kStone) || kind != static_cast<int>(kind)) {
        return nullptr;
    }
    return &kItemKinds[static_cast<std::size_t>(kind) - kFlowRight];
}

// The entry of a kind the table holds; a constant expression, for the tools' own tables.
constexpr const ItemKind& itemKind(int kind) {
    return kItemKinds[static_cast<std::size_t>(kind - kFlowRight)];
}

}  // namespace pomuru
