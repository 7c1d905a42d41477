// The real program under a flood of callers at its forwarding socket, with a limit of open files
// as low as a small one a user may set: it stays idle, keeps ticking, and a SIGTERM still stores
// the tank.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "program_fixture.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/unix_socket.h"
#include "support/waiting.h"

namespace pomuru::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kOpenFiles = 64;
constexpr int kCallers = 300;
constexpr auto kFlood = 3s;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The CPU time `pid` has used, user and system, in clock ticks (/proc/PID/stat).
long long cpuTicks(pid_t pid) {
    const std::string stat = readAll("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t afterName = stat.rfind(')');
    if (afterName == std::string::npos) {
        return -1;
    }
    std::istringstream fields(stat.substr(afterName + 2));
    std::string field;
    long long utime = 0;
    long long stime = 0;
    // From the state, the third field, up to utime and stime, the 14th and 15th.
    for (int i = 3; i <= 13 && fields >> field; ++i) {
    }
    fields >> utime >> stime;
    return fields ? utime + stime : -1;
}

int openFiles(pid_t pid) {
    std::error_code error;
    const auto entries = fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error);
    return error ? -1 : static_cast<int>(std::distance(entries, fs::directory_iterator()));
}

// The forwarding socket the program listens at under `runtime`; empty until it does.
std::string forwardingSocketIn(const TempDir& runtime) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(runtime.path() / "pomuru", error)) {
        if (entry.path().filename().string().starts_with("tank-") && entry.is_socket()) {
            return entry.path().string();
        }
    }
    return "";
}

// A caller that connects and stays, saying nothing; -1 where it cannot connect.
int connectAndStay(const std::string& path) {
    return connectToSocket(path, SOCK_NONBLOCK);
}

// The test's ends of the calls, closed with it.
struct Callers {
    Callers() = default;
    Callers(const Callers&) = delete;
    Callers& operator=(const Callers&) = delete;
    ~Callers() {
        for (const int fd : fds) {
            ::close(fd);
        }
    }
    std::vector<int> fds;
};

std::vector<std::int64_t> tickTimes(const std::string& path) {
    std::vector<std::int64_t> times;
    std::istringstream lines(readAll(path));
    for (std::int64_t t = 0; lines >> t;) {
        times.push_back(t);
    }
    return times;
}

std::int64_t monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

TEST(ProgramUnderAFloodOfCallers, StaysIdleKeepsTickingAndStoresTheTankOnSigterm) {
    TempDir dir;
    TempDir logs;
    const std::string tank = tankWithBallAt(400);
    dir.write("pomuru.dat", tank);
    // The limit is set in the child itself, which the shell then becomes.
    ChildProcess program(
        "/bin/sh",
        {"-c", "ulimit -n " + std::to_string(kOpenFiles) + " && exec \"$0\"", programPath()}, dir,
        tickedEnvironment(logs));
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(waitForFirstTick(tickLogIn(logs))) << "no tick: " << program.err();
    std::string socket;
    ASSERT_TRUE(waitUntil([&] { return !(socket = forwardingSocketIn(logs)).empty(); }))
        << "no forwarding socket";

    Callers held;
    std::vector<int>& callers = held.fds;
    for (int i = 0; i < kCallers; ++i) {
        if (const int fd = connectAndStay(socket); fd >= 0) {
            callers.push_back(fd);
        }
    }
    EXPECT_EQ(static_cast<int>(callers.size()), kCallers) << "the queue took fewer";

    const long long cpuBefore = cpuTicks(program.pid());
    const std::int64_t floodStart = monotonicNs();
    int mostOpen = 0;
    EXPECT_TRUE(holdsFor(
        [&] {
            mostOpen = std::max(mostOpen, openFiles(program.pid()));
            return program.running();
        },
        kFlood))
        << "the program ended under the flood: " << program.err();
    const std::int64_t floodEnd = monotonicNs();
    const long long cpuAfter = cpuTicks(program.pid());
    ASSERT_GE(cpuBefore, 0);
    ASSERT_GE(cpuAfter, 0);
    const double cpuShare = static_cast<double>(cpuAfter - cpuBefore) / ::sysconf(_SC_CLK_TCK) /
                            ((floodEnd - floodStart) / 1e9);
    EXPECT_LT(cpuShare, 0.05) << "CPU use over the flood";
    // Well below the limit, however many wait.
    EXPECT_LT(mostOpen, kOpenFiles / 2) << "files open under the flood";
    // It still takes callers, a few at a time, and drops the silent ones.
    const auto droppedCallers = std::count_if(callers.begin(), callers.end(), [](int fd) {
        pollfd readable{fd, POLLIN, 0};
        return ::poll(&readable, 1, 0) > 0;
    });
    EXPECT_GT(droppedCallers, 0) << "no caller was taken";

    program.signal(SIGTERM);
    EXPECT_EQ(program.wait(20), 0) << program.err();
    const std::string stored = dir.read("pomuru.dat");
    EXPECT_TRUE(stored != tank) << "the tank was not stored";
    EXPECT_EQ(stored.substr(0, 9), "321,0,0,1") << stored.substr(0, 40);

    // The tick log is written whole at the end: the flood's ticks, none held up long.
    const std::vector<std::int64_t> ticks = tickTimes(tickLogIn(logs));
    std::vector<std::int64_t> inFlood;
    std::copy_if(ticks.begin(), ticks.end(), std::back_inserter(inFlood),
                 [&](std::int64_t t) { return t >= floodStart && t <= floodEnd; });
    EXPECT_GE(inFlood.size(), 15u) << "ticks during the flood, at 10 a second";
    std::int64_t longestGapNs = 0;
    for (std::size_t i = 1; i < inFlood.size(); ++i) {
        longestGapNs = std::max(longestGapNs, inFlood[i] - inFlood[i - 1]);
    }
    EXPECT_LT(longestGapNs, 500'000'000) << "a tick was held up";
}

}  // namespace
}  // namespace pomuru::testing
