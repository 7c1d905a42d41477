// The tank window's layout in twips: its views, their floors and the walls the ball meets.
#pragma once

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

// A fresh tank's ball: its corner in the main view, and its size.
inline constexpr float kFreshBallLeft = 1560;
inline constexpr float kFreshBallTop = 1560;
inline constexpr double kFreshBallSize = 200;

// Where the bubble waits, unseen, between rises.
inline constexpr ShapeBox kBubbleRestBox{2400, 1320, 45, 45};

// The two views' outer heights at start-up, which size the mini view's drawing.
inline constexpr double kStartRatio = kMainViewHeight / kMiniViewSize;

// The main view's inner width, where the ball meets the right wall, at a screen's twips per pixel.
constexpr double mainViewRightWall(double twipsPerPixel) {
    return kMainViewWidth - 2 * kViewBorderPixels * twipsPerPixel;
}

}  // namespace pomuru
