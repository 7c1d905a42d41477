// The local socket over which a second start with the same tank asks the running program to
// bring its window forward: one line each way, on POSIX calls, in a folder of the user's own
// under $XDG_RUNTIME_DIR that nobody else may enter. Qt-free; the running program watches the
// descriptors on its event loop.
#pragma once

#include <chrono>
#include <string>

namespace pomuru::platform {

// The socket for the tank whose folder is `tankFolderId` (TankLock::tankFolderId), under
// `runtimeDir` (the value of $XDG_RUNTIME_DIR, null when unset). With `make`, the private folder
// is made where missing. Empty when there is no safe place: no or a relative runtime folder, a
// folder of that name that is not the user's alone, or a path too long for a socket.
std::string forwardingSocketPath(const char* runtimeDir, const std::string& tankFolderId,
                                 bool make);

// Asks the program listening at `socketPath` to bring its tank forward, trying again while it may
// still be starting, for at most `budget`; whether it answered that it did.
bool askToComeForward(const std::string& socketPath, std::chrono::milliseconds budget);

// The running program's end: a listening socket whose callers are taken one at a time.
class ForwardingSocket {
  public:
    ForwardingSocket() = default;
    ~ForwardingSocket();
    ForwardingSocket(const ForwardingSocket&) = delete;
    ForwardingSocket& operator=(const ForwardingSocket&) = delete;

    // A socket left by a program that has ended is replaced; the caller holds the tank, so
    // nothing else listens there. Only the user may call. Whether it listens.
    bool listen(const std::string& socketPath, int keptFree);
    // The listening descriptor, to watch for callers; -1 when not listening.
    int descriptor() const { return listening_; }
    // Stops listening and removes the socket.
    void close();

    enum class Take {
        Caller,        // `fd` is the caller's, to be closed by the taker
        QueueEmpty,    // nobody waits
        NoDescriptor,  // the caller would get one of the descriptors kept free, or none is left
        Again,         // a caller gave up meanwhile: try the next
    };
    // The next caller in the queue, unless its descriptor would be one of the last `keptFree`
    // below the program's limit: then it waits in the queue.
    Take takeCaller(int& fd);

  private:
    int listening_ = -1;
    // The first descriptor number a caller may not have.
    long long firstKeptFree_ = 0;
    std::string socketPath_;
};

// A caller's line, read as it comes without blocking.
class CallerLine {
  public:
    enum class Heard {
        NotYet,   // more is to come
        Request,  // the caller asked to come forward
        Ended,    // the caller hung up, said something else, or too much
    };
    Heard read(int fd);
    // The answer that the window came forward.
    static void answer(int fd);

  private:
    std::string said_;
};

}  // namespace pomuru::platform
