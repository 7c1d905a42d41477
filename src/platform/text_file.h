// The tank file on disk: reading its head without blocking, replacing it so that a failure never
// loses the old one, keeping an unreadable one aside, and clearing what an interrupted save left.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// What was being done when a file failed; its names come first (%1, and %2 for KeepingAs), the
// reason last.
enum class FileAction {
    Reading,         // reading %1
    Writing,         // writing %1
    Replacing,       // replacing %1 by the new file written beside it
    Keeping,         // keeping %1 aside
    KeepingAs,       // keeping %1 as %2
    NotWritingOver,  // %1 is not written over
};

// Why, where the file layer found it itself rather than the system's error number.
enum class FileReason {
    System,    // the system's error number says why
    IsFolder,  // what is in the way is a folder, a FIFO, ...
    IsFifo,
    IsSocket,
    IsDevice,
    IsBrokenLink,            // a link that leads nowhere
    IsNotRegular,            // any other kind that is not a regular file
    OthersLinkToNothingYet,  // another user's link to a file that does not exist yet
    LinkToNonTank,           // a link to a file that is not a tank
    ReadOnly,                // a file without any write permission bit
    RootSkipsOthersLink,     // root does not follow a link that another user owns there
};

// What failed and why, as data: the words are the reader's (the windows' texts in the user's
// language, pomuru-sim's in English).
struct FileError {
    FileCause cause = FileCause::Other;
    FileAction action = FileAction::Reading;
    std::vector<std::string> names;
    FileReason reason = FileReason::System;
    int systemError = 0;  // errno, where `reason` is System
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
