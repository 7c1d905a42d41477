// A second start with a running tank, on a real desktop: the running tank's window comes to the
// top of the stack (the mini window in a mini mode), and the second program ends with 0 within a
// second without touching the tank.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "program_on_desktop.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/x_desktop.h"

namespace pomuru::testing {
namespace {

// Whether `window` stands above every window of `others`.
bool above(const XDesktop& desktop, unsigned long window,
           const std::vector<unsigned long>& others) {
    const std::vector<unsigned long> order = desktop.stackingOrder();
    const auto at = std::find(order.begin(), order.end(), window);
    if (at == order.end()) {
        return false;
    }
    return std::none_of(others.begin(), others.end(), [&](unsigned long other) {
        return std::find(at, order.end(), other) != order.end();
    });
}

// The running tank's window that must come to the top: the tank window, the mini window in a
// mini mode, the status window while it is open.
struct SecondStartCase {
    const char* name;
    int viewmode;
    bool statusOpen;
    const std::string& raisedTitle;
    friend void PrintTo(const SecondStartCase& c, std::ostream* os) { *os << c.name; }
};

class SecondStart : public ::testing::TestWithParam<SecondStartCase> {
  protected:
    void SetUp() override {
        if (!desktop.ready()) {
            GTEST_SKIP() << "no real X desktop here: " << desktop.whyNot();
        }
        // The programs this test starts take their runtime folder from the test's own
        // environment; their session bus is the desktop's.
        ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    }
    void TearDown() override { ::unsetenv("XDG_RUNTIME_DIR"); }

    XDesktop desktop;
    TempDir runtime;
};

TEST_P(SecondStart, RaisesTheRunningTankAndEndsWithinASecond) {
    const SecondStartCase& c = GetParam();
    TankFile tankFile;
    tankFile.viewmode = c.viewmode;
    ProgramOnDesktop running(desktop, tankFile);
    ASSERT_TRUE(running.window(c.viewmode == 0 ? kTankWindow : kMiniWindow));
    if (c.statusOpen) {
        ASSERT_TRUE(running.waitUntilDrawn());
        ASSERT_TRUE(running.clickMenuTitle(kStatusTitle)) << "no menu title 状態を見る";
        ASSERT_TRUE(running.window(kStatusWindow));
    }
    const auto raised = running.window(c.raisedTitle);
    ASSERT_TRUE(raised);
    // Another tank, started later, stands above every window of the first.
    ProgramOnDesktop other(desktop, TankFile{});
    const auto covering = other.window(kTankWindow);
    ASSERT_TRUE(covering);
    ASSERT_TRUE(waitUntil([&] { return above(desktop, *covering, {*raised}); }))
        << "the later window never came above the first";
    const std::string before = running.dir().read("pomuru.dat");

    TempDir secondOut;
    const auto startedAt = std::chrono::steady_clock::now();
    ChildProcess second(POMURU_PROGRAM, {"--dir", running.dir().path().string()}, secondOut,
                        desktop.environment());
    const int status = second.wait(5);
    const auto took = std::chrono::steady_clock::now() - startedAt;
    EXPECT_EQ(status, 0) << second.err();
    EXPECT_LT(took, std::chrono::seconds(1))
        << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    EXPECT_TRUE(waitUntil([&] { return above(desktop, *raised, {*covering}); }))
        << "the running tank did not come to the top";
    EXPECT_EQ(running.dir().read("pomuru.dat"), before) << "the second program touched the tank";
    std::printf("second start took %lld ms\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
    other.end();
    EXPECT_FALSE(running.end().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SecondStart,
    ::testing::Values(SecondStartCase{"TankWindow", 0, false, kTankWindow},
                      SecondStartCase{"MiniWindowInPocketMode", 1, false, kMiniWindow},
                      SecondStartCase{"StatusWindowWhileOpen", 0, true, kStatusWindow}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomuru::testing
