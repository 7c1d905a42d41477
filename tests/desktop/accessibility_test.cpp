// What a screen reader reads of the running program, in Japanese and English: the desktop's
// accessibility bus (at-spi-bus-launcher, which starts at-spi2-registryd) on the test desktop's
// session bus, and a client (tests/desktop/atspi_tree.py, on the Atspi bindings) reading the
// program's tree of names, as Orca would.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "program_on_desktop.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/waiting.h"

namespace pomuru::testing {
namespace {

using namespace std::chrono_literals;

const char* const kBusLauncher = "/usr/libexec/at-spi-bus-launcher";
const char* const kClientPython = "/usr/bin/python3";

// The session bus's address entry of the desktop.
std::string busEntry(const XDesktop& desktop) {
    for (const std::string& entry : desktop.environment()) {
        if (entry.rfind("DBUS_SESSION_BUS_ADDRESS=", 0) == 0) {
            return entry;
        }
    }
    return {};
}

// The accessibility bus of the desktop's session, as a person's session starts it: the launcher
// leads a process group of its own, which its bus and the registry it activates join, and which
// ends with it.
class AccessibilityBus {
  public:
    explicit AccessibilityBus(const XDesktop& desktop) : desktop_(desktop) {
        if (!std::filesystem::exists(kBusLauncher)) {
            whyNot_ = std::string(kBusLauncher) + " is missing (at-spi2-core)";
            return;
        }
        bus_ = busEntry(desktop);
        if (bus_.empty()) {
            whyNot_ = "the desktop has no session bus";
            return;
        }
        std::vector<std::string> environment = desktop.environment();
        // Its bus's socket goes into the test's folder, not the user's cache.
        environment.push_back("XDG_RUNTIME_DIR=" + dir_.path().string());
        launcher_ = std::make_unique<ChildProcess>(
            "/usr/bin/setsid",
            std::vector<std::string>{kBusLauncher, "--launch-immediately", "--a11y=1"}, dir_,
            environment);
        if (!launcher_->started()) {
            whyNot_ = "at-spi-bus-launcher cannot be started";
            return;
        }
        const bool answers = waitUntil(
            [&] {
                return desktop_
                           .run({"env", bus_, "dbus-send", "--session", "--print-reply",
                                 "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"},
                                2s)
                           .status == 0;
            },
            10s);
        if (!answers) {
            whyNot_ = "the accessibility bus did not answer: " + launcher_->err();
        }
    }
    // The launcher's whole group, TERM first, while the launcher is unreaped and so holds the id.
    ~AccessibilityBus() {
        if (!launcher_ || !launcher_->started()) {
            return;
        }
        const pid_t group = launcher_->pid();
        ::kill(-group, SIGTERM);
        waitUntil(
            [&] {
                siginfo_t info{};
                return ::waitid(P_PID, static_cast<id_t>(group), &info,
                                WEXITED | WNOHANG | WNOWAIT) == 0 &&
                       info.si_pid == group;
            },
            3s);
        ::kill(-group, SIGKILL);
    }
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    bool ready() const { return whyNot_.empty(); }
    const std::string& whyNot() const { return whyNot_; }

