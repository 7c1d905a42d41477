// The tick against its field-by-field yardstick on random tanks: whole states must match to
// the bit, including which numbers are set.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "model/item_kinds.h"
#include "model/numeric.h"
#include "model/tank_layout.h"
#include "model/tick.h"
#include "model/tick_reference.h"
#include "tank_builder.h"

namespace pomuru {
namespace {

// Equal to the bit; any two NaNs count as equal, since their payloads carry no meaning.
bool same(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) ||
           std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Joins an entry for each field that differs; a ? after a value marks a number that is not set. An
// empty string therefore means the two states match, which is what runSideBySide tests for. Values
// are printed to six decimals, so two that differ only in their last bits look alike in the
// message.
std::string differenceIn(const TankState& a, const TankState& b) {
    const auto num = [](const char* name, const Num& x, const Num& y) -> std::string {
        // The set flag is compared beside the value: a field left unset on one side, and on the
        // other written with the very value it already reads as, would pass a test of values
        // alone.
        if (x.isSet() != y.isSet() || !same(x.value(), y.value())) {
            return std::string(name) + ": " + std::to_string(x.value()) + (x.isSet() ? "" : "?") +
                   " vs " + std::to_string(y.value()) + (y.isSet() ? "" : "?");
        }
        return {};
    };
    std::string d;
    d += num("ballsize", a.ballsize, b.ballsize);
    d += num("fertilizer", a.fertilizer, b.fertilizer);
    d += num("dirt", a.dirt, b.dirt);
    d += num("lastmousex", a.lastmousex, b.lastmousex);
    d += num("lastmousey", a.lastmousey, b.lastmousey);
    d += num("speedx", a.speedx, b.speedx);
    d += num("speedy", a.speedy, b.speedy);
    d += num("growth", a.growth, b.growth);
    d += num("bubbleflag", a.bubbleflag, b.bubbleflag);
    d += num("holditem", a.holditem, b.holditem);
    d += num("prevx", a.prevx, b.prevx);
    d += num("prevy", a.prevy, b.prevy);
    d += num("stepcount", a.stepcount, b.stepcount);
    d += num("posx", a.posx, b.posx);
    d += num("posy", a.posy, b.posy);
    d += num("viewmode", a.viewmode, b.viewmode);
    d += num("ratio", a.ratio, b.ratio);
    d += num("pixelx", a.pixelx, b.pixelx);
    d += num("pixely", a.pixely, b.pixely);
    for (int i = 0; i < kItemSlots; ++i) {
        d += num("itemx", a.itemx[i], b.itemx[i]);
        d += num("itemy", a.itemy[i], b.itemy[i]);
        d += num("itemkind", a.itemkind[i], b.itemkind[i]);
    }
    if (a.freshstart != b.freshstart || a.itemname != b.itemname) {
        d += "freshstart or itemname";
    }
    return d;
}

// Goes through same() and not ==, so a corner at -0 differs from one at +0, and two NaN corners
// count as equal.
bool sameShape(const ShapeBox& a, const ShapeBox& b) {
    return same(a.Left, b.Left) && same(a.Top, b.Top) && same(a.Width, b.Width) &&
           same(a.Height, b.Height);
}

// What one tick call is given, held by value: runSideBySide copies a whole world for each side, so
// neither side writes into the other's numbers.
struct World {
    TankState state;
    ShapeBox ball;
    ShapeBox bubble;
    TankBounds bounds;
};

// Draws every random number from one generator, so the tanks depend on the seed and on the order
// of the calls. One more draw anywhere changes the tanks after it. The standard leaves the
// distributions' algorithms open, so another library can turn the same seed into other tanks.
class RandomTanks {
  public:
    explicit RandomTanks(std::uint64_t seed) : rng_(seed) {}

