// View-mode codes of the tank window.
#pragma once

namespace pomuru {

enum ViewMode : int {
    kNormalView = 0,
    kPocketMode = 1,
    kLargeMode = 2,
    kSpecialMode = 3,
    kSpecialPocketMode = 4,
};

// Special mode is on in modes 3 and 4.
constexpr bool isSpecialMode(double viewmode) {
    return viewmode == kSpecialMode || viewmode == kSpecialPocketMode;
}

}  // namespace pomuru
