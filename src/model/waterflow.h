// The pass over the item slots that lets flow machines push the ball and obstacles stop it.
#pragma once

#include "model/tank_state.h"

namespace pomuru {

// Acts on posx, posy, speedx and speedy of `state`, visiting slots 0 to 100 in order.
void waterflow(TankState& state);

}  // namespace pomuru
