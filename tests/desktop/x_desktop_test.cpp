// The real-desktop fixture itself: a screen of the asked size managed by each manager, a
// screenshot of the right size; and nothing left running afterwards, helpers of the manager and
// its bus included.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "program_on_desktop.h"
#include "support/x_desktop.h"

namespace pomuru::testing {
namespace {

// Width and height from a PNG file's header, or {0, 0}.
std::pair<int, int> pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The first 24 bytes of a PNG reach just past its size: 8 of signature, 4 of chunk length, 4
    // of chunk type, then width at 16 and height at 20.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // A missing file or one shorter than 24 bytes fails the read, so it too gives {0, 0}, which
    // matches no expected size.
    if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') {
        return {0, 0};
    }
    auto be32 = [&](int at) {
        // The most significant byte comes first: 800 is stored as 00 00 03 20, so 3 << 8 | 0x20
        // gives 768 + 32.
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {be32(16), be32(20)};
}

// The processes whose process group is `group`, from /proc.
std::vector<pid_t> processesOfGroup(pid_t group) {
    std::vector<pid_t> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // Entries without a readable stat, such as a process that ended during the scan, are
        // passed over. The last ")" is taken because the name may hold one itself: "42 (a) b) S 1
        // 40" still gives state S, parent 1 and group 40.
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) {
            continue;
        }
        // pid (name) state ppid pgrp ...: the name may hold blanks, so read after its ")".
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        char state = 0;
        pid_t parent = 0;
        pid_t pgrp = 0;
        rest >> state >> parent >> pgrp;
        // A zombie has already ended and only waits for its parent to collect it, so it does not
        // count as running.
        if (pgrp == group && state != 'Z') {
            found.push_back(std::stoi(entry.path().filename().string()));
        }
    }
    return found;
}

class XDesktopUnder : public ::testing::TestWithParam<WindowManager> {};

TEST_P(XDesktopUnder, ManagesAScreenOfTheAskedSizeAndLeavesNothingRunning) {
    std::vector<pid_t> started;
    std::vector<pid_t> groups;
    {
        XDesktop desktop(800, 600, GetParam());
        if (!desktop.ready()) {
            GTEST_SKIP() << "no real X desktop with " << managerName(GetParam())
                         << " here: " << desktop.whyNot();
        }
        const std::string root = desktop.run({"xwininfo", "-root"}).out;
        EXPECT_NE(root.find("Width: 800"), std::string::npos) << root;
        EXPECT_NE(root.find("Height: 600"), std::string::npos) << root;
        // The manager announces itself on the root window.
        const std::string check = desktop.run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).out;
        EXPECT_NE(check.find("window id"), std::string::npos) << check;
        // Every desktop has a session bus of its own, as a person's session does.
        EXPECT_GT(desktop.busPid(), 0);
        started = {desktop.serverPid(), desktop.managerPid(), desktop.busPid()};
        groups = {desktop.managerPid(), desktop.busPid()};
    }
    for (const pid_t pid : started) {
        if (pid > 0) {
            EXPECT_NE(::kill(pid, 0), 0) << "process " << pid << " still runs";
        }
    }
    for (const pid_t group : groups) {
        if (group > 0) {
            EXPECT_TRUE(processesOfGroup(group).empty())
                << "a helper of process group " << group << " still runs";
        }
    }
}

POMURU_UNDER_EACH_MANAGER(XDesktopUnder);

TEST(XDesktop, ScreenshotHasTheScreensSize) {
    XDesktop desktop(800, 600);
    if (!desktop.ready()) {
        GTEST_SKIP() << "no real X desktop here: " << desktop.whyNot();
    }
    TempDir dir;
    const std::string shot = dir.file("screen.png");
    ASSERT_TRUE(desktop.screenshot(shot));
    EXPECT_EQ(pngSize(shot), std::make_pair(800, 600));
    const std::string part = dir.file("part.png");
    ASSERT_TRUE(desktop.screenshot(part, ScreenRect{10, 20, 120, 90}));
    EXPECT_EQ(pngSize(part), std::make_pair(120, 90));
}

TEST(XDesktop, TwoDesktopsTakeDifferentDisplaysAndEndWithTheFixture) {
    std::vector<pid_t> started;
    {
        // Both live in the same scope, so the second has to find a display while the first holds
        // its own.
        XDesktop a;
        XDesktop b;
        if (!a.ready() || !b.ready()) {
            GTEST_SKIP() << "no real X desktop here: " << a.whyNot() << b.whyNot();
        }
        EXPECT_NE(a.display(), b.display());
        started = {a.serverPid(), a.managerPid(), b.serverPid(), b.managerPid()};
    }
    for (const pid_t pid : started) {
        EXPECT_NE(::kill(pid, 0), 0) << "process " << pid << " still runs";
    }
}

}  // namespace
}  // namespace pomuru::testing
