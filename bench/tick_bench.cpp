// Time trials of the simulation tick and of a headless simulator loop over it.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "model/item_kinds.h"
#include "model/tank_layout.h"
#include "model/tick.h"

namespace {

using namespace pomuru;

constexpr double kTwipsPerPixel = 15;

struct Tank {
    TankState state;
    ShapeBox ball{kFreshBallLeft, kFreshBallTop, kFreshBallSize, kFreshBallSize};
    ShapeBox bubble = kBubbleRestBox;
    // The main view of the normal window.
    TankBounds bounds{mainViewRightWall(kTwipsPerPixel), kMainViewTop, kFloorTop};
};

// A tank with `occupied` items of all kinds spread over it, the ball in open water above them
// with room to fall, be pushed and be stopped.
Tank makeTank(int occupied, int stepcount) {
    Tank t;
    TankState& s = t.state;
    s.ballsize = kFreshBallSize;
    s.fertilizer = 100;
    s.dirt = 0;
    s.growth = 0;
    s.speedx = 17;
    s.speedy = 0;
    s.stepcount = stepcount;
    s.pixelx = kTwipsPerPixel;
    s.pixely = kTwipsPerPixel;
    s.ratio = 4;
    // Plants and stones most, then flow machines, then platforms, as a player would place them.
    static constexpr std::array<int, 10> kMix = {kGreenPlant, kStone,    kFlowRight, kRedPlant,
                                                 kPlatform,   kFlowLeft, kStone,     kFlowDown,
                                                 kGreenPlant, kFlowUp};
    std::uint32_t h = 2463534242u;
    for (int i = 0; i < occupied && i < kItemSlots; ++i) {
        h ^= h << 13;
        h ^= h >> 17;
        h ^= h << 5;
        s.itemkind[i] = kMix[static_cast<std::size_t>(i) % kMix.size()];
        s.itemx[i] = static_cast<double>(h % 3900);
        s.itemy[i] = static_cast<double>(900 + (h >> 12) % 2550);
    }
    return t;
}

void BM_Tick(benchmark::State& bench) {
    Tank t = makeTank(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)));
    for (auto _ : bench) {
        TickOutcome outcome = runTick(t.state, t.ball, t.bubble, t.bounds);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(t.ball);
    }
}
BENCHMARK(BM_Tick)
    ->ArgNames({"slots", "stepcount"})
    ->Args({10, 10})
    ->Args({101, 10})
    ->Args({10, 0})
    ->Args({101, 0});

// What the headless simulator does: one runner, tick after tick, at a preset's stepcount.
void BM_SimulatorLoop(benchmark::State& bench) {
    const int stepcount = static_cast<int>(bench.range(1));
    Tank t = makeTank(static_cast<int>(bench.range(0)), stepcount);
    TickRunner runner;
    std::int64_t substeps = 0;
    for (auto _ : bench) {
        TickOutcome outcome = runner.run(t.state, t.ball, t.bubble, t.bounds);
        benchmark::DoNotOptimize(outcome);
        substeps += stepcount;
    }
    bench.counters["substeps"] =
        benchmark::Counter(static_cast<double>(substeps), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatorLoop)
    ->ArgNames({"slots", "stepcount"})
    ->Args({101, 10})
    ->Args({101, 1})
    ->Args({0, 10})
    ->Args({0, 1});

}  // namespace
