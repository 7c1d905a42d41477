// View-mode codes of the tank window, and how the mode changes as the mini window comes and goes.
#pragma once

namespace pomuru {

inline constexpr int kNormalView = 0;
inline constexpr int kPocketMode = 1;
inline constexpr int kLargeMode = 2;
inline constexpr int kSpecialMode = 3;
inline constexpr int kSpecialPocketMode = 4;

// Special mode is offered (its menu item enabled) from a start with a ball larger than this.
inline constexpr double kSpecialModeOfferSize = 2000;

// Special mode is on in modes 3 and 4.
constexpr bool isSpecialMode(double viewmode) {
    return viewmode == kSpecialMode || viewmode == kSpecialPocketMode;
}

constexpr bool specialModeOffered(double ballsize) {
    return ballsize > kSpecialModeOfferSize;
}

// The mode once the tank shrinks into the mini window: special mode is kept.
constexpr int pocketModeOf(double viewmode) {
    return isSpecialMode(viewmode) ? kSpecialPocketMode : kPocketMode;
}

// The mode once the tank window is back (from pocket or large mode): special mode is kept.
constexpr int modeLeavingMiniWindow(double viewmode) {
    return isSpecialMode(viewmode) ? kSpecialMode : kNormalView;
}

// The mini window stands for the tank in modes 1, 2 and 4.
constexpr bool isMiniMode(double viewmode) {
    return viewmode == kPocketMode || viewmode == kLargeMode || viewmode == kSpecialPocketMode;
}

}  // namespace pomuru
