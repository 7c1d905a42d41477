// Resetting the tank to a fresh one.
#include "model/fresh_tank.h"

#include "model/item_kinds.h"
#include "model/tank_layout.h"

namespace pomuru {

// Overwrites the ball, the water values and the item slots in place, leaving speed, held item and
// bubble flag untouched.
void resetToFreshTank(TankState& state, ShapeBox& ball) {
    state.ballsize = kFreshBallSize;
    state.fertilizer = 0;
    state.dirt = 0;
    ball.Left = kFreshBallLeft;
    ball.Top = kFreshBallTop;
    // Taken from ballsize, so the shape and the press radius agree.
    ball.Width = static_cast<float>(state.ballsize);
    ball.Height = static_cast<float>(state.ballsize);
    for (int i = 0; i < kItemSlots; ++i) {
        state.itemx[i] = 0;
        state.itemy[i] = 0;
        state.itemkind[i] = kEmpty;
    }
}

}  // namespace pomuru
