// The bubble: release from the ball and one step of its wobbling rise.
#include "model/bubble.h"

#include "model/numeric.h"

namespace pomuru {

bool releaseBubble(TankState& state, const ShapeBox& ball, ShapeBox& bubble) {
    if (state.bubbleflag != 0) {
        return false;  // only one bubble at a time
    }
    state.bubbleflag = 1;
    bubble.Top = ball.Top;
    bubble.Left = toSingle(static_cast<double>(ball.Width) / 2 + ball.Left);
    return true;
}

BubbleStep bubbleRiseStep(TankState& state, ShapeBox& bubble, double viewWidth, double viewHeight,
                          RandomSource& random) {
    if (state.bubbleflag == 0) {
        return BubbleStep::StopTimer;
    }
    // Faster near the top: 40 twips a step at the bottom of the view, 60 at the top.
    const double top = bubble.Top;
    bubble.Top = toSingle(top - ((viewHeight - top) * 20 / viewHeight + 40));
    const double r = random.next();
    bubble.Left = toSingle(Int(r * 20) + bubble.Left - 10);
    if (bubble.Left < 0) {
        bubble.Left = 0;
    }
    if (bubble.Left > viewWidth) {
        bubble.Left = toSingle(viewWidth);
    }
    if (bubble.Top < 0) {
        bubble.Top = 0;
        state.bubbleflag = 0;
        return BubbleStep::Vanished;
    }
    return BubbleStep::Rising;
}

}  // namespace pomuru
