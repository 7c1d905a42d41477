// The desktop session's save request and its end, from a real XSMP session manager (xsm, which
// checkpoints on SIGUSR1 and shuts the session down on SIGTERM): a save request stores the tank
// and the program runs on; the session's end stores it and the program exits at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>

#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/waiting.h"
#include "support/x_desktop.h"

namespace pomuru::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSessionManager = "/usr/bin/xsm";

std::string tankWithBallAt400() {
    std::string text = "321,0,0,1000,400,,,,#TRUE#,#FALSE#,0\r\n900,2000,7\r\n";
    for (int slot = 1; slot < 101; ++slot) {
        text += "0,0,0\r\n";
    }
    return text;
}

// The program's process id as the session's start-up script noted it; -1 before.
pid_t notedPid(const TempDir& work) {
    const std::string text = work.read("pomuru.pid");
    return text.empty() ? -1 : static_cast<pid_t>(std::stol(text));
}

TEST(SessionManager, ASaveRequestStoresTheTankAndTheSessionsEndStoresItAndEndsAtOnce) {
    if (::access(kSessionManager, X_OK) != 0) {
        GTEST_SKIP() << "no session manager here: " << kSessionManager;
    }
    XDesktop desktop;
    if (!desktop.ready()) {
        GTEST_SKIP() << "no real X desktop here: " << desktop.whyNot();
    }
    TempDir home;  // the session manager's: its start-up list, its saved session, its ICE keys
    TempDir tank;
    TempDir work;
    tank.write("pomuru.dat", tankWithBallAt400());
    // The session starts the program through this script, which notes its id and exit status.
    work.write("start-pomuru", "#!/bin/sh\n\"" + std::string(POMURU_PROGRAM) + "\" --dir \"" +
                                   tank.path().string() + "\" 2>\"" + work.file("err") +
                                   "\" &\necho $! >\"" + work.file("pomuru.pid") +
                                   ".part\"\nmv \"" + work.file("pomuru.pid") + ".part\" \"" +
                                   work.file("pomuru.pid") + "\"\nwait $!\necho $? >\"" +
                                   work.file("status") + "\"\n");
    fs::permissions(work.file("start-pomuru"), fs::perms::owner_all);
    home.write(".xsmstartup", work.file("start-pomuru") + "\n");
    std::vector<std::string> environment = desktop.environment();
    environment.insert(environment.end(),
                       {"HOME=" + home.path().string(), "POMURU_TICK_LOG=" + work.file("ticks"),
                        "XDG_RUNTIME_DIR=" + work.path().string()});
    ChildProcess manager(kSessionManager, {}, work, environment);
    ASSERT_TRUE(manager.started());
    ASSERT_TRUE(waitUntil([&] { return notedPid(work) > 0; }, std::chrono::seconds(10)))
        << "the session did not start the program: " << manager.err();
    const pid_t program = notedPid(work);
    ASSERT_TRUE(waitForFirstTick(work.file("ticks"))) << work.read("err");

    // A checkpoint: the session asks the program to save.
    manager.signal(SIGUSR1);
    EXPECT_TRUE(waitForFileChange(tank.file("pomuru.dat"), tankWithBallAt400()))
        << "the save request stored nothing: " << work.read("err");
    EXPECT_EQ(::kill(program, 0), 0) << "the program ended at a save request";
    EXPECT_EQ(work.read("status"), "");
    // The session manager writes its session file once every client has saved; ending the
    // session before then would find it still inside the checkpoint.
    ASSERT_TRUE(
        waitUntil([&] { return fs::exists(home.file(".XSM-Default")); }, std::chrono::seconds(10)))
        << "the checkpoint did not complete: " << manager.err();

    // The session's end: a last save request, then the session manager ends the program.
    fs::remove(tank.file("pomuru.dat"));
    const auto endAsked = std::chrono::steady_clock::now();
    manager.signal(SIGTERM);
    EXPECT_TRUE(waitUntil([&] { return !work.read("status").empty(); }, std::chrono::seconds(5)))
        << "still running after the session's end: " << work.read("err");
    const auto took = std::chrono::steady_clock::now() - endAsked;
    EXPECT_EQ(work.read("status"), "0\n") << work.read("err");
    EXPECT_LT(took, std::chrono::seconds(2));
    const std::string stored = tank.read("pomuru.dat");
    EXPECT_EQ(stored.substr(0, 9), "321,0,0,1") << "the end stored no tank";
    EXPECT_EQ(stored.find(",400,"), std::string::npos) << stored.substr(0, 60);
    std::printf("the session's end took %lld ms\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));

    EXPECT_EQ(manager.wait(10), 0) << manager.err();
    if (::kill(program, 0) == 0) {
        ::kill(program, SIGKILL);  // a program that outlived its session
    }
}

}  // namespace
}  // namespace pomuru::testing
