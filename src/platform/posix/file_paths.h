// What the POSIX files share: where a name leads through its links, and errors that say why.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace pomuru::platform {

// "<what> <path>: <the system's reason for `error`>", with the cause a person can act on.
FileError systemError(std::string_view what, const std::string& path, int error);
// The same for something that is not a regular file, named by its kind (a FIFO, a folder, ...).
FileError notRegular(std::string_view what, const std::string& path, mode_t mode);

std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);

// The file a write to `path` changes: `path` itself, or the end of its chain of links. `exists`
// says whether it is there; it is a regular file then.
bool resolveTarget(const std::string& path, std::string_view what, std::string& target,
                   bool& exists, FileError& error);

}  // namespace pomuru::platform
