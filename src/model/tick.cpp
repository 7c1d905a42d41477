// The simulation tick, on local copies of the moving fields and a compact list of the items.
#include "model/tick.h"

#include <array>
#include <cmath>

#include "model/bubble.h"
#include "model/numeric.h"
#include "model/tank_layout.h"
#include "model/waterflow.h"

namespace pomuru {

namespace {

// What a tick writes, with each number's unset state, to tell whether it changed anything.
struct TickWrites {
    explicit TickWrites(const TankState& s, const ShapeBox& ball)
        : fields{s.posx,   s.posy,     s.speedx,     s.speedy, s.prevx,     s.prevy,
                 s.growth, s.ballsize, s.fertilizer, s.dirt,   s.bubbleflag},
          ball(ball) {}

    // The set flag counts as well as the value, since an unset number and a set 0 both read as 0.
    // A NaN never equals itself, so a tick that holds one counts as a change.
    bool operator==(const TickWrites& other) const {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].isSet() != other.fields[i].isSet() ||
                fields[i].value() != other.fields[i].value()) {
                return false;
            }
        }
        return ball == other.ball;
    }

    std::array<Num, 11> fields;
    ShapeBox ball;
};

}  // namespace

TickOutcome runTick(TankState& state, ShapeBox& ball, ShapeBox& bubble, const TankBounds& bounds) {
    // A new runner for each call reads the item slots afresh, so edits made between ticks take
    // effect.
    return TickRunner().run(state, ball, bubble, bounds);
}

namespace {

// The moving fields a tick's sub-steps work on, copied out of the tank once and back at the end.
struct SubStepFields {
    BallMotion m;
    double prevx;
    double prevy;
    double growth;
    double b;  // the ball's size
};

// Growth while the ball moved since the tick began; past kGrowthToGrow the ball grows a twip,
// which may release a bubble.
void grow(TankState& s, SubStepFields& f, double ballLeft, double ballTop, const ShapeBox& ball,
          ShapeBox& bubble, TickOutcome& outcome) {
    double d = growthMargin(s.fertilizer, s.dirt);
    if (ballLeft == f.prevx && ballTop == f.prevy) {
        d = 0;
    }
    f.growth = f.growth + d;
    if (f.growth > kGrowthToGrow) {
        s.ballsize = f.b + 1;
        s.fertilizer = s.fertilizer - 1;
        s.dirt = s.dirt + 1;
        f.growth = 0;
        if (s.dirt > s.fertilizer) {
            s.dirt = s.fertilizer.value();
        }
        if (releaseBubble(s, ball, bubble)) {
            outcome.bubbleReleased = true;
        }
        f.b = s.ballsize;
    }
}

// Sinking, a slow ball's rest at the floor and the side walls, friction and the top speed.
void slow(BallMotion& m, double b, const TankBounds& bounds) {
    m.speedy = m.speedy + kSinkPerStep;
    if (m.speedy > 0 && m.speedy < kRestSpeed && m.posy > bounds.floor - b - kRestReach) {
        m.speedy = 0;
    }
    if (m.speedx < 0 && m.speedx > -kRestSpeed && m.posx < b + kRestReach) {
        m.speedx = 0;
    }
    if (m.speedx > 0 && m.speedx < kRestSpeed && m.posx > bounds.rightWall - b - kRestReach) {
        m.speedx = 0;
    }
    m.speedx = m.speedx - Sgn(m.speedx);
    m.speedy = m.speedy - Sgn(m.speedy);
    if (std::abs(m.speedx) > kTopSpeed) {
        m.speedx = Sgn(m.speedx) * kTopSpeed;
    }
    if (std::abs(m.speedy) > kTopSpeed) {
        m.speedy = Sgn(m.speedy) * kTopSpeed;
    }
}

// A moving ball moves by its speed and bounces off the walls, the ceiling and the floor.
void moveAndBounce(BallMotion& m, double b, const TankBounds& bounds) {
    if (std::abs(m.speedx) + std::abs(m.speedy) > 0) {
        m.posx = m.posx + m.speedx;
        m.posy = m.posy + m.speedy;
        if (m.posx < 0) {
            m.posx = 0;
            m.speedx = -m.speedx;
        }
        if (m.posx > bounds.rightWall - b) {
            m.posx = bounds.rightWall - b;
            m.speedx = -m.speedx;
        }
        if (m.posy < bounds.ceiling) {
            m.posy = bounds.ceiling;
            m.speedy = -m.speedy;
        }
        if (m.posy > bounds.floor - b) {
            m.posy = bounds.floor - b;
            m.speedy = -m.speedy;
        }
    }
}

}  // namespace

TickOutcome TickRunner::run(TankState& s, ShapeBox& ball, ShapeBox& bubble,
                            const TankBounds& bounds) {
    TickOutcome outcome;
    const TickWrites before(s, ball);
    // The shape keeps its start-of-tick values until the end: the stillness test and the bubble
    // read them.
    const double ballLeft = ball.Left;
    const double ballTop = ball.Top;
    s.posx = ballLeft;
    s.posy = ballTop;
    const double steps = s.stepcount;
    if (steps >= 1) {
        // Taken at the first tick that needs it: a tick without sub-steps touches no item.
        if (!items_) {
            items_.emplace(s);
        }
        CompactItems& items = *items_;
        SubStepFields f{BallMotion{s.posx, s.posy, s.speedx, s.speedy}, s.prevx, s.prevy, s.growth,
                        s.ballsize};
        for (double k = 1; k <= steps; ++k) {
            grow(s, f, ballLeft, ballTop, ball, bubble, outcome);
            f.prevx = f.m.posx;
            f.prevy = f.m.posy;
            items.waterflow(f.m, f.b);
            slow(f.m, f.b, bounds);
            moveAndBounce(f.m, f.b, bounds);
        }
        // Every sub-step assigns these, so all of them end up set.
        s.posx = f.m.posx;
        s.posy = f.m.posy;
        s.speedx = f.m.speedx;
        s.speedy = f.m.speedy;
        s.prevx = f.prevx;
        s.prevy = f.prevy;
        s.growth = f.growth;
    }
    ball.Left = toSingle(s.posx);
    ball.Top = toSingle(s.posy);
    ball.Width = toSingle(s.ballsize);
    ball.Height = toSingle(s.ballsize);
    outcome.changedNothing = !outcome.bubbleReleased && TickWrites(s, ball) == before;
    return outcome;
}

ShapeBox miniBall(const TankState& state) {
    const double size = state.ballsize / state.ratio;
    ShapeBox mini;
    mini.Left = toSingle(state.posx / state.ratio);
    mini.Top = toSingle(state.posy / state.ratio);
    mini.Width = toSingle(size);
    mini.Height = toSingle(size);
    // Too small to see: it grows right and down from its corner. A ball of no size, or of a
    // negative one, keeps its size, which the view does not draw, as the main view does not.
    if (size > 0 && size < kMiniBallLeastSize) {
        mini.Width = kMiniBallLeastSize;
        mini.Height = kMiniBallLeastSize;
    }
    return mini;
}

FloorBox miniFloor(const FloorBox& mainFloor, double ratio) {
    return FloorBox{mainFloor.Top / ratio, mainFloor.Width / ratio, mainFloor.Height / ratio};
}

}  // namespace pomuru
