// What a person is told about a tank file that could not be stored or read: the cause in the
// program's own words.
#pragma once

#include <string>
#include <string_view>

#include "persist/datafile.h"
#include "platform/shown_text.h"
#include "platform/text_file.h"

namespace pomuru::ui {

// What failed and why, for standard error, in the program's own words (the toolkit translates
// them).
platform::Sentence fileErrorSaid(const platform::FileError& error);

// The common causes in the program's own words; the system's text only for the rare rest.
std::string failureReason(const platform::FileError& error);

// Why the tank file at `path` could not be read, for standard error; `cut` where only its first
// persist::kTankFileHead bytes were read.
platform::Sentence readFailureSaid(const std::string& path, const persist::ReadFailure& failure,
                                   bool cut);

// `text` with its "%1" standing for `name`.
std::string withName(std::string_view text, std::string_view name);

}  // namespace pomuru::ui
