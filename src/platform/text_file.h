// The tank file on disk: reading its head without blocking, replacing it so that a failure never
// loses the old one, keeping an unreadable one aside, and clearing what an interrupted save left.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shown_text.h"

namespace pomuru::platform {

// Why a file could not be read or written, in the kinds a person can do something about.
enum class FileCause {
    Missing,             // no such file, or no such folder
    NoPermission,        // the file or its folder may not be read or written
    ReadOnlyFileSystem,  // the disk is mounted read-only
    DiskFull,            // no space left, or over the quota or size limit
    FolderInTheWay,      // a folder has the file's name
    NotRegularFile,      // a FIFO, socket or device, or a link to one or to nothing
    Occupied,            // something is at a name that was not to be written over
    LinkNotFollowed,     // a link that is not followed, or not written through (see below)
    Other,               // only the system's own text says what
};

struct FileError {
    FileCause cause = FileCause::Other;
    // What failed and where, with the system's reason, in English: for pomuru-sim, which speaks
    // English only.
    std::string message;
    std::string systemText;  // the system's own reason alone
    // The same as a sentence in the program's own language (%1 the file, %2 the reason, or %1 the
    // file, %2 the name it was to be kept under, %3 the reason), shown in the user's language.
    Sentence said;
};

struct FileHead {
    std::string bytes;
    bool cut = false;  // the file goes on after `bytes`
};

// Reads at most `limit` bytes from the start of the regular file at `path` (a link to one is
// followed, as resolveTarget in platform/posix/file_paths.h says). A FIFO, socket, device or folder
// is refused at once, never opened for long.
std::optional<FileHead> readFileHead(const std::string& path, std::size_t limit, FileError& error);

enum class Overwrite {
    Allowed,  // an existing file is replaced
    Never,    // an existing file stays: the write fails with FileCause::Occupied
};

// What a link at the file's name must lead to for a write to go through it: a file there that
// `accepts` takes, shown its first `limit` bytes, or no file yet behind links that are all the
// user's own. Without `accepts`, a link to any regular file is written through.
struct ThroughLinks {
    std::size_t limit = 0;
    std::function<bool(const FileHead& head)> accepts;
};

// Writes `contents` beside the file, flushes it to disk and renames it over the file in one step;
// a link to a regular file keeps being a link and its target gets the contents, where
// `throughLinks` lets it (FileCause::LinkNotFollowed otherwise, and both stay as they are). Only a
// regular file or a missing one is replaced: anything else is an error and stays untouched. Where
// the folder takes no new file but the file itself is writable, the file is written in place. A
// file without any write permission bit is kept as it is, whoever runs the program. On failure the
// old file is untouched (but for a failed write in place) and `error` says why.
bool replaceFileSafely(const std::string& path, std::string_view contents, FileError& error,
                       Overwrite overwrite = Overwrite::Allowed,
                       const ThroughLinks& throughLinks = {});

// Keeps the regular file at `path` whole as `keptPath`: renamed when it is a plain file, copied
// when it is a link (so the link and its target stay). Anything else is refused, and so is a
// `keptPath` where something already is (FileCause::Occupied): a kept file is never replaced.
bool keepFileAs(const std::string& path, const std::string& keptPath, FileError& error);

// Keeps the file as `path` + `suffix`, or where that is taken as that name with the local date
// and time added ("-20261225-034500", then "-2", "-3", ...). The name it is kept under.
std::optional<std::string> keepFileAside(const std::string& path, std::string_view suffix,
                                         FileError& error);

// Removes the temporary files that interrupted replacements of `path` left beside it (and beside
// its link's target); only names replaceFileSafely makes are touched. Returns what was removed.
std::vector<std::string> removeUnfinishedReplacements(const std::string& path);

}  // namespace pomuru::platform
