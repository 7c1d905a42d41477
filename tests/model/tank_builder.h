// A tank in the normal window's geometry with the ball placed, for the model tests.
#pragma once

#include "model/shape_box.h"
#include "model/tank_layout.h"
#include "model/tank_state.h"
#include "model/tick.h"

namespace pomuru::test {

inline constexpr double kTwipsPerPixel = 15;
inline constexpr double kScaleWidth = mainViewRightWall(kTwipsPerPixel);
inline constexpr double kCeiling = kMainViewTop;
inline constexpr double kFloor = kFloorTop;

using TickFunction = TickOutcome (*)(TankState&, ShapeBox&, ShapeBox&, const TankBounds&);

struct Tank {
    TankState state;
    ShapeBox ball;
    ShapeBox bubble = kBubbleRestBox;
    TankBounds bounds{kScaleWidth, kCeiling, kFloor};

    // A ball of `size` with its corner at (left, top), still; one sub-step per tick.
    Tank(double left, double top, double size = 200) {
        state.ballsize = size;
        state.speedx = 0;
        state.speedy = 0;
        state.stepcount = 1;
        state.pixelx = kTwipsPerPixel;
        state.pixely = kTwipsPerPixel;
        state.ratio = 4;
        ball = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(size),
                static_cast<float>(size)};
    }

    // The floor line, less the ball: where a ball lying on the floor has its corner.
    double restingTop() const { return bounds.floor - state.ballsize; }

    void place(int slot, double kind, double x, double y) {
        state.itemkind[slot] = kind;
        state.itemx[slot] = x;
        state.itemy[slot] = y;
    }
};

}  // namespace pomuru::test
