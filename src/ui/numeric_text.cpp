// Numeric text with the sign blank.
#include "ui/numeric_text.h"

#include <charconv>

namespace pomuru::ui {

std::string numericText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value);
    std::string digits(buffer, result.ptr);
    return value < 0 ? digits : " " + digits;
}

}  // namespace pomuru::ui
