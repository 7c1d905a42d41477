// The water-flow pass written field by field over the item slots, as plainly as the rules read: the
// yardstick the differential tests hold the program's waterflow to.
#pragma once

#include "model/tank_state.h"

namespace pomuru {

// Acts on posx, posy, speedx and speedy of `state`, visiting slots 0 to 100 in order.
void waterflowReference(TankState& state);

}  // namespace pomuru
