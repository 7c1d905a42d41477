// What the POSIX files share: where a name leads through its links, and errors that say why.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/shown_text.h"
#include "platform/text_file.h"

namespace pomuru::platform {

// What was being done when a file failed, worded twice: in English for pomuru-sim's lines, and
// as the program's own sentence for the user's language. The names come first (%1, and %2 where
// there are two), the reason last.
struct FileAction {
    std::string_view english;
    std::string_view said;
};

inline constexpr FileAction kReading{"cannot read %1: %2",
                                     POMURU_TEXT("pomuru", "%1 を読めません: %2")};
inline constexpr FileAction kWriting{"cannot write %1: %2",
                                     POMURU_TEXT("pomuru", "%1 に書き込めません: %2")};
inline constexpr FileAction kReplacing{"cannot replace %1: %2",
                                       POMURU_TEXT("pomuru", "%1 を置き換えられません: %2")};
inline constexpr FileAction kKeeping{"cannot keep %1: %2",
                                     POMURU_TEXT("pomuru", "%1 を残せません: %2")};
inline constexpr FileAction kKeepingAs{"cannot keep %1 as %2: %3",
                                       POMURU_TEXT("pomuru", "%1 を %2 として残せません: %3")};
inline constexpr FileAction kNotWritingOver{"will not overwrite %1: %2",
                                            POMURU_TEXT("pomuru", "%1 には上書きしません: %2")};

// The action on `names` failed for the system's reason for `error`, with the cause a person can
// act on.
FileError systemError(const FileAction& action, const std::vector<std::string>& names, int error);
// The same for something that is not a regular file, named by its kind (a FIFO, a folder, ...).
FileError notRegular(const FileAction& action, const std::string& path, mode_t mode);
// The same for a reason of the program's own: `english` as pomuru-sim says it, `said` as a text
// of the program's own language.
FileError ownError(const FileAction& action, const std::string& path, FileCause cause,
                   std::string_view english, std::string_view said);

std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);

// Where a name leads once every link in it is followed.
struct Resolved {
    std::string target;        // the name without links (but for the folder it starts from)
    bool exists = false;       // something is there: a regular file
    bool throughLink = false;  // the file's own name is a link, not just a folder on the way
    bool linksOwn = true;      // every link followed belongs to the user who runs the program
};

// The file a write to `path` changes: `path` itself, or the end of its chain of links, every
// link on the way followed, in the folders as in the file's name. Root follows a link only where
// root or the owner of the folder it lies in owns it: anyone who may write a shared folder could
// otherwise aim root's writes and reads at any file on the system.
bool resolveTarget(const std::string& path, const FileAction& action, Resolved& resolved,
                   FileError& error);
bool resolveTarget(const std::string& path, const FileAction& action, std::string& target,
                   bool& exists, FileError& error);

}  // namespace pomuru::platform
