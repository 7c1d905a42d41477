// What a person is told about a file that could not be stored: the cause in Japanese.
#pragma once

#include <string>

#include "platform/text_file.h"

namespace pomuru::ui {

// The common causes in the program's own words; the system's text only for the rare rest.
std::string failureReason(const platform::FileError& error);

}  // namespace pomuru::ui
