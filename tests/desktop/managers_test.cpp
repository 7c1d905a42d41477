// What must hold under every common window manager: a window that belongs to the tank window stays
// above it whatever the user clicks, each mode's client area holds its whole view whatever frame
// the manager draws, the mini window stays out of taskbars and pagers, and a tank window minimised
// with the status window open comes back with it, its bars drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "program_on_desktop.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace pomuru::testing {
namespace {

using namespace std::chrono_literals;

bool inside(const ScreenRect& r, int x, int y) {
    return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
}

// Whether `upper` is above `lower` in the manager's stacking order.
bool stackedAbove(const XDesktop& desktop, unsigned long upper, unsigned long lower) {
    const auto order = desktop.stackingOrder();
    const auto up = std::find(order.begin(), order.end(), upper);
    const auto low = std::find(order.begin(), order.end(), lower);
    return up != order.end() && low != order.end() && up > low;
}

// A window that belongs to the tank window, and how the user opens it.
struct OwnedWindow {
    const char* name;
    std::function<void(ProgramOnDesktop&)> open;
    // The window, once it shows: by its title, or the tank window's second one (a message box
    // bears the program's name).
    std::function<std::optional<unsigned long>(const ProgramOnDesktop&, const XDesktop&,
                                               unsigned long tank)>
        find;
    // Where its client area is sampled from, as a fraction of its width: right of what moves by
    // itself (the about window's bobbing icon).
    int fromEighth;
    // Colours its own pixels hold once it has drawn itself: the face of every window, and for the
    // status window its bars, which are windows of their own drawn apart from the face.
    std::vector<unsigned long> drawnColours;
    friend void PrintTo(const OwnedWindow& w, std::ostream* os) { *os << w.name; }
};

std::function<std::optional<unsigned long>(const ProgramOnDesktop&, const XDesktop&, unsigned long)>
byTitle(const std::string& title) {
    return [title](const ProgramOnDesktop& program, const XDesktop&, unsigned long) {
        return program.window(title, 5s);
    };
}

// A window's face, and the status window's bars for a tank of 80 fertilizer and no dirt: the
// fertilizer bar and the growth bar.
constexpr unsigned long kFace = 0xefefef, kFertilizerBar = 0x00ff00, kGrowthBar = 0x00ffff;

const OwnedWindow kOwnedWindows[] = {
    {"StatusWindow",
     [](ProgramOnDesktop& p) { p.clickMenuTitle(kStatusTitle); },
     byTitle(kStatusWindow),
     1,
     {kFace, kFertilizerBar, kGrowthBar}},
    {"AboutWindow",
     [](ProgramOnDesktop& p) { p.clickMenuTitle(kAboutTitle); },
     byTitle(kAboutWindow),
     4,
     {kFace}},
    {"MessageBox",
     [](ProgramOnDesktop& p) {
         // A further button on the stone asks whether to delete it.
         const auto main = p.client(kTankWindow);
         if (main) {
             p.click(main->x + 2 + pixels(900),
                     main->y + p.menuBarHeight() + pixels(360) + 2 + pixels(2000), 8);
         }
     },
     [](const ProgramOnDesktop& program, const XDesktop& desktop,
        unsigned long tank) -> std::optional<unsigned long> {
         std::optional<unsigned long> box;
         waitUntil([&] {
             for (const unsigned long w :
                  desktop.findWindows(program.pid(), "^" + kTankWindow + "$")) {
                 if (w != tank) {
                     box = w;
                 }
             }
             return box.has_value();
         });
         return box;
     },
     1,
     {kFace}},
};

std::string hexColours(const std::vector<unsigned long>& colours) {
    std::ostringstream text;
    text << std::hex;
    for (const unsigned long c : colours) {
        text << (text.tellp() > 0 ? " " : "") << c;
    }
    return text.str();
}

using Stacking = DesktopUnder<std::tuple<OwnedWindow, WindowManager>>;

// One click on the tank window, where the owned window does not cover it, must not bury the owned
// window: it stays above in the manager's stacking, and the screen still shows it.
TEST_P(Stacking, AWindowOfTheTankWindowStaysAboveItAfterAClickOnTheTankWindow) {
    const OwnedWindow& owned = std::get<OwnedWindow>(GetParam());
    TankFile tank;
    tank.fertilizer = 80;
    tank.items = {{900, 2000, 8}};  // a stone, for the question
    ProgramOnDesktop program(desktop, tank);
    ASSERT_TRUE(program.waitUntilDrawn());
    const auto tankWindow = program.window(kTankWindow, 1s);
    ASSERT_TRUE(tankWindow);

    owned.open(program);
    const auto upper = owned.find(program, desktop, *tankWindow);
    ASSERT_TRUE(upper) << owned.name << " did not show";
    ASSERT_TRUE(waitUntil([&] { return stackedAbove(desktop, *upper, *tankWindow); }))
        << owned.name << " opened below the tank window";
    // What the window shows where it overlaps the tank window: its client area, as its frame
    // changes colour with the focus. A compositing manager may show a new window a while after
    // it is stacked and drawn, so the screen is read once it shows what the window holds itself.
    const auto drawn = [&](const ScreenImage& own) { return own.holdsAll(owned.drawnColours); };
    auto shownOwned = desktop.waitUntilShown(*upper, drawn);
    ASSERT_TRUE(shownOwned) << "the screen never showed " << owned.name
                            << " as drawn: " << hexColours(owned.drawnColours)
                            << " in what it holds itself";
    const auto main = desktop.outerGeometry(*tankWindow);
    const auto client = desktop.clientGeometry(*tankWindow);
    ASSERT_TRUE(main && client);
    const auto samplesOver = [&](const ScreenRect& content) {
        std::vector<std::pair<int, int>> points;
        for (int i = owned.fromEighth; i < 8; ++i) {
            for (int j = 1; j < 8; ++j) {
                const int x = content.x + content.width * i / 8;
                const int y = content.y + content.height * j / 8;
                if (inside(*main, x, y)) {
                    points.emplace_back(x, y);
                }
            }
        }
        return points;
    };
    std::vector<std::pair<int, int>> samples = samplesOver(shownOwned->client);
    if (samples.empty()) {
        // Some managers put it clear of the tank window (mutter centres it on the screen): the
        // user drags it over the tank window's middle, leaving the tank window's left part free.
        std::cout << owned.name << " under " << managerName(desktop.manager())
                  << " opened clear of the tank window: moved over it\n";
        desktop.xdotool({"windowmove", std::to_string(*upper),
                         std::to_string(client->x + client->width / 2),
                         std::to_string(client->y + client->height / 4)});
        const ScreenRect opened = shownOwned->outer;
        ASSERT_TRUE(waitUntil([&] { return desktop.outerGeometry(*upper) != opened; }))
            << owned.name << " did not move";
        shownOwned = desktop.waitUntilShown(*upper, drawn);
        ASSERT_TRUE(shownOwned) << "the screen never showed " << owned.name << " where it moved";
        samples = samplesOver(shownOwned->client);
    }
    ASSERT_FALSE(samples.empty()) << owned.name << " does not overlap the tank window";
    const ScreenRect& cover = shownOwned->outer;
    const ScreenRect& content = shownOwned->client;
    const auto shown = [&] {
        const ScreenImage screen = desktop.grab();
        std::vector<unsigned long> pixels;
        for (const auto& [x, y] : samples) {
            pixels.push_back(screen.at(x, y));
        }
        return pixels;
    };
    // The screen showed these where the window stands: the window's own pixels, which it holds
    // still there (the owned window is on the screen whole).
    std::vector<unsigned long> before;
    for (const auto& [x, y] : samples) {
        before.push_back(
            shownOwned->own.at(x - std::max(content.x, 0), y - std::max(content.y, 0)));
    }

    // A point of the tank window's client area that the owned window leaves free.
    std::optional<std::pair<int, int>> free;
    for (int y = client->y + client->height - 6; y > client->y && !free; y -= 10) {
        for (int x = client->x + 6; x < client->x + client->width && !free; x += 10) {
            if (!inside(cover, x, y)) {
                free = std::make_pair(x, y);
            }
        }
    }
    ASSERT_TRUE(free) << owned.name << " covers the whole tank window";
    program.click(free->first, free->second);

    const bool stayed = holdsFor([&] { return stackedAbove(desktop, *upper, *tankWindow); }, 1s);
    EXPECT_TRUE(stayed) << owned.name << " went below the tank window";
    std::cout << owned.name << " under " << managerName(desktop.manager())
              << ": above the tank window after a click on it: " << (stayed ? "yes" : "no") << "\n";
    const std::vector<unsigned long> after = shown();
    EXPECT_EQ(before, after) << "the screen no longer shows " << owned.name
                             << " where it overlaps the tank window: before the click "
                             << hexColours(before) << ", after it " << hexColours(after);
}

POMURU_TABLE_UNDER_EACH_MANAGER(Stacking, ::testing::ValuesIn(kOwnedWindows),
                                tableRowName<OwnedWindow>);

// A mode's window and its view: the view stands at the client area's left, at the bottom.
struct ModeView {
    const char* name;
    int viewmode;   // stored in the tank file
    int setupItem;  // chosen from the 設定 menu after the start, 0 for none
    std::string title;
    // The view's size in pixels on a 1280 x 1024 screen (15 twips a pixel).
    int width, height;
    friend void PrintTo(const ModeView& m, std::ostream* os) { *os << m.name; }
};

// Pocket: 1095 twips square. Large: screen-high less 330 twips, square. Special: the tank window at
// 95 % of the screen, its view 110 twips narrower and 1000 lower.
const ModeView kModeViews[] = {
    {"Pocket", 0, kPocketItem, kMiniWindow, 73, 73},
    {"Large", 0, kLargeItem, kMiniWindow, (1024 * 15 - 330) / 15, (1024 * 15 - 330) / 15},
    {"Special", 3, 0, kTankWindow, 1209, 906},
};

using ClientArea = DesktopUnder<std::tuple<ModeView, WindowManager>>;

// The view's sunken border, white at its outer bottom and right edge with a light grey inside,
// shows at the client area's bottom and right edges: the whole view is inside, none cut off.
TEST_P(ClientArea, HoldsTheWholeViewUnderTheManagersFrame) {
    const ModeView& mode = std::get<ModeView>(GetParam());
    TankFile tank;
    tank.viewmode = mode.viewmode;
    ProgramOnDesktop program(desktop, tank);
    if (mode.setupItem != 0) {
        ASSERT_TRUE(program.waitUntilDrawn());
        program.chooseSetupItem(mode.setupItem);
    }
    ASSERT_TRUE(program.window(mode.title));
    const auto window = program.window(mode.title, 1s);
    ASSERT_TRUE(window);
    // Framed: the manager has put its frame round the window, and the window holds its place
    // and size. The screen is read below for the view's own edges, which wait for what they need;
    // under mutter the screen may keep an older frame of a window just resized for a while,
    // which a wait for all of the window's pixels would take for a window not yet shown.
    std::optional<ScreenRect> client;
    const auto framed = [&] {
        const std::vector<int> extents = desktop.frameExtents(*window);
        client = desktop.clientGeometry(*window);
        return client && std::any_of(extents.begin(), extents.end(), [](int e) { return e > 0; }) &&
               holdsFor([&] { return desktop.clientGeometry(*window) == client; }, 400ms);
    };
    ASSERT_TRUE(waitUntil(framed, 10s)) << "the manager never framed " << mode.title;
    const auto frame = desktop.frameExtents(*window);
    std::cout << mode.name << " under " << managerName(desktop.manager()) << ": client area "
              << client->width << " x " << client->height << " px for a view of " << mode.width
              << " x " << mode.height << ", frame " << frame[0] << ", " << frame[1] << ", "
              << frame[2] << ", " << frame[3] << " (left, right, top, bottom)\n";
    // Large mode's view gives up what a frame taller than its layout's 22 pixels takes, so that
    // the window fits the screen: at most the table's size, the client area's own.
    const bool large = mode.setupItem == kLargeItem;
    const int viewWidth = large ? std::min(client->width, mode.width) : mode.width;
    EXPECT_GE(client->width, viewWidth) << "view width";
    EXPECT_GE(client->height, large ? std::min(client->height, mode.height) : mode.height)
        << "view height";

    constexpr unsigned long kWhite = 0xffffff, kLightGrey = 0xd4d0c8;
    const int bottom = client->y + client->height - 1;
    const int right = client->x + viewWidth - 1;
    const int middleX = client->x + viewWidth / 2;
    int lowY = 0;  // in the floor, on the screen
    ScreenImage screen;
    const auto edgesShow = [&] {
        screen = desktop.grab();
        lowY = std::min(bottom, screen.height - 1) - 10;
        const bool rightEdge =
            screen.at(right, lowY) == kWhite && screen.at(right - 1, lowY) == kLightGrey;
        // The bottom edge is checked where the screen shows it: large mode may reach below.
        const bool bottomEdge =
            bottom >= screen.height ||
            (screen.at(middleX, bottom) == kWhite && screen.at(middleX, bottom - 1) == kLightGrey &&
             screen.at(middleX, bottom - 2) == kFloor);
        return rightEdge && bottomEdge;
    };
    EXPECT_TRUE(waitUntil(edgesShow, 10s))
        << "the view's edge is cut off: at the client's bottom " << std::hex
        << screen.at(middleX, bottom) << ", " << screen.at(middleX, bottom - 1) << ", right "
        << screen.at(right, lowY);
    if (bottom >= screen.height) {
        std::cout << mode.name << " under " << managerName(desktop.manager())
                  << ": the client area reaches " << bottom - screen.height + 1
                  << " px below the screen\n";
    }

    // Screenshots for the documentation, where asked for: the mini window with what is round it.
    if (const char* shots = std::getenv("POMURU_SCREENSHOT_DIR");
        shots != nullptr && mode.setupItem == kPocketItem) {
        const auto outer = desktop.outerGeometry(*window);
        ASSERT_TRUE(outer);
        const std::string path =
            std::string(shots) + "/pocket-mode-" + managerName(desktop.manager()) + ".png";
        EXPECT_TRUE(desktop.screenshot(
            path, ScreenRect{std::max(outer->x - 12, 0), std::max(outer->y - 12, 0),
                             outer->width + 24, outer->height + 24}));
    }
}

POMURU_TABLE_UNDER_EACH_MANAGER(ClientArea, ::testing::ValuesIn(kModeViews),
                                tableRowName<ModeView>);

// A panel along the bottom of the 1280 x 1024 screen, and the work area it leaves.
constexpr int kBottomPanel = 30;
constexpr ScreenRect kAboveThePanel{0, 0, 1280, 1024 - kBottomPanel};

// A mode stored in the tank file and the window it fills from the work area's corner: large mode's
// mini window as high as the work area, special mode's tank window 95 % of it wide (a little more
// where the frame's sides take from the view's room).
struct RestoredMode {
    const char* name;
    int viewmode;
    std::string title;
    int width, height;  // the window with its frame, 0 where the mode's layout and frame decide
    friend void PrintTo(const RestoredMode& m, std::ostream* os) { *os << m.name; }
};
const RestoredMode kRestoredModes[] = {
    {"Large", 2, kMiniWindow, 0, kAboveThePanel.height},
    {"Special", 3, kTankWindow, static_cast<int>(kAboveThePanel.width * 0.95), 0},
};

using RestoredBesideAPanel = DesktopUnder<std::tuple<RestoredMode, WindowManager>>;

// A tank stored in large or special mode is fitted at start-up before the manager has framed its
// window; once the frame is known it is fitted again as the command fits it: at the work area's
// corner, its frame's bottom on or above the panel's edge, not under the panel.
TEST_P(RestoredBesideAPanel, LiesInsideTheWorkArea) {
    const RestoredMode& mode = std::get<RestoredMode>(GetParam());
    TempDir panelDir;
    ChildProcess panel(POMURU_STRUT_PANEL, {"bottom", std::to_string(kBottomPanel)}, panelDir,
                       desktop.environment());
    ASSERT_TRUE(panel.started());
    ASSERT_TRUE(waitUntil([&] {
        return desktop.run({"xprop", "-root", "_NET_WORKAREA"}).out.find("= 0, 0, 1280, 994") !=
               std::string::npos;
    })) << "the manager never counted the panel: "
        << panel.err();

    TankFile tank;
    tank.viewmode = mode.viewmode;
    tank.ballsize = 2100;  // large enough for special mode
    ProgramOnDesktop program(desktop, tank);
    const auto window = program.window(mode.title);
    ASSERT_TRUE(window) << mode.title << " did not show";
    std::optional<ScreenRect> outer;
    const ScreenRect& area = kAboveThePanel;
    const auto fits = [&] {
        outer = desktop.outerGeometry(*window);
        const std::vector<int> frame = desktop.frameExtents(*window);
        return outer && frame[2] > 0 && outer->x == area.x && outer->y == area.y &&
               outer->y + outer->height <= area.y + area.height &&
               outer->x + outer->width <= area.x + area.width &&
               (mode.height == 0 || outer->height >= mode.height - 2) &&
               (mode.width == 0 || outer->width >= mode.width - 2);
    };
    const bool fitted =
        waitUntil([&] { return fits() && holdsFor([&] { return fits(); }, 400ms); }, 10s);
    ASSERT_TRUE(outer);
    std::cout << "[ measured ] restored " << mode.name << " mode under "
              << managerName(desktop.manager()) << ": frame " << outer->width << " x "
              << outer->height << " at " << outer->x << ", " << outer->y << ", its bottom at "
              << outer->y + outer->height << ", the work area's at " << area.y + area.height
              << "\n";
    EXPECT_TRUE(fitted) << mode.title << " does not fill the work area above the panel as "
                        << mode.name << " mode does";
}

POMURU_TABLE_UNDER_EACH_MANAGER(RestoredBesideAPanel, ::testing::ValuesIn(kRestoredModes),
                                tableRowName<RestoredMode>);

using Taskbar = ManagedDesktopTest;

// The mini window asks to be left out of taskbars and pagers each time it shows: a manager drops
// a window's states when it is hidden.
TEST_P(Taskbar, MiniWindowStaysOutOfTaskbarsAndPagers) {
    TankFile tank;
    tank.viewmode = 1;
    ProgramOnDesktop program(desktop, tank);
    ASSERT_TRUE(program.waitUntilDrawn());
    const auto skips = [&] {
        const auto mini = program.window(kMiniWindow, 1s);
        const std::string states = mini ? desktop.property(*mini, "_NET_WM_STATE") : "";
        return states.find("_NET_WM_STATE_SKIP_TASKBAR") != std::string::npos &&
               states.find("_NET_WM_STATE_SKIP_PAGER") != std::string::npos;
    };
    EXPECT_TRUE(waitUntil(skips)) << "at start-up";
    if (const auto shown = program.window(kMiniWindow, 1s)) {
        std::cout << "mini window under " << managerName(desktop.manager()) << ": "
                  << desktop.property(*shown, "_NET_WM_STATE");
    }

    // A press in the tank window's view leaves the mini mode, hiding the mini window.
    const auto main = program.client(kTankWindow);
    ASSERT_TRUE(main);
    program.click(main->x + main->width / 2, main->y + main->height / 2);
    ASSERT_TRUE(waitUntil([&] { return !program.shows(kMiniWindow); }));
    program.chooseSetupItem(kPocketItem);
    ASSERT_TRUE(program.window(kMiniWindow));
    EXPECT_TRUE(waitUntil(skips)) << "shown again by the pocket command";
}

POMURU_UNDER_EACH_MANAGER(Taskbar);

// Whether the manager shows `window`: mapped, and not minimised.
bool showsWindow(const XDesktop& desktop, unsigned long window) {
    return desktop.isViewable(window) &&
           desktop.property(window, "_NET_WM_STATE").find("_NET_WM_STATE_HIDDEN") ==
               std::string::npos;
}

// The status window's bars for a tank of 80 fertilizer and 30 dirt, each drawn over the first 30 %
// of its width at least: 1080 twips from the client area's left, 120, 480 and 840 from its top,
// inside a border of 2 pixels. Empty, a bar shows its back colour, grey.
struct BarPlace {
    const char* name;
    int topTwips;
    unsigned long colour;
};
constexpr BarPlace kBars[] = {
    {"fertilizer", 120, kFertilizerBar}, {"dirt", 480, 0xb40000}, {"growth", 840, kGrowthBar}};

// The colour of each bar near its start, in the pixels a status window with its client area at
// `client` holds of itself on the screen (none left of or above the screen's edge).
std::vector<unsigned long> barStarts(const ScreenImage& own, const ScreenRect& client) {
    std::vector<unsigned long> colours;
    for (const BarPlace& bar : kBars) {
        const int x = pixels(1080) + 2 + 4 - (std::max(client.x, 0) - client.x);
        const int y = pixels(bar.topTwips) + 2 + 6 - (std::max(client.y, 0) - client.y);
        colours.push_back(own.at(x, y));
    }
    return colours;
}

std::vector<unsigned long> barColours() {
    std::vector<unsigned long> colours;
    for (const BarPlace& bar : kBars) {
        colours.push_back(bar.colour);
    }
    return colours;
}

// The screen shows the status window and all three bars in it drawn; what it last showed of their
// starts goes into `seen`.
std::optional<ShownWindow> barsShown(const XDesktop& desktop, unsigned long status,
                                     std::vector<unsigned long>& seen) {
    const auto client = desktop.clientGeometry(status);
    if (!client) {
        return std::nullopt;
    }
    return desktop.waitUntilShown(status, [&](const ScreenImage& own) {
        seen = barStarts(own, *client);
        return seen == barColours();
    });
}

// How the user brings back a tank window minimised with the status window open.
struct WayBack {
    const char* name;
    std::function<void(const XDesktop&, const ProgramOnDesktop&, unsigned long tank,
                       unsigned long status, const std::vector<std::string>& environment)>
        bringBack;
    friend void PrintTo(const WayBack& w, std::ostream* os) { *os << w.name; }
};

const WayBack kWaysBack[] = {
    // Picked from a taskbar: the tank window, then the status window where the manager has not
    // brought it back with its owner.
    {"Activated",
     [](const XDesktop& desktop, const ProgramOnDesktop&, unsigned long tank, unsigned long status,
        const std::vector<std::string>&) {
         desktop.xdotool({"windowactivate", std::to_string(tank)});
         ASSERT_TRUE(waitUntil([&] { return showsWindow(desktop, tank); }))
             << "the manager did not bring the tank window back";
         desktop.xdotool({"windowactivate", std::to_string(status)});
     }},
    // Started again: the running tank is asked to come forward, and the second program ends.
    {"SecondStart",
     [](const XDesktop&, const ProgramOnDesktop& running, unsigned long, unsigned long,
        const std::vector<std::string>& environment) {
         TempDir secondOut;
         ChildProcess second(POMURU_PROGRAM, {"--dir", running.dir().path().string()}, secondOut,
                             environment);
         ASSERT_EQ(second.wait(5), 0) << second.err();
     }},
};

using MinimisedTank = DesktopUnder<std::tuple<WayBack, WindowManager>>;

// The status window goes with the minimised tank window, and both come back, the status window
// above, showing its bars as drawn when it opened: drawn without a persistent image, they are drawn
// again whenever the window shows again.
TEST_P(MinimisedTank, ComesBackWithTheStatusWindowAndItsBars) {
    const WayBack& way = std::get<WayBack>(GetParam());
    const std::string manager = managerName(desktop.manager());
    // A runtime folder of the test's own, where the running tank listens for a second start.
    TempDir runtime;
    const std::vector<std::string> environment = [&] {
        std::vector<std::string> entries = desktop.environment();
        entries.push_back("XDG_RUNTIME_DIR=" + runtime.path().string());
        return entries;
    }();
    TankFile tank;
    tank.fertilizer = 80;
    tank.dirt = 30;
    ProgramOnDesktop program(desktop, tank, {}, "ja",
                             {"XDG_RUNTIME_DIR=" + runtime.path().string()});
    ASSERT_TRUE(program.waitUntilDrawn());
    const auto tankWindow = program.window(kTankWindow, 1s);
    ASSERT_TRUE(tankWindow);
    ASSERT_TRUE(program.clickMenuTitle(kStatusTitle)) << "no menu title 状態を見る";
    const auto status = program.window(kStatusWindow);
    ASSERT_TRUE(status) << "the status window did not show";
    std::vector<unsigned long> seen;
    ASSERT_TRUE(barsShown(desktop, *status, seen))
        << "the status window's bars never showed as it opened: " << hexColours(seen);

    desktop.xdotool({"windowminimize", std::to_string(*tankWindow)});
    ASSERT_TRUE(waitUntil([&] {
        return !showsWindow(desktop, *tankWindow) && !showsWindow(desktop, *status);
    })) << "the tank window and the status window did not go";

    way.bringBack(desktop, program, *tankWindow, *status, environment);
    if (::testing::Test::HasFatalFailure()) {
        return;
    }
    EXPECT_TRUE(waitUntil([&] { return showsWindow(desktop, *tankWindow); }))
        << "the tank window stayed minimised: " << desktop.property(*tankWindow, "_NET_WM_STATE");
    ASSERT_TRUE(waitUntil([&] { return showsWindow(desktop, *status); }))
        << "the status window stayed minimised: " << desktop.property(*status, "_NET_WM_STATE");
    EXPECT_TRUE(waitUntil([&] { return stackedAbove(desktop, *status, *tankWindow); }))
        << "the status window came back below the tank window";
    const auto shown = barsShown(desktop, *status, seen);
    EXPECT_TRUE(shown) << "the screen never showed the status window's bars after it came back: "
                       << "at their starts " << hexColours(seen) << " for "
                       << hexColours(barColours()) << " (c0c0c0 is an empty bar)";
    std::cout << way.name << " under " << manager << ": the tank window "
              << (showsWindow(desktop, *tankWindow) ? "back" : "minimised")
              << ", the bars at their starts " << hexColours(seen) << "\n";
}

POMURU_TABLE_UNDER_EACH_MANAGER(MinimisedTank, ::testing::ValuesIn(kWaysBack),
                                tableRowName<WayBack>);

}  // namespace
}  // namespace pomuru::testing
