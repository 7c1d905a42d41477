// One program per tank with flock(): the system drops the lock when its holder ends, even by a
// crash, so a lock is never left behind.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/tank_lock.h"

namespace pomuru::platform {

namespace {

int openLockFile(const std::string& path) {
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY,
                  0666);
}

}  // namespace

TankLock::~TankLock() {
    release();
}

TankLock::TankLock(TankLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      state_(std::exchange(other.state_, State::Free)),
      problem_(std::move(other.problem_)) {}

TankLock& TankLock::operator=(TankLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        state_ = std::exchange(other.state_, State::Free);
        problem_ = std::move(other.problem_);
    }
    return *this;
}

TankLock TankLock::take(const std::string& dataFilePath) {
    TankLock lock;
    const std::string lockPath = dataFilePath + ".lock";
    int fd = openLockFile(lockPath);
    const int lockFileError = errno;
    if (fd < 0 && (lockFileError == EACCES || lockFileError == EPERM || lockFileError == EROFS)) {
        // A folder that takes no new file is never renamed into, so the tank file keeps its
        // identity and can carry the lock itself.
        fd = ::open(dataFilePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    }
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0) {
            ::close(fd);
        }
        lock.state_ = State::NotPossible;
        lock.problem_ = "cannot make the lock " + lockPath + ": " +
                        (fd < 0 ? std::strerror(lockFileError) : "it is not a regular file");
        return lock;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            lock.state_ = State::HeldElsewhere;
        } else {
            lock.state_ = State::NotPossible;
            lock.problem_ = "cannot lock " + lockPath + ": " + std::strerror(error);
        }
        return lock;
    }
    lock.fd_ = fd;
    lock.state_ = State::Held;
    return lock;
}

void TankLock::release() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing the only descriptor drops the lock
        fd_ = -1;
    }
    if (state_ == State::Held) {
        state_ = State::Free;
    }
}

}  // namespace pomuru::platform
