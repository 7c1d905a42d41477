// Building tank file texts for the tests: a tank line and 101 item lines, slots told apart.
#pragma once

#include <string>

#include "model/item_kinds.h"
#include "support/tank_file.h"

namespace pomuru::testing {

// Slot i holds x 10 i, y 10 i + 5 and kind i mod 9, so a value read into the wrong slot shows.
inline std::string itemLine(int slot) {
    return std::to_string(10 * slot) + "," + std::to_string(10 * slot + 5) + "," +
           std::to_string(slot % 9);
}

inline std::string tankText(const std::string& tankLine, const std::string& lineEnd = "\r\n",
                            int itemLines = kItemSlots) {
    std::string text = tankLine + lineEnd;
    for (int i = 0; i < itemLines; ++i) {
        text += itemLine(i) + lineEnd;
    }
    return text;
}

inline constexpr const char* kGoodTankLine = "250,40,10,700,900,3,-4,1234,#FALSE#,#TRUE#,2";

inline std::string withValue(int line, int position, const std::string& value) {
    return replacedValue(tankText(kGoodTankLine), line, position, value);
}

}  // namespace pomuru::testing
