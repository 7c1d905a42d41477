// A message box's title shows whole under every common window manager, in both languages: the
// manager draws on the box the same title it draws on a wide window of the test's own, not a
// shortened one, whatever buttons it puts beside it.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "program_on_desktop.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace pomuru::testing {
namespace {

using namespace std::chrono_literals;

// A part of the screen's pixels.
ScreenImage cut(const ScreenImage& screen, const ScreenRect& area) {
    ScreenImage part{area.width, area.height, {}};
    part.rgb.reserve(static_cast<size_t>(area.width) * static_cast<size_t>(area.height) * 3);
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            const unsigned long p = screen.at(x, y);
            part.rgb.insert(part.rgb.end(),
                            {static_cast<unsigned char>(p >> 16),
                             static_cast<unsigned char>(p >> 8), static_cast<unsigned char>(p)});
        }
    }
    return part;
}

// The strip the manager draws the title in: the frame above the window's own area.
std::optional<ScreenImage> titleBar(const XDesktop& desktop, unsigned long window) {
    const auto outer = desktop.outerGeometry(window);
    const auto client = desktop.clientGeometry(window);
    if (!outer || !client || client->y <= outer->y) {
        return std::nullopt;
    }
    return cut(desktop.grab(), {outer->x, outer->y, outer->width, client->y - outer->y});
}

// Where the pixels of `a` and `b` (of one size) differ: the title's ink.
std::optional<ScreenRect> differing(const ScreenImage& a, const ScreenImage& b) {
    int left = a.width, right = -1, top = a.height, bottom = -1;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.at(x, y) != b.at(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return std::nullopt;
    }
    return ScreenRect{left, top, right - left + 1, bottom - top + 1};
}

// Brightness, smoothed along the row: a title drawn again at another place may have its letters
// smoothed a little differently (at a fraction of a pixel further), one shortened loses letters.
std::vector<int> softBrightness(const ScreenImage& image) {
    std::vector<int> plain(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const unsigned long p = image.at(x, y);
            plain[static_cast<size_t>(y * image.width + x)] =
                static_cast<int>(((p >> 16) & 0xff) * 30 + ((p >> 8) & 0xff) * 59 +
                                 (p & 0xff) * 11) /
                100;
        }
    }
    std::vector<int> soft(plain.size());
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto at = [&](int i) {
                return plain[static_cast<size_t>(y * image.width +
                                                 std::clamp(i, 0, image.width - 1))];
            };
            soft[static_cast<size_t>(y * image.width + x)] =
                (at(x - 1) + 2 * at(x) + at(x + 1)) / 4;
        }
    }
    return soft;
}

// How much of `part` shows in `image` where it matches best: the share of its pixels whose
// smoothed brightness is within `kNear` of the image's there, and where that is.
constexpr int kNear = 40;

struct Match {
    double share = 0;
    int x = 0;
};

Match bestMatch(const ScreenImage& image, const ScreenImage& part) {
    const std::vector<int> in = softBrightness(image);
    const std::vector<int> wanted = softBrightness(part);
    Match best;
    for (int dy = 0; dy + part.height <= image.height; ++dy) {
        for (int dx = 0; dx + part.width <= image.width; ++dx) {
            int same = 0;
            for (int y = 0; y < part.height; ++y) {
                for (int x = 0; x < part.width; ++x) {
                    same += std::abs(in[static_cast<size_t>((dy + y) * image.width + dx + x)] -
                                     wanted[static_cast<size_t>(y * part.width + x)]) <= kNear;
                }
            }
            const double share = static_cast<double>(same) / (part.width * part.height);
            if (share > best.share) {
                best = {share, dx};
            }
        }
    }
    return best;
}

