// The bubble: its release from the ball and one rise step of its animation.
#pragma once

#include "model/random_source.h"
#include "model/shape_box.h"
#include "model/tank_state.h"

namespace pomuru {

// Releases a bubble at the top of the ball's centre line unless one already rises.
// Returns true when released: the window must then enable the bubble timer.
bool releaseBubble(TankState& state, const ShapeBox& ball, ShapeBox& bubble);

enum class BubbleStep {
    StopTimer,  // no bubble: disable the bubble timer
    Rising,     // the bubble is visible and has moved
    Vanished,   // it reached the top: it is hidden; the timer stops at its next tick
};

// One tick of the bubble timer; `viewWidth` and `viewHeight` are the main view's inner size.
BubbleStep bubbleRiseStep(TankState& state, ShapeBox& bubble, double viewWidth, double viewHeight,
                          RandomSource& random);

}  // namespace pomuru
