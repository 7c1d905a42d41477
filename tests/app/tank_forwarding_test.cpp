// The running program's answer to a second start: the right line brings the tank forward and is
// answered, anything else is dropped unanswered, and nobody listening is no answer in time.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "qt_wait.h"
#include "tank_forwarding.h"
#include "temp_dir.h"

namespace pomuru::app {
namespace {

using namespace std::chrono_literals;

// Caller and server share one thread here: the server acts while the test processes events, so a
// test must not block on a socket in between.
class TankForwarding : public ::testing::Test {
  protected:
    TankForwarding() : app_(argc_, argv_) {}

    std::string socketPath() { return forwardingSocketPath(dir_.path().c_str(), "0-1", true); }

    // A raw call that says `bytes`; -1 where it cannot connect.
    int call(const std::string& path, const std::string& bytes) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // At most size minus one bytes are copied into the zeroed address, so the path keeps its
        // closing zero.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return -1;
        }
        if (!bytes.empty()) {
            // MSG_NOSIGNAL turns a write to a closed peer into an error that this check reports,
            // where SIGPIPE would end the whole test program.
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

}  // namespace
}  // namespace pomuru::app
