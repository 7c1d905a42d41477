// One program per tank with flock() on a lock file of the user's own, named after the tank's
// folder, and on the folder itself: the system drops a lock when its holder ends, even by a crash,
// so a lock is never left behind, and renaming a new file over the tank leaves the folder, and so
// its name, where it was.
#include "platform/tank_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/posix/file_paths.h"

namespace pomuru::platform {

namespace {

// The user's own folder under the runtime folder, shared with the sockets that bring a running
// tank forward.
constexpr const char* kOwnFolder = "/pomuru";
constexpr const char* kLockFilePrefix = "/lock-";
// A lock file removed by its holder between this program's open and its lock is opened afresh,
// this many times at most.
constexpr int kLockFileTries = 10;

std::string idOf(const struct stat& st) {
    return std::to_string(static_cast<unsigned long long>(st.st_dev)) + "-" +
           std::to_string(static_cast<unsigned long long>(st.st_ino));
}

// The folder under `runtimeDir` that only this user may enter, made where missing; empty where
// there is none.
std::string ownFolder(const char* runtimeDir) {
    if (runtimeDir == nullptr || runtimeDir[0] != '/') {
        return {};
    }
    const std::string folder = std::string(runtimeDir) + kOwnFolder;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return {};
    }
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & 077) != 0) {
        return {};
    }
    return folder;
}

// Whether anyone but this user may make or replace files in the folder: its owner, or a group,
// or everyone. Root may too, but root's own folder is root's.
bool othersMayWrite(const struct stat& st) {
    return st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// Whether the system's list of locks shows a process of this user's, or of root's, holding the
// folder's own lock: another pomuru of the user's that found no runtime folder, or one of root's.
// A holder it cannot see (another user's, or one of another process namespace) is not counted.
bool folderHeldByTheUserOrRoot(const struct stat& folder) {
    std::ifstream locks("/proc/locks");
    const std::string where = [&] {
        char text[64];
        std::snprintf(text, sizeof text, "%02x:%02x:%llu", major(folder.st_dev),
                      minor(folder.st_dev), static_cast<unsigned long long>(folder.st_ino));
        return std::string(text);
    }();
    std::string line;
    while (std::getline(locks, line)) {
        // "1: FLOCK  ADVISORY  WRITE 1234 fe:00:5678 0 EOF"; a waiter's line has "->" second.
        std::istringstream words(line);
        std::string number, kind, advisory, access, pid, place;
        words >> number >> kind >> advisory >> access >> pid >> place;
        if (kind != "FLOCK" || place != where) {
            continue;
        }
        struct stat holder {};
        if (::stat(("/proc/" + pid).c_str(), &holder) == 0 &&
            (holder.st_uid == ::geteuid() || holder.st_uid == 0)) {
            return true;
        }
    }
    return false;
}

enum class Taken { Held, HeldElsewhere, Failed };

// Takes the lock file at `path`, made where missing; its descriptor in `fd` when held.
Taken takeLockFile(const std::string& path, int& fd) {
    for (int attempt = 0; attempt < kLockFileTries; ++attempt) {
        const int opened =
            ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
        if (opened < 0) {
            return Taken::Failed;
        }
        struct stat held {};
        if (::fstat(opened, &held) != 0 || !S_ISREG(held.st_mode) || held.st_uid != ::geteuid()) {
            ::close(opened);
            return Taken::Failed;
        }
        if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(opened);
            return error == EWOULDBLOCK ? Taken::HeldElsewhere : Taken::Failed;
        }
        // A holder removes its file before it lets go; a lock on a removed file holds nothing.
        struct stat named {};
        if (::stat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino) {
            fd = opened;
            return Taken::Held;
        }
        ::close(opened);
    }
    return Taken::Failed;
}

}  // namespace

TankLock::~TankLock() {
    release();
}

