// The real-desktop fixture itself: a managed screen of the asked size, a window the manager
// frames, a screenshot of the right size; and nothing left running afterwards.
#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>
#include <vector>

#include "support/x_desktop.h"

namespace pomuru::testing {
namespace {

// Width and height from a PNG file's header, or {0, 0}.
std::pair<int, int> pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') {
        return {0, 0};
    }
    auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {be32(16), be32(20)};
}

TEST(XDesktop, ManagesAScreenOfTheAskedSize) {
    XDesktop desktop(800, 600);
    if (!desktop.ready()) {
        GTEST_SKIP() << "no real X desktop here: " << desktop.whyNot();
    }
    const std::string root = desktop.run({"xwininfo", "-root"}).out;
    EXPECT_NE(root.find("Width: 800"), std::string::npos) << root;
    EXPECT_NE(root.find("Height: 600"), std::string::npos) << root;

    // openbox announces itself on the root window.
    const std::string check = desktop.run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).out;
    EXPECT_NE(check.find("window id"), std::string::npos) << check;

    TempDir dir;
    const std::string shot = dir.file("screen.png");
    ASSERT_TRUE(desktop.screenshot(shot));
    EXPECT_EQ(pngSize(shot), std::make_pair(800, 600));
}

TEST(XDesktop, TwoDesktopsTakeDifferentDisplaysAndEndWithTheFixture) {
    std::vector<pid_t> started;
    {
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
