// A second start with the same tank brings the running program's window forward instead of being
// refused: the running one listens on the forwarding socket (platform/forwarding_socket.h) and
// answers its callers on the event loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/forwarding_socket.h"

namespace pomuru::platform {
class QtDescriptorWatch;
}

namespace pomuru::app {

// Listens at a socket and runs a callback for every request to come forward. However many call,
// it holds few of them open at once and never the last of the program's descriptors, so that a
// flood of callers neither keeps the tank from being stored nor keeps the program busy: the rest
// wait in the socket's queue, or are dropped when the system says the queue is full.
class ForwardingServer {
  public:
    ForwardingServer();
    ~ForwardingServer();
    ForwardingServer(const ForwardingServer&) = delete;
    ForwardingServer& operator=(const ForwardingServer&) = delete;

    // A socket left by a program that has ended is replaced; the caller holds the tank, so
    // nothing else listens there. Whether it listens. The socket goes with the server.
    bool listen(const std::string& socketPath, std::function<void()> comeForward);

    // The most callers held open at once.
    static constexpr int kMostCallers = 8;
    // Descriptors below the program's limit that a caller is never given, left for the rest of
    // the program: the tank's save above all.
    static constexpr int kKeptFree = 16;

    // How many callers it holds open now.
    int callersHeld() const { return callers_; }

  private:
    void takeCallers();
    // No descriptor to spare: the queue is not looked at again until a caller has gone, or a
    // moment has passed if none is held.
    void pauseForDescriptors();
    // The queue is not looked at for `ms`, nor when a caller goes meanwhile.
    void restQueue(int ms);
    void callerEnded();
    void watchQueue();
    void close();

    platform::ForwardingSocket socket_;
    int callers_ = 0;
    // The queue rests until a timer looks at it again.
    bool resting_ = false;
    std::unique_ptr<platform::QtDescriptorWatch> incoming_;
    std::function<void()> comeForward_;
};

}  // namespace pomuru::app
