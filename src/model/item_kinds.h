// Item kinds and the number of item slots in a tank; their names are the windows' (ui/texts.h).
#pragma once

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

}  // namespace pomuru
