// A second start with a running tank, on a real desktop: the running tank's window comes to the
// top of the stack (the mini window in a mini mode), and the second program ends with 0 within a
// second without touching the tank.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/x_desktop.h"

namespace pomuru::testing {
namespace {

std::string tank(int viewmode) {
    std::string text = "321,0,0,1000,400,,,,#TRUE#,#FALSE#," + std::to_string(viewmode) + "\r\n";
    for (int slot = 0; slot < 101; ++slot) {
        text += "0,0,0\r\n";
    }
    return text;
}

// The managed windows from the bottom of the stack to its top (_NET_CLIENT_LIST_STACKING).
std::vector<unsigned long> stacking(const XDesktop& desktop) {
    const std::string out = desktop.run({"xprop", "-root", "_NET_CLIENT_LIST_STACKING"}).out;
    std::vector<unsigned long> windows;
    const std::size_t hash = out.find('#');
    if (hash == std::string::npos) {
        return windows;
    }
    std::istringstream ids(out.substr(hash + 1));
    for (std::string id; std::getline(ids, id, ',');) {
        windows.push_back(std::stoul(id, nullptr, 16));
    }
    return windows;
}

// Whether `window` stands above every window of `others`.
bool above(const XDesktop& desktop, unsigned long window,
           const std::vector<unsigned long>& others) {
    const std::vector<unsigned long> order = stacking(desktop);
    const auto at = std::find(order.begin(), order.end(), window);
    if (at == order.end()) {
        return false;
    }
    return std::none_of(others.begin(), others.end(), [&](unsigned long other) {
        return std::find(at, order.end(), other) != order.end();
    });
}

// A title regex that matches `title` alone.
std::string exactly(const char* title) {
    std::string pattern("^");
    pattern += title;
    pattern += '$';
    return pattern;
}

struct SecondStartCase {
    const char* name;
    int viewmode;
    const char* raisedTitle;  // the running tank's window that must come to the top
    friend void PrintTo(const SecondStartCase& c, std::ostream* os) { *os << c.name; }
};

class SecondStart : public ::testing::TestWithParam<SecondStartCase> {};

TEST_P(SecondStart, RaisesTheRunningTankAndEndsWithinASecond) {
    const SecondStartCase& c = GetParam();
    XDesktop desktop;
    if (!desktop.ready()) {
        GTEST_SKIP() << "no real X desktop here: " << desktop.whyNot();
    }
    TempDir runtime;
    TempDir dir;
    TempDir otherDir;
    dir.write("pomuru.dat", tank(c.viewmode));
    otherDir.write("pomuru.dat", tank(0));
    std::vector<std::string> environment = desktop.environment();
    environment.push_back("XDG_RUNTIME_DIR=" + runtime.path().string());

    ChildProcess running(POMURU_PROGRAM, {}, dir, environment);
    const auto raised = desktop.waitForWindow(running.pid(), exactly(c.raisedTitle));
    ASSERT_TRUE(raised) << running.err();
    // Another tank, started later, stands above every window of the first.
    ChildProcess other(POMURU_PROGRAM, {}, otherDir, environment);
    const auto covering = desktop.waitForWindow(other.pid(), exactly("ぽむる"));
    ASSERT_TRUE(covering) << other.err();
    ASSERT_TRUE(waitUntil([&] { return above(desktop, *covering, {*raised}); }))
        << "the later window never came above the first";
    const std::string before = dir.read("pomuru.dat");

    TempDir secondOut;
    const auto startedAt = std::chrono::steady_clock::now();
    ChildProcess second(POMURU_PROGRAM, {"--dir", dir.path().string()}, secondOut, environment);
    const int status = second.wait(5);
    const auto took = std::chrono::steady_clock::now() - startedAt;
    EXPECT_EQ(status, 0) << second.err();
    EXPECT_LT(took, std::chrono::seconds(1))
        << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    EXPECT_TRUE(waitUntil([&] { return above(desktop, *raised, {*covering}); }))
        << "the running tank did not come to the top";
    EXPECT_EQ(dir.read("pomuru.dat"), before) << "the second program touched the tank";
    std::printf("second start took %lld ms\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));

    other.signal(SIGTERM);
    running.signal(SIGTERM);
    EXPECT_EQ(other.wait(10), 0) << other.err();
    EXPECT_EQ(running.wait(10), 0) << running.err();
}

INSTANTIATE_TEST_SUITE_P(Modes, SecondStart,
                         ::testing::Values(SecondStartCase{"TankWindow", 0, "ぽむる"},
                                           SecondStartCase{"MiniWindowInPocketMode", 1, "pomuru"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomuru::testing
