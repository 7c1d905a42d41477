// Problems the program reports without a window: on standard error, and for endings that nobody
// watches also in the system log.
#pragma once

#include <string_view>

namespace pomuru::platform {

// "pomuru: <text>" on standard error.
void logProblem(std::string_view text);

// The same, and in the system log, where a logout's or shutdown's trouble can still be found.
void logProblemToSystem(std::string_view text);

}  // namespace pomuru::platform
