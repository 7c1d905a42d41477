// The tank's item slots under the pointer: placing the held item, finding and picking up items.
#pragma once

#include <array>
#include <string_view>

#include "model/item_kinds.h"
#include "model/tank_state.h"

namespace pomuru {

// The lowest empty slot, or -1 when all are taken.
int freeItemSlot(const TankState& state);

// Puts the held item down at (x, y) in the lowest empty slot and empties the hand.
// Returns false, changing nothing, when every slot is taken.
bool putHeldItem(TankState& state, double x, double y);

// The lowest slot whose item's glyph box (half sizes `halfWidth`, `halfHeight` round its point)
// holds (x, y) strictly inside, or -1. Hidden flow machines (`markersShown` false) are never hit.
int itemAt(const TankState& state, double x, double y, double halfWidth, double halfHeight,
           bool markersShown);

// Takes the item of `slot` into the hand; its slot becomes empty and keeps its position.
void pickUpItem(TankState& state, int slot);

// Empties `slot`; its position stays.
void removeItem(TankState& state, int slot);

// The name the tank holds for `kind` (as the delete question shows it); empty beyond the names.
std::string_view heldNameOf(const TankState& state, double kind);

// The names of the kinds, by kind from 0 to 8 (the windows' texts).
using ItemKindNames = std::array<std::string_view, kKindsAndEmpty>;

// Fills the tank's item names of the kinds in the kinds table.
void nameItemKinds(TankState& state, const ItemKindNames& names);

}  // namespace pomuru
