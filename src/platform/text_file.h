// The tank file on disk: reading it whole, and replacing it so that a failure never loses the old
// one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pomuru::platform {

struct FileError {
    std::string message;  // what failed, in plain words, with the system's reason
};

// Reads the whole file; nullopt with `error` filled when it is missing or cannot be read.
std::optional<std::string> readWholeFile(const std::string& path, FileError& error);

// Writes `contents` beside `path`, flushes it to disk and renames it over `path` in one step.
// On failure the old file is untouched and `error` says why.
bool replaceFileSafely(const std::string& path, std::string_view contents, FileError& error);

}  // namespace pomuru::platform
