// The tick done field by field on the tank record, calling waterflow: the yardstick runTick is
// held to.
#pragma once

#include "model/tick.h"

namespace pomuru {

TickOutcome runTickReference(TankState& state, ShapeBox& ball, ShapeBox& bubble,
                             const TankBounds& bounds);

}  // namespace pomuru
