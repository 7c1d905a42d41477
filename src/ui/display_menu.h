// The display submenu's speed presets and markers item: alike in both windows but for the captions.
#pragma once

#include <array>
#include <string_view>

#include "model/speed_presets.h"
#include "ui/menu_tree.h"
#include "ui/texts.h"

namespace pomuru::ui {

// The entries under `parent`, captioned by the presets' `caption` (text::SpeedCaptions::main or
// ::mini); both windows name these items and their handlers alike.
template <class Owner, class Menus>
std::array<MenuEntry<Owner, Menus>, 5> speedAndMarkerEntries(
    typename MenuEntry<Owner, Menus>::Slot parent, std::string_view text::SpeedCaptions::*caption) {
    return {{
        {text::speedCaptions(SpeedPresetId::hs).*caption, &Menus::hs, parent, &Owner::hs_Click},
        {text::speedCaptions(SpeedPresetId::ms).*caption, &Menus::ms, parent, &Owner::ms_Click},
        {text::speedCaptions(SpeedPresetId::ls).*caption, &Menus::ls, parent, &Owner::ls_Click},
        {text::speedCaptions(SpeedPresetId::lss).*caption, &Menus::lss, parent, &Owner::lss_Click},
        {text::kSuiryu, &Menus::suiryu, parent, &Owner::suiryu_Click, true},
    }};
}

}  // namespace pomuru::ui
