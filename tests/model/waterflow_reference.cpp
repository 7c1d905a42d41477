// The plain water-flow pass, slot by slot on the tank record: test code, the differential tests'
// reference.
#include "waterflow_reference.h"

#include <cmath>

#include "model/numeric.h"

namespace pomuru {

namespace {

// A stopped ball goes back at half speed; what is left below 5 twips per sub-step is lost.
void halveAndReverse(Num& v) {
    double reversed = -Int(0.5 * v);
    if (std::abs(reversed) < 5) {
        reversed = 0;
    }
    v = reversed;
}

// The open rectangle an obstacle test acts in, in twips.
struct Box {
    double left;
    double right;
    double top;
    double bottom;
};

bool overlaps(const TankState& s, const Box& r) {
    const double b = s.ballsize;
    return s.posx < r.right && s.posx + b > r.left && s.posy < r.bottom && s.posy + b > r.top;
}

}  // namespace

void waterflowReference(TankState& s) {
    const double px = s.pixelx;
    const double py = s.pixely;
    for (int i = 0; i < kItemSlots; ++i) {
        const double kind = s.itemkind[i];
        if (kind == kEmpty) {
            continue;
        }
        const double x = s.itemx[i];
        const double y = s.itemy[i];
        const double b = s.ballsize;
        const double cx = s.posx + b / 2;
        const double cy = s.posy + b / 2;
        if (kind == kFlowRight) {
            if (x < cx && y > s.posy && y < s.posy + b) {
                s.speedx = s.speedx + Int(5000 / std::abs(cx - x));
            }
        } else if (kind == kFlowDown) {
            if (y < cy && x > s.posx && x < s.posx + b) {
                s.speedy = s.speedy + Int(5000 / std::abs(cy - y));
            }
        } else if (kind == kFlowLeft) {
            if (x > cx && y > s.posy && y < s.posy + b) {
                s.speedx = s.speedx - Int(5000 / std::abs(cx - x));
            }
        } else if (kind == kFlowUp) {
            if (y > cy && x > s.posx && x < s.posx + b) {
                s.speedy = s.speedy - Int(5000 / std::abs(cy - y));
            }
        } else if (kind == kGreenPlant || kind == kRedPlant) {
            if (Sgn(x - s.posx) == Sgn(s.speedx) &&
                overlaps(s, {x - 8 * px, x + 6 * px, y - 75 * py, y})) {
                s.posx = cx > x ? x + 6 * px : x - b - 6 * px;
                halveAndReverse(s.speedx);
            }
        } else if (kind == kPlatform) {
            if (Sgn(y - s.posy) == Sgn(s.speedy) &&
                overlaps(s, {x - 40 * px, x + 40 * px, y - 5 * py, y + 5 * py})) {
                s.posy = cy > y ? y + 5 * py : y - b - 5 * py;
                halveAndReverse(s.speedy);
            }
        } else if (kind == kStone) {
            if (Sgn(x - s.posx) == Sgn(s.speedx) &&
                overlaps(s, {x, x + 60 * px, y - 36 * py, y - 4 * py})) {
                s.posx = cx > x + 30 * px ? x + 60 * px : x - b;
                halveAndReverse(s.speedx);
            }
            // The second test sees where the first one left the ball.
            const double cy2 = s.posy + b / 2;
            if (Sgn(y - s.posy) == Sgn(s.speedy) &&
                overlaps(s, {x + 4 * px, x + 56 * px, y - 40 * py, y})) {
                s.posy = cy2 > y - 20 * py ? y : y - b - 40 * py;
                halveAndReverse(s.speedy);
            }
        }
    }
}

}  // namespace pomuru
