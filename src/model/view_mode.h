// View-mode codes of the tank window.
#pragma once

namespace pomuru {

inline constexpr int kNormalView = 0;
inline constexpr int kPocketMode = 1;
inline constexpr int kLargeMode = 2;
inline constexpr int kSpecialMode = 3;
inline constexpr int kSpecialPocketMode = 4;

// Special mode is on in modes 3 and 4.
constexpr bool isSpecialMode(double viewmode) {
    return viewmode == kSpecialMode || viewmode == kSpecialPocketMode;
}

// The mini window stands for the tank in modes 1, 2 and 4.
constexpr bool isMiniMode(double viewmode) {
    return viewmode == kPocketMode || viewmode == kLargeMode || viewmode == kSpecialPocketMode;
}

}  // namespace pomuru
