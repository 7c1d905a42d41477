// The screens people have: large and special mode fill the work area of the monitor that holds
// the tank (beside a panel, on either of two monitors with a panel each, whichever is primary), and
// on a scaled screen every place stays in twips (pocket mode at the tank window's corner, the way
// back, the status window beside the tank window).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>

#include "program_on_desktop.h"
#include "support/x_dummy_monitors.h"

namespace pomuru::testing {
namespace {

using namespace std::chrono_literals;

constexpr int kPocketItem = 3;   // 設定 › ポケットモード
constexpr int kLargeItem = 4;    // 設定 › ラージモード
constexpr int kSpecialItem = 5;  // 設定 › スペシャルモード

std::string describe(const std::optional<ScreenRect>& r) {
    if (!r) {
        return "not shown";
    }
    std::ostringstream out;
    out << r->width << " x " << r->height << " at " << r->x << ", " << r->y;
    return out.str();
}

// The window's outer rectangle once `good` holds for it and the manager has stopped moving it
// (the same rectangle at several reads in a row); the last one read when that never came.
std::optional<ScreenRect> settledOuter(const ProgramOnDesktop& program, const std::string& title,
                                       const std::function<bool(const ScreenRect&)>& good = {}) {
    std::optional<ScreenRect> last;
    int same = 0;
    waitUntil(
        [&] {
            const auto now = program.outer(title);
            same = now && last && *now == *last ? same + 1 : 0;
            last = now;
            return now && same >= 4 && (!good || good(*now));
        },
        10s);
    return last;
}

std::function<bool(const ScreenRect&)> cornerNear(int x, int y, int tolerance) {
    return [=](const ScreenRect& r) {
        return std::abs(r.x - x) <= tolerance && std::abs(r.y - y) <= tolerance;
    };
}

bool inside(const ScreenRect& r, const ScreenRect& area) {
    return r.x >= area.x && r.y >= area.y && r.x + r.width <= area.x + area.width &&
           r.y + r.height <= area.y + area.height;
}

// A tank whose ball is large enough for special mode to be offered.
TankFile specialReadyTank() {
    TankFile tank;
    tank.ballsize = 2100;
    return tank;
}

// Special mode through the menu, answering its question with Yes (the default button).
void enterSpecialMode(const ProgramOnDesktop& program) {
    program.chooseSetupItem(kSpecialItem);
    program.keys({"Return"});
}

// Where the modes put the windows when the work area is known: large mode's mini window and
// special mode's tank window stand at its corner and lie inside it, title bar and all.
void expectModesFill(const ProgramOnDesktop& program, const ScreenRect& area) {
    program.chooseSetupItem(kLargeItem);
    const auto large = settledOuter(program, kMiniWindow, cornerNear(area.x, area.y, 1));
    ASSERT_TRUE(large) << "large mode shows no mini window";
    EXPECT_TRUE(cornerNear(area.x, area.y, 1)(*large))
        << "large mode: " << describe(large) << ", work area " << describe(area);
    EXPECT_TRUE(inside(*large, area))
        << "large mode: " << describe(large) << ", work area " << describe(area);
    EXPECT_GE(large->height, area.height - 2) << "large mode is not as high as the work area";
    std::cout << "[ measured ] work area " << describe(area) << ": large mode " << describe(large);
    leaveMiniMode(program);

    // 95 % of the work area wide, a little more where the frame's sides take more of the view's
    // room than its layout leaves (xfwm4's).
    enterSpecialMode(program);
    const int width = static_cast<int>(std::lround(area.width * 0.95));
    const auto wide = [&](const ScreenRect& r) { return r.width >= width - 2; };
    const auto special = settledOuter(program, kTankWindow, [&](const ScreenRect& r) {
        return cornerNear(area.x, area.y, 1)(r) && wide(r);
    });
    ASSERT_TRUE(special);
    EXPECT_TRUE(cornerNear(area.x, area.y, 1)(*special))
        << "special mode: " << describe(special) << ", work area " << describe(area);
    std::cout << ", special mode " << describe(special) << "\n";
    EXPECT_TRUE(wide(*special)) << "special mode is narrower than 95 % of the work area: "
                                << describe(special);
    EXPECT_TRUE(inside(*special, area))
        << "special mode: " << describe(special) << ", work area " << describe(area);
}

// --- Beside a panel ---

struct PanelCase {
    const char* name;
    const char* edge;
    int thickness;
    ScreenRect workArea;  // of the 1280 x 1024 screen
    friend void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }
};

class BesideAPanel : public DesktopTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(BesideAPanel, LargeAndSpecialModeLieInsideTheWorkArea) {
    const PanelCase& c = GetParam();
    TempDir panelDir;
    ChildProcess panel(POMURU_STRUT_PANEL, {c.edge, std::to_string(c.thickness)}, panelDir,
                       desktop.environment());
    ASSERT_TRUE(panel.started());
    // The manager announces the work area once it has read the panel's strut.
    std::ostringstream expected;
    expected << "= " << c.workArea.x << ", " << c.workArea.y << ", " << c.workArea.width << ", "
             << c.workArea.height;
    std::string announced;
    ASSERT_TRUE(waitUntil([&] {
        announced = desktop.run({"xprop", "-root", "_NET_WORKAREA"}).out;
        return announced.find(expected.str()) != std::string::npos;
    })) << "the manager's work area: "
        << announced << " " << panel.err();

