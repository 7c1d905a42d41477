// Connecting to a Unix socket from a test, as a caller of the program's forwarding socket does.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace pomuru::testing {

// A connected socket to `path`, with `flags` (SOCK_NONBLOCK, say) beside SOCK_CLOEXEC; -1 where
// it cannot connect.
inline int connectToSocket(const std::string& path, int flags = 0) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0);
    if (fd < 0) {
        return -1;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace pomuru::testing
