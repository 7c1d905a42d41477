// The table of the four speed presets.
#include "model/speed_presets.h"

namespace pomuru {

const std::array<SpeedPreset, 4>& speedPresets() {
    // The two menus bracket the captions differently; both are kept exactly as shown.
    static constexpr std::array<SpeedPreset, 4> kPresets = {{
        {SpeedPresetId::hs, "hs", "高速", "高速", 10, 10, 10},
        {SpeedPresetId::ms, "ms", "中速", "中速", 100, 5, 20},
        {SpeedPresetId::ls, "ls", "低速(標準)", "低速（標準）", 100, 1, 100},
        {SpeedPresetId::lss, "lss", "低速（省略モード)", "低速（省略モード）", 1000, 10, 100},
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
