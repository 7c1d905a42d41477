// A second start with the same tank brings the running program's window forward instead of being
// refused: the running one listens on a local socket named after the tank's folder, in a folder
// of the user's own under $XDG_RUNTIME_DIR that nobody else may enter.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

namespace pomuru::app {

// The socket for the tank whose folder is `tankFolderId` (TankLock::tankFolderId), under
// `runtimeDir` (the value of $XDG_RUNTIME_DIR, null when unset). With `make`, the private folder
// is made where missing. Empty when there is no safe place: no or a relative runtime folder, a
// folder of that name that is not the user's alone, or a path too long for a socket.
std::string forwardingSocketPath(const char* runtimeDir, const std::string& tankFolderId,
                                 bool make);

// Asks the program listening at `socketPath` to bring its tank forward, trying again while it may
// still be starting, for at most `budget`; whether it answered that it did.
bool askToComeForward(const std::string& socketPath, std::chrono::milliseconds budget);

// Listens at a socket and runs a callback for every request to come forward.
class ForwardingServer {
  public:
    ForwardingServer();
    ~ForwardingServer();
    ForwardingServer(const ForwardingServer&) = delete;
    ForwardingServer& operator=(const ForwardingServer&) = delete;

    // A socket left by a program that has ended is replaced; the caller holds the tank, so
    // nothing else listens there. Whether it listens. The socket goes with the server.
    bool listen(const std::string& socketPath, std::function<void()> comeForward);

  private:
    void takeCallers();
    void close();

    int listening_ = -1;
    std::string socketPath_;
    std::unique_ptr<QSocketNotifier> incoming_;
    std::function<void()> comeForward_;
};

}  // namespace pomuru::app
