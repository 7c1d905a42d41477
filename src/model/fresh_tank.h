// A fresh tank: a new ball, clean water without fertilizer, and no items.
#pragma once

#include "model/shape_box.h"
#include "model/tank_state.h"

namespace pomuru {

// Resets the ball (size, and the corner of its shape `ball`), fertilizer, dirt and every item slot;
// the rest of the tank stays as it is.
void resetToFreshTank(TankState& state, ShapeBox& ball);

}  // namespace pomuru
