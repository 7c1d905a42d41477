// The running program's answer to a second start: the right line brings the tank forward and is
// answered, anything else is dropped unanswered, and nobody listening is no answer in time. A
// crowd of callers is taken a few at a time, and none while descriptors are short.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/tank_forwarding.h"
#include "qt_wait.h"
#include "temp_dir.h"
#include "unix_socket.h"

namespace pomuru::app {
namespace {

using namespace std::chrono_literals;
using platform::askToComeForward;
using platform::forwardingSocketPath;

class TankForwarding : public ::testing::Test {
  protected:
    TankForwarding() : app_(argc_, argv_) {}

    std::string socketPath() { return forwardingSocketPath(dir_.path().c_str(), "0-1", true); }

    // A raw call that says `bytes`; -1 where it cannot connect.
    int call(const std::string& path, const std::string& bytes) {
        const int fd = testing::connectToSocket(path);
        if (fd < 0) {
            return -1;
        }
        if (!bytes.empty()) {
            EXPECT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                      static_cast<ssize_t>(bytes.size()));
        }
        return fd;
    }

    // Runs the event loop until the server has ended the call; what it said before.
    std::string heardUntilEnded(int fd, int ms) {
        std::string heard;
        bool ended = false;
        testing::processEventsUntil(
            [&] {
                // A zero timeout makes poll return at once. Waiting here would hold up the very
                // event loop that the server needs to end the call.
                pollfd readable{fd, POLLIN, 0};
                while (!ended && ::poll(&readable, 1, 0) > 0) {
                    char bytes[64];
                    const ssize_t n = ::recv(fd, bytes, sizeof bytes, MSG_DONTWAIT);
                    // Zero is the peer's orderly end and a negative result an error such as a
                    // reset; both count as ended.
                    if (n <= 0) {
                        ended = true;
                    } else {
                        heard.append(bytes, static_cast<std::size_t>(n));
                    }
                }
                return ended;
            },
            ms);
        EXPECT_TRUE(ended) << "the call was not ended";
        return heard;
    }

    // Whether the server has ended the call on `fd` (it hung up, or said something), without
    // reading.
    static bool hungUpOn(int fd) {
        pollfd readable{fd, POLLIN, 0};
        return ::poll(&readable, 1, 0) > 0;
    }

    // QCoreApplication keeps references to argc and argv, so these three members stand before
    // app_: they are built first and destroyed last.
    int argc_ = 1;
    // 16 characters and the closing zero.
    char name_[17] = "pomuru_app_tests";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication app_;
    pomuru::testing::TempDir dir_;
};

TEST_F(TankForwarding, ASecondStartsRequestBringsTheTankForwardAndIsAnswered) {
    const std::string path = socketPath();
    ASSERT_FALSE(path.empty());
    // What an ended program left behind is replaced.
    const int stale = call(path, "");
    ASSERT_EQ(stale, -1);
    {
        // Listens and goes out of scope at once, so the next check sees what its destructor
        // leaves.
        ForwardingServer earlier;
        ASSERT_TRUE(earlier.listen(path, [] {}));
    }
    EXPECT_FALSE(std::filesystem::exists(path)) << "the socket outlived its server";
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        // bind alone makes the socket file. Closed without listen, it stays behind as after a
        // killed program, and the server below has to take over the path.
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(fd);  // the file stays, with nobody listening
    }

    ForwardingServer server;
    int forwarded = 0;
    ASSERT_TRUE(server.listen(path, [&] { ++forwarded; }));
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The second round shows that the server still listens after it has answered once.
    for (int round = 1; round <= 2; ++round) {
        std::atomic<bool> done{false};
        bool answered = false;
        // askToComeForward waits for its answer, so it runs in a thread of its own while this one
        // runs the server's events.
        std::thread second([&] {
            answered = askToComeForward(path, 3s);
            done = true;
        });
        EXPECT_TRUE(testing::processEventsUntil([&] { return done.load(); }, 5000));
        // The plain bool `answered` may be read after the join, which orders the thread's write
        // before it; `done` is atomic because the loop polls it earlier.
        second.join();
        EXPECT_TRUE(answered) << "round " << round;
        EXPECT_EQ(forwarded, round);
    }
}

TEST_F(TankForwarding, OtherCallersAreDroppedUnanswered) {
    const std::string path = socketPath();
    ForwardingServer server;
    int forwarded = 0;
    ASSERT_TRUE(server.listen(path, [&] { ++forwarded; }));
    struct Case {
        const char* name;
        std::string says;
    };
    // The rows differ in where the request goes wrong: other words, the right words with more
    // behind them, no line end within 1000 bytes, and silence.
    const Case cases[] = {
        {"another line", "go away\n"},
        {"the request's words with more on its line", "come forward, please\n"},
        {"a line longer than any request, without an end", std::string(1000, 'x')},
        {"nothing at all (dropped after a second)", ""},
    };
    for (const Case& c : cases) {
        const int fd = call(path, c.says);
        ASSERT_GE(fd, 0) << c.name;
        // 4000 ms leaves room for the silent row, which is dropped after about a second.
        EXPECT_EQ(heardUntilEnded(fd, 4000), "") << c.name;
        ::close(fd);
    }
    EXPECT_EQ(forwarded, 0);
}

