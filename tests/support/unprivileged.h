// Runs a piece of a test as a user without special rights, so that folder and file permissions
// hold as they do for a person (root passes every permission check).
#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace pomuru::testing {

// The user and group "nobody".
inline constexpr uid_t kUnprivilegedUser = 65534;
inline constexpr gid_t kUnprivilegedGroup = 65534;

// Makes this process kUnprivilegedUser for good; false when it could not. For a child process
// of root's only.
inline bool becomeUnprivileged() {
    const gid_t groups[] = {kUnprivilegedGroup};
    return ::setgroups(1, groups) == 0 &&
           ::setresgid(kUnprivilegedGroup, kUnprivilegedGroup, kUnprivilegedGroup) == 0 &&
           ::setresuid(kUnprivilegedUser, kUnprivilegedUser, kUnprivilegedUser) == 0;
}

// Runs `body` in a child process under kUnprivilegedUser when the test runs as root, in this
// process otherwise; returns what `body` returned, or -1 when the child could not run it.
inline int asUnprivileged(const std::function<int()>& body) {
    if (::geteuid() != 0) {
        return body();
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (!becomeUnprivileged()) {
            ::_exit(255);
        }
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 255) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Gives `path` to kUnprivilegedUser when running as root, so that its mode bits are what count.
inline void giveToUnprivileged(const std::filesystem::path& path) {
    if (::geteuid() == 0) {
        [[maybe_unused]] const int ignored =
            ::lchown(path.c_str(), kUnprivilegedUser, kUnprivilegedGroup);
    }
}

}  // namespace pomuru::testing
