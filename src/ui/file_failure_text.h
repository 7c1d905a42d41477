// What a person is told about a file that could not be stored: the cause in Japanese.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace pomuru::ui {

// The common causes in the program's own words; the system's text only for the rare rest.
std::string failureReason(const platform::FileError& error);

// `text` with its "%1" standing for `name`.
std::string withName(std::string_view text, std::string_view name);

}  // namespace pomuru::ui
