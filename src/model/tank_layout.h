// The tank window's layout in twips: its views, their floors and the walls the ball meets.
#pragma once

#include "model/item_kinds.h"
#include "model/shape_box.h"

namespace pomuru {

// The main view sits under the toolbar; its top is the ceiling of the tank.
inline constexpr double kMainViewLeft = 0;
inline constexpr double kMainViewTop = 360;
inline constexpr double kMainViewWidth = 4060;  // outer sizes, border included
inline constexpr double kMainViewHeight = 4095;

// The sunken border round a view, on each side; the toolkit draws it the same width.
inline constexpr double kViewBorderPixels = 2;

// The floor of the main view: wider than the view so that no water shows at its ends.
inline constexpr double kFloorLeft = -30;
inline constexpr double kFloorTop = 3450;
inline constexpr double kFloorWidth = 4065;
inline constexpr double kFloorHeight = 615;

// The mini window's view is square; its floor until the first ratio setting scales the main one.
inline constexpr double kMiniViewSize = 1095;
inline constexpr double kMiniFloorTop = 840;
inline constexpr double kMiniFloorHeight = 255;

// The mini view's ball until the first tick moves it: what a mini window shown at start-up shows
// first.
inline constexpr ShapeBox kMiniBallStartBox{240, 480, 135, 135};

// The mini view's ball is never drawn smaller than this across.
inline constexpr float kMiniBallLeastSize = 80;

// A fresh tank's ball: its corner in the main view, and its size.
inline constexpr float kFreshBallLeft = 1560;
inline constexpr float kFreshBallTop = 1560;
inline constexpr double kFreshBallSize = 200;

// Where the bubble waits, unseen, between rises.
inline constexpr ShapeBox kBubbleRestBox{2400, 1320, 45, 45};

// The tank window's inner size in the normal view.
inline constexpr double kTankWindowClientWidth = 4065;
inline constexpr double kTankWindowClientHeight = 4440;

// The toolbar above the main view: fertilizer, water change, the item buttons in the kinds
// table's order, then the marker toggle a little apart. Each button overlaps the next a little.
inline constexpr double kToolbarButtonWidth = 375;
inline constexpr double kToolbarButtonHeight = 345;
inline constexpr double kToolbarButtonStep = 360;
inline constexpr double kFirstItemButtonLeft = 2 * kToolbarButtonStep;
inline constexpr double kMarkerToggleGap = 90;
inline constexpr double kMarkerToggleLeft =
    kFirstItemButtonLeft + kToolbarButtonStep * static_cast<double>(kItemKinds.size()) +
    kMarkerToggleGap;
static_assert(kMarkerToggleLeft + kToolbarButtonWidth <= kTankWindowClientWidth,
              "the toolbar fits in the tank window");

// Large mode: the mini window is the screen's height high and this much less wide; its view
// leaves the rest of the window's height and width to the frame.
inline constexpr double kLargeWindowNarrower = 255;
inline constexpr double kLargeViewLessHeight = 330;
inline constexpr double kLargeViewLessWidth = 75;

// Special mode: the tank window takes this share of the screen each way, its view the window
// less a margin, the floor this far above the view's bottom; the mini window takes a smaller share
// (taller by the title bar's room) and its view the window less a margin.
inline constexpr double kSpecialWindowShare = 0.95;
inline constexpr double kSpecialViewLessWidth = 110;
inline constexpr double kSpecialViewLessHeight = 1000;
inline constexpr double kSpecialFloorAboveViewBottom = 545;
inline constexpr double kSpecialMiniShare = 0.2;
inline constexpr double kSpecialMiniTaller = 120;
inline constexpr double kSpecialMiniViewLessHeight = 320;
inline constexpr double kSpecialMiniViewLessWidth = 80;

// The status window opens this far below and to the left of the tank window's corner.
inline constexpr double kStatusWindowBelow = 1000;
inline constexpr double kStatusWindowLeftOf = 200;

// The main view's inner width, where the ball meets the right wall, at a screen's twips per pixel.
constexpr double mainViewRightWall(double twipsPerPixel) {
    return kMainViewWidth - 2 * kViewBorderPixels * twipsPerPixel;
}

}  // namespace pomuru
