// Reading one value of the tank file as a number or a flag, whatever the locale.
#pragma once

#include <string_view>

namespace pomuru::persist {

enum class ValueError { None, NotANumber, NotAFlag, OutOfRange };

// `text` is the value with the spaces around it removed and is not empty. A number is an optional
// sign, digits with an optional point (".5" and "5." too) and an optional exponent.
ValueError parseNumber(std::string_view text, double& result);
ValueError parseSingle(std::string_view text, float& result);
// "#TRUE#", "#FALSE#", or a number: 0 is false, any other number true.
ValueError parseFlag(std::string_view text, bool& result);

}  // namespace pomuru::persist
