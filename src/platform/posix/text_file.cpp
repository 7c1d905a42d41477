// The tank file on disk through POSIX calls, which say exactly why something failed and never
// follow a link onto anything but a regular file.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <random>
#include <string>

#include "platform/posix/descriptor.h"
#include "platform/text_file.h"

namespace pomuru::platform {

namespace {

// What replaceFileSafely names its temporary file: the file's name, this, six letters or digits.
constexpr std::string_view kTempInfix = ".saving-";
constexpr std::size_t kTempLetters = 6;
constexpr std::string_view kTempAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// A chain of links longer than this is taken for a loop.
constexpr int kLongestLinkChain = 40;
constexpr std::size_t kCopyChunk = 64 * 1024;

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
        case ENXIO:
        case ENODEV:
        case ELOOP:
            return FileCause::NotRegularFile;
        default:
            return FileCause::Other;
    }
}

FileError systemError(std::string_view what, const std::string& path, int error) {
    FileError e;
    e.cause = causeOf(error);
    e.systemText = std::strerror(error);
    e.message = std::string(what) + " " + path + ": " + e.systemText;
    return e;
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

// The file a write to `path` changes: `path` itself, or the end of its chain of links. `exists`
// says whether it is there; it is a regular file then.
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

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes a rename itself survive a crash; the new file is in place whatever this says.
void syncFolder(const std::string& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) {
        ::fsync(fd.get());
    }
}

// A new file beside `target` that becomes `target` on commit(), and vanishes otherwise.
class Replacement {
  public:
    ~Replacement() {
        if (!tempPath_.empty()) {
            fd_.reset();
            ::unlink(tempPath_.c_str());
        }
    }

    // Errno on failure, 0 on success.
    int begin(const std::string& target, const struct stat* existing) {
        target_ = target;
        std::random_device seed;
        std::uniform_int_distribution<std::size_t> letter(0, kTempAlphabet.size() - 1);
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = target + std::string(kTempInfix);
            for (std::size_t i = 0; i < kTempLetters; ++i) {
                name += kTempAlphabet[letter(seed)];
            }
            const int fd =
                ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
            if (fd >= 0) {
                fd_.adopt(fd);
                tempPath_ = name;
                if (existing != nullptr) {
                    // The new file keeps the old one's permissions; failing that, the defaults.
                    [[maybe_unused]] const int kept = ::fchmod(fd, existing->st_mode & 07777);
                }
                return 0;
            }
            if (errno != EEXIST) {
                return errno;
            }
        }
        return EEXIST;
    }

    int fd() const { return fd_.get(); }

    // Errno on failure, 0 on success.
    int commit() {
        // The contents must be on disk before the rename can make them the file.
        if (::fsync(fd_.get()) != 0 || !fd_.reset()) {
            return errno;
        }
        if (::rename(tempPath_.c_str(), target_.c_str()) != 0) {
            return errno;
        }
        tempPath_.clear();
        syncFolder(folderOf(target_));
        return 0;
    }

  private:
    Descriptor fd_;
    std::string tempPath_;
    std::string target_;
};

// The last resort where the folder takes no new file: the file itself is rewritten.
bool writeInPlace(const std::string& target, std::string_view contents) {
    Descriptor fd(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return false;
    }
    return writeAll(fd.get(), contents.data(), contents.size()) &&
           ::ftruncate(fd.get(), static_cast<off_t>(contents.size())) == 0 &&
           ::fsync(fd.get()) == 0 && fd.reset();
}

// Opens a regular file for reading without waiting on FIFOs or devices.
int openRegular(const std::string& path, std::string_view what, FileError& error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = systemError(what, path, errno);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        error = notRegular(what, path, st.st_mode);
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = systemError(what, path, errno);
        return -1;
    }
    // The name may have been given to something else in between.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = notRegular(what, path, st.st_mode);
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

