// Where a file's name leads and the errors the POSIX side reports, through calls that say
// exactly why something failed.
#include "platform/posix/file_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <deque>

namespace pomuru::platform {

namespace {

// A chain of links longer than this is taken for a loop.
constexpr int kLongestLinkChain = 40;

// Groups error numbers by what a person can do about them; the exact number is kept beside the
// cause in systemError.
FileCause causeOf(int error) {
    switch (error) {
        case ENOENT:
            return FileCause::Missing;
        case EACCES:
        case EPERM:
            return FileCause::NoPermission;
        case EROFS:
            return FileCause::ReadOnlyFileSystem;
        // A used-up quota and a file over the size limit count as a full disk.
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return FileCause::DiskFull;
        case EISDIR:
            return FileCause::FolderInTheWay;
        case EEXIST:
            return FileCause::Occupied;
        case ENXIO:
        case ENODEV:
        // resolveTarget passes this number itself when it gives up on a chain of links.
        case ELOOP:
            return FileCause::NotRegularFile;
        default:
            return FileCause::Other;
    }
}

// The kind of a file that is not a regular one.
FileReason kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return FileReason::IsFolder;
    }
    if (S_ISFIFO(mode)) {
        return FileReason::IsFifo;
    }
    if (S_ISSOCK(mode)) {
        return FileReason::IsSocket;
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return FileReason::IsDevice;
    }
    // Only a mode from lstat can say this, since stat follows links.
    if (S_ISLNK(mode)) {
        return FileReason::IsBrokenLink;
    }
    return FileReason::IsNotRegular;
}

}  // namespace

FileError systemError(FileAction action, const std::vector<std::string>& names, int error) {
    return FileError{causeOf(error), action, names, FileReason::System, error};
}

// The error number is 0 because the reason is not System, so nothing asks for its words.
FileError notRegular(FileAction action, const std::string& path, mode_t mode) {
    return FileError{S_ISDIR(mode) ? FileCause::FolderInTheWay : FileCause::NotRegularFile,
                     action,
                     {path},
                     kindOf(mode),
                     0};
}

FileError ownError(FileAction action, const std::string& path, FileCause cause, FileReason reason) {
    return FileError{cause, action, {path}, reason, 0};
}

