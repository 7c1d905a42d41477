// The four speed presets: timer intervals and sub-steps per tick.
#pragma once

#include <array>
#include <string_view>

#include "model/tank_state.h"

namespace pomuru {

enum class SpeedPresetId { hs, ms, ls, lss };

struct SpeedPreset {
    SpeedPresetId id;
    std::string_view name;  // hs, ms, ls, lss
    int timer1Interval;     // ms
    int stepcount;
    int timer2Interval;  // ms
};

const std::array<SpeedPreset, 4>& speedPresets();
const SpeedPreset& speedPreset(SpeedPresetId id);

// Sets stepcount; the caller sets the two timer intervals from the returned preset first.
const SpeedPreset& applySpeedPreset(TankState& state, SpeedPresetId id);

}  // namespace pomuru