    // The program's tree once every name of `wanted` is in it, each of an object of `role` where
    // one is given (the last tree read at the deadline): one object a line,
    // "depth\trole\tname\tdescription"; the client's status in `status`.
    std::vector<std::string> tree(pid_t pid, const std::vector<std::string>& wanted, int& status,
                                  const std::string& role = {}) const {
        std::vector<std::string> argv{
            "env", bus_, kClientPython, POMURU_ATSPI_CLIENT, std::to_string(pid), "10"};
        if (!role.empty()) {
            argv.insert(argv.end(), {"--role", role});
        }
        argv.insert(argv.end(), wanted.begin(), wanted.end());
        const CommandResult result = desktop_.run(argv, 20s);
        status = result.status;
        std::vector<std::string> lines;
        std::istringstream in(result.out);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

  private:
    const XDesktop& desktop_;
    TempDir dir_;
    std::string bus_;
    std::unique_ptr<ChildProcess> launcher_;
    std::string whyNot_;
};

// One object as the client reads it.
struct ReadObject {
    std::string role;
    std::string name;
    std::string description;
};

std::vector<ReadObject> parseTree(const std::vector<std::string>& lines) {
    std::vector<ReadObject> objects;
    for (const std::string& line : lines) {
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, '\t');) {
            fields.push_back(field);
        }
        fields.resize(4);
        objects.push_back({fields[1], fields[2], fields[3]});
    }
    return objects;
}

// What a control must read as: its role, its name and whether it has a description.
struct ExpectedControl {
    const char* role;
    const char* name;
    bool described = false;
    // Where two controls share a name (the two views), how the description of this one starts.
    const char* descriptionStart = "";
};

void expectRead(const std::vector<ReadObject>& objects,
                const std::vector<ExpectedControl>& expected, const std::string& tree) {
    for (const ExpectedControl& control : expected) {
        SCOPED_TRACE(control.name);
        int matches = 0;
        for (const ReadObject& object : objects) {
            if (object.role == control.role && object.name == control.name &&
                object.description.rfind(control.descriptionStart, 0) == 0) {
                ++matches;
                EXPECT_EQ(!object.description.empty(), control.described) << object.description;
            }
        }
        EXPECT_GE(matches, 1) << "no " << control.role << " named " << control.name
                              << " in the tree:\n"
                              << tree;
    }
}

std::vector<std::string> namesIn(const std::vector<ExpectedControl>& expected) {
    std::vector<std::string> names;
    for (const ExpectedControl& control : expected) {
        names.emplace_back(control.name);
    }
    return names;
}

std::string treeText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

struct LanguageRow {
    const char* name;
    const char* language;  // LANGUAGE
    const char* tankTitle;
    int statusTitleMiddle;  // the third menu title's middle (状態を見る, Status) from the left
    const char* statusWindow;
    std::vector<ExpectedControl> tankControls;
    std::vector<ExpectedControl> statusControls;
    std::vector<ExpectedControl> miniControls;
};

// A row by its name where a test fails, not by its bytes.
void PrintTo(const LanguageRow& row, std::ostream* out) {
    *out << row.name;
}

const std::vector<LanguageRow>& languageRows() {
    static const std::vector<LanguageRow> rows = {
        {"Japanese",
         "ja",
         "ぽむる",
         115,
         "水槽の状態",
         {
             {"push button", "肥料をやる", true},
             {"push button", "水を換える", true},
             {"push button", "右へ流す水流機を置く", true},
             {"push button", "下へ流す水流機を置く", true},
             {"push button", "左へ流す水流機を置く", true},
             {"push button", "上へ流す水流機を置く", true},
             {"push button", "緑の水草を置く", true},
             {"push button", "赤の水草を置く", true},
             {"push button", "水平台を置く", true},
             {"push button", "石を置く", true},
             {"push button", "水流機とアイテムアイコンの表示を切り替える", true},
             {"filler", "水槽", true, "クリックすると"},
             {"menu item", "設定"},
             {"popup menu", "設定"},
             {"menu item", "初期化"},
             {"popup menu", "表示"},
             {"menu item", "低速(標準)"},
             {"menu item", "水流機"},
             {"menu item", "ポケットモード"},
             {"popup menu", "世話"},
             {"menu item", "水換え"},
             {"menu item", "肥料"},
             {"menu item", "状態を見る"},
             {"menu item", "終了"},
         },
         {
             {"filler", "肥料の量", true},
             {"filler", "汚れの量", true},
             {"filler", "成長の速さ", true},
             {"label", "肥料"},
             {"label", "汚れ"},
             {"label", "成長速度"},
             {"push button", "戻る"},
         },
         {
             {"filler", "ぽむるのミニウィンドウ"},
             {"filler", "水槽", true, "ダブルクリック"},
         }},
        {"English",
         "en",
         "pomuru",
         127,
         "Tank status",
         {
             {"push button", "Add fertilizer", true},
             {"push button", "Change the water", true},
             {"push button", "Place a flow machine pushing right", true},
             {"push button", "Place a flow machine pushing down", true},
             {"push button", "Place a flow machine pushing left", true},
             {"push button", "Place a flow machine pushing up", true},
             {"push button", "Place a green water plant", true},
             {"push button", "Place a red water plant", true},
             {"push button", "Place a platform", true},
             {"push button", "Place a stone", true},
             {"push button", "Show or hide the flow machines and item icons", true},
             {"filler", "Tank", true, "Click to place"},
             {"menu item", "Settings"},
             {"popup menu", "Settings"},
             {"menu item", "Reset"},
             {"popup menu", "View"},
             {"menu item", "Slow (standard)"},
             {"menu item", "Flow machines"},
             {"menu item", "Pocket mode"},
             {"popup menu", "Care"},
             {"menu item", "Change water"},
             {"menu item", "Add fertilizer"},
             {"menu item", "Status"},
             {"menu item", "Quit"},
         },
         {
             {"filler", "Fertilizer level", true},
             {"filler", "Dirt level", true},
             {"filler", "Growth speed", true},
             {"label", "Fertilizer"},
             {"label", "Dirt"},
             {"label", "Growth"},
             {"push button", "Back"},
         },
         {
             {"filler", "pomuru mini window"},
             {"filler", "Tank", true, "Double-click"},
         }},
    };
    return rows;
}

class ScreenReader : public ::testing::TestWithParam<LanguageRow> {
  protected:
    void SetUp() override {
        if (!desktop.ready()) {
            GTEST_SKIP() << "no real X desktop here: " << desktop.whyNot();
        }
        if (!std::filesystem::exists(kClientPython) ||
            desktop.run({kClientPython, "-c", "import gi; gi.require_version('Atspi', '2.0')"})
                    .status != 0) {
            GTEST_SKIP() << "no accessibility client here (python3-gi, gir1.2-atspi-2.0)";
        }
        bus = std::make_unique<AccessibilityBus>(desktop);
        if (!bus->ready()) {
            GTEST_SKIP() << "no accessibility bus here: " << bus->whyNot();
        }
    }
    // Qt's bridge speaks on the bus even where the desktop's settings say no screen reader runs.
    static std::vector<std::string> accessible() {
        return {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1", "QT_ACCESSIBILITY=1"};
    }

    XDesktop desktop;
    std::unique_ptr<AccessibilityBus> bus;
};

TEST_P(ScreenReader, ReadsTheTankAndStatusWindowsNames) {
    const LanguageRow& row = GetParam();
    ProgramOnDesktop program(desktop, TankFile{}, {}, row.language, accessible());
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(program.window(row.tankTitle)) << "the tank window did not show";

    int status = -1;
    const auto tank = bus->tree(program.pid(), namesIn(row.tankControls), status);
    EXPECT_EQ(status, 0) << "not every name was read:\n" << treeText(tank);
    expectRead(parseTree(tank), row.tankControls, treeText(tank));

    // Every name read: the window is drawn, its menu bar too.
    const auto place = program.client(row.tankTitle);
    ASSERT_TRUE(place);
    program.click(place->x + row.statusTitleMiddle, place->y + 8);
    ASSERT_TRUE(program.window(row.statusWindow)) << "the status window did not show";
    const auto withStatus = bus->tree(program.pid(), namesIn(row.statusControls), status);
    EXPECT_EQ(status, 0) << "not every name was read:\n" << treeText(withStatus);
    expectRead(parseTree(withStatus), row.statusControls, treeText(withStatus));
}

TEST_P(ScreenReader, ReadsTheMiniWindowsNames) {
    const LanguageRow& row = GetParam();
    TankFile pocket;
    pocket.viewmode = 1;  // pocket mode: the mini window alone
    ProgramOnDesktop program(desktop, pocket, {}, row.language, accessible());
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(program.window(kMiniWindow)) << "the mini window did not show";

    int status = -1;
    const auto mini = bus->tree(program.pid(), namesIn(row.miniControls), status);
    EXPECT_EQ(status, 0) << "not every name was read:\n" << treeText(mini);
    expectRead(parseTree(mini), row.miniControls, treeText(mini));
}

// The pointer resting on each toolbar button brings Qt's tooltip, read as a tool tip of the
// button's name.
TEST_P(ScreenReader, ReadsEachToolbarButtonsTooltipWhereThePointerRests) {
    const LanguageRow& row = GetParam();
    ProgramOnDesktop program(desktop, TankFile{}, {}, row.language, accessible());
    ASSERT_TRUE(program.started());
    const auto tank = program.window(row.tankTitle);
    ASSERT_TRUE(tank) << "the tank window did not show";
    const auto place = program.client(row.tankTitle);
    ASSERT_TRUE(place);
    int status = -1;
    // Every name read: the window is drawn, its menu bar too.
    bus->tree(program.pid(), namesIn(row.tankControls), status);
    ASSERT_EQ(status, 0);
    // The buttons' left edges in twips, in the table's order; each is 24 pixels wide, 23 high,
    // under the menu bar.
    const int lefts[] = {0, 360, 720, 1080, 1440, 1800, 2160, 2520, 2880, 3240, 3690};
    const int middleY = place->height - pixels(4440) + 11;
    for (std::size_t index = 0; index < std::size(lefts); ++index) {
        const ExpectedControl& button = row.tankControls[index];
        SCOPED_TRACE(button.name);
        // Two steps, so that the pointer moves over the button whatever it stood on before.
        for (const int step : {0, 1}) {
            desktop.xdotool({"mousemove", "--window", std::to_string(*tank),
                             std::to_string(pixels(lefts[index]) + 10 + step),
                             std::to_string(middleY + step)});
        }
        const auto tree = bus->tree(program.pid(), {button.name}, status, "tool tip");
        EXPECT_EQ(status, 0) << "no tooltip read:\n" << treeText(tree);
        expectRead(parseTree(tree), {{"tool tip", button.name}}, treeText(tree));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenReader, ::testing::ValuesIn(languageRows()),
                         [](const ::testing::TestParamInfo<LanguageRow>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace pomuru::testing
