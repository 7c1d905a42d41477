// The tank file on disk through POSIX calls, which say exactly why something failed and never
// follow a link onto anything but a regular file.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>
#include <string>

#include "platform/posix/descriptor.h"
#include "platform/posix/file_paths.h"
#include "platform/text_file.h"

namespace pomuru::platform {

namespace {

// What replaceFileSafely names its temporary file: the file's name, this, six letters or digits.
constexpr std::string_view kTempInfix = ".saving-";
constexpr std::size_t kTempLetters = 6;
constexpr std::string_view kTempAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kCopyChunk = 64 * 1024;
// Where even the dated name of a kept file is taken (two failures in one second), a number is
// added, up to this.
constexpr int kKeptNumbers = 99;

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

// Renames `from` to `to` unless something is at `to`: errno on failure (EEXIST then), 0 on success.
int renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // A file system without that flag: a second name, made only where none is, then the old one
    // goes.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    ::unlink(from.c_str());
    return 0;
}

// Makes a rename itself survive a crash; the new file is in place whatever this says.
void syncFolder(const std::string& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) {
        ::fsync(fd.get());
    }
}

// A new file beside `target` that becomes `target` on commit(), and vanishes otherwise. Its
// temporary name is `tempBase` with kTempInfix and letters, in the folder `tempBase` names.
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
        return begin(target, target, existing);
    }
    int begin(const std::string& target, const std::string& tempBase, const struct stat* existing) {
        target_ = target;
        std::random_device seed;
        std::uniform_int_distribution<std::size_t> letter(0, kTempAlphabet.size() - 1);
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = tempBase + std::string(kTempInfix);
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

    // Errno on failure, 0 on success; EEXIST when `overwrite` is Never and the target is there.
    int commit(Overwrite overwrite = Overwrite::Allowed) {
        // The contents must be on disk before the rename can make them the file.
        if (::fsync(fd_.get()) != 0 || !fd_.reset()) {
            return errno;
        }
        if (overwrite == Overwrite::Never) {
            if (const int failed = renameWithoutReplacing(tempPath_, target_)) {
                return failed;
            }
        } else if (::rename(tempPath_.c_str(), target_.c_str()) != 0) {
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
    Descriptor fd(
        ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return false;
    }
    return writeAll(fd.get(), contents.data(), contents.size()) &&
           ::ftruncate(fd.get(), static_cast<off_t>(contents.size())) == 0 &&
           ::fsync(fd.get()) == 0 && fd.reset();
}

// Opens a regular file for reading without waiting on FIFOs or devices, its links followed as
// resolveTarget allows.
int openRegular(const std::string& path, FileAction action, FileError& error) {
    Resolved resolved;
    if (!resolveTarget(path, action, resolved, error)) {
        return -1;
    }
    if (!resolved.exists) {
        error = systemError(action, {path}, ENOENT);
        return -1;
    }
    // No link is left to follow; one put there since is refused.
    const int fd =
        ::open(resolved.target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) {
        error = systemError(action, {path}, errno);
        return -1;
    }
    // The name may have been given to something else in between.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = notRegular(action, path, st.st_mode);
        ::close(fd);
        return -1;
    }
    return fd;
}

// At most `limit` bytes from the start of the open file `fd`, which `path` names.
std::optional<FileHead> headOf(int fd, const std::string& path, std::size_t limit,
                               FileError& error) {
    FileHead head;
    // One byte more than wanted tells whether the file goes on. The buffer starts at the size the
    // file says it has, not at the limit: clearing a megabyte for a file of a few hundred bytes
    // costs more than reading it. A file that grows, or tells no size, is read on into a larger
    // one.
    const std::size_t most = limit + 1;
    struct stat st {};
    std::size_t size = most;
    if (::fstat(fd, &st) == 0 && st.st_size >= 0 &&
        static_cast<std::uintmax_t>(st.st_size) < most) {
        size = static_cast<std::size_t>(st.st_size) + 1;
    }
    head.bytes.resize(size);
    std::size_t got = 0;
    for (;;) {
        if (got == head.bytes.size()) {
            if (head.bytes.size() == most) {
                break;
            }
            head.bytes.resize(std::min(most, head.bytes.size() * 2));
        }
        const ssize_t n = ::read(fd, head.bytes.data() + got, head.bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = systemError(FileAction::Reading, {path}, errno);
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

// Whether a write may go through the link at `path` to what `resolved` says is behind it.
bool mayWriteThrough(const std::string& path, const Resolved& resolved,
                     const ThroughLinks& throughLinks, FileError& error) {
    if (!resolved.throughLink || !throughLinks.accepts) {
        return true;
    }
    if (!resolved.exists) {
        if (resolved.linksOwn) {
            return true;
        }
        error = ownError(FileAction::NotWritingOver, path, FileCause::LinkNotFollowed,
                         FileReason::OthersLinkToNothingYet);
        return false;
    }
    FileError unread;
    Descriptor fd(openRegular(path, FileAction::Reading, unread));
    const std::optional<FileHead> head =
        fd.get() < 0 ? std::nullopt : headOf(fd.get(), path, throughLinks.limit, unread);
    if (head && throughLinks.accepts(*head)) {
        return true;
    }
    error = ownError(FileAction::NotWritingOver, path, FileCause::LinkNotFollowed,
                     FileReason::LinkToNonTank);
    return false;
}

FileError occupied(const std::string& path) {
    FileError e = systemError(FileAction::NotWritingOver, {path}, EEXIST);
    e.cause = FileCause::Occupied;
    return e;
}

FileError readOnly(const std::string& path) {
    return ownError(FileAction::Writing, path, FileCause::NoPermission,
                    FileReason::ReadOnly);
}

}  // namespace

std::optional<FileHead> readFileHead(const std::string& path, std::size_t limit, FileError& error) {
    Descriptor fd(openRegular(path, FileAction::Reading, error));
    if (fd.get() < 0) {
        return std::nullopt;
    }
    return headOf(fd.get(), path, limit, error);
}

bool replaceFileSafely(const std::string& path, std::string_view contents, FileError& error,
                       Overwrite overwrite, const ThroughLinks& throughLinks) {
    Resolved resolved;
    if (!resolveTarget(path, FileAction::Writing, resolved, error) ||
        !mayWriteThrough(path, resolved, throughLinks, error)) {
        return false;
    }
    const std::string& target = resolved.target;
    bool exists = resolved.exists;
    struct stat st {};
    if (exists && ::stat(target.c_str(), &st) != 0) {
        exists = false;
    }
    if (exists && overwrite == Overwrite::Never) {
        error = occupied(path);
        return false;
    }
    // A file made read-only is a tank someone wants kept as it is. Its mode bits say so even to
    // root, whom the access check lets write anything.
    if (exists && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        error = readOnly(path);
        return false;
    }
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        error = systemError(FileAction::Writing, {path}, errno);
        return false;
    }
    Replacement replacement;
    if (const int failed = replacement.begin(target, exists ? &st : nullptr)) {
        if ((failed == EACCES || failed == EPERM) && exists && overwrite == Overwrite::Allowed &&
            writeInPlace(target, contents)) {
            return true;
        }
        error = systemError(FileAction::Writing, {path}, failed);
        return false;
    }
    if (!writeAll(replacement.fd(), contents.data(), contents.size())) {
        error = systemError(FileAction::Writing, {path}, errno);
        return false;
    }
    if (const int failed = replacement.commit(overwrite)) {
        error = failed == EEXIST && overwrite == Overwrite::Never
                    ? occupied(path)
                    : systemError(FileAction::Replacing, {path}, failed);
        return false;
    }
    return true;
}

bool keepFileAs(const std::string& path, const std::string& keptPath, FileError& error) {
    // Not even a folder on the way may be a link that is not followed.
    Resolved resolved;
    if (!resolveTarget(path, FileAction::Keeping, resolved, error)) {
        return false;
    }
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        error = systemError(FileAction::Keeping, {path}, errno);
        return false;
    }
    // Whatever is at the kept name stays: it may be an older kept tank.
    struct stat there {};
    if (::lstat(keptPath.c_str(), &there) == 0) {
        error = systemError(FileAction::KeepingAs, {path, keptPath}, EEXIST);
        return false;
    }
    if (S_ISREG(st.st_mode)) {
        if (const int failed = renameWithoutReplacing(path, keptPath)) {
            error = systemError(FileAction::KeepingAs, {path, keptPath}, failed);
            return false;
        }
        syncFolder(folderOf(keptPath));
        return true;
    }
    // A link: its target is copied, so that the link still leads to the tank's place. The copy's
    // temporary name is the tank's own, so that the next start clears what a kill left.
    Descriptor source(openRegular(path, FileAction::Keeping, error));
    if (source.get() < 0) {
        return false;
    }
    if (::fstat(source.get(), &st) != 0) {
        error = systemError(FileAction::Keeping, {path}, errno);
        return false;
    }
    Replacement copy;
    if (const int failed = copy.begin(keptPath, folderOf(keptPath) + "/" + nameOf(path), &st)) {
        error = systemError(FileAction::Writing, {keptPath}, failed);
        return false;
    }
    std::string chunk(kCopyChunk, '\0');
    for (;;) {
        const ssize_t n = ::read(source.get(), chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = systemError(FileAction::Reading, {path}, errno);
            return false;
        }
        if (n == 0) {
            break;
        }
        if (!writeAll(copy.fd(), chunk.data(), static_cast<std::size_t>(n))) {
            error = systemError(FileAction::Writing, {keptPath}, errno);
            return false;
        }
    }
    if (const int failed = copy.commit(Overwrite::Never)) {
        error = systemError(FileAction::Writing, {keptPath}, failed);
        return false;
    }
    return true;
}

std::optional<std::string> keepFileAside(const std::string& path, std::string_view suffix,
                                         FileError& error) {
    const std::string plain = path + std::string(suffix);
    if (keepFileAs(path, plain, error)) {
        return plain;
    }
    if (error.cause != FileCause::Occupied) {
        return std::nullopt;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "-%Y%m%d-%H%M%S", &local);
    const std::string dated = plain + stamp;
    for (int number = 1; number <= kKeptNumbers; ++number) {
        const std::string name = number == 1 ? dated : dated + "-" + std::to_string(number);
        if (keepFileAs(path, name, error)) {
            return name;
        }
        if (error.cause != FileCause::Occupied) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::vector<std::string> removeUnfinishedReplacements(const std::string& path) {
    std::vector<std::string> removed;
    std::vector<std::string> places{path};
    std::string target;
    bool exists = false;
    FileError ignored;
    if (resolveTarget(path, FileAction::Writing, target, exists, ignored) && target != path) {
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
