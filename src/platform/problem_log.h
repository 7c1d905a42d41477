// Problems the program reports without a window: on standard error, and for endings that nobody
// watches also in the system log.
#pragma once

#include <string>
#include <string_view>

#include "platform/shown_text.h"

namespace pomuru::platform {

// "pomuru: <text>" on standard error.
void logProblem(std::string_view text);

// The same, and in the system log, where a logout's or shutdown's trouble can still be found.
void logProblemToSystem(std::string_view text);

// A sentence, worded as setProblemWording says: in the user's language where the program's
// toolkit set its translation, else the source sentence filled in.
void logProblem(const Sentence& what);
void logProblemToSystem(const Sentence& what);
void setProblemWording(std::string (*wording)(const Sentence& what));
// The sentence worded so, for a line that holds it as a part (the reason after a colon).
std::string worded(const Sentence& what);

}  // namespace pomuru::platform