TEST_F(TankForwarding, NobodyListeningIsNoAnswerWithinTheBudget) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(askToComeForward(socketPath(), 200ms));
    EXPECT_FALSE(askToComeForward("", 200ms));
    // Two budgets of 200 ms make 400 ms; the rest up to 2 s is slack for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST_F(TankForwarding, ACrowdOfCallersIsTakenAFewAtATimeAndTheRestWaitTheirTurn) {
    const std::string path = socketPath();
    ForwardingServer server;
    int forwarded = 0;
    ASSERT_TRUE(server.listen(path, [&] { ++forwarded; }));
    // Three batches of callers that say nothing, then a second start's request.
    std::vector<int> silent;
    for (int i = 0; i < 3 * ForwardingServer::kMostCallers; ++i) {
        silent.push_back(call(path, ""));
        ASSERT_GE(silent.back(), 0) << i;
    }
    const int asking = call(path, "come forward\n");
    ASSERT_GE(asking, 0);

    int mostHeld = 0;
    auto watch = [&] { mostHeld = std::max(mostHeld, server.callersHeld()); };
    EXPECT_TRUE(testing::processEventsUntil(
        [&] {
            watch();
            return server.callersHeld() == ForwardingServer::kMostCallers;
        },
        2000));
    // The first batch is held; the later ones wait in the queue, not hung up on.
    for (std::size_t i = ForwardingServer::kMostCallers; i < silent.size(); ++i) {
        EXPECT_FALSE(hungUpOn(silent[i])) << "caller " << i << " was not left to wait";
    }
    EXPECT_FALSE(hungUpOn(asking));
    EXPECT_EQ(forwarded, 0);

    // Each batch is dropped after its second, so the request is reached in its turn.
    EXPECT_TRUE(testing::processEventsUntil(
        [&] {
            watch();
            return hungUpOn(asking);
        },
        8000));
    EXPECT_EQ(heardUntilEnded(asking, 1000), "came forward\n");
    EXPECT_EQ(forwarded, 1);
    // The last of the silent ones may have been taken with it, and go a second later.
    testing::processEventsUntil(
        [&] {
            watch();
            return std::all_of(silent.begin(), silent.end(), hungUpOn);
        },
        3000);
    for (std::size_t i = 0; i < silent.size(); ++i) {
        EXPECT_TRUE(hungUpOn(silent[i])) << "caller " << i << " was never dropped";
        ::close(silent[i]);
    }
    ::close(asking);
    EXPECT_EQ(mostHeld, ForwardingServer::kMostCallers);
    EXPECT_TRUE(testing::processEventsUntil([&] { return server.callersHeld() == 0; }, 1000));
}

// The test's own limit of open files lowered for a while, and descriptors taken up to it.
class FewDescriptors {
  public:
    explicit FewDescriptors(rlim_t limit) {
        ::getrlimit(RLIMIT_NOFILE, &before_);
        rlimit lowered = before_;
        lowered.rlim_cur = limit;
        lowered_ = ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    ~FewDescriptors() {
        release();
        ::setrlimit(RLIMIT_NOFILE, &before_);
    }
    FewDescriptors(const FewDescriptors&) = delete;
    FewDescriptors& operator=(const FewDescriptors&) = delete;

    bool lowered() const { return lowered_; }
    // Takes descriptors until the lowest free number is at least `number`; whether it could.
    bool takeUpTo(int number) {
        for (;;) {
            const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                return false;
            }
            taken_.push_back(fd);
            if (fd + 1 >= number) {
                return true;
            }
        }
    }
    void release() {
        for (const int fd : taken_) {
            ::close(fd);
        }
        taken_.clear();
    }

  private:
    rlimit before_{};
    bool lowered_ = false;
    std::vector<int> taken_;
};

// CPU time the test's thread has used.
std::chrono::nanoseconds threadCpu() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

TEST_F(TankForwarding, ShortOfDescriptorsCallersWaitWithoutTheProgramSpinning) {
    constexpr int kLimit = 256;
    const std::string path = socketPath();
    FewDescriptors few(kLimit);
    ASSERT_TRUE(few.lowered());
    ForwardingServer server;
    int forwarded = 0;
    ASSERT_TRUE(server.listen(path, [&] { ++forwarded; }));
    const int asking = call(path, "come forward\n");
    ASSERT_GE(asking, 0);
    // Taken until the number a caller would get is the first of those the server leaves to the
    // rest of the program.
    ASSERT_TRUE(few.takeUpTo(kLimit - ForwardingServer::kKeptFree));

    // The event loop waits as a program's does, so a server that kept trying would show as the
    // thread's CPU time.
    const auto cpuBefore = threadCpu();
    const auto wallBefore = std::chrono::steady_clock::now();
    QEventLoop loop;
    QTimer::singleShot(600, &loop, &QEventLoop::quit);
    loop.exec();
    const auto cpu = threadCpu() - cpuBefore;
    const auto wall = std::chrono::steady_clock::now() - wallBefore;
    EXPECT_LT(cpu * 10, wall) << "the server kept trying: "
                              << std::chrono::duration_cast<std::chrono::milliseconds>(cpu).count()
                              << " ms of CPU";
    EXPECT_EQ(server.callersHeld(), 0);
    EXPECT_FALSE(hungUpOn(asking)) << "the caller was not left to wait";
    EXPECT_EQ(forwarded, 0);

    few.release();
    EXPECT_EQ(heardUntilEnded(asking, 3000), "came forward\n");
    EXPECT_EQ(forwarded, 1);
    ::close(asking);
}

}  // namespace
}  // namespace pomuru::app
