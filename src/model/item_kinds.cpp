// Display names of the item kinds.
#include "model/item_kinds.h"

#include <array>

namespace pomuru {

// Indexes a fixed table by kind, so its order must follow the kind numbers; a kind outside 0 to 8
// gives an empty view.
std::string_view itemKindName(int kind) {
    static constexpr std::array<std::string_view, 9> kNames = {
        "",           "水流機（→）", "水流機（↓）", "水流機（←）", "水流機（↑）",
        "水草（緑）", "水草（赤）",  "水平台",      "石",
    };
    if (kind < 0 || kind >= static_cast<int>(kNames.size())) {
        return {};
    }
    return kNames[static_cast<std::size_t>(kind)];
}

}  // namespace pomuru
