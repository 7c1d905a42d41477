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
    return TickRunner().run(state, ball, bubble, bounds);
}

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
        BallMotion m{s.posx, s.posy, s.speedx, s.speedy};
        double prevx = s.prevx;
        double prevy = s.prevy;
        double growth = s.growth;
        double b = s.ballsize;
        for (double k = 1; k <= steps; ++k) {
            double d = growthMargin(s.fertilizer, s.dirt);
            if (ballLeft == prevx && ballTop == prevy) {
                d = 0;
            }
            growth = growth + d;
            if (growth > kGrowthToGrow) {
                s.ballsize = b + 1;
                s.fertilizer = s.fertilizer - 1;
                s.dirt = s.dirt + 1;
                growth = 0;
                if (s.dirt > s.fertilizer) {
                    s.dirt = s.fertilizer.value();
                }
                if (releaseBubble(s, ball, bubble)) {
                    outcome.bubbleReleased = true;
                }
                b = s.ballsize;
            }
            prevx = m.posx;
            prevy = m.posy;
            items.waterflow(m, b);
            m.speedy = m.speedy + kSinkPerStep;
            if (m.speedy > 0 && m.speedy < kRestSpeed && m.posy > bounds.floor - b - kRestReach) {
                m.speedy = 0;
            }
            if (m.speedx < 0 && m.speedx > -kRestSpeed && m.posx < b + kRestReach) {
                m.speedx = 0;
            }
            if (m.speedx > 0 && m.speedx < kRestSpeed &&
                m.posx > bounds.rightWall - b - kRestReach) {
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
        // Every sub-step assigns these, so all of them end up set.
        s.posx = m.posx;
        s.posy = m.posy;
        s.speedx = m.speedx;
        s.speedy = m.speedy;
        s.prevx = prevx;
        s.prevy = prevy;
        s.growth = growth;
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
