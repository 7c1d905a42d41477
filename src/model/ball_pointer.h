// What the pointer does to the ball: a press on it blows a bubble, a sweep across it pushes it.
#pragma once

#include "model/shape_box.h"
#include "model/tank_state.h"

namespace pomuru {

struct BallCentre {
    double x;
    double y;
};

// The centre of the ball's shape, in the main view's twips.
BallCentre ballCentre(const ShapeBox& ball);

// Whether (x, y) lies on the ball: within half a ballsize of the shape's centre, the rim included.
bool pointOnBall(const TankState& state, const ShapeBox& ball, double x, double y);

// A pointer move to (x, y): closer than a ballsize to the shape's centre, the ball takes the
// pointer's step since its last move as its speed. The position is remembered either way.
void pushBall(TankState& state, const ShapeBox& ball, double x, double y);

}  // namespace pomuru
