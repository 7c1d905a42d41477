// The display submenu's speed presets and markers item: alike in both windows but for the captions.
#pragma once

#include <array>
#include <string_view>

#include "model/speed_presets.h"
#include "ui/menu_tree.h"
#include "ui/texts.h"

namespace pomuru::ui {

// The entries under `parent`, captioned by the presets' `caption` (text::SpeedCaptions::main or
// ::mini); both windows name these items alike. `runs` is what the items call: the four presets
// in their order, then the markers.
template <class Owner, class Menus>
std::array<MenuEntry<Owner, Menus>, 5> speedAndMarkerEntries(
    typename MenuEntry<Owner, Menus>::Slot parent, std::string_view text::SpeedCaptions::*caption,
    const std::array<void (Owner::*)(), 5>& runs) {
    return {{
        {text::speedCaptions(SpeedPresetId::hs).*caption, &Menus::hs, parent, runs[0]},
        {text::speedCaptions(SpeedPresetId::ms).*caption, &Menus::ms, parent, runs[1]},
        {text::speedCaptions(SpeedPresetId::ls).*caption, &Menus::ls, parent, runs[2]},
        {text::speedCaptions(SpeedPresetId::lss).*caption, &Menus::lss, parent, runs[3]},
        {text::kSuiryu, &Menus::suiryu, parent, runs[4], true},
    }};
}

}  // namespace pomuru::ui
