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

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISLNK(mode)) {
        return "a link to nothing";
    }
    return "not a regular file";
}

}  // namespace

FileError systemError(std::string_view what, const std::string& path, int error) {
    FileError e;
    e.cause = causeOf(error);
    e.systemText = std::strerror(error);
    e.message = std::string(what) + " " + path + ": " + e.systemText;
    return e;
}

FileError notRegular(std::string_view what, const std::string& path, mode_t mode) {
    FileError e;
    e.cause = S_ISDIR(mode) ? FileCause::FolderInTheWay : FileCause::NotRegularFile;
    e.systemText = kindOf(mode);
    e.message = std::string(what) + " " + path + ": it is " + e.systemText;
    return e;
}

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

bool resolveTarget(const std::string& path, std::string_view what, std::string& target,
                   bool& exists, FileError& error) {
    std::string current = path;
    for (int step = 0; step <= kLongestLinkChain; ++step) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0) {
            // A file not made yet, or a link to one: it is made where the link points.
            if (errno == ENOENT) {
                target = current;
                exists = false;
                return true;
            }
            error = systemError(what, path, errno);
            return false;
        }
        if (S_ISREG(st.st_mode)) {
            target = current;
            exists = true;
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            error = notRegular(what, path, st.st_mode);
            return false;
        }
        std::array<char, 4096> link{};
        const ssize_t length = ::readlink(current.c_str(), link.data(), link.size() - 1);
        if (length < 0) {
            error = systemError(what, path, errno);
            return false;
        }
        const std::string next(link.data(), static_cast<std::size_t>(length));
        current = (!next.empty() && next.front() == '/') ? next : folderOf(current) + "/" + next;
    }
    error = systemError(what, path, ELOOP);
    return false;
}

}  // namespace pomuru::platform
