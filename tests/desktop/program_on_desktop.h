// The real program on a real desktop, in a folder of the test's own, used as a person would: its
// windows found by title, clicks and keys through xdotool, what the screen shows read back.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/x_desktop.h"

namespace pomuru::testing {

// Window titles as the program sets them.
inline const std::string kTankWindow = "ぽむる";
inline const std::string kMiniWindow = "pomuru";
inline const std::string kStatusWindow = "水槽の状態";
inline const std::string kAboutWindow = "ﾊﾞｰｼﾞｮﾝ情報";

// The tank's water and floor as the screen shows them (0xRRGGBB).
constexpr unsigned long kWater = 0xc0ffff;
constexpr unsigned long kFloor = 0x800000;

// The tank window's menu titles, from 0, and the items of its first menu (設定), from 1.
constexpr int kStatusTitle = 2;  // 状態を見る
constexpr int kAboutTitle = 4;   // ぽむる
constexpr int kPocketItem = 3;   // ポケットモード
constexpr int kLargeItem = 4;    // ラージモード

// A tank file: the tank line's ball size, levels and view mode, and the items as (x, y, kind) from
// slot 0.
struct TankFile {
    int ballsize = 321;
    int fertilizer = 0;
    int dirt = 0;
    int viewmode = 0;
    std::vector<std::vector<int>> items;
    std::string text() const;
};

// Items of a stored tank file, slot by slot, as (x, y, kind).
std::vector<std::vector<double>> storedItems(const std::string& fileText);

class ProgramOnDesktop {
  public:
    // Starts the program with `tank` as its pomuru.dat and `args` on its command line, speaking
    // `language` (LANGUAGE): the titles above are the Japanese ones; on an unscaled screen unless
    // `environment` ("NAME=value") says otherwise.
    ProgramOnDesktop(const XDesktop& desktop, const TankFile& tank,
                     const std::vector<std::string>& args = {}, const std::string& language = "ja",
                     const std::vector<std::string>& environment = {});

    const XDesktop& desktop() const { return desktop_; }
    bool started() const { return process_->started(); }
    pid_t pid() const { return pid_; }
    const TempDir& dir() const { return dir_; }

    // The visible window with exactly this title, waited for.
    std::optional<unsigned long> window(
        const std::string& title,
        std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // Whether a window with this title is visible now.
    bool shows(const std::string& title) const;
    int countWindows(const std::string& title) const;
    std::optional<ScreenRect> outer(const std::string& title) const;
    std::optional<ScreenRect> client(const std::string& title) const;
    // The tank window's menu bar height at its start-up size: its client area less the tank's
    // 296 pixels.
    int menuBarHeight() const;
    // Waits until the tank window shows its five menu titles: it is mapped and drawn. This and
    // what follows find the tank window by its title in the program's language.
    bool waitUntilDrawn(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    // A click of `button` at a point of the screen.
    void click(int x, int y, int button = 1) const;
    void doubleClick(int x, int y) const;
    void keys(const std::vector<std::string>& names) const;
    // Opens the tank window's first menu (設定) and chooses its `n`-th item (1 = first).
    void chooseSetupItem(int n) const;
    // Clicks the menu title at `index` of the tank window's bar; false when the bar shows fewer.
    bool clickMenuTitle(int index) const;
    // The horizontal middles of the menu titles on the tank window's menu bar, as they show, and
    // their widths.
    std::vector<std::pair<int, int>> menuTitles() const;
    // Moves a window as the window manager would when the user drags it, and waits until it has
    // moved.
    void moveWindow(const std::string& title, int x, int y) const;

    // Ends the program as a logout would and returns the tank file it stored.
    std::string end();

  private:
    void movePointer(int x, int y) const;

    const XDesktop& desktop_;
    const std::string tankWindow_;  // the tank window's title in the program's language
    TempDir dir_;
    std::unique_ptr<ChildProcess> process_;
    pid_t pid_ = -1;
};

// Points of the tank window's layout in screen pixels (15 twips a pixel at 96 dots per inch).
inline int pixels(double twips) {
    return static_cast<int>(twips / 15);
}

// A real X desktop for each test, which is skipped with the reason where none can start.
class DesktopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!desktop.ready()) {
            GTEST_SKIP() << "no real X desktop here: " << desktop.whyNot();
        }
    }
    XDesktop desktop;
};

// The same under the window manager the test's parameter names: the manager itself, or the
// WindowManager in a tuple of parameters. A row whose manager cannot start is skipped with the
// reason.
template <typename Param>
class DesktopUnder : public ::testing::TestWithParam<Param> {
  protected:
    static WindowManager managerOf(WindowManager manager) { return manager; }
    template <typename Tuple>
    static WindowManager managerOf(const Tuple& params) {
        return std::get<WindowManager>(params);
    }
    void SetUp() override {
        if (!desktop.ready()) {
            GTEST_SKIP() << "no real X desktop with " << managerName(desktop.manager())
                         << " here: " << desktop.whyNot();
        }
    }
    XDesktop desktop{managerOf(this->GetParam())};
};

using ManagedDesktopTest = DesktopUnder<WindowManager>;

// A test name's part for a manager row.
// Leaves pocket, large or special mode as a person does, by double-clicking the mini window, and
// waits for the tank window to come back.
inline void leaveMiniMode(const ProgramOnDesktop& program) {
    using namespace std::chrono_literals;
    const auto mini = program.client(kMiniWindow);
    ASSERT_TRUE(mini) << "the mini window is not shown";
    program.doubleClick(mini->x + mini->width / 2, mini->y + mini->height / 2);
    ASSERT_TRUE(program.window(kTankWindow, 5s)) << "the tank window did not come back";
}

inline std::string managerRowName(const ::testing::TestParamInfo<WindowManager>& info) {
    return managerName(info.param);
}

// A test name's part for a row of a table (with a `name`) under a manager: "StatusWindow_mutter".
template <typename Row>
std::string tableRowName(const ::testing::TestParamInfo<std::tuple<Row, WindowManager>>& info) {
    return std::string(std::get<Row>(info.param).name) + "_" +
           managerName(std::get<WindowManager>(info.param));
}

// A manager row of `fixture` (parameterised by the manager) under each manager: the common four
// as Managers/..., which every test run takes, and the further five as MoreManagers/..., which
// ctest lists only with POMURU_MORE_MANAGERS=1.
#define POMURU_UNDER_EACH_MANAGER(fixture)                                                     \
    INSTANTIATE_TEST_SUITE_P(Managers, fixture, ::testing::ValuesIn(allWindowManagers()),      \
                             managerRowName);                                                  \
    INSTANTIATE_TEST_SUITE_P(MoreManagers, fixture, ::testing::ValuesIn(moreWindowManagers()), \
                             managerRowName)

// The same for a table `rows` of `fixture`, parameterised by (row, manager), with rows named by
// `rowName`.
#define POMURU_TABLE_UNDER_EACH_MANAGER(fixture, rows, rowName)                                   \
    INSTANTIATE_TEST_SUITE_P(Managers, fixture,                                                   \
                             ::testing::Combine(rows, ::testing::ValuesIn(allWindowManagers())),  \
                             rowName);                                                            \
    INSTANTIATE_TEST_SUITE_P(MoreManagers, fixture,                                               \
                             ::testing::Combine(rows, ::testing::ValuesIn(moreWindowManagers())), \
                             rowName)

}  // namespace pomuru::testing
