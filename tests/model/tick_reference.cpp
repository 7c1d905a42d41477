// The tick step by step on the tank record with the plain waterflow pass: the yardstick the tests
// hold the fast tick to.
#include "model/tick_reference.h"

#include <cmath>

#include "model/bubble.h"
#include "model/numeric.h"
#include "waterflow_reference.h"

namespace pomuru {

// Reads the corner from the shape once, moves posx and posy through the sub-steps and writes the
// shape back at the end. The order within a sub-step matters: growth, prevx and prevy, waterflow,
// sinking, the stops near floor and walls, friction, the cap of 50, then the move with its
// bounces.
TickOutcome runTickReference(TankState& s, ShapeBox& ball, ShapeBox& bubble,
                             const TankBounds& bounds) {
    TickOutcome outcome;
    // The shape keeps its start-of-tick values until the end: the stillness test and the bubble
    // read them.
    const double ballLeft = ball.Left;
    const double ballTop = ball.Top;
    s.posx = ballLeft;
    s.posy = ballTop;
    const double steps = s.stepcount;
    for (double k = 1; k <= steps; ++k) {
        double d = s.fertilizer - s.dirt;
        if (d < 0) {
            d = 0;
        }
        // prevx and prevy hold the start of the sub-step before. In sub-step 2 that is the tick's
        // own starting corner, so d becomes 0; of ten sub-steps in open water nine count, and a d
        // of 100 adds 900.
        if (ballLeft == s.prevx && ballTop == s.prevy) {
            d = 0;
        }
        s.growth = s.growth + d;
        if (s.growth > 600000) {
            s.ballsize = s.ballsize + 1;
            s.fertilizer = s.fertilizer - 1;
            s.dirt = s.dirt + 1;
            s.growth = 0;
            if (s.dirt > s.fertilizer) {
                s.dirt = s.fertilizer.value();
            }
            if (releaseBubble(s, ball, bubble)) {
                outcome.bubbleReleased = true;
            }
        }
        s.prevx = s.posx.value();
        s.prevy = s.posy.value();
        waterflowReference(s);
        s.speedy = s.speedy + 3;
        // Tested after the gain of 3 and before friction, so a ball at rest gets here with 3. With
        // the floor at 3450 and a size of 200 it stops at 3249 but sinks on from 3248.
        if (s.speedy > 0 && s.speedy < 5 && s.posy > bounds.floor - s.ballsize - 2) {
            s.speedy = 0;
        }
        if (s.speedx < 0 && s.speedx > -5 && s.posx < s.ballsize + 2) {
            s.speedx = 0;
        }
        if (s.speedx > 0 && s.speedx < 5 && s.posx > bounds.rightWall - s.ballsize - 2) {
            s.speedx = 0;
        }
        s.speedx = s.speedx - Sgn(s.speedx);
        s.speedy = s.speedy - Sgn(s.speedy);
        if (std::abs(s.speedx) > 50) {
            s.speedx = Sgn(s.speedx) * 50;
        }
        if (std::abs(s.speedy) > 50) {
            s.speedy = Sgn(s.speedy) * 50;
        }
        // A ball without speed is neither moved nor set back inside the bounds.
        if (std::abs(s.speedx) + std::abs(s.speedy) > 0) {
            s.posx = s.posx + s.speedx;
            s.posy = s.posy + s.speedy;
            if (s.posx < 0) {
                s.posx = 0;
                s.speedx = -s.speedx;
            }
            if (s.posx > bounds.rightWall - s.ballsize) {
                s.posx = bounds.rightWall - s.ballsize;
                s.speedx = -s.speedx;
            }
            if (s.posy < bounds.ceiling) {
                s.posy = bounds.ceiling;
                s.speedy = -s.speedy;
            }
            if (s.posy > bounds.floor - s.ballsize) {
                s.posy = bounds.floor - s.ballsize;
                s.speedy = -s.speedy;
            }
        }
    }
    ball.Left = toSingle(s.posx);
    ball.Top = toSingle(s.posy);
    ball.Width = toSingle(s.ballsize);
    ball.Height = toSingle(s.ballsize);
    return outcome;
}

}  // namespace pomuru
