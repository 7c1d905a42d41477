// Where a file's name leads and the errors the POSIX side reports, through calls that say
// exactly why something failed.
#include "platform/posix/file_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace pomuru::platform {

namespace {

// A chain of links longer than this is taken for a loop.
constexpr int kLongestLinkChain = 40;

// A used-up quota and a file over the size limit count as a full disk. ELOOP, which resolveTarget
// also reports for an overlong chain, counts as not being a regular file.
FileCause causeOf(int error) {
    switch (error) {
        case ENOENT:
            return FileCause::Missing;
        case EACCES:
        case EPERM:
            return FileCause::NoPermission;
        case EROFS:
            return FileCause::ReadOnlyFileSystem;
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
        case ELOOP:
            return FileCause::NotRegularFile;
        default:
            return FileCause::Other;
    }
}

// A kind of file that is not a regular one: as pomuru-sim says it, and as the program's own text.
struct FileKind {
    std::string_view english;
    std::string_view said;
};

// The link case needs a mode from lstat, since stat follows links. resolveTarget follows links
// itself and never passes one here.
FileKind kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return {"it is a folder", POMURU_TEXT("pomuru", "フォルダです")};
    }
    if (S_ISFIFO(mode)) {
        return {"it is a FIFO", POMURU_TEXT("pomuru", "FIFO です")};
    }
    if (S_ISSOCK(mode)) {
        return {"it is a socket", POMURU_TEXT("pomuru", "ソケットです")};
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return {"it is a device", POMURU_TEXT("pomuru", "デバイスです")};
    }
    if (S_ISLNK(mode)) {
        return {"it is a link to nothing", POMURU_TEXT("pomuru", "どこにも繋がらないリンクです")};
    }
    return {"it is not a regular file", POMURU_TEXT("pomuru", "普通のファイルではありません")};
}

// Builds both wordings of one failure. The reason is appended after the names, so it fills the
// last place of the pattern: %2 after one name, %3 after the two of kKeepingAs. The English list
// is copied before names is extended and moved away.
FileError failed(const FileAction& action, std::vector<std::string> names, FileCause cause,
                 std::string_view english, std::string_view said) {
    FileError e;
    e.cause = cause;
    e.systemText = english;
    std::vector<std::string> englishArgs = names;
    englishArgs.emplace_back(english);
    e.message = filled(action.english, englishArgs);
    names.emplace_back(said);
    e.said = Sentence{action.said, std::move(names)};
    return e;
}

}  // namespace

FileError systemError(const FileAction& action, const std::vector<std::string>& names, int error) {
    // Copied at once, because a later strerror call may overwrite the text it returned.
    const std::string reason = std::strerror(error);
    return failed(action, names, causeOf(error), reason, reason);
}

FileError notRegular(const FileAction& action, const std::string& path, mode_t mode) {
    const FileKind kind = kindOf(mode);
    return failed(action, {path},
                  S_ISDIR(mode) ? FileCause::FolderInTheWay : FileCause::NotRegularFile,
                  kind.english, kind.said);
}

FileError ownError(const FileAction& action, const std::string& path, FileCause cause,
                   std::string_view english, std::string_view said) {
    return failed(action, {path}, cause, english, said);
}

// "/a/b" gives "/a" and "/a" gives "/". A bare name gives ".", so the result can always be joined
// with a slash and a name.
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

// Follows the links by hand, one lstat per step, to learn the final name even when nothing exists
// there. On true, target and exists are set; on false, only error is. Errors name the path the
// caller gave, not the link reached.
bool resolveTarget(const std::string& path, const FileAction& action, std::string& target,
                   bool& exists, FileError& error) {
    std::string current = path;
    // The bound is inclusive: 40 links and then a file still succeed at step 40, while a 41st link
    // ends the loop.
    for (int step = 0; step <= kLongestLinkChain; ++step) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0) {
            // A file not made yet, or a link to one: it is made where the link points.
            if (errno == ENOENT) {
                target = current;
                exists = false;
                return true;
            }
            error = systemError(action, {path}, errno);
            return false;
        }
        if (S_ISREG(st.st_mode)) {
            target = current;
            exists = true;
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            error = notRegular(action, path, st.st_mode);
            return false;
        }
        std::array<char, 4096> link{};
        const ssize_t length = ::readlink(current.c_str(), link.data(), link.size() - 1);
        if (length < 0) {
            error = systemError(action, {path}, errno);
            return false;
        }
        // readlink writes no terminating zero, so the length it returns sets the end of the
        // string.
        const std::string next(link.data(), static_cast<std::size_t>(length));
        // A relative link counts from the folder of the link, not from the working directory:
        // "/d/x" pointing to "sub/y" leads to "/d/sub/y".
        current = (!next.empty() && next.front() == '/') ? next : folderOf(current) + "/" + next;
    }
    error = systemError(action, {path}, ELOOP);
    return false;
}

}  // namespace pomuru::platform
