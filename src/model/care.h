// The care commands: add fertilizer and change the water.
#pragma once

#include "model/tank_state.h"

namespace pomuru {

void hiryo_Click(TankState& state);    // fertilizer +10, at most 100
void mizukae_Click(TankState& state);  // halve dirt, then fertilizer, rounding down

}  // namespace pomuru
