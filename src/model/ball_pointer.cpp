// The pointer's press on the ball and its push.
#include "model/ball_pointer.h"

#include <cmath>

namespace pomuru {

// Press and push both measure from the middle of the shape's box, but a press reaches half a
// ballsize and a push a whole one.
BallCentre ballCentre(const ShapeBox& ball) {
    return {ball.Left + ball.Width / 2.0, ball.Top + ball.Height / 2.0};
}

bool pointOnBall(const TankState& state, const ShapeBox& ball, double x, double y) {
    const BallCentre c = ballCentre(ball);
    const double radius = state.ballsize / 2.0;
    return (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= radius * radius;
}

void pushBall(TankState& state, const ShapeBox& ball, double x, double y) {
    const BallCentre c = ballCentre(ball);
    const double distance = std::sqrt((x - c.x) * (x - c.x) + (y - c.y) * (y - c.y));
    if (distance < state.ballsize) {
        state.speedx = x - state.lastmousex;
        state.speedy = y - state.lastmousey;
    }
    // Stored after the speed is taken, which needs the previous position, and out of reach too, so
    // a sweep's first push counts only its latest step.
    state.lastmousex = x;
    state.lastmousey = y;
}

}  // namespace pomuru
