// End signals through a self-pipe: the handler only writes a byte, the event loop does the rest.
#include "app/end_signals.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <ctime>

#include "app/monotonic_clock.h"
#include "platform/qt/qt_descriptor_watch.h"

namespace pomuru::app {

namespace {

int signalPipe[2] = {-1, -1};
platform::QtDescriptorWatch* signalWatch = nullptr;
// When the event loop began the ending, in monotonic nanoseconds; 0 before.
std::atomic<long long> endingSince{0};
static_assert(std::atomic<long long>::is_always_lock_free,
              "the handler may only use lock-free atomics");
// A logout may send SIGHUP and SIGTERM together; only a signal this long into the ending means
// that the ending is stuck (a hung disk).
constexpr long long kStuckAfterNs = 250'000'000;

void onSignal(int signal) {
    const long long since = endingSince.load();
    if (since != 0 && monotonicNs() - since >= kStuckAfterNs) {
        ::_exit(128 + signal);
    }
    const char byte = 1;
    // Nothing else is safe in a signal handler; a full pipe already holds a pending end.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

void runOnEndSignals(std::function<void()> end) {
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("pomuru: cannot watch for end signals");
        return;
    }
    // Owned by the application, so it watches for as long as the event loop runs.
    signalWatch = new platform::QtDescriptorWatch(
        signalPipe[0],
        [end = std::move(end)] {
            signalWatch->setEnabled(false);  // end once, however many signals came
            endingSince.store(monotonicNs());
            char buffer[16];
            while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
            }
            end();
        },
        QCoreApplication::instance());
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(signal, &action, nullptr);
    }
}

}  // namespace pomuru::app
