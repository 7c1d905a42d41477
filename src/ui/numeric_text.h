// A number as the labels show it: a leading blank stands for the sign of a non-negative number,
// so that signed and unsigned numbers line up.
#pragma once

#include <string>

namespace pomuru::ui {

std::string numericText(double value);

}  // namespace pomuru::ui
