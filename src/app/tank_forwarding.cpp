// The running program's side of the forwarding socket: callers taken in batches and answered on
// the event loop, within a budget of callers and descriptors.
#include "app/tank_forwarding.h"

#include <unistd.h>
#include <QObject>
#include <QTimer>

#include "platform/qt/qt_descriptor_watch.h"

namespace pomuru::app {

namespace {

// A request that does not come whole this soon is dropped.
constexpr int kRequestWaitMs = 1000;
// Out of descriptors with no caller held whose end would free one: the queue is tried again after
// this long, not at once, so that the program does not spin on a queue it cannot take from.
constexpr int kDescriptorRetryMs = 250;
// Between one batch of callers taken and the next look at the queue.
constexpr int kBatchPauseMs = 1;

// One caller of the running program: its line is read as it comes, answered, and the call ended.
class Caller : public QObject {
  public:
    // `ended` runs once, when the call has been ended and its descriptor closed.
    Caller(int fd, const std::function<void()>& comeForward, std::function<void()> ended,
           QObject* parent)
        : QObject(parent), fd_(fd), comeForward_(comeForward), ended_(std::move(ended)) {
        readable_ = new platform::QtDescriptorWatch(
            fd_, [this] { read(); }, this);
        // A caller that never says its line is not kept waiting for.
        QTimer::singleShot(kRequestWaitMs, this, [this] { end(); });
    }
    ~Caller() override {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;

  private:
    void read() {
        if (fd_ < 0) {
            return;
        }
        switch (line_.read(fd_)) {
            case platform::CallerLine::Heard::NotYet:
                return;
            case platform::CallerLine::Heard::Request:
                comeForward_();
                platform::CallerLine::answer(fd_);
                break;
            case platform::CallerLine::Heard::Ended:
                break;
        }
        end();
    }

    // Closed at once, its watch stopped first so that it never watches a number the system
    // gives out again; the object itself goes once its watch has returned.
    void end() {
        if (fd_ < 0) {
            return;
        }
        readable_->setEnabled(false);
        ::close(fd_);
        fd_ = -1;
        deleteLater();
        ended_();
    }

    int fd_;
    platform::QtDescriptorWatch* readable_ = nullptr;
    const std::function<void()>& comeForward_;
    std::function<void()> ended_;
    platform::CallerLine line_;
};

}  // namespace

ForwardingServer::ForwardingServer() = default;

ForwardingServer::~ForwardingServer() {
    close();
}

bool ForwardingServer::listen(const std::string& socketPath, std::function<void()> comeForward) {
    close();
    comeForward_ = std::move(comeForward);
    if (!socket_.listen(socketPath, kKeptFree)) {
        return false;
    }
    incoming_ = std::make_unique<platform::QtDescriptorWatch>(socket_.descriptor(),
                                                              [this] { takeCallers(); });
    return true;
}

void ForwardingServer::takeCallers() {
    using Take = platform::ForwardingSocket::Take;
    int taken = 0;
    while (callers_ < kMostCallers) {
        int fd = -1;
        const Take take = socket_.takeCaller(fd);
        if (take == Take::Again) {
            continue;  // the next one, if any
        }
        if (take == Take::NoDescriptor) {
            pauseForDescriptors();
            return;
        }
        if (take == Take::QueueEmpty) {
            break;
        }
        ++callers_;
        ++taken;
        // Owned by the watch, so a caller never outlives the server.
        new Caller(
            fd, comeForward_, [this] { callerEnded(); }, incoming_.get());
    }
    // However fast callers come, the queue rests between batches: Qt holds its timers back while
    // other events keep coming, and the tick is one of them.
    if (taken > 0) {
        restQueue(kBatchPauseMs);
    }
}

void ForwardingServer::pauseForDescriptors() {
    incoming_->setEnabled(false);
    if (callers_ == 0) {
        restQueue(kDescriptorRetryMs);
    }
}

void ForwardingServer::restQueue(int ms) {
    incoming_->setEnabled(false);
    if (!resting_) {
        resting_ = true;
        QTimer::singleShot(ms, incoming_.get(), [this] {
            resting_ = false;
            watchQueue();
        });
    }
}

void ForwardingServer::callerEnded() {
    --callers_;
    if (!resting_) {
        watchQueue();
    }
}

void ForwardingServer::watchQueue() {
    if (incoming_ != nullptr && callers_ < kMostCallers) {
        incoming_->setEnabled(true);
    }
}

void ForwardingServer::close() {
    incoming_.reset();
    callers_ = 0;
    resting_ = false;
    socket_.close();
}

}  // namespace pomuru::app
