// The table of the four speed presets.
#include "model/speed_presets.h"

namespace pomuru {

const std::array<SpeedPreset, 4>& speedPresets() {
    // Their captions are the windows' (ui/texts.h).
    static constexpr std::array<SpeedPreset, 4> kPresets = {{
        {SpeedPresetId::hs, "hs", 10, 10, 10},
        {SpeedPresetId::ms, "ms", 100, 5, 20},
        {SpeedPresetId::ls, "ls", 100, 1, 100},
        {SpeedPresetId::lss, "lss", 1000, 10, 100},
    }};
    return kPresets;
}

const SpeedPreset& speedPreset(SpeedPresetId id) {
    return speedPresets()[static_cast<std::size_t>(id)];
}

const SpeedPreset& applySpeedPreset(TankState& state, SpeedPresetId id) {
    const SpeedPreset& preset = speedPreset(id);
    state.stepcount = preset.stepcount;
    return preset;
}

}  // namespace pomuru
