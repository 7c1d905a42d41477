// Item kinds, their display names, and the number of item slots in a tank.
#pragma once

#include <string_view>

namespace pomuru {

inline constexpr int kItemSlots = 101;

enum ItemKind : int {
    kEmpty = 0,
    kFlowRight = 1,
    kFlowDown = 2,
    kFlowLeft = 3,
    kFlowUp = 4,
    kGreenPlant = 5,
    kRedPlant = 6,
    kPlatform = 7,
    kStone = 8,
};

// The name shown in the delete question; empty for 0 and for anything that is no kind.
std::string_view itemKindName(int kind);

}  // namespace pomuru
