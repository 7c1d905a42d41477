// Placing, finding and picking up items in the tank's slots.
#include "model/item_slots.h"

#include <string>

#include "model/item_kinds.h"

namespace pomuru {

// Moves items between the hand and a fixed set of slots, where kEmpty as the kind marks a slot
// free whatever position it still holds. Picking up and removing use the slot number as given, so
// a -1 from the search must be ruled out first.
int freeItemSlot(const TankState& state) {
    for (int i = 0; i < kItemSlots; ++i) {
        if (state.itemkind[i] == kEmpty) {
            return i;
        }
    }
    return -1;
}

bool putHeldItem(TankState& state, double x, double y) {
    const int slot = freeItemSlot(state);
    if (slot < 0) {
        return false;
    }
    state.itemx[slot] = x;
    state.itemy[slot] = y;
    state.itemkind[slot] = state.holditem;
    state.holditem = 0;
    return true;
}

int itemAt(const TankState& state, double x, double y, double halfWidth, double halfHeight,
           bool markersShown) {
    for (int i = 0; i < kItemSlots; ++i) {
        const double kind = state.itemkind[i];
        // Skips empty slots as well; with markers shown, the test against kEmpty below drops them.
        if (belowThePictures(kind) && !markersShown) {
            continue;
        }
        const bool hit = kind > kEmpty && state.itemx[i] - halfWidth < x &&
                         x < state.itemx[i] + halfWidth && state.itemy[i] - halfHeight < y &&
                         y < state.itemy[i] + halfHeight;
        if (hit) {
            return i;
        }
    }
    return -1;
}

void pickUpItem(TankState& state, int slot) {
    // Replaces whatever the hand held before.
    state.holditem = state.itemkind[slot];
    state.itemkind[slot] = kEmpty;
}

void removeItem(TankState& state, int slot) {
    state.itemkind[slot] = kEmpty;
}

std::string_view heldNameOf(const TankState& state, double kind) {
    // Checked before the cast, which cuts fractions: 5.5 reads name 5.
    if (kind >= 0 && kind < static_cast<double>(state.itemname.size())) {
        return state.itemname[static_cast<std::size_t>(kind)];
    }
    return {};
}

void nameItemKinds(TankState& state, const ItemKindNames& names) {
    for (const ItemKind& entry : kItemKinds) {
        const auto kind = static_cast<std::size_t>(entry.kind);
        // Copied into a string; the entry for kind 0 is left alone, since the table starts at 1.
        state.itemname[kind] = std::string(names[kind]);
    }
}

}  // namespace pomuru