    World make(bool crowded = false) {
        World w;
        TankState& s = w.state;
        // The braces evaluate every option before pick chooses, so a uniform() listed here uses up
        // its draw even when another option wins.
        w.bounds.rightWall = pick({test::kScaleWidth, kMainViewWidth, uniform(800, 9000)});
        w.bounds.ceiling = test::kCeiling;
        w.bounds.floor = pick({test::kFloor, uniform(1500, 8000)});
        // Sizes go up to 1500 while the floor can lie as high as 1500, so some balls do not fit
        // between ceiling and floor, and both can act on them in one sub-step.
        s.ballsize =
            chance(0.05) ? Num() : Num(pick({200.0, 201.0, uniform(1, 900), 1500.0, 100.5}));
        s.pixelx = pick({15.0, 12.0, 10.0, 7.5, 1440.0 / 137});
        s.pixely = pick({15.0, 12.0, 10.0, 7.5, 1440.0 / 139});
        s.fertilizer = maybe(pick({100.0, uniform(0, 100), 150.0}));
        s.dirt = maybe(pick({0.0, uniform(0, 100)}));
        // The second range lets growth pass 600000 early: from 599000 with fertilizer 100 and dirt
        // 0 the eleventh counted sub-step does it, as the tenth only reaches 600000.
        s.growth = maybe(pick({uniform(0, 600000), uniform(599000, 600000)}));
        s.bubbleflag = pick({Num(), Num(0), Num(1)});
        // Sub-steps are counted from 1 while k <= stepcount, so 2.5 gives two and 0 or -1 gives
        // none. Listing 10 twice makes it twice as likely as 5.
        s.stepcount = pick({1.0, 5.0, 10.0, 10.0, 0.0, 2.5, -1.0});
        s.speedx = maybe(speed());
        s.speedy = maybe(speed());
        const double left = uniform(-100, w.bounds.rightWall);
        const double top = uniform(0, w.bounds.floor);
        w.ball = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(s.ballsize),
                  static_cast<float>(s.ballsize)};
        // Makes the ball look still to the first sub-step. The numbers come from the shape, after
        // rounding to single, because the tick compares prevx and prevy with the shape's corner;
        // left and top themselves would seldom match it.
        if (chance(0.3)) {
            s.prevx = static_cast<double>(w.ball.Left);
            s.prevy = static_cast<double>(w.ball.Top);
        }
        w.bubble = {2400, 1320, 45, 45};
        const int items = crowded ? 101 : pick({0, 3, 20, 60, 101, 101});
        for (int n = 0; n < items; ++n) {
            // The upper bound is excluded, so the cast gives 0 to kItemSlots - 1. A slot can be
            // drawn twice, and the later item then replaces the earlier.
            const int slot = static_cast<int>(uniform(0, kItemSlots));
            s.itemkind[slot] =
                chance(0.95) ? std::floor(uniform(0, 9)) : pick({9.0, -1.0, 5.5, 100.0});
            // Most items near the ball, so that it runs into them.
            const double spread = chance(0.7) ? 400 : 4000;
            s.itemx[slot] = std::round(left + uniform(-spread, spread));
            s.itemy[slot] = std::round(top + uniform(-spread, spread));
        }
        return w;
    }

    // What happens between ticks: pointer pushes, a bubble ending, a new preset.
    void nudge(World& w) {
        // Up to 300 either way, well over the 50 that a sub-step cuts speeds to.
        if (chance(0.1)) {
            w.state.speedx = std::round(uniform(-300, 300));
            w.state.speedy = std::round(uniform(-300, 300));
        }
        if (chance(0.05)) {
            w.state.bubbleflag = 0;
        }
        if (chance(0.02)) {
            w.state.stepcount = pick({1.0, 5.0, 10.0});
        }
        // From 599990 a counted sub-step must add more than 10 to pass 600000, which it does while
        // dirt is below 90.
        if (chance(0.02)) {
            w.state.fertilizer = 100;
            w.state.growth = 599990;
        }
    }

    // Values only an edited file or a strange screen could give, put into one field.
    static constexpr int kOddFields = 7;
    // 1e300 is beyond the range of a single while 3e38 still fits, and 0.1 has no exact binary
    // form, so rounding to single changes it.
    static constexpr std::array<double, 8> kOddValues = {-0.0,
                                                         std::numeric_limits<double>::infinity(),
                                                         -std::numeric_limits<double>::infinity(),
                                                         std::numeric_limits<double>::quiet_NaN(),
                                                         1e300,
                                                         -250.0,
                                                         0.1,
                                                         3e38};

