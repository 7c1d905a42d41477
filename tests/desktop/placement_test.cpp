// Where the windows stand under each window manager: entering pocket mode puts the mini window at
// the tank window's corner, first time or not, leaving a mini mode shows the tank window where
// the user left it, and the status window opens beside the tank window, on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>

#include "program_on_desktop.h"

namespace pomuru::testing {
namespace {

using namespace std::chrono_literals;

using Placement = ManagedDesktopTest;

// The window's outer top-left is at (x, y) within a pixel, and stays there: the manager may take a
// moment to place a window, and a late move of its own must not undo the place.
::testing::AssertionResult cornerAt(const ProgramOnDesktop& program, const std::string& title,
                                    int x, int y) {
    std::optional<ScreenRect> r;
    const auto there = [&] {
        r = program.outer(title);
        return r && std::abs(r->x - x) <= 1 && std::abs(r->y - y) <= 1;
    };
    if (waitUntil(there, 5s) && holdsFor(there, 400ms)) {
        return ::testing::AssertionSuccess();
    }
    if (!r) {
        return ::testing::AssertionFailure() << title << " is not shown";
    }
    return ::testing::AssertionFailure() << title << "'s outer top-left is at " << r->x << ", "
                                         << r->y << " instead of " << x << ", " << y;
}

// The outer rectangle once the manager has framed the window and the screen shows it there.
std::optional<ScreenRect> shownOuter(const ProgramOnDesktop& program, const std::string& title) {
    const auto window = program.window(title, 5s);
    if (!window) {
        return std::nullopt;
    }
    const auto shown = program.desktop().waitUntilShown(*window);
    return shown ? std::optional<ScreenRect>(shown->outer) : std::nullopt;
}

// The outer rectangle after the user moved the window (ProgramOnDesktop::moveWindow waits for the
// move itself), once it holds: the manager may still adjust the place it gave. Only the place
// counts here: under mutter the screen may keep an older frame of the moving ball for a while
// after a move, which a wait for the window's pixels would take for a window not yet shown.
std::optional<ScreenRect> placedOuter(const ProgramOnDesktop& program, const std::string& title) {
    std::optional<ScreenRect> r;
    const auto holds = [&] {
        r = program.outer(title);
        return r && holdsFor([&] { return program.outer(title) == r; }, 400ms);
    };
    return waitUntil(holds, 5s) ? r : std::nullopt;
}

TEST_P(Placement, PocketAndLargeModeKeepTheTankWindowsCornerAfterTheUserMovesIt) {
    ProgramOnDesktop program(desktop, TankFile{});
    ASSERT_TRUE(program.window(kTankWindow)) << "the tank window did not show";
    const auto start = shownOuter(program, kTankWindow);
    ASSERT_TRUE(start);

    program.chooseSetupItem(kPocketItem);
    EXPECT_TRUE(cornerAt(program, kMiniWindow, start->x, start->y)) << "first pocket entry";
    leaveMiniMode(program);
    EXPECT_TRUE(cornerAt(program, kTankWindow, start->x, start->y)) << "back from pocket";

    program.moveWindow(kTankWindow, 210, 130);
    const auto moved = placedOuter(program, kTankWindow);
    ASSERT_TRUE(moved);
    ASSERT_NE(moved->x, start->x) << "the manager did not move the window";

    program.chooseSetupItem(kPocketItem);
    EXPECT_TRUE(cornerAt(program, kMiniWindow, moved->x, moved->y)) << "later pocket entry";
    leaveMiniMode(program);
    EXPECT_TRUE(cornerAt(program, kTankWindow, moved->x, moved->y)) << "back from pocket";

    program.moveWindow(kTankWindow, 330, 60);
    const auto movedAgain = placedOuter(program, kTankWindow);
    ASSERT_TRUE(movedAgain);
    program.chooseSetupItem(kLargeItem);
    EXPECT_TRUE(cornerAt(program, kMiniWindow, 0, 0)) << "large mode";
    leaveMiniMode(program);
    EXPECT_TRUE(cornerAt(program, kTankWindow, movedAgain->x, movedAgain->y))
        << "back from large mode";
}

TEST_P(Placement, FirstSpecialPocketEntryPutsTheMiniWindowAtTheMovedTankWindowsCorner) {
    TankFile tank;
    tank.viewmode = 3;  // special mode: the tank window fills most of the screen at its corner
    ProgramOnDesktop program(desktop, tank);
    ASSERT_TRUE(program.window(kTankWindow));
    ASSERT_TRUE(shownOuter(program, kTankWindow));
    program.moveWindow(kTankWindow, 40, 25);
    const auto moved = placedOuter(program, kTankWindow);
    ASSERT_TRUE(moved);

    program.chooseSetupItem(kPocketItem);
    EXPECT_TRUE(cornerAt(program, kMiniWindow, moved->x, moved->y)) << "first pocket entry";
    leaveMiniMode(program);
    EXPECT_TRUE(cornerAt(program, kTankWindow, moved->x, moved->y)) << "back from pocket";
}

POMURU_UNDER_EACH_MANAGER(Placement);

// The tank window's outer rectangle once drawn and moved by the user to about (x, y), read from its
// place (see placedOuter).
std::optional<ScreenRect> movedTankWindow(const ProgramOnDesktop& program, int x = 150,
                                          int y = 90) {
    if (!program.waitUntilDrawn()) {
        return std::nullopt;
    }
    program.moveWindow(kTankWindow, x, y);
    return placedOuter(program, kTankWindow);
}

// Where the user leaves the tank window before opening the status window.
struct TankPlace {
    const char* name;
    int x, y;  // asked of the manager for the window
    friend void PrintTo(const TankPlace& p, std::ostream* os) { *os << p.name; }
};
const TankPlace kTankPlaces[] = {{"AwayFromTheEdges", 150, 90}, {"AtTheLeftEdge", 0, 90}};

using StatusWindowPlacement = DesktopUnder<std::tuple<TankPlace, WindowManager>>;

// The status window opens 200 twips left of and 1000 twips below the tank window's corner, under
// every manager (it is a transient of the tank window, which some managers would centre on it);
// where that is off the screen's left edge, at the edge.
TEST_P(StatusWindowPlacement, OpensBesideTheTankWindowsCornerOnTheScreen) {
    const TankPlace& place = std::get<TankPlace>(GetParam());
    ProgramOnDesktop program(desktop, TankFile{});
    const auto tank = movedTankWindow(program, place.x, place.y);
    ASSERT_TRUE(tank);
    ASSERT_TRUE(program.clickMenuTitle(kStatusTitle));
    ASSERT_TRUE(program.window(kStatusWindow, 5s));
    const int x = std::max(tank->x - pixels(200), 0);
    EXPECT_TRUE(cornerAt(program, kStatusWindow, x, tank->y + pixels(1000)))
        << "the tank window stands at " << tank->x << ", " << tank->y;
}

POMURU_TABLE_UNDER_EACH_MANAGER(StatusWindowPlacement, ::testing::ValuesIn(kTankPlaces),
                                tableRowName<TankPlace>);

// Opened from the mini window's pop-up (設定, 世話, 状態: the third entry), the status window
// stands beside the hidden tank window's corner, where pocket mode put the mini window.
TEST_P(Placement, StatusWindowFromThePocketMenuOpensBesideTheHiddenTankWindowsCorner) {
    ProgramOnDesktop program(desktop, TankFile{});
    const auto tank = movedTankWindow(program);
    ASSERT_TRUE(tank);
    program.chooseSetupItem(kPocketItem);
    ASSERT_TRUE(cornerAt(program, kMiniWindow, tank->x, tank->y));
    const auto mini = program.client(kMiniWindow);
    ASSERT_TRUE(mini);
    const size_t before = desktop.findWindows(program.pid()).size();
    program.click(mini->x + mini->width / 2, mini->y + mini->height / 2, 3);
    ASSERT_TRUE(waitUntil([&] { return desktop.findWindows(program.pid()).size() > before; }))
        << "the pop-up did not open";
    program.keys({"Down", "Down", "Down", "Return"});
    ASSERT_TRUE(program.window(kStatusWindow, 5s));
    EXPECT_TRUE(cornerAt(program, kStatusWindow, tank->x - pixels(200), tank->y + pixels(1000)));
}

using StartUpInMiniMode = DesktopUnder<std::tuple<int, WindowManager>>;

// Start-up restores the mode before the tank window first shows; both windows then show, the mini
// window at the tank window's corner and above it, so that the screen shows the mini view where
// the two overlap.
TEST_P(StartUpInMiniMode, ShowsTheMiniWindowAtTheTankWindowsCornerAboveIt) {
    TankFile tank;
    tank.viewmode = std::get<int>(GetParam());
    ProgramOnDesktop program(desktop, tank);
    ASSERT_TRUE(program.window(kTankWindow));
    const auto mini = program.window(kMiniWindow);
    ASSERT_TRUE(mini);
    const auto corner = shownOuter(program, kTankWindow);
    ASSERT_TRUE(corner);
    EXPECT_TRUE(cornerAt(program, kMiniWindow, corner->x, corner->y));
    // Shown means the screen holds the mini view's own water and floor where the mini window
    // stands, and no window stacked above covers it.
    const auto shown = desktop.waitUntilShown(*mini, [](const ScreenImage& own) {
        return own.holdsAll({kWater, kFloor});
    });
    EXPECT_TRUE(shown) << "the screen never showed the mini view: the mini window is under the "
                          "tank window";
    std::cout << "mini view under " << managerName(desktop.manager()) << ": "
              << (shown ? "shown" : "hidden") << "\n";
}

std::string miniModeRowName(const ::testing::TestParamInfo<std::tuple<int, WindowManager>>& info) {
    return std::string(std::get<int>(info.param) == 1 ? "Pocket" : "SpecialPocket") + "_" +
           managerName(std::get<WindowManager>(info.param));
}

POMURU_TABLE_UNDER_EACH_MANAGER(StartUpInMiniMode, ::testing::Values(1, 4), miniModeRowName);

}  // namespace
}  // namespace pomuru::testing
