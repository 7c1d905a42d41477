// The water flow: the pass over the item slots (0 to 100, in order) in which flow machines push
// the ball and plants, platforms and stones stop it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "model/item_kinds.h"
#include "model/tank_state.h"

namespace pomuru {

// The fields waterflow moves, held as plain numbers during a tick.
struct BallMotion {
    double posx;
    double posy;
    double speedx;
    double speedy;
};

// What one item does to the ball: its push, if any, then its stop tests.
constexpr std::size_t actsOf(const ItemKind& entry) {
    std::size_t acts = isFlowMachine(entry) ? 1 : 0;
    for (const StopTest& test : entry.stops) {
        acts += test.axis != StopAxis::None ? 1 : 0;
    }
    return acts;
}
inline constexpr std::size_t kMostActsPerItem = [] {
    std::size_t most = 0;
    for (const ItemKind& entry : kItemKinds) {
        most = std::max(most, actsOf(entry));
    }
    return most;
}();

// The items of one tick, taken once from the slots. waterflow() visits the acts in slot order
// and skips only acts whose gate shows they cannot act, so it acts as a slot-by-slot pass would.
class CompactItems {
  public:
    explicit CompactItems(const TankState& state);

    void waterflow(BallMotion& ball, double ballsize);

  private:
    // What one item does to the ball; a stone does two things, its sideways test first.
    enum class Act : int { PushRight, PushDown, PushLeft, PushUp, StopSideways, StopVertical };

    static constexpr std::size_t kMostActs = kMostActsPerItem * kItemSlots;
    static_assert(kMostActs <= 256, "the nearby list holds act numbers in a byte");

    // The rest of an act beside its gate; a push takes the machine's x and y from its gate,
    // a stop its near placement (the right or lower edge).
    struct Entry {
        Act act;
        double anchor;     // a stop's item x (sideways) or y (vertical)
        double side;       // a ball centre beyond this is set on the right or lower side
        double farOffset;  // the gap to the left or upper side
    };

    // A test that every act's position test implies: posx < posxBelow, posy < posyBelow,
    // posx + b > farxAbove and posy + b > faryAbove. An obstacle's gate is its overlap test; a
    // push's test of the centre is widened to the edges, between which the centre lies when
    // b >= 0 (for b < 0 a push's band is empty). A bound an act does not test is infinite, so
    // it holds for any finite position. The bounds are the very expressions the exact tests
    // evaluate, so every comparison and placement gives the same number.
    struct Gate {
        double posxBelow;
        double posyBelow;
        double farxAbove;
        double faryAbove;
    };

    // The acts whose gate can pass while the ball's corner stays in a box around where it was
    // when the list was made: the rest are not visited.
    struct Nearby {
        double xLo;
        double xHi;
        double yLo;
        double yHi;
        double ballsize;
        int count = -1;  // none made yet
        std::array<std::uint8_t, kMostActs> index;
    };

    // The acts of an item of the table's row `row` at (x, y), added at n.
    template <std::size_t... Row>
    void addActs(std::size_t row, double x, double y, double px, double py, int& n,
                 std::index_sequence<Row...>);
    template <std::size_t Row>
    void addActsOf(double x, double y, double px, double py, int& n);
    template <StopTest T>
    void addStop(double x, double y, double px, double py, int& n);
    void add(int& n, const Entry& entry, const Gate& gate);

    // An obstacle's box is open: the ball overlaps it only strictly inside its bounds.
    static bool overlaps(const Gate& g, double b, const BallMotion& m);
    // An obstacle stops the ball along one axis when the ball overlaps its box and moves towards
    // it: the ball is set beside the box on the side its centre is on (`nearPlace` on the right
    // or lower side) and goes back at half speed.
    static bool stopped(double& pos, double& speed, double centre, double nearPlace, const Entry& e,
                        double b, bool overlapping);
    // The exact test and effect of one act; true when it moved the ball.
    static bool apply(const Entry& e, const Gate& g, double b, double half, BallMotion& m);

    void makeNearby(double posx, double posy, double b);
    bool inNearby(double posx, double posy) const;
    void passFrom(int first, BallMotion& ball, double b) const;

    std::array<Entry, kMostActs> entries_;
    std::array<Gate, kMostActs> gates_;
    int count_ = 0;
    Nearby nearby_;
};

// One pass over the slots of `state`, acting on posx, posy, speedx and speedy; all four are set
// afterwards. The tick runs the same CompactItems over all its sub-steps instead.
void waterflow(TankState& state);

}  // namespace pomuru