    ProgramOnDesktop program(desktop, specialReadyTank());
    ASSERT_TRUE(program.window(kTankWindow));
    ASSERT_TRUE(settledOuter(program, kTankWindow));
    expectModesFill(program, c.workArea);
}

INSTANTIATE_TEST_SUITE_P(Panels, BesideAPanel,
                         ::testing::Values(PanelCase{"Bottom", "bottom", 30, {0, 0, 1280, 994}},
                                           PanelCase{"Top", "top", 30, {0, 30, 1280, 994}},
                                           PanelCase{"Left", "left", 48, {48, 0, 1232, 1024}}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Two monitors ---

struct MonitorCase {
    const char* name;
    size_t primary;
    size_t tankOn;
    friend void PrintTo(const MonitorCase& c, std::ostream* os) { *os << c.name; }
};

const std::vector<ScreenRect> kTwoMonitors{{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}};

// A panel on each monitor, along its own part of the screen's edge: the left monitor's at its
// bottom, the right one's at its top, and the work area each leaves on its monitor.
struct MonitorPanel {
    const char* edge;
    int thickness;
    ScreenRect workArea;
};
const MonitorPanel kMonitorPanels[] = {{"bottom", 30, {0, 0, 1920, 1050}},
                                       {"top", 40, {1920, 40, 1920, 1040}}};

class TwoMonitors : public ::testing::TestWithParam<std::tuple<MonitorCase, WindowManager>> {
  protected:
    const MonitorCase& layout() const { return std::get<MonitorCase>(GetParam()); }
    void SetUp() override {
        monitors = std::make_unique<DummyMonitors>(kTwoMonitors, layout().primary);
        desktop =
            std::make_unique<XDesktop>(monitors->server(), std::get<WindowManager>(GetParam()));
        if (!desktop->ready()) {
            GTEST_SKIP() << "no X server with two monitors here: " << desktop->whyNot();
        }
        for (size_t i = 0; i < kTwoMonitors.size(); ++i) {
            const ScreenRect& m = kTwoMonitors[i];
            panels.push_back(std::make_unique<ChildProcess>(
                POMURU_STRUT_PANEL,
                std::vector<std::string>{kMonitorPanels[i].edge,
                                         std::to_string(kMonitorPanels[i].thickness),
                                         std::to_string(m.x), std::to_string(m.width)},
                panelDir, desktop->environment()));
            ASSERT_TRUE(panels.back()->started());
        }
        // Both panels shown: the manager has mapped them, and marked them as its own.
        ASSERT_TRUE(waitUntil([&] {
            const CommandResult found =
                desktop->run({"xdotool", "search", "--onlyvisible", "--name", "pomuru test panel"});
            return std::count(found.out.begin(), found.out.end(), '\n') == 2;
        })) << "the panels did not show";
    }
    void TearDown() override { panels.clear(); }
    std::unique_ptr<DummyMonitors> monitors;
    std::unique_ptr<XDesktop> desktop;
    TempDir panelDir;
    std::vector<std::unique_ptr<ChildProcess>> panels;
};

// The work area less the manager's own taskbar where it stands at the area's bottom: icewm's
// lies on the primary monitor, in a frame of its own.
ScreenRect lessTheManagersTaskbar(const XDesktop& desktop, ScreenRect area) {
    const CommandResult found =
        desktop.run({"xdotool", "search", "--onlyvisible", "--class", "^TaskBar$"});
    std::istringstream ids(found.out);
    for (std::string id; std::getline(ids, id);) {
        const CommandResult shell = desktop.run({"xdotool", "getwindowgeometry", "--shell", id});
        std::map<std::string, int> g;
        std::istringstream lines(shell.out);
        for (std::string line; std::getline(lines, line);) {
            if (const auto eq = line.find('='); eq != std::string::npos) {
                g[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
            }
        }
        const bool onThisMonitor = g["X"] >= area.x && g["X"] < area.x + area.width;
        if (onThisMonitor && g["Y"] > area.y && g["Y"] < area.y + area.height) {
            area.height = g["Y"] - area.y;
        }
    }
    return area;
}

TEST_P(TwoMonitors, PocketFollowsTheTankLargeAndSpecialModeFillTheWorkAreaOfItsMonitor) {
    const ScreenRect& on = kTwoMonitors[layout().tankOn];
    const ScreenRect area =
        lessTheManagersTaskbar(*desktop, kMonitorPanels[layout().tankOn].workArea);
    ProgramOnDesktop program(*desktop, specialReadyTank());
    ASSERT_TRUE(program.window(kTankWindow));
    ASSERT_TRUE(settledOuter(program, kTankWindow));
    program.moveWindow(kTankWindow, on.x + 400, on.y + 200);
    const auto moved = settledOuter(program, kTankWindow, cornerNear(on.x + 399, on.y + 179, 50));
    ASSERT_TRUE(moved && inside(*moved, on))
        << "the tank window is not on the monitor at " << on.x << ": " << describe(moved);

    program.chooseSetupItem(kPocketItem);
    const auto pocket = settledOuter(program, kMiniWindow, cornerNear(moved->x, moved->y, 1));
    EXPECT_TRUE(pocket && cornerNear(moved->x, moved->y, 1)(*pocket))
        << "pocket mode: " << describe(pocket) << ", the tank window stood at " << describe(moved);
    leaveMiniMode(program);

    expectModesFill(program, area);
}

const MonitorCase kMonitorCases[] = {{"PrimaryLeftTankLeft", 0, 0},
                                     {"PrimaryLeftTankRight", 0, 1},
                                     {"PrimaryRightTankLeft", 1, 0},
                                     {"PrimaryRightTankRight", 1, 1}};

// Every test run takes the layouts under openbox; the other eight managers are for measuring.
std::vector<WindowManager> managersBesideOpenbox() {
    std::vector<WindowManager> others;
    for (const auto* managers : {&allWindowManagers(), &moreWindowManagers()}) {
        std::copy_if(managers->begin(), managers->end(), std::back_inserter(others),
                     [](WindowManager m) { return m != WindowManager::Openbox; });
    }
    return others;
}

INSTANTIATE_TEST_SUITE_P(Monitors, TwoMonitors,
                         ::testing::Combine(::testing::ValuesIn(kMonitorCases),
                                            ::testing::Values(WindowManager::Openbox)),
                         [](const auto& info) {
                             return std::string(std::get<MonitorCase>(info.param).name);
                         });
INSTANTIATE_TEST_SUITE_P(MoreManagers, TwoMonitors,
                         ::testing::Combine(::testing::ValuesIn(kMonitorCases),
                                            ::testing::ValuesIn(managersBesideOpenbox())),
                         tableRowName<MonitorCase>);

// --- Scaled screens ---

struct ScaleCase {
    const char* name;
    int xftDpi;
    const char* qtScaleFactor;
    double scale;  // device pixels per logical pixel, of 15 twips each
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
};

class ScaledScreen : public DesktopTest, public ::testing::WithParamInterface<ScaleCase> {
  protected:
    // A length in twips as device pixels on this screen.
    double devicePixels(double twips) const { return twips / 15 * GetParam().scale; }
};

TEST_P(ScaledScreen, PlacesStayInTwips) {
    const ScaleCase& c = GetParam();
    TempDir resources;
    resources.write("Xresources", "Xft.dpi: " + std::to_string(c.xftDpi) + "\n");
    ASSERT_EQ(desktop.run({"xrdb", "-nocpp", "-merge", resources.file("Xresources")}).status, 0);
    // An empty QT_FONT_DPI leaves the logical DPI to Xft.dpi.
    ProgramOnDesktop program(desktop, TankFile{}, {}, "ja",
                             {std::string("QT_SCALE_FACTOR=") + c.qtScaleFactor, "QT_FONT_DPI="});
    ASSERT_TRUE(program.window(kTankWindow));
    const auto shown = program.client(kTankWindow);
    ASSERT_TRUE(shown);
    // 4065 twips wide: the screen is scaled as the row says, or the row shows nothing.
    ASSERT_NEAR(shown->width, devicePixels(4065), 1.5) << "the screen is not scaled";

    program.moveWindow(kTankWindow, 499, 280);
    const auto start = settledOuter(program, kTankWindow, cornerNear(498, 280 - 20, 40));
    ASSERT_TRUE(start);

    program.chooseSetupItem(kPocketItem);
    const auto mini = settledOuter(program, kMiniWindow, cornerNear(start->x, start->y, 2));
    EXPECT_TRUE(mini && cornerNear(start->x, start->y, 2)(*mini))
        << "pocket mode: the mini window is " << describe(mini) << ", the tank window stood at "
        << describe(start);
    leaveMiniMode(program);
    const auto back = settledOuter(program, kTankWindow, cornerNear(start->x, start->y, 2));
    EXPECT_TRUE(back && cornerNear(start->x, start->y, 2)(*back))
        << "back from pocket mode: " << describe(back) << ", before " << describe(start);

    // 状態を見る, the third title: from the open first menu, two titles to the right.
    const auto tank = program.client(kTankWindow);
    ASSERT_TRUE(tank);
    program.click(tank->x + 12, tank->y + static_cast<int>(8 * c.scale));
    program.keys({"Right", "Right", "Return"});
    ASSERT_TRUE(program.window(kStatusWindow, 5s)) << "the status window did not open";
    const int x = back->x - static_cast<int>(std::lround(devicePixels(200)));
    const int y = back->y + static_cast<int>(std::lround(devicePixels(1000)));
    const auto status = settledOuter(program, kStatusWindow, cornerNear(x, y, 2));
    std::cout << "[ measured ] " << c.name << ": tank " << describe(start) << ", mini "
              << describe(mini) << ", tank back " << describe(back) << ", status "
              << describe(status) << " (expected at " << x << ", " << y << ")\n";
    EXPECT_TRUE(status && cornerNear(x, y, 2)(*status))
        << "the status window is " << describe(status) << ", not at " << x << ", " << y
        << " (200 twips left of and 1000 below the tank window at " << describe(back) << ")";
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledScreen,
                         ::testing::Values(ScaleCase{"Unscaled", 96, "1", 1.0},
                                           ScaleCase{"XftDpi120", 120, "1", 1.25},
                                           ScaleCase{"XftDpi144", 144, "1", 1.5},
                                           ScaleCase{"XftDpi192", 192, "1", 2.0},
                                           ScaleCase{"QtScaleFactor1_5", 96, "1.5", 1.5},
                                           ScaleCase{"QtScaleFactor2", 96, "2", 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomuru::testing