TankLock::TankLock(TankLock&& other) noexcept
    : fds_(std::exchange(other.fds_, {})),
      lockFiles_(std::exchange(other.lockFiles_, {})),
      state_(std::exchange(other.state_, State::Free)),
      problem_(std::move(other.problem_)),
      tankFolderId_(std::move(other.tankFolderId_)) {}

TankLock& TankLock::operator=(TankLock&& other) noexcept {
    if (this != &other) {
        release();
        fds_ = std::exchange(other.fds_, {});
        lockFiles_ = std::exchange(other.lockFiles_, {});
        state_ = std::exchange(other.state_, State::Free);
        problem_ = std::move(other.problem_);
        tankFolderId_ = std::move(other.tankFolderId_);
    }
    return *this;
}

TankLock TankLock::take(const std::string& dataFilePath) {
    return take(dataFilePath, std::getenv("XDG_RUNTIME_DIR"));
}

TankLock TankLock::take(const std::string& dataFilePath, const char* runtimeDir) {
    TankLock lock;
    const std::string own = ownFolder(runtimeDir);
    std::vector<std::string> folders{folderOf(dataFilePath)};
    std::string target;
    bool exists = false;
    FileError ignored;
    if (resolveTarget(dataFilePath, FileAction::Writing, target, exists, ignored) &&
        target != dataFilePath) {
        folders.push_back(folderOf(target));
    }
    // Named by the folder of the file itself, which every way to this tank leads to.
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        struct stat st {};
        if (::stat(folder->c_str(), &st) == 0) {
            lock.tankFolderId_ = idOf(st);
            break;
        }
    }
    std::vector<struct stat> taken;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const std::string& folder = folders[i];
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0 && i > 0 && errno == ENOENT) {
            break;  // a link to a folder that is not there: nothing can be stored there either
        }
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0) {
            const int error = errno;
            if (fd >= 0) {
                ::close(fd);
            }
            lock.release();
            lock.state_ = State::NotPossible;
            lock.problem_ = "cannot lock the folder " + folder + ": " + std::strerror(error);
            return lock;
        }
        bool already = false;
        for (const struct stat& other : taken) {
            already = already || (other.st_dev == st.st_dev && other.st_ino == st.st_ino);
        }
        if (already) {
            ::close(fd);
            continue;
        }
        // Without a lock file of the user's own, the folder's lock is all there is.
        bool folderLockCounts = own.empty() || othersMayWrite(st);
        if (!own.empty()) {
            const std::string lockFile = own + kLockFilePrefix + idOf(st);
            int held = -1;
            const Taken outcome = takeLockFile(lockFile, held);
            if (outcome == Taken::HeldElsewhere) {
                ::close(fd);
                lock.release();
                lock.state_ = State::HeldElsewhere;
                return lock;
            }
            if (outcome == Taken::Held) {
                lock.fds_.push_back(held);
                lock.lockFiles_.push_back(lockFile);
            } else {
                folderLockCounts = true;
            }
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (!folderLockCounts && (error != EWOULDBLOCK || !folderHeldByTheUserOrRoot(st))) {
                // Whoever holds it may not write here, and so cannot clash with this tank.
                taken.push_back(st);
                continue;
            }
            lock.release();
            if (error == EWOULDBLOCK) {
                lock.state_ = State::HeldElsewhere;
            } else {
                lock.state_ = State::NotPossible;
                lock.problem_ = "cannot lock the folder " + folder + ": " + std::strerror(error);
            }
            return lock;
        }
        lock.fds_.push_back(fd);
        taken.push_back(st);
    }
    lock.state_ = State::Held;
    return lock;
}

void TankLock::release() {
    // Removed while still held, so that nobody holds a file that is gone.
    for (const std::string& lockFile : lockFiles_) {
        ::unlink(lockFile.c_str());
    }
    lockFiles_.clear();
    for (const int fd : fds_) {
        ::close(fd);  // closing the only descriptor drops the lock
    }
    fds_.clear();
    if (state_ == State::Held) {
        state_ = State::Free;
    }
}

}  // namespace pomuru::platform
