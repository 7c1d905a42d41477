// Polling with a deadline, and the events the program's tests wait for.
#include "support/waiting.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <thread>

namespace pomuru::testing {

namespace {

// Turns awaited events into predicates that look afresh at a file's contents, its identity or a
// folder's lock, and hands them to one polling loop. The loop asks before it sleeps, so a
// condition that already holds returns at once. A wait for a change needs its starting point taken
// before the action that causes it.
constexpr std::chrono::milliseconds kPollEvery{10};

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPollEvery);
    }
    return true;
}

bool holdsFor(const std::function<bool()>& holds, std::chrono::milliseconds period) {
    const auto end = std::chrono::steady_clock::now() + period;
    bool held = true;
    // The answer comes from held, not from waitUntil. The extra five seconds let the lambda's own
    // end time, rather than waitUntil's deadline, normally close the window.
    waitUntil(
        [&] {
            held = holds();
            return !held || std::chrono::steady_clock::now() >= end;
        },
        period + std::chrono::seconds(5));
    return held;
}

bool tankLockHeld(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // flock locks belong to an open file description, so this fresh open conflicts even with a
    // lock this process holds through another. Errors other than EWOULDBLOCK count as not held.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // drops the test's own lock, if it got one
    return held;
}

bool waitForTankLock(const std::string& folder, std::chrono::milliseconds timeout) {
    return waitUntil([&] { return tankLockHeld(folder); }, timeout);
}

bool waitForFileChange(const std::string& path, const std::string& before,
                       std::chrono::milliseconds timeout) {
    return waitUntil(
        [&] {
            // A missing or empty file reads as empty and keeps the wait going, even when before
            // was not empty.
            const std::string now = contentsOf(path);
            return !now.empty() && now != before;
        },
        timeout);
}

bool waitForFileReplaced(const std::string& path, std::chrono::milliseconds timeout) {
    struct stat before {};
    const bool existed = ::stat(path.c_str(), &before) == 0;
    return waitUntil(
        [&] {
            struct stat now {};
            // Renaming a new file over the path changes the inode, while rewriting in place keeps
            // it. If nothing was there at the start, any file appearing is enough.
            return ::stat(path.c_str(), &now) == 0 &&
                   (!existed || now.st_ino != before.st_ino || now.st_dev != before.st_dev);
        },
        timeout);
}

bool waitForFirstTick(const std::string& path, std::chrono::milliseconds timeout) {
    return waitUntil([&] { return !contentsOf(path).empty(); }, timeout);
}

bool waitForText(const std::function<std::string()>& read, const std::string& part,
                 std::chrono::milliseconds timeout) {
    return waitUntil([&] { return read().find(part) != std::string::npos; }, timeout);
}

}  // namespace pomuru::testing
