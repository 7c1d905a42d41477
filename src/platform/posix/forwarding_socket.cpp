// The second start's request and the running program's answer, one line each over a local
// socket, on plain POSIX sockets: the program needs no network library for them.
#include "platform/forwarding_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <string_view>
#include <thread>

namespace pomuru::platform {

namespace {

constexpr const char* kFolderName = "/pomuru";
constexpr std::string_view kRequest = "come forward\n";
constexpr std::string_view kAnswer = "came forward\n";
// Between tries while the running program may not listen yet.
constexpr std::chrono::milliseconds kRetryPause{20};
// More than a request is not read.
constexpr std::size_t kMostRead = 256;

// A folder that only the user may enter, made where `make` says so.
bool privateFolder(const std::string& path, bool make) {
    if (make && ::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

// The address of a socket file; false where the path does not fit.
bool socketAddress(const std::string& path, sockaddr_un& address) {
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// All of `bytes`, or false.
bool sendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The first descriptor number past the program's limit, less `keptFree`.
long long firstKeptFreeDescriptor(int keptFree) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::numeric_limits<long long>::max();
    }
    return static_cast<long long>(limit.rlim_cur) - keptFree;
}

}  // namespace

std::string forwardingSocketPath(const char* runtimeDir, const std::string& tankFolderId,
                                 bool make) {
    if (runtimeDir == nullptr || runtimeDir[0] != '/' || tankFolderId.empty()) {
        return {};
    }
    const std::string folder = std::string(runtimeDir) + kFolderName;
    const std::string path = folder + "/tank-" + tankFolderId;
    if (path.size() >= sizeof(sockaddr_un{}.sun_path) || !privateFolder(folder, make)) {
        return {};
    }
    return path;
}

bool askToComeForward(const std::string& socketPath, std::chrono::milliseconds budget) {
    sockaddr_un address;
    if (!socketAddress(socketPath, address)) {
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + budget;
    auto msLeft = [&] {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        return static_cast<int>(std::max<long long>(left.count(), 0));
    };
    while (msLeft() > 0) {
        // Without blocking: a listener whose queue is full is tried again, within the budget.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) {
            return false;
        }
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            bool answered = false;
            if (sendAll(fd, kRequest)) {
                std::string answer;
                pollfd readable{fd, POLLIN, 0};
                while (answer.size() < kAnswer.size()) {
                    const int ready = ::poll(&readable, 1, msLeft());
                    if (ready < 0 && errno == EINTR) {
                        continue;
                    }
                    if (ready <= 0) {
                        break;
                    }
                    char bytes[kMostRead];
                    const ssize_t n = ::recv(fd, bytes, sizeof bytes, 0);
                    if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
                        continue;
                    }
                    if (n <= 0) {
                        break;
                    }
                    answer.append(bytes, static_cast<std::size_t>(n));
                }
                answered = answer == kAnswer;
            }
            ::close(fd);
            return answered;
        }
        ::close(fd);
        std::this_thread::sleep_for(kRetryPause);
    }
    return false;
}

ForwardingSocket::~ForwardingSocket() {
    close();
}

bool ForwardingSocket::listen(const std::string& socketPath, int keptFree) {
    close();
    sockaddr_un address;
    if (!socketAddress(socketPath, address)) {
        return false;
    }
    ::unlink(socketPath.c_str());
    listening_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listening_ < 0) {
        return false;
    }
    if (::bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(listening_);
        listening_ = -1;
        return false;
    }
    socketPath_ = socketPath;
    // Only the user may call; the folder is the user's alone as well.
    ::chmod(socketPath.c_str(), 0600);
    if (::listen(listening_, SOMAXCONN) != 0) {
        close();
        return false;
    }
    firstKeptFree_ = firstKeptFreeDescriptor(keptFree);
    return true;
}

ForwardingSocket::Take ForwardingSocket::takeCaller(int& fd) {
    // The system gives out the lowest number free, so the number a copy would get says whether
    // one of the last few would go to the caller; then it waits in the queue.
    const int probe = ::fcntl(listening_, F_DUPFD_CLOEXEC, 0);
    if (probe >= 0) {
        ::close(probe);
    }
    if (probe < 0 || probe >= firstKeptFree_) {
        return Take::NoDescriptor;
    }
    fd = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd >= 0) {
        return Take::Caller;
    }
    if (errno == EINTR || errno == ECONNABORTED) {
        return Take::Again;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
        return Take::QueueEmpty;
    }
    // Out of descriptors or memory, or anything else that would fail again at once.
    return Take::NoDescriptor;
}

void ForwardingSocket::close() {
    if (listening_ >= 0) {
        ::close(listening_);
        listening_ = -1;
    }
    if (!socketPath_.empty()) {
        ::unlink(socketPath_.c_str());
        socketPath_.clear();
    }
}

CallerLine::Heard CallerLine::read(int fd) {
    char bytes[kMostRead];
    const ssize_t n = ::recv(fd, bytes, sizeof bytes, MSG_DONTWAIT);
    if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
        return Heard::NotYet;
    }
    if (n <= 0) {
        return Heard::Ended;
    }
    said_.append(bytes, static_cast<std::size_t>(n));
    const std::size_t lineEnd = said_.find('\n');
    if (lineEnd == std::string::npos) {
        return said_.size() >= kMostRead ? Heard::Ended : Heard::NotYet;
    }
    return std::string_view(said_).substr(0, lineEnd + 1) == kRequest ? Heard::Request
                                                                      : Heard::Ended;
}

void CallerLine::answer(int fd) {
    sendAll(fd, kAnswer);
}

}  // namespace pomuru::platform