    // field runs from 0 to kOddFields - 1; a case added here needs that constant raised, or
    // MatchesOnUnusualNumbers does not reach it. The item fields write to a random slot, so two
    // calls for the same field can strike two items.
    void makeOdd(World& w, int field, double odd) {
        switch (field) {
            case 0:
                w.ball.Left = toSingle(odd);
                break;
            case 1:
                w.state.ballsize = odd;
                break;
            case 2:
                w.state.speedx = odd;
                break;
            case 3:
                w.state.speedy = odd;
                break;
            case 4:
                w.state.pixelx = odd;
                break;
            case 5:
                w.state.itemx[static_cast<int>(uniform(0, kItemSlots))] = odd;
                break;
            default:
                w.state.itemy[static_cast<int>(uniform(0, kItemSlots))] = odd;
                break;
        }
    }

  private:
    double speed() { return chance(0.1) ? uniform(-60, 60) : std::round(uniform(-60, 60)); }
    Num maybe(double v) { return chance(0.1) ? Num() : Num(v); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    double uniform(double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng_);
    }
    // options must not be empty, since size() - 1 would wrap round to a huge index. The elements
    // must share one type, or T cannot be deduced.
    template <typename T>
    T pick(std::initializer_list<T> options) {
        const auto i = std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(rng_);
        return *(options.begin() + i);
    }

