// The tank background of both views: floor, placed items and flow-machine markers.
#pragma once

#include "model/tank_state.h"
#include "platform/colour.h"
#include "platform/picture.h"
#include "platform/surface.h"
#include "render/tank_look.h"

namespace pomuru::render {

// A floor shape: it never shows itself, it only carries the floor's rectangle and colour.
struct FloorRect {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    platform::Rgb FillColor = kFloorColour;
};

// The two views and the sprite sheet that both copy from; no mini view while the mini window is
// not made.
struct SceneViews {
    platform::Surface& main;
    platform::Surface* mini;
    const platform::Picture& sheet;
};

// What the repaint reads from the window objects at the moment it runs.
struct SceneSettings {
    bool markersShown = true;  // the flow-machine menu item is ticked
    bool iconsShown = true;    // the item-icon menu item is ticked
    FloorRect mainFloor;
    FloorRect miniFloor;  // already in mini-view twips
};

// Clears and repaints both views' persistent images completely.
void display(const TankState& state, const SceneViews& views, const SceneSettings& settings);

}  // namespace pomuru::render
