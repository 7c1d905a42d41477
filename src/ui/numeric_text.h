// The classic numeric text of a number: a blank stands for the sign of a non-negative number.
#pragma once

#include <string>

namespace pomuru::ui {

std::string numericText(double value);

}  // namespace pomuru::ui