    std::mt19937_64 rng_;
};

// Totals that runSideBySide adds to; a test hands the same object to each run, so they cover all
// its tanks.
struct RunCounts {
    int ticksWhereItemsMattered = 0;
    int bubbles = 0;
};

// Runs both ticks side by side from `start`; stops at the first difference. With `counts`,
// also counts what the run exercised. With `oneRunner`, the fast side keeps one runner for
// every tick, as the simulator does (nothing between ticks touches the items).
void runSideBySide(World start, RandomTanks& random, int ticks, RunCounts* counts,
                   const std::string& label, bool oneRunner = false) {
    World fast = start;
    World plain = start;
    TickRunner runner;
    for (int t = 0; t < ticks; ++t) {
        // The same tick with the items taken away shows whether they did anything.
        World bare = plain;
        if (counts != nullptr) {
            bare.state.itemkind.fill(Num());
            runTickReference(bare.state, bare.ball, bare.bubble, bare.bounds);
        }

        const TickOutcome a = oneRunner
                                  ? runner.run(fast.state, fast.ball, fast.bubble, fast.bounds)
                                  : runTick(fast.state, fast.ball, fast.bubble, fast.bounds);
        const TickOutcome b = runTickReference(plain.state, plain.ball, plain.bubble, plain.bounds);
        const std::string d = differenceIn(fast.state, plain.state);
        // ASSERT_TRUE leaves only this function, so the tests check HasFatalFailure() after each
        // call to stop as well.
        ASSERT_TRUE(d.empty()) << label << " tick " << t << ": " << d;
        ASSERT_TRUE(sameShape(fast.ball, plain.ball)) << label << " tick " << t;
        ASSERT_TRUE(sameShape(fast.bubble, plain.bubble)) << label << " tick " << t;
        // bubbleReleased is the only part of the outcome compared, as runTickReference never sets
        // changedNothing.
        ASSERT_EQ(a.bubbleReleased, b.bubbleReleased) << label << " tick " << t;

        if (counts != nullptr) {
            counts->ticksWhereItemsMattered +=
                differenceIn(bare.state, plain.state).empty() ? 0 : 1;
            counts->bubbles += b.bubbleReleased ? 1 : 0;
        }
        // Only plain is nudged and its state then copied, so both sides get the same random
        // change; nudging each would draw different numbers. The shapes need no copy: they were
        // just found equal, and nudge leaves them alone.
        random.nudge(plain);
        fast.state = plain.state;
    }
}

TEST(TickDifferential, MatchesTheFieldByFieldTickOnRandomTanks) {
    constexpr int kTanks = 150;
    constexpr int kTicks = 150;
    RandomTanks random(20240611);
    RunCounts counts;
    for (int tank = 0; tank < kTanks; ++tank) {
        runSideBySide(random.make(), random, kTicks, &counts, "tank " + std::to_string(tank));
        if (HasFatalFailure()) {
            return;
        }
    }
    // The comparison means something only if the items and growth steps were exercised.
    EXPECT_GT(counts.ticksWhereItemsMattered, kTanks * kTicks / 2);
    EXPECT_GT(counts.bubbles, 100);
}

// Each tank gets a new runner that then serves all 400 ticks, so whatever it keeps from one tick
// must still hold in the next.
TEST(TickDifferential, OneRunnerForManyTicksMatchesToo) {
    constexpr int kTanks = 60;
    constexpr int kTicks = 400;
    RandomTanks random(424242);
    RunCounts counts;
    for (int tank = 0; tank < kTanks; ++tank) {
        runSideBySide(random.make(), random, kTicks, &counts, "tank " + std::to_string(tank), true);
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_GT(counts.ticksWhereItemsMattered, kTanks * kTicks / 2);
}

TEST(TickDifferential, MatchesOnUnusualNumbers) {
    // Every pair of odd values in every pair of fields, as an edited file could give them.
    RandomTanks random(777);
    for (int field1 = 0; field1 < RandomTanks::kOddFields; ++field1) {
        for (double odd1 : RandomTanks::kOddValues) {
            // Starting at field1 leaves 28 field pairs; with 64 value pairs each that makes 1792
            // tanks of 12 ticks. When both fields are the same one of 0 to 4, the second value
            // replaces the first.
            for (int field2 = field1; field2 < RandomTanks::kOddFields; ++field2) {
                for (double odd2 : RandomTanks::kOddValues) {
                    // A new tank for each pair, so no odd number carries over into the next. A
                    // crowded one makes it likelier that the random slot holds an item.
                    World w = random.make(true);
                    random.makeOdd(w, field1, odd1);
                    random.makeOdd(w, field2, odd2);
                    runSideBySide(w, random, 12, nullptr,
                                  std::to_string(field1) + "=" + std::to_string(odd1) + " " +
                                      std::to_string(field2) + "=" + std::to_string(odd2));
                    if (HasFatalFailure()) {
                        return;
                    }
                }
            }
        }
    }
}

TEST(TickDifferential, MatchesOnHandMadeEdgeStates) {
    struct Case {
        const char* what;
        float left;
        double ballsize, speedx, pixelx;
        double kind, x, y;
    };
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // A push of 0 still turns a speed of -0 into +0.
    const Case cases[] = {
        {"corner at +infinity, → machine in the band", kInf, 200, -0.0, 15, 1, 500, 1100},
        {"corner at +infinity, plant", kInf, 200, -0.0, 15, 5, 500, 1300},
        {"unbounded plant sets the ball at +infinity", 900, 200, 20,
         std::numeric_limits<double>::infinity(), 5, 1000, 1300},
        {"negative ball, ↓ machine", 900, -250, -0.0, 15, 2, 950, 800},
    };
    // Feeds only nudge(): the starting states are fixed.
    RandomTanks random(1);
    for (const Case& c : cases) {
        World w;
        w.bounds = {test::kScaleWidth, test::kCeiling, test::kFloor};
        w.state.ballsize = c.ballsize;
        w.state.pixelx = c.pixelx;
        w.state.pixely = 15;
        // One sub-step a tick, so the sides are compared before another sub-step can cover up a
        // difference.
        w.state.stepcount = 1;
        w.state.speedx = c.speedx;
        w.state.speedy = 10;
        w.state.itemkind[3] = c.kind;
        w.state.itemx[3] = c.x;
        w.state.itemy[3] = c.y;
        w.state.itemkind[4] = kFlowRight;  // a → machine after it, in the band
        w.state.itemx[4] = 0;
        w.state.itemy[4] = 1100;
        // The shape is 200 wide even where ballsize is -250; the end of the first tick writes
        // ballsize into it.
        w.ball = {c.left, 1000, 200, 200};
        runSideBySide(w, random, 3, nullptr, c.what);
        if (HasFatalFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace pomuru
