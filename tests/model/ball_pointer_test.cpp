// The pointer on the ball: where a press counts as on it, and the push of a sweep across it.
#include "model/ball_pointer.h"

#include <gtest/gtest.h>

#include <vector>

namespace pomuru {
namespace {

// A ball 200 across with its corner at (1560, 1560): centre (1660, 1660).
constexpr ShapeBox kBall{1560, 1560, 200, 200};

// Only the ballsize is set here, so the tests can tell a speed or pointer position that was never
// written from one that was.
TankState tankWithBall(double size) {
    TankState s;
    s.ballsize = size;
    return s;
}

TEST(PointOnBall, WithinHalfABallsizeOfTheShapesCentre) {
    struct Case {
        const char* name;
        double ballsize;
        double x, y;
        bool want;
    };
    // The rim is 100 from the centre and counts as on the ball. Diagonally, 60 across and 80 down
    // is exactly 100, while 60 and 80.5 is about 100.4 and misses.
    const std::vector<Case> cases = {
        {"the centre", 200, 1660, 1660, true},
        {"on the rim", 200, 1760, 1660, true},
        {"just off the rim", 200, 1760.5, 1660, false},
        {"on the rim, diagonally", 200, 1660 + 60, 1660 + 80, true},
        {"just off, diagonally", 200, 1660 + 60, 1660 + 80.5, false},
        // The radius is the tank's ballsize, the centre the shape's: they may disagree.
        {"a smaller ballsize than the shape", 100, 1720, 1660, false},
        {"a larger ballsize than the shape", 400, 1850, 1660, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pointOnBall(tankWithBall(c.ballsize), kBall, c.x, c.y), c.want) << c.name;
    }
}

TEST(PushBall, CloserThanABallsizeTakesThePointersStep) {
    struct Case {
        const char* name;
        double x, y;
        bool pushes;
    };
    // The reach is a whole ballsize, twice that of a press: 1859.5 is 199.5 from the centre and
    // pushes, 1860 is exactly 200 and does not.
    const std::vector<Case> cases = {
        {"over the centre", 1675, 1650, true},
        {"just inside a ballsize", 1859.5, 1660, true},
        {"at a ballsize", 1860, 1660, false},
        {"beyond", 2000, 2000, false},
    };
    for (const Case& c : cases) {
        TankState s = tankWithBall(200);
        // The last position is also the ball's centre, so 1660 serves for both. Moving to (1675,
        // 1650) gives a step of 15 and -10.
        s.lastmousex = 1660;
        s.lastmousey = 1660;
        pushBall(s, kBall, c.x, c.y);
        if (c.pushes) {
            EXPECT_EQ(s.speedx, c.x - 1660) << c.name;
            EXPECT_EQ(s.speedy, c.y - 1660) << c.name;
        } else {
            // A sweep that misses must not write a speed, not even 0.
            EXPECT_FALSE(s.speedx.isSet()) << c.name;
            EXPECT_FALSE(s.speedy.isSet()) << c.name;
        }
        // The position is remembered whether or not the ball was pushed, so the next step is
        // measured from here.
        EXPECT_EQ(s.lastmousex, c.x) << c.name;
        EXPECT_EQ(s.lastmousey, c.y) << c.name;
    }
}

TEST(PushBall, AFirstMoveStepsFromAnUnsetPositionAsFromZero) {
    TankState s = tankWithBall(200);
    // With no last position the step is the whole coordinate, 1660 and 1670, and not zero.
    pushBall(s, kBall, 1660, 1670);
    EXPECT_EQ(s.speedx, 1660);
    EXPECT_EQ(s.speedy, 1670);
}

TEST(BallCentre, IsTheShapesMiddle) {
    // 100.5 + 51 / 2 is 126 and 200 + 40 / 2 is 220.
    const BallCentre c = ballCentre(ShapeBox{100.5f, 200, 51, 40});
    EXPECT_DOUBLE_EQ(c.x, 126);
    EXPECT_DOUBLE_EQ(c.y, 220);
}

}  // namespace
}  // namespace pomuru
