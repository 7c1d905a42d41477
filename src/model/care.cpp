// The care commands: fertilizer and water change.
#include "model/care.h"

#include "model/numeric.h"

namespace pomuru {

void hiryo_Click(TankState& state) {
    state.fertilizer = state.fertilizer + 10;
    if (state.fertilizer > 100) {
        state.fertilizer = 100;
    }
}

void mizukae_Click(TankState& state) {
    state.dirt = Int(state.dirt / 2);
    state.fertilizer = Int(state.fertilizer / 2);
}

}  // namespace pomuru
