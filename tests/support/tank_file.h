// Tank files for tests, by named fields, written by the program's own writer.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/item_kinds.h"
#include "model/num.h"
#include "model/tank_layout.h"
#include "model/tank_state.h"
#include "persist/datafile.h"

namespace pomuru::testing {

// The tank line's values, numbered from 1 in the order the file holds them.
enum class TankField {
    ballsize = 1,
    fertilizer,
    dirt,
    ballLeft,
    ballTop,
    speedx,
    speedy,
    growth,
    markersShown,
    iconsShown,
    viewmode,
};
static_assert(static_cast<int>(TankField::viewmode) == persist::kTankLineValues);

// An item line's values, numbered from 1.
enum class ItemField { x = 1, y, kind };
static_assert(static_cast<int>(ItemField::kind) == persist::kItemLineValues);

// `text` with one value replaced: `line` and `position` count from 1.
inline std::string replacedValue(const std::string& text, int line, int position,
                                 std::string_view value) {
    std::size_t start = 0;
    for (int l = 1; l < line; ++l) {
        start = text.find('\n', start) + 1;
    }
    for (int p = 1; p < position; ++p) {
        start = text.find(',', start) + 1;
    }
    const std::size_t end = text.find_first_of(",\r", start);
    std::string result(text, 0, start);
    result += value;
    result.append(text, end);
    return result;
}

inline std::array<Num, kItemSlots> allZero() {
    std::array<Num, kItemSlots> values;
    values.fill(0);
    return values;
}

// A tank file's contents, set by name: `TankFile{.ballsize = 321, .iconsShown = false}.text()`.
// The defaults are a fresh tank as the end command writes it: ball 200 at (1560, 1560), clean water
// without fertilizer, motion and growth not yet set (empty), both markings shown, the normal view,
// and every item slot 0,0,0.
struct TankFile {
    Num ballsize = kFreshBallSize;
    Num fertilizer = 0;
    Num dirt = 0;
    float ballLeft = kFreshBallLeft;
    float ballTop = kFreshBallTop;
    Num speedx{};
    Num speedy{};
    Num growth{};
    bool markersShown = true;
    bool iconsShown = true;
    Num viewmode = 0;
    std::array<Num, kItemSlots> itemx = allZero();
    std::array<Num, kItemSlots> itemy = allZero();
    std::array<Num, kItemSlots> itemkind = allZero();

    TankFile& item(int slot, double x, double y, double kind) {
        itemx[slot] = x;
        itemy[slot] = y;
        itemkind[slot] = kind;
        return *this;
    }

    std::string text() const {
        TankState state;
        state.ballsize = ballsize;
        state.fertilizer = fertilizer;
        state.dirt = dirt;
        state.speedx = speedx;
        state.speedy = speedy;
        state.growth = growth;
        state.viewmode = viewmode;
        state.itemx = itemx;
        state.itemy = itemy;
        state.itemkind = itemkind;
        return persist::writeTankFile(state, {ballLeft, ballTop, markersShown, iconsShown});
    }

    // The text with one value written as `value`, for a file the reader must refuse: a value of
    // the tank line, or of the item line of `slot`.
    std::string textWith(TankField field, std::string_view value) const {
        return replacedValue(text(), 1, static_cast<int>(field), value);
    }
    std::string textWith(int slot, ItemField field, std::string_view value) const {
        return replacedValue(text(), 2 + slot, static_cast<int>(field), value);
    }

    // The first `lines` lines only, as a file that stops early.
    std::string head(int lines) const {
        const std::string out = text();
        std::size_t end = 0;
        for (int line = 0; line < lines; ++line) {
            end = out.find('\n', end) + 1;
        }
        return out.substr(0, end);
    }
};

}  // namespace pomuru::testing
