// The simulation tick: stepcount sub-steps of growth, water flow, sinking, friction and bounces.
#pragma once

#include "model/shape_box.h"
#include "model/tank_state.h"

namespace pomuru {

struct TickOutcome {
    bool bubbleReleased = false;  // the window must enable the bubble timer
};

// Runs one tick. `ball` is the main view's ball shape: its Left/Top are the position between
// ticks and are written back (with Width/Height = ballsize) after the last sub-step. A growth
// step may release a bubble into `bubble`.
TickOutcome runTick(TankState& state, ShapeBox& ball, ShapeBox& bubble, const TankBounds& bounds);

// The mini view's ball after a tick: the main ball divided by ratio, at least 80 twips across.
ShapeBox miniBall(const TankState& state);

}  // namespace pomuru
