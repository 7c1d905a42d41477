// The water flow: flow machines push the ball, plants, platforms and stones stop it. The items
// are taken once into a compact list of acts; each sub-step visits the acts near the ball, tries
// a cheap position gate, then the exact test.
#include "model/waterflow.h"

#include <cmath>
#include <limits>

#include "model/numeric.h"

namespace pomuru {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// How far the ball's corner may move from where the nearby list was made before it is made
// again: five sub-steps at top speed.
constexpr double kNearbyMargin = 256;

// A stopped ball goes back at half speed; what is left below 5 twips per sub-step is lost.
double halvedAndReversed(double v) {
    const double reversed = -Int(0.5 * v);
    return std::abs(reversed) < 5 ? 0 : reversed;
}

// A flow machine at `along` on its axis and `across` on the other pushes the ball when it lies
// upstream of the ball's centre and strictly inside the band the ball covers across the flow
// (from `edge`, `b` wide). The push is 5000 twips divided by the distance to the centre, in
// whole twips per sub-step, so it fades out 5000 twips away.
constexpr bool kWithTheAxis = true;  // → and ↓: towards larger x or y
constexpr bool kAgainstTheAxis = false;
double pushed(double speed, double along, double centre, double across, double edge, double b,
              bool withTheAxis) {
    const bool upstream = withTheAxis ? along < centre : along > centre;
    if (!upstream || !(across > edge && across < edge + b)) {
        return speed;
    }
    const double push = Int(5000 / std::abs(centre - along));
    return withTheAxis ? speed + push : speed - push;
}

// The gates' infinite bounds hold for any edge but +infinity, and an edge that is NaN fails
// the exact tests as well.
bool gateable(double posx, double posy) {
    return std::isfinite(posx) && std::isfinite(posy);
}

// n pixels of px twips each, and an anchor moved by them. A length of 0 pixels is the number 0
// and leaves the anchor as it is, even where px is infinite.
template <int N>
double pixels(double px) {
    if constexpr (N == 0) {
        return 0;
    } else {
        return N * px;
    }
}
template <int N>
double fromAnchor(double anchor, double px) {
    if constexpr (N == 0) {
        return anchor;
    } else {
        return anchor + N * px;
    }
}

}  // namespace

CompactItems::CompactItems(const TankState& s) {
    const double px = s.pixelx;
    const double py = s.pixely;
    // A local count, so that it stays in a register while the arrays are written.
    int n = 0;
    for (int i = 0; i < kItemSlots; ++i) {
        // Anything but a whole kind of the table does nothing.
        const ItemKind* entry = itemKindOf(s.itemkind[i]);
        if (entry == nullptr) {
            continue;
        }
        const auto row = static_cast<std::size_t>(entry - kItemKinds.data());
        addActs(row, s.itemx[i], s.itemy[i], px, py, n,
                std::make_index_sequence<kItemKinds.size()>{});
    }
    count_ = n;
}

// Each row's acts are made with its numbers as constants, and one jump picks the row, so a tick
// takes the items as fast as a switch written out by hand.
template <std::size_t... Row>
void CompactItems::addActs(std::size_t row, double x, double y, double px, double py, int& n,
                           std::index_sequence<Row...>) {
    static_cast<void>(((row == Row && (addActsOf<Row>(x, y, px, py, n), true)) || ...));
}

template <std::size_t Row>
void CompactItems::addActsOf(double x, double y, double px, double py, int& n) {
    constexpr const ItemKind& entry = kItemKinds[Row];
    if constexpr (isFlowMachine(entry)) {
        // A push's bound along its flow is open, as it has no reach.
        constexpr FlowDirection f = entry.flow;
        constexpr Act act = f.x > 0   ? Act::PushRight
                            : f.y > 0 ? Act::PushDown
                            : f.x < 0 ? Act::PushLeft
                                      : Act::PushUp;
        add(n, {act, 0, 0, 0},
            {f.x > 0 ? kInf : x, f.y > 0 ? kInf : y, f.x < 0 ? -kInf : x, f.y < 0 ? -kInf : y});
    }
    addStop<entry.stops[0]>(x, y, px, py, n);
    addStop<entry.stops[1]>(x, y, px, py, n);
    static_assert(kMostStopTests == 2);
}

// Gates: posx below, posy below, posx + b above, posy + b above: the right, lower, left and upper
// edges of the box.
template <StopTest T>
void CompactItems::addStop(double x, double y, double px, double py, int& n) {
    const Gate gate{fromAnchor<T.right>(x, px), fromAnchor<T.bottom>(y, py),
                    fromAnchor<T.left>(x, px), fromAnchor<T.top>(y, py)};
    if constexpr (T.axis == StopAxis::Sideways) {
        add(n, {Act::StopSideways, x, fromAnchor<T.side>(x, px), pixels<T.farGap>(px)}, gate);
    } else if constexpr (T.axis == StopAxis::Vertical) {
        add(n, {Act::StopVertical, y, fromAnchor<T.side>(y, py), pixels<T.farGap>(py)}, gate);
    }
}

