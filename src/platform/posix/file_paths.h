// What the POSIX files share: where a name leads through its links, and errors that say why as
// data.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/text_file.h"

namespace pomuru::platform {

// The action on `names` failed for the system's reason for `error`, with the cause a person can
// act on.
FileError systemError(FileAction action, const std::vector<std::string>& names, int error);
// The same for something that is not a regular file, named by its kind (a FIFO, a folder, ...).
FileError notRegular(FileAction action, const std::string& path, mode_t mode);
// The same for a reason of the file layer's own.
FileError ownError(FileAction action, const std::string& path, FileCause cause, FileReason reason);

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
bool resolveTarget(const std::string& path, FileAction action, Resolved& resolved,
                   FileError& error);
bool resolveTarget(const std::string& path, FileAction action, std::string& target, bool& exists,
                   FileError& error);

}  // namespace pomuru::platform
