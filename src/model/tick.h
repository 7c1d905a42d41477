// The simulation tick: stepcount sub-steps of growth, water flow, sinking, friction and bounces.
#pragma once

#include <optional>

#include "model/shape_box.h"
#include "model/tank_state.h"
#include "model/waterflow.h"

namespace pomuru {

// The tick's rules, in twips and twips per sub-step.
inline constexpr double kGrowthToGrow = 600000;  // growth beyond this grows the ball by a twip
inline constexpr double kSinkPerStep = 3;        // what each sub-step adds to speedy
inline constexpr double kTopSpeed = 50;          // neither speed goes beyond this either way
// A ball slower than this, within kRestReach of the floor or a side wall it moves towards, stops.
inline constexpr double kRestSpeed = 5;
inline constexpr double kRestReach = 2;

// What a sub-step adds to growth while the ball moves: the fertilizer the dirt leaves over, or 0.
constexpr double growthMargin(double fertilizer, double dirt) {
    double d = fertilizer - dirt;
    if (d < 0) {
        d = 0;
    }
    return d;
}

struct TickOutcome {
    bool bubbleReleased = false;  // the window must enable the bubble timer
    // Every field the tick writes, and the ball, ended as they began. The tick reads nothing else
    // that it changes, so until something outside it changes the tank, every further tick would
    // do the same: nothing.
    bool changedNothing = false;
};

// Runs one tick. `ball` is the main view's ball shape: its Left/Top are the position between
// ticks and are written back (with Width/Height = ballsize) after the last sub-step. A growth
// step may release a bubble into `bubble`.
TickOutcome runTick(TankState& state, ShapeBox& ball, ShapeBox& bubble, const TankBounds& bounds);

// Runs tick after tick over items that do not change in between (the headless simulator):
// the item list is taken once instead of at every tick, with the same results as runTick.
class TickRunner {
  public:
    // The item slots and pixel sizes are taken at the first tick with sub-steps; use a new
    // runner once they change.

    TickOutcome run(TankState& state, ShapeBox& ball, ShapeBox& bubble, const TankBounds& bounds);

  private:
    std::optional<CompactItems> items_;
};

// The mini view's ball after a tick: the main ball divided by ratio, at least 80 twips across
// unless its size is zero or less.
ShapeBox miniBall(const TankState& state);

// A floor's place and size in its view, in twips.
struct FloorBox {
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

// The mini view's floor: the main view's divided by ratio.
FloorBox miniFloor(const FloorBox& mainFloor, double ratio);

}  // namespace pomuru
