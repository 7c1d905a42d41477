// Numbers and flags as the tank file writes them.
#include <charconv>
#include <cmath>

#include "persist/datafile.h"

namespace pomuru::persist {

namespace {

// Fixed notation of the largest double has 309 digits and of the smallest fraction 326 characters.
constexpr int kNumberChars = 400;

template <typename T>
void appendFixed(std::string& out, T value) {
    // Infinity and NaN have no form the reader takes back; the file holds an empty field instead.
    if (!std::isfinite(value)) {
        return;
    }
    if (value == 0) {  // also -0, which would read back but looks like a fault
        out += '0';
        return;
    }
    char buffer[kNumberChars];
    const auto result =
        std::to_chars(buffer, buffer + kNumberChars, value, std::chars_format::fixed);
    out.append(buffer, result.ptr);
}

}  // namespace

void appendNumber(std::string& out, const Num& value) {
    if (value.isSet()) {
        appendFixed(out, value.value());
    }
}

void appendSingle(std::string& out, float value) {
    appendFixed(out, value);
}

void appendFlag(std::string& out, bool value) {
    out += value ? "#TRUE#" : "#FALSE#";
}

}  // namespace pomuru::persist