// The title as the manager draws it on a window with room to spare: the window's title bar
// without a title and with it, and the part where they differ.
std::optional<ScreenImage> titleAsDrawnWithRoom(const XDesktop& desktop, const std::string& title,
                                                const TempDir& dir) {
    ChildProcess reference(POMURU_TITLED_WINDOW, {title}, dir, desktop.environment());
    const auto window = desktop.waitForWindow(reference.pid(), ".*", 10s);
    if (!window || !desktop.waitUntilShown(*window)) {
        return std::nullopt;
    }
    // Drawn as the active window, as the box is. The manager may draw it anew as active while
    // the title changes: a difference wider than any title is that, and the title is set again.
    desktop.xdotool({"windowactivate", "--sync", std::to_string(*window)});
    std::optional<ScreenImage> before = titleBar(desktop, *window);
    bool titled = false;
    for (int change = 0; before && change < 6; ++change) {
        reference.signal(SIGUSR1);
        titled = !titled;
        std::optional<ScreenImage> after;
        std::optional<ScreenRect> ink;
        waitUntil(
            [&] {
                after = titleBar(desktop, *window);
                ink = after ? differing(*before, *after) : std::nullopt;
                return ink.has_value();
            },
            3s);
        if (titled && ink && ink->width < after->width / 2) {
            return cut(*after, *ink);
        }
        before = after;
    }
    return std::nullopt;
}

struct BoxTitle {
    const char* language;
    std::string title;
};

const BoxTitle kResetTitles[] = {{"ja", "ぽむるの初期化"}, {"en", "Reset pomuru"}};

// The share of the title's pixels that must show on the box: a title drawn whole elsewhere matched
// 98 to 100 %, one shortened to its ends with dots at most 82 %.
constexpr double kWhole = 0.92;

using MessageTitle = ManagedDesktopTest;

TEST_P(MessageTitle, TheResetQuestionShowsItsWholeTitle) {
    for (const BoxTitle& box : kResetTitles) {
        SCOPED_TRACE(box.language);
        TempDir dir;
        const auto whole = titleAsDrawnWithRoom(desktop, box.title, dir);
        ASSERT_TRUE(whole) << "the manager drew no title on a window of the test's own";

        TankFile tank;
        ProgramOnDesktop program(desktop, tank, {}, box.language);
        ASSERT_TRUE(program.waitUntilDrawn());
        program.chooseSetupItem(1);
        const auto question = program.window(box.title, 5s);
        ASSERT_TRUE(question) << "the reset question did not show";
        ASSERT_TRUE(desktop.waitUntilShown(*question));
        Match match;
        const bool shown = waitUntil(
            [&] {
                const auto bar = titleBar(desktop, *question);
                match = bar ? bestMatch(*bar, *whole) : Match{};
                return match.share >= kWhole;
            },
            5s);
        const auto outer = desktop.outerGeometry(*question);
        const std::vector<int> frame = desktop.frameExtents(*question);
        ASSERT_TRUE(outer && frame.size() == 4);
        std::cout << managerName(desktop.manager()) << ", " << box.language << ": the box is "
                  << outer->width << " px wide with its frame (" << frame[0] << " + " << frame[1]
                  << " px at the sides, a " << frame[2] << " px title bar); the title is drawn "
                  << whole->width << " px wide on a wide window, " << (shown ? "whole" : "cut")
                  << " on the box (" << static_cast<int>(match.share * 100)
                  << " % of it matches at " << match.x << " px)"
                  << "\n";
        EXPECT_TRUE(shown) << "the title \"" << box.title << "\" is cut on a box " << outer->width
                           << " px wide";
        if (!shown) {
            // Kept in the test's working folder for a person to look at.
            desktop.screenshot(
                "cut-title-" + managerName(desktop.manager()) + "-" + box.language + ".png",
                *outer);
        }
    }
}

// Under the common desktops' managers only: under marco and icewm the title drawn on a window of
// the test's own, which each box's is compared with, is not found.
INSTANTIATE_TEST_SUITE_P(Managers, MessageTitle, ::testing::ValuesIn(allWindowManagers()),
                         managerRowName);

}  // namespace
}  // namespace pomuru::testing
