// How the program's end reads to whoever started it.
#pragma once

namespace pomuru::ui {

inline constexpr int kEndedWell = 0;
inline constexpr int kTankNotStored = 1;  // the end could not store the tank
inline constexpr int kTankInUse = 2;      // another pomuru holds this folder's tank

}  // namespace pomuru::ui
