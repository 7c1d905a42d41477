// One program per tank with flock() on the tank's folder: the system drops the lock when its
// holder ends, even by a crash, so a lock is never left behind, and renaming a new file over the
// tank leaves the folder, and so the lock, where it was.
#include "platform/tank_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/posix/file_paths.h"

namespace pomuru::platform {

namespace {

std::string idOf(const struct stat& st) {
    return std::to_string(static_cast<unsigned long long>(st.st_dev)) + "-" +
           std::to_string(static_cast<unsigned long long>(st.st_ino));
}

}  // namespace

TankLock::~TankLock() {
    release();
}

TankLock::TankLock(TankLock&& other) noexcept
    : fds_(std::exchange(other.fds_, {})),
      state_(std::exchange(other.state_, State::Free)),
      problem_(std::move(other.problem_)),
      tankFolderId_(std::move(other.tankFolderId_)) {}

TankLock& TankLock::operator=(TankLock&& other) noexcept {
    if (this != &other) {
        release();
        fds_ = std::exchange(other.fds_, {});
        state_ = std::exchange(other.state_, State::Free);
        problem_ = std::move(other.problem_);
        tankFolderId_ = std::move(other.tankFolderId_);
    }
    return *this;
}

TankLock TankLock::take(const std::string& dataFilePath) {
    TankLock lock;
    std::vector<std::string> folders{folderOf(dataFilePath)};
    std::string target;
    bool exists = false;
    FileError ignored;
    if (resolveTarget(dataFilePath, kWriting, target, exists, ignored) && target != dataFilePath) {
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
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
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
    for (const int fd : fds_) {
        ::close(fd);  // closing the only descriptor drops the lock
    }
    fds_.clear();
    if (state_ == State::Held) {
        state_ = State::Free;
    }
}

}  // namespace pomuru::platform