void CompactItems::add(int& n, const Entry& entry, const Gate& gate) {
    entries_[n] = entry;
    gates_[n] = gate;
    ++n;
}

bool CompactItems::overlaps(const Gate& g, double b, const BallMotion& m) {
    return m.posx < g.posxBelow && m.posx + b > g.farxAbove && m.posy < g.posyBelow &&
           m.posy + b > g.faryAbove;
}

bool CompactItems::stopped(double& pos, double& speed, double centre, double nearPlace,
                           const Entry& e, double b, bool overlapping) {
    if (!overlapping || Sgn(e.anchor - pos) != Sgn(speed)) {
        return false;
    }
    pos = centre > e.side ? nearPlace : e.anchor - b - e.farOffset;
    speed = halvedAndReversed(speed);
    return true;
}

bool CompactItems::apply(const Entry& e, const Gate& g, double b, double half, BallMotion& m) {
    const double cx = m.posx + half;
    const double cy = m.posy + half;
    switch (e.act) {
        // Each push reads the machine's x and y back from the bounds its gate keeps them in.
        case Act::PushRight:
            m.speedx = pushed(m.speedx, g.farxAbove, cx, g.faryAbove, m.posy, b, kWithTheAxis);
            return false;
        case Act::PushDown:
            m.speedy = pushed(m.speedy, g.faryAbove, cy, g.posxBelow, m.posx, b, kWithTheAxis);
            return false;
        case Act::PushLeft:
            m.speedx = pushed(m.speedx, g.posxBelow, cx, g.faryAbove, m.posy, b, kAgainstTheAxis);
            return false;
        case Act::PushUp:
            m.speedy = pushed(m.speedy, g.posyBelow, cy, g.posxBelow, m.posx, b, kAgainstTheAxis);
            return false;
        case Act::StopSideways:
            return stopped(m.posx, m.speedx, cx, g.posxBelow, e, b, overlaps(g, b, m));
        case Act::StopVertical:
            return stopped(m.posy, m.speedy, cy, g.posyBelow, e, b, overlaps(g, b, m));
    }
    return false;
}

void CompactItems::makeNearby(double posx, double posy, double b) {
    Nearby& near = nearby_;
    near.xLo = posx - kNearbyMargin;
    near.xHi = posx + kNearbyMargin;
    near.yLo = posy - kNearbyMargin;
    near.yHi = posy + kNearbyMargin;
    near.ballsize = b;
    // Rounding is monotonic, so a gate that fails at the box's extreme edges fails everywhere
    // inside it.
    const double farx = near.xHi + b;
    const double fary = near.yHi + b;
    int n = 0;
    for (int i = 0; i < count_; ++i) {
        const Gate& g = gates_[i];
        near.index[n] = static_cast<std::uint8_t>(i);
        n += (near.xLo < g.posxBelow) & (near.yLo < g.posyBelow) & (farx > g.farxAbove) &
             (fary > g.faryAbove);
    }
    near.count = n;
}

bool CompactItems::inNearby(double posx, double posy) const {
    const Nearby& near = nearby_;
    return near.xLo <= posx && posx <= near.xHi && near.yLo <= posy && posy <= near.yHi;
}

void CompactItems::waterflow(BallMotion& ball, double b) {
    if (count_ == 0) {
        return;
    }
    if (!gateable(ball.posx, ball.posy)) {
        passFrom(0, ball, b);
        return;
    }
    if (nearby_.count < 0 || nearby_.ballsize != b || !inNearby(ball.posx, ball.posy)) {
        makeNearby(ball.posx, ball.posy, b);
    }
    // A local copy stays in registers: the item arrays cannot alias it.
    BallMotion m = ball;
    const double half = b / 2;
    for (int n = 0; n < nearby_.count; ++n) {
        const int i = nearby_.index[n];
        const Gate& g = gates_[i];
        if ((m.posx < g.posxBelow) & (m.posy < g.posyBelow) & (m.posx + b > g.farxAbove) &
            (m.posy + b > g.faryAbove)) {
            if (apply(entries_[i], g, b, half, m) && !inNearby(m.posx, m.posy)) {
                // Set down outside the box (or at infinity): the rest of the pass visits every
                // act.
                passFrom(i + 1, m, b);
                break;
            }
        }
    }
    ball = m;
}

void CompactItems::passFrom(int first, BallMotion& ball, double b) const {
    BallMotion m = ball;
    const double half = b / 2;
    for (int i = first; i < count_; ++i) {
        const Gate& g = gates_[i];
        if (!gateable(m.posx, m.posy) ||
            ((m.posx < g.posxBelow) & (m.posy < g.posyBelow) & (m.posx + b > g.farxAbove) &
             (m.posy + b > g.faryAbove))) {
            apply(entries_[i], g, b, half, m);
        }
    }
    ball = m;
}

void waterflow(TankState& s) {
    CompactItems items(s);
    BallMotion m{s.posx, s.posy, s.speedx, s.speedy};
    items.waterflow(m, s.ballsize);
    s.posx = m.posx;
    s.posy = m.posy;
    s.speedx = m.speedx;
    s.speedy = m.speedy;
}

}  // namespace pomuru
