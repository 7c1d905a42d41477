// The windows as a person sees them on a desktop with a window manager: the status window's bars
// after reopening, the menu titles under a larger desktop menu font, a press with a further mouse
// button, and the title-bar buttons each window asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <sstream>

#include "program_on_desktop.h"

namespace pomuru::testing {
namespace {

using namespace std::chrono_literals;

using Windows = DesktopTest;

struct Bar {
    const char* name;
    int top;  // twips in the status window
    unsigned long colour;
    int before, after;  // percentages at the first and the second opening
};

// The pixel of a status bar at `fraction` of its inner width (2-pixel sunken border inside).
unsigned long barPixel(const ScreenImage& screen, const ScreenRect& status, const Bar& bar,
                       double fraction) {
    const int innerWidth = pixels(2895) - 4;
    const int x = status.x + pixels(1080) + 2 + static_cast<int>(innerWidth * fraction);
    const int y = status.y + pixels(bar.top) + pixels(255) / 2;
    return screen.at(x, y);
}

TEST_F(Windows, ReopenedStatusWindowShowsOnlyTheNewBars) {
    TankFile tank;
    tank.fertilizer = 80;
    tank.dirt = 40;
    ProgramOnDesktop program(desktop, tank);
    ASSERT_TRUE(program.waitUntilDrawn());
    const Bar bars[] = {{"fertilizer", 120, 0x00ff00, 80, 20},
                        {"dirt", 480, 0xb40000, 40, 10},
                        {"growth", 840, 0x00ffff, 40, 10}};
    // Past the new bar's end and short of the old one's.
    const double between = 0.3;

    ASSERT_TRUE(program.clickMenuTitle(kStatusTitle));
    ASSERT_TRUE(program.window(kStatusWindow, 5s));
    std::optional<ScreenRect> status;
    ScreenImage screen;
    // The bars show once the window has been drawn where it stands.
    const auto barsShow = [&](double fraction) {
        return waitUntil(
            [&] {
                status = program.client(kStatusWindow);
                screen = desktop.grab();
                return status && std::all_of(std::begin(bars), std::end(bars), [&](const Bar& b) {
                           return barPixel(screen, *status, b, fraction) == b.colour;
                       });
            },
            5s);
    };
    barsShow(between);
    ASSERT_TRUE(status);
    for (const Bar& bar : bars) {
        EXPECT_EQ(barPixel(screen, *status, bar, between), bar.colour) << bar.name << ", first";
    }

    // 戻る, then two water changes from the toolbar, then the status window again.
    program.click(status->x + pixels(2760 + 1095 / 2), status->y + pixels(1200 + 375 / 2));
    ASSERT_TRUE(waitUntil([&] { return !program.shows(kStatusWindow); }, 5s));
    const auto main = program.client(kTankWindow);
    ASSERT_TRUE(main);
    for (int change = 0; change < 2; ++change) {
        program.click(main->x + pixels(360 + 375 / 2), main->y + program.menuBarHeight() + 11);
    }
    ASSERT_TRUE(program.clickMenuTitle(kStatusTitle));
    ASSERT_TRUE(program.window(kStatusWindow, 5s));
    barsShow(0.05);
    ASSERT_TRUE(status);
    for (const Bar& bar : bars) {
        EXPECT_EQ(barPixel(screen, *status, bar, 0.05), bar.colour) << bar.name << ", new bar";
        EXPECT_NE(barPixel(screen, *status, bar, between), bar.colour)
            << bar.name << ": the first opening's longer bar still shows";
    }
}

// openbox draws a close button on the status window whatever the hints say; closing it there
// (Alt+F4, its close key) works like 戻る: the window goes and the tank window takes input again.
TEST_F(Windows, StatusWindowClosedByTheManagerWorksLikeBack) {
    ProgramOnDesktop program(desktop, TankFile{});
    ASSERT_TRUE(program.waitUntilDrawn());
    ASSERT_TRUE(program.clickMenuTitle(kStatusTitle));
    const auto status = program.window(kStatusWindow, 5s);
    ASSERT_TRUE(status);
    // The manager closes the window that has the focus, which a loaded machine may give late.
    ASSERT_TRUE(waitUntil(
        [&] {
            desktop.xdotool({"windowactivate", "--sync", std::to_string(*status)});
            const CommandResult active = desktop.xdotool({"getactivewindow"});
            return active.status == 0 && std::strtoul(active.out.c_str(), nullptr, 10) == *status;
        },
        5s))
        << "the status window never had the focus";
    program.keys({"alt+F4"});
    ASSERT_TRUE(waitUntil([&] { return !program.shows(kStatusWindow); }, 5s))
        << "the status window stayed";
    // The tank window is enabled again: its menu opens the status window anew.
    ASSERT_TRUE(program.clickMenuTitle(kStatusTitle));
    EXPECT_TRUE(program.window(kStatusWindow, 5s));
}

TEST_F(Windows, MenuTitlesAllShowWithAnElevenPointDesktopMenuFont) {
    ProgramOnDesktop probe(desktop, TankFile{});  // only for its folder
    const std::string sheet = probe.dir().file("desktop.qss");
    probe.dir().write("desktop.qss", "QMenuBar { font-size: 11pt; }\n");
    ProgramOnDesktop program(desktop, TankFile{}, {"-stylesheet", sheet});
    ASSERT_TRUE(program.window(kTankWindow));
    // Drawn once some titles show; an overflowing bar would show fewer than five.
    std::vector<std::pair<int, int>> titles;
    waitUntil(
        [&] {
            titles = program.menuTitles();
            return titles.size() == 5;
        },
        10s);
    ASSERT_EQ(titles.size(), 5u) << "the bar does not show five titles";
    // Each title is two kana or kanji wide at least; an overflow button would be one narrow mark.
    for (const auto& [middle, width] : titles) {
        EXPECT_GE(width, 14) << "a narrow mark at " << middle << " instead of a title";
    }
}

// The window manager shows the tank window's title in the language asked for, and the status
// window's too (opened from the third menu title, whichever its words).
TEST_F(Windows, TitlesFollowTheLanguage) {
    struct Case {
        const char* language;
        std::string tank, status, otherTank;
    };
    const Case cases[] = {
        {"ja", kTankWindow, kStatusWindow, "pomuru"},
        {"en", "pomuru", "Tank status", kTankWindow},
    };
    for (const Case& c : cases) {
        ProgramOnDesktop program(desktop, TankFile{}, {}, c.language);
        const auto tank = program.window(c.tank);
        ASSERT_TRUE(tank) << c.language;
        EXPECT_FALSE(program.shows(c.otherTank)) << c.language;
        const auto place = program.client(c.tank);
        ASSERT_TRUE(place);
        // The middle of the third title (状態を見る, Status) under the default fonts.
        const int thirdTitle = c.language == std::string("ja") ? 115 : 127;
        program.click(place->x + thirdTitle, place->y + 8);
        EXPECT_TRUE(program.window(c.status, 5s)) << c.language;
        program.end();
    }
}

// Each toolbar picture is drawn on the button-face grey; the face around it is that grey too.
TEST_F(Windows, ToolbarPicturesSitOnTheButtonFace) {
    ProgramOnDesktop program(desktop, TankFile{});
    ASSERT_TRUE(program.waitUntilDrawn());
    const auto main = program.client(kTankWindow);
    ASSERT_TRUE(main);
    const ScreenImage screen = desktop.grab();
    ASSERT_FALSE(screen.empty());
    const int middle = main->y + program.menuBarHeight() + pixels(345) / 2;
    std::vector<int> lefts{0, 360};
    for (int index = 0; index < 8; ++index) {
        lefts.push_back(720 + 360 * index);
    }
    lefts.push_back(3690);
    for (const int left : lefts) {
        // Two pixels in from the button's left edge, beside its centred 16-pixel picture.
        EXPECT_EQ(screen.at(main->x + pixels(left) + 2, middle), 0xc0c0c0ul)
            << "the button at " << left << " twips";
    }
}

TEST_F(Windows, FurtherMouseButtonOnAnItemAsksToDeleteIt) {
    TankFile tank;
    tank.items = {{900, 2000, 8}};  // a stone in slot 0
    ProgramOnDesktop program(desktop, tank);
    ASSERT_TRUE(program.waitUntilDrawn());
    const auto main = program.client(kTankWindow);
    ASSERT_TRUE(main);
    // The main view sits below the menu bar and the toolbar, inside a 2-pixel border.
    const int x = main->x + 2 + pixels(900);
    const int y = main->y + program.menuBarHeight() + pixels(360) + 2 + pixels(2000);
    program.click(x, y, 8);
    ASSERT_TRUE(waitUntil([&] { return program.countWindows(kTankWindow) == 2; }, 5s))
        << "no question came up";
    program.keys({"Return"});  // はい, the question's default answer
    ASSERT_TRUE(waitUntil([&] { return program.countWindows(kTankWindow) == 1; }, 5s));
    const auto items = storedItems(program.end());
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0].at(2), 0) << "the stone is still there";
}