namespace {

// The parts of a name between its slashes, empty ones left out.
std::deque<std::string> partsOf(const std::string& path) {
    std::deque<std::string> parts;
    std::size_t from = 0;
    // A last part without a slash after it ends at path.size(), and the step past that ends the
    // loop. "/a//b" gives "a" and "b"; "" and "/" give no parts.
    while (from <= path.size()) {
        const std::size_t slash = std::min(path.find('/', from), path.size());
        if (slash > from) {
            parts.push_back(path.substr(from, slash - from));
        }
        from = slash + 1;
    }
    return parts;
}

std::string joined(const std::string& folder, const std::string& name) {
    // An empty folder means a relative name, and a slash put before it would make it absolute.
    if (folder.empty()) {
        return name;
    }
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The folder above `done`, a name without links in it; "" is where the program runs.
std::string parentOf(const std::string& done) {
    if (done == "/") {
        return done;
    }
    // There is no name left to drop here, so the way up has to be spelled out: "" becomes ".." and
    // ".." becomes "../..". Otherwise the last part goes: "a/b" becomes "a", and "a" becomes "".
    if (done.empty() || done == ".." || done.ends_with("/..")) {
        return joined(done, "..");
    }
    const std::size_t slash = done.rfind('/');
    if (slash == std::string::npos) {
        return "";
    }
    return slash == 0 ? "/" : done.substr(0, slash);
}

}  // namespace

// Works on the text alone and follows no links: "f" gives ".", "/f" gives "/" and "d/f" gives "d".
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Walks the name part by part, moving parts from `rest` to `done` and putting a link's own parts
// back at the front of `rest`. With "a/l/f", where l is a link to "../b", `done` is "a" when l is
// met; `rest` becomes "..", "b", "f", and the target is "b/f". Use `resolved` only after true, as
// a failure can leave it partly filled.
bool resolveTarget(const std::string& path, FileAction action, Resolved& resolved,
                   FileError& error) {
    const uid_t self = ::geteuid();
    resolved = Resolved{};
    // Every part before `rest` is a folder or a missing name, with no link left in it.
    std::string done = !path.empty() && path.front() == '/' ? "/" : "";
    std::deque<std::string> rest = partsOf(path);
    int links = 0;
    while (!rest.empty()) {
        const std::string part = rest.front();
        rest.pop_front();
        if (part == ".") {
            continue;
        }
        // Dropping the last part as text is right only because `done` has no links in it; the
        // parent of a link's name could differ from the parent of the folder it leads to.
        if (part == "..") {
            done = parentOf(done);
            continue;
        }
        const std::string next = joined(done, part);
        struct stat st {};
        // lstat looks at the link itself, where stat would follow it and hide it from the checks
        // below.
        if (::lstat(next.c_str(), &st) != 0) {
            // A file not made yet, or a link to one: it is made where the link points.
            if (errno == ENOENT) {
                // Nothing below a missing name can be looked up, so the remaining parts are added
                // unchecked. This succeeds with `exists` false even where a folder on the way is
                // missing.
                resolved.target = next;
                for (const std::string& missing : rest) {
                    resolved.target = joined(resolved.target, missing);
                }
                return true;
            }
            error = systemError(action, {path}, errno);
            return false;
        }
        if (!S_ISLNK(st.st_mode)) {
            if (rest.empty()) {
                if (!S_ISREG(st.st_mode)) {
                    error = notRegular(action, path, st.st_mode);
                    return false;
                }
                resolved.target = next;
                resolved.exists = true;
                return true;
            }
            done = next;  // a folder, or what the next lstat finds is none
            continue;
        }
        // Counts the links of the whole name, folders included: 40 are followed and the next one
        // fails.
        if (++links > kLongestLinkChain) {
            error = systemError(action, {path}, ELOOP);
            return false;
        }
        // Ownership is checked before the link is read. A link of user 1000 in a folder owned by
        // root is refused, while one in that user's own folder is followed. A folder that cannot
        // be looked up counts as a refusal too.
        if (self == 0 && st.st_uid != 0) {
            struct stat folder {};
            if (::stat(done.empty() ? "." : done.c_str(), &folder) != 0 ||
                folder.st_uid != st.st_uid) {
                error = ownError(action, path, FileCause::LinkNotFollowed,
                                 FileReason::RootSkipsOthersLink);
                return false;
            }
        }
        std::array<char, 4096> link{};
        const ssize_t length = ::readlink(next.c_str(), link.data(), link.size() - 1);
        if (length < 0) {
            error = systemError(action, {path}, errno);
            return false;
        }
        resolved.linksOwn = resolved.linksOwn && st.st_uid == self;
        // Has to come before the insert below, while an empty `rest` still means that this link is
        // the last part of the name.
        resolved.throughLink = resolved.throughLink || rest.empty();
        // readlink writes no terminating zero, so the length sets the end of the text.
        const std::string text(link.data(), static_cast<std::size_t>(length));
        std::deque<std::string> inLink = partsOf(text);
        // `done` has not moved on to the link's name, so a relative link is read from the folder
        // it lies in.
        rest.insert(rest.begin(), inLink.begin(), inLink.end());
        if (!text.empty() && text.front() == '/') {
            done = "/";
        }
    }
    // A name that ends in a folder ("/", "..", "dir/.").
    struct stat st {};
    // An empty path ends up here as well and is reported as the folder the program runs in.
    const std::string folder = done.empty() ? "." : done;
    if (::stat(folder.c_str(), &st) != 0) {
        error = systemError(action, {path}, errno);
        return false;
    }
    error = notRegular(action, path, st.st_mode);
    return false;
}

// For callers that need nothing about the links; on failure `target` and `exists` keep their old
// values.
bool resolveTarget(const std::string& path, FileAction action, std::string& target, bool& exists,
                   FileError& error) {
    Resolved resolved;
    if (!resolveTarget(path, action, resolved, error)) {
        return false;
    }
    target = resolved.target;
    exists = resolved.exists;
    return true;
}

}  // namespace pomuru::platform
