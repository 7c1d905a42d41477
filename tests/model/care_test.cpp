// The care commands and the speed presets.
#include "model/care.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "model/speed_presets.h"

namespace pomuru {
namespace {

TEST(CareCommands, FertilizerAddsTenUpTo100) {
    struct Case {
        Num fertilizer;
        double want;
    };
    // The limit applies to the sum: 95 + 10 = 105 becomes 100, and 150 is brought down to 100 too.
    // An unset amount counts as 0 and becomes 10.
    const std::vector<Case> cases = {{95, 100}, {90, 100},   {100, 100}, {150, 100},
                                     {0, 10},   {Num(), 10}, {42, 52}};
    for (const Case& c : cases) {
        TankState s;
        s.fertilizer = c.fertilizer;
        hiryo_Click(s);
        EXPECT_EQ(s.fertilizer, c.want) << c.fertilizer;
    }
}

TEST(CareCommands, WaterChangeHalvesRoundingDown) {
    struct Case {
        Num dirt, fertilizer;
        double wantDirt, wantFertilizer;
    };
    // Both amounts are halved and lose their fraction: 7 gives 3, 99 gives 49 and 1 gives 0.
    const std::vector<Case> cases = {
        {7, 100, 3, 50}, {1, 1, 0, 0}, {Num(), Num(), 0, 0}, {150, 99, 75, 49}};
    for (const Case& c : cases) {
        TankState s;
        s.dirt = c.dirt;
        s.fertilizer = c.fertilizer;
        mizukae_Click(s);
        EXPECT_EQ(s.dirt, c.wantDirt);
        EXPECT_EQ(s.fertilizer, c.wantFertilizer);
        // Unset amounts must come out as a real 0, which the comparison with 0 alone may not show.
        EXPECT_TRUE(s.dirt.isSet());
        EXPECT_TRUE(s.fertilizer.isSet());
    }
}

TEST(SpeedPresets, TableOfIntervalsAndSteps) {
    struct Want {
        SpeedPresetId id;
        std::string_view name;
        int timer1, stepcount, timer2;
    };
    // Listed in the table's own order, since the loop compares by index as well as by id.
    const std::vector<Want> wants = {
        {SpeedPresetId::hs, "hs", 10, 10, 10},
        {SpeedPresetId::ms, "ms", 100, 5, 20},
        {SpeedPresetId::ls, "ls", 100, 1, 100},
        {SpeedPresetId::lss, "lss", 1000, 10, 100},
    };
    // The sizes must agree before the loop indexes the table with i.
    ASSERT_EQ(speedPresets().size(), wants.size());
    for (std::size_t i = 0; i < wants.size(); ++i) {
        const Want& w = wants[i];
        const SpeedPreset& p = speedPreset(w.id);
        // The addresses are compared, so looking up by id must return the table's own entry and
        // not a copy.
        EXPECT_EQ(&p, &speedPresets()[i]);
        EXPECT_EQ(p.id, w.id);
        EXPECT_EQ(p.name, w.name);
        EXPECT_EQ(p.timer1Interval, w.timer1) << w.name;
        EXPECT_EQ(p.stepcount, w.stepcount) << w.name;
        EXPECT_EQ(p.timer2Interval, w.timer2) << w.name;
    }
}

TEST(SpeedPresets, ApplyingSetsOnlyStepcount) {
    for (const SpeedPreset& p : speedPresets()) {
        TankState s;
        s.stepcount = 1;
        s.fertilizer = 30;
        const SpeedPreset& applied = applySpeedPreset(s, p.id);
        // The caller gets the table's entry back, and can read the two timer intervals from it. Of
        // the two tank values watched here, only stepcount follows the preset.
        EXPECT_EQ(&applied, &p);
        EXPECT_EQ(s.stepcount, p.stepcount);
        EXPECT_EQ(s.fertilizer, 30);
    }
}

}  // namespace
}  // namespace pomuru