// _MOTIF_WM_HINTS as xprop prints it: flags, functions, decorations.
std::vector<unsigned long> motifHints(const XDesktop& desktop, unsigned long window) {
    const std::string text = desktop.property(window, "_MOTIF_WM_HINTS");
    std::vector<unsigned long> values;
    const size_t equals = text.find('=');
    if (equals == std::string::npos) {
        return values;
    }
    std::istringstream in(text.substr(equals + 1));
    for (std::string field; std::getline(in, field, ',');) {
        values.push_back(std::stoul(field, nullptr, 0));
    }
    return values;
}

TEST_F(Windows, EachWindowAsksForItsTitleBarButtons) {
    constexpr unsigned long kFunctionsAndDecorations = 0x3;
    constexpr unsigned long kMinimize = 0x08, kMaximize = 0x10, kClose = 0x20;  // functions
    constexpr unsigned long kTitle = 0x08, kMenu = 0x10, kMinimizeButton = 0x20,
                            kMaximizeButton = 0x40;  // decorations
    TankFile tank;
    tank.viewmode = 1;  // so that the mini window shows too
    ProgramOnDesktop program(desktop, tank);
    ASSERT_TRUE(program.window(kTankWindow));
    ASSERT_TRUE(program.window(kMiniWindow));
    ASSERT_TRUE(program.waitUntilDrawn());
    ASSERT_TRUE(program.clickMenuTitle(kAboutTitle));
    ASSERT_TRUE(program.window(kAboutWindow, 5s));
    ASSERT_TRUE(program.clickMenuTitle(kStatusTitle));
    ASSERT_TRUE(program.window(kStatusWindow, 5s));

    struct Case {
        std::string title;
        unsigned long functions, decorations;  // those that must be there
        unsigned long noFunctions, noDecorations;
    } cases[] = {
        {kTankWindow, kMinimize | kClose, kTitle | kMinimizeButton, kMaximize, kMaximizeButton},
        {kMiniWindow, 0, kTitle, kMinimize | kMaximize | kClose,
         kMenu | kMinimizeButton | kMaximizeButton},
        {kStatusWindow, 0, kTitle, kMinimize | kMaximize | kClose,
         kMenu | kMinimizeButton | kMaximizeButton},
        {kAboutWindow, 0, kTitle, kMinimize | kMaximize | kClose,
         kMenu | kMinimizeButton | kMaximizeButton},
    };
    for (const Case& c : cases) {
        const auto window = program.window(c.title, 1s);
        ASSERT_TRUE(window) << c.title;
        const auto hints = motifHints(desktop, *window);
        ASSERT_GE(hints.size(), 3u) << c.title;
        EXPECT_EQ(hints[0] & kFunctionsAndDecorations, kFunctionsAndDecorations) << c.title;
        EXPECT_EQ(hints[1] & c.functions, c.functions) << c.title;
        EXPECT_EQ(hints[1] & c.noFunctions, 0u) << c.title;
        EXPECT_EQ(hints[2] & c.decorations, c.decorations) << c.title;
        EXPECT_EQ(hints[2] & c.noDecorations, 0u) << c.title;
    }
    // The manager takes the hint: the tank window cannot be maximized.
    const auto tankWindow = program.window(kTankWindow, 1s);
    ASSERT_TRUE(tankWindow);
    EXPECT_EQ(desktop.property(*tankWindow, "_NET_WM_ALLOWED_ACTIONS").find("MAXIMIZE"),
              std::string::npos);
}

}  // namespace
}  // namespace pomuru::testing