std::optional<FileHead> readFileHead(const std::string& path, std::size_t limit, FileError& error) {
    Descriptor fd(openRegular(path, "cannot read", error));
    if (fd.get() < 0) {
        return std::nullopt;
    }
    FileHead head;
    // One byte more than wanted tells whether the file goes on.
    head.bytes.resize(limit + 1);
    std::size_t got = 0;
    while (got < head.bytes.size()) {
        const ssize_t n = ::read(fd.get(), head.bytes.data() + got, head.bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = systemError("cannot read", path, errno);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    head.cut = got > limit;
    head.bytes.resize(head.cut ? limit : got);
    return head;
}

bool replaceFileSafely(const std::string& path, std::string_view contents, FileError& error) {
    std::string target;
    bool exists = false;
    if (!resolveTarget(path, "cannot write", target, exists, error)) {
        return false;
    }
    struct stat st {};
    if (exists && ::stat(target.c_str(), &st) != 0) {
        exists = false;
    }
    // A file made read-only is a tank someone wants kept as it is.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        error = systemError("cannot write", path, errno);
        return false;
    }
    Replacement replacement;
    if (const int failed = replacement.begin(target, exists ? &st : nullptr)) {
        if ((failed == EACCES || failed == EPERM) && exists && writeInPlace(target, contents)) {
            return true;
        }
        error = systemError("cannot write", path, failed);
        return false;
    }
    if (!writeAll(replacement.fd(), contents.data(), contents.size())) {
        error = systemError("cannot write", path, errno);
        return false;
    }
    if (const int failed = replacement.commit()) {
        error = systemError("cannot replace", path, failed);
        return false;
    }
    return true;
}

bool keepFileAs(const std::string& path, const std::string& keptPath, FileError& error) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        error = systemError("cannot keep", path, errno);
        return false;
    }
    if (S_ISREG(st.st_mode)) {
        if (::rename(path.c_str(), keptPath.c_str()) != 0) {
            error = systemError("cannot keep " + path + " as", keptPath, errno);
            return false;
        }
        syncFolder(folderOf(keptPath));
        return true;
    }
    // A link: its target is copied, so that the link still leads to the tank's place.
    Descriptor source(openRegular(path, "cannot keep", error));
    if (source.get() < 0) {
        return false;
    }
    std::string target;
    bool exists = false;
    if (!resolveTarget(keptPath, "cannot write", target, exists, error)) {
        return false;
    }
    if (::fstat(source.get(), &st) != 0) {
        error = systemError("cannot keep", path, errno);
        return false;
    }
    Replacement copy;
    if (const int failed = copy.begin(target, &st)) {
        error = systemError("cannot write", keptPath, failed);
        return false;
    }
    std::string chunk(kCopyChunk, '\0');
    for (;;) {
        const ssize_t n = ::read(source.get(), chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = systemError("cannot read", path, errno);
            return false;
        }
        if (n == 0) {
            break;
        }
        if (!writeAll(copy.fd(), chunk.data(), static_cast<std::size_t>(n))) {
            error = systemError("cannot write", keptPath, errno);
            return false;
        }
    }
    if (const int failed = copy.commit()) {
        error = systemError("cannot write", keptPath, failed);
        return false;
    }
    return true;
}

std::vector<std::string> removeUnfinishedReplacements(const std::string& path) {
    std::vector<std::string> removed;
    std::vector<std::string> places{path};
    std::string target;
    bool exists = false;
    FileError ignored;
    if (resolveTarget(path, "", target, exists, ignored) && target != path) {
        places.push_back(target);
    }
    for (const std::string& place : places) {
        const std::string folder = folderOf(place);
        const std::string prefix = nameOf(place) + std::string(kTempInfix);
        DIR* dir = ::opendir(folder.c_str());
        if (dir == nullptr) {
            continue;
        }
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            if (name.size() != prefix.size() + kTempLetters || !name.starts_with(prefix) ||
                name.substr(prefix.size()).find_first_not_of(kTempAlphabet) !=
                    std::string_view::npos) {
                continue;
            }
            struct stat st {};
            if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(st.st_mode) && ::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) {
                removed.push_back(folder + "/" + std::string(name));
            }
        }
        ::closedir(dir);
    }
    return removed;
}

}  // namespace pomuru::platform
