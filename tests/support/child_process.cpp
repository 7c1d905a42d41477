// Starting, signalling and waiting for a test's child process.
#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>

// Spawns a child with its input from /dev/null and its output in files, then follows it through
// pid_. That field is positive from a successful spawn until the child is reaped, and it is
// checked before each kill or waitpid, because the system may reuse a reaped pid. Both running()
// and wait() reap the child and reset pid_ to -1, so once running() has returned false, wait()
// gives -1 and not the exit status.
extern char** environ;

namespace pomuru::testing {

namespace {
constexpr const char* kOutFile = ".child-stdout";
constexpr const char* kErrFile = ".child-stderr";
}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const TempDir& dir, const std::vector<std::string>& environment,
                           bool errorToAGonePipe)
    : dir_(dir) {
    // The arrays only borrow the callers' strings, which outlive the spawn call; the closing null
    // marks each array's end.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** e = environ; *e != nullptr; ++e) {
        // An entry given by the test takes the place of the test's own of the same name.
        const std::string_view name =
            std::string_view(*e).substr(0, std::string_view(*e).find('='));
        // Whole names up to the first '=' are compared: "HOME=/tmp" displaces "HOME=/root" but not
        // "HOMEDIR=/x".
        const bool replaced = std::any_of(
            environment.begin(), environment.end(),
            [&](const auto& o) { return std::string_view(o).substr(0, o.find('=')) == name; });
        if (!replaced) {
            envp.push_back(*e);
        }
    }
    for (const std::string& entry : environment) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);

    const std::string outPath = dir.file(kOutFile);
    const std::string errPath = dir.file(kErrFile);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Actions run in the child in the order added, before the program is executed, so a relative
    // `program` is resolved from this directory.
    posix_spawn_file_actions_addchdir_np(&actions, dir.path().c_str());
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    int gonePipe[2] = {-1, -1};
    // Close-on-exec drops the child's copies of both pipe ends, while the duplicate on descriptor
    // 2 stays open. If no pipe can be made, the error file is used.
    if (errorToAGonePipe && ::pipe2(gonePipe, O_CLOEXEC) == 0) {
        posix_spawn_file_actions_adddup2(&actions, gonePipe[1], 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    }
    pid_t pid = 0;
    // On failure pid_ stays -1, which started() reports as false.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        pid_ = pid;
    }
    posix_spawn_file_actions_destroy(&actions);
    // Both ends close here, so the child's standard error has no reader from the start.
    for (const int fd : gonePipe) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

ChildProcess::~ChildProcess() {
    // Waiting after the kill reaps the child, so no zombie is left.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

bool ChildProcess::running() {
    if (pid_ <= 0) {
        return false;
    }
    int status = 0;
    // Zero means still running; both a reaped child and an error count as ended.
    if (::waitpid(pid_, &status, WNOHANG) == 0) {
        return true;
    }
    pid_ = -1;
    return false;
}

void ChildProcess::signal(int signalNumber) const {
    if (pid_ > 0) {
        ::kill(pid_, signalNumber);
    }
}

int ChildProcess::wait(int seconds) {
    if (pid_ <= 0) {
        return -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    // The child is polled before the clock is looked at, so wait(0) still collects one that has
    // already ended.
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            // A child that exits just before the kill keeps its own status, though timedOut_ is
            // set.
            timedOut_ = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    pid_ = -1;
    // An exit with 3 gives 3; death by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// dir_ is a reference, so the TempDir must outlive this object.
std::string ChildProcess::out() const {
    return dir_.read(kOutFile);
}
std::string ChildProcess::err() const {
    return dir_.read(kErrFile);
}

}  // namespace pomuru::testing
