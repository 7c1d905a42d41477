// The real program never loses a tank: not to a second program in the folder, a file that is
// not a file, an oversized file, a folder it may not write, a crash in a save, or a SIGKILL.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "persist/datafile.h"
#include "program_fixture.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace pomuru::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOffscreen = "QT_QPA_PLATFORM=offscreen";
// The lines on standard error are read in English.
constexpr const char* kEnglish = "LANGUAGE=en";
constexpr const char* kSetpriv = "/usr/bin/setpriv";
constexpr std::size_t kHugeTail = 20 * 1024 * 1024;

std::string tankLineOf(const std::string& file) {
    return file.substr(0, file.find("\r\n"));
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// One way a tank could be lost: how the folder is made, what the program is then seen to do
// before the end signal, how it ends, and what the folder holds afterwards.
struct TankCase {
    const char* name;
    std::function<std::string(const TempDir&)> prepare;  // why the row is skipped, or ""
    bool asUnprivileged;       // run the program as a user for whom permissions hold
    const char* shownOnStart;  // on standard error before the end signal; null: just run a while
    int status;
    std::function<void(const TempDir&, const std::string& err)> check;
    friend void PrintTo(const TankCase& c, std::ostream* os) { *os << c.name; }
};

// Built once: the row compares the kept file with it too.
const std::string& garbage() {
    static const std::string text = [] {
        std::string lines;
        lines.reserve(kHugeTail + 64);
        for (std::size_t i = 0; lines.size() < kHugeTail; ++i) {
            lines += "no tank here " + std::to_string(i) + "\r\n";
        }
        return lines;
    }();
    return text;
}

const TankCase kCases[] = {
    {"Fifo",
     [](const TempDir& dir) {
         return ::mkfifo(dir.file("pomuru.dat").c_str(), 0644) == 0 ? "" : "no FIFO here";
     },
     false, "it is a FIFO", 1,
     [](const TempDir& dir, const std::string&) {
         EXPECT_TRUE(fs::is_fifo(dir.file("pomuru.dat")));
         EXPECT_FALSE(fs::exists(dir.file("pomuru.dat.broken")));
     }},
    {"Folder",
     [](const TempDir& dir) {
         fs::create_directory(dir.file("pomuru.dat"));
         dir.write("pomuru.dat/inside", "kept");
         return "";
     },
     false, "it is a folder", 1,
     [](const TempDir& dir, const std::string&) {
         EXPECT_EQ(dir.read("pomuru.dat/inside"), "kept");
         EXPECT_FALSE(fs::exists(dir.file("pomuru.dat.broken")));
     }},
    {"LinkToDevice",
     [](const TempDir& dir) -> std::string {
         // A null device of the test's own: nothing outside the folder is at stake.
         if (::geteuid() != 0 ||
             ::mknod(dir.file("null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
             return "making a device node needs root";
         }
         fs::create_symlink("null", dir.file("pomuru.dat"));
         return "";
     },
     false, "it is a device", 1,
     [](const TempDir& dir, const std::string&) {
         EXPECT_TRUE(fs::is_symlink(dir.file("pomuru.dat")));
         EXPECT_TRUE(fs::is_character_file(fs::symlink_status(dir.file("null"))));
         EXPECT_FALSE(fs::exists(dir.file("pomuru.dat.broken")));
     }},
    {"HugeTailAfterATank",
     [](const TempDir& dir) {
         dir.write("pomuru.dat", tankWithBallAt(400) + std::string(kHugeTail, 'x'));
         return "";
     },
     false, nullptr, 0,
     [](const TempDir& dir, const std::string& err) {
         const std::string stored = dir.read("pomuru.dat");
         EXPECT_EQ(tankLineOf(stored).substr(0, 9), "321,0,0,1") << err;
         EXPECT_FALSE(has(tankLineOf(stored), ",400,")) << "the ball did not sink";
         EXPECT_EQ(stored.substr(stored.find("\r\n") + 2, 12), "900,2000,7\r\n");
         EXPECT_FALSE(fs::exists(dir.file("pomuru.dat.broken")));
     }},
    {"HugeGarbage",
     [](const TempDir& dir) {
         dir.write("pomuru.dat", garbage());
         return "";
     },
     false, "kept as", 1,
     [](const TempDir& dir, const std::string&) {
         EXPECT_TRUE(dir.read("pomuru.dat.broken") == garbage()) << "not kept whole";
         EXPECT_FALSE(fs::exists(dir.file("pomuru.dat")));
     }},
    {"FolderItMayNotWrite",
     [](const TempDir& dir) -> std::string {
         if (::geteuid() == 0 && ::access(kSetpriv, X_OK) != 0) {
             return "no setpriv to run the program without root's rights";
         }
         dir.write("pomuru.dat", tankWithBallAt(400));
         fs::permissions(dir.file("pomuru.dat"),
                         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                         fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
         return "";
     },
     true, nullptr, 1,
     [](const TempDir& dir, const std::string& err) {
         fs::permissions(dir.path(), fs::perms::owner_all);
         EXPECT_TRUE(has(err, "the tank is not stored")) << err;
         EXPECT_TRUE(has(err, "cannot write pomuru.dat: ")) << err;
         EXPECT_EQ(dir.read("pomuru.dat"), tankWithBallAt(400));
     }},
    {"LeftoverOfAnInterruptedSave",
     [](const TempDir& dir) {
         dir.write("pomuru.dat", tankWithBallAt(400));
         dir.write("pomuru.dat.saving-Ab3dE9", tankWithBallAt(300));
         dir.write("pomuru.dat.saving-notes.txt", "the user's own");
         return "";
     },
     false, "left by an interrupted save", 0,
     [](const TempDir& dir, const std::string&) {
         EXPECT_FALSE(fs::exists(dir.file("pomuru.dat.saving-Ab3dE9")));
         EXPECT_EQ(dir.read("pomuru.dat.saving-notes.txt"), "the user's own");
         EXPECT_EQ(tankLineOf(dir.read("pomuru.dat")).substr(0, 4), "321,");
     }},
};

class TankFile : public ::testing::TestWithParam<TankCase> {};

TEST_P(TankFile, IsNeverLostAndTheEndNeverHangs) {
    const TankCase& c = GetParam();
    TempDir dir;
    if (const std::string skip = c.prepare(dir); !skip.empty()) {
        GTEST_SKIP() << skip;
    }
    const bool dropRights = c.asUnprivileged && ::geteuid() == 0;
    std::vector<std::string> args;
    if (dropRights) {
        args = {"--reuid=" + std::to_string(kUnprivilegedUser),
                "--regid=" + std::to_string(kUnprivilegedGroup), "--clear-groups", programPath()};
    }
    ChildProcess program(dropRights ? kSetpriv : programPath(), args, dir, {kOffscreen, kEnglish});
    ASSERT_TRUE(program.started());
    if (c.shownOnStart != nullptr) {
        ASSERT_TRUE(waitUntil([&] { return has(program.err(), c.shownOnStart); }, 10000))
            << "start-up is stuck; standard error: " << program.err();
    }
    // Start-up over, and a few ticks of 100 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    program.signal(SIGTERM);
    const int status = program.wait(2);
    EXPECT_FALSE(program.timedOut()) << "still running 2 s after SIGTERM";
    EXPECT_EQ(status, c.status) << program.err();
    c.check(dir, program.err());
}

INSTANTIATE_TEST_SUITE_P(Cases, TankFile, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TankFolder, ASecondProgramIsRefusedAndTouchesNothing) {
    TempDir dir;
    dir.write("pomuru.dat", tankWithBallAt(400));
    ChildProcess first(programPath(), {}, dir, {kOffscreen, kEnglish});
    ASSERT_TRUE(waitUntil([&] { return fs::exists(dir.file("pomuru.dat.lock")); }, 10000));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    {
        TempDir secondOut;  // its own standard output and error
        ChildProcess second("/bin/sh",
                            {"-c", "exec \"$0\" 2>\"$1\"", programPath(), secondOut.file("err")},
                            dir, {kOffscreen, kEnglish});
        ASSERT_TRUE(waitUntil([&] { return has(secondOut.read("err"), "another pomuru"); }, 10000))
            << secondOut.read("err");
        EXPECT_EQ(dir.read("pomuru.dat"), tankWithBallAt(400));
        second.signal(SIGTERM);
        EXPECT_EQ(second.wait(2), 2) << secondOut.read("err");
    }
    EXPECT_EQ(dir.read("pomuru.dat"), tankWithBallAt(400)) << "the second one wrote";

    first.signal(SIGTERM);
    EXPECT_EQ(first.wait(5), 0) << first.err();
    const std::string stored = tankLineOf(dir.read("pomuru.dat"));
    EXPECT_EQ(stored.substr(0, 9), "321,0,0,1");
    EXPECT_FALSE(has(stored, ",400,")) << "not the first one's ticked tank: " << stored;
}

TEST(TankFolder, AStartRightAfterTheSaveOfAnEndIsNotRefused) {
    TempDir dir;
    dir.write("pomuru.dat", tankWithBallAt(400));
    ChildProcess first(programPath(), {}, dir, {kOffscreen, kEnglish});
    ASSERT_TRUE(waitUntil([&] { return fs::exists(dir.file("pomuru.dat.lock")); }, 10000));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    first.signal(SIGTERM);
    ASSERT_TRUE(waitUntil([&] { return dir.read("pomuru.dat") != tankWithBallAt(400); }, 5000));

    TempDir secondOut;
    ChildProcess second("/bin/sh",
                        {"-c", "exec \"$0\" 2>\"$1\"", programPath(), secondOut.file("err")}, dir,
                        {kOffscreen, kEnglish});
    EXPECT_EQ(first.wait(5), 0) << first.err();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_FALSE(has(secondOut.read("err"), "another pomuru")) << secondOut.read("err");
    second.signal(SIGTERM);
    EXPECT_EQ(second.wait(5), 0) << secondOut.read("err");
}

TEST(Autosave, StoresATankThatAKillDoesNotLose) {
    TempDir dir;
    dir.write("pomuru.dat", tankWithBallAt(400));
    ChildProcess program(programPath(), {}, dir, {kOffscreen, kEnglish, "POMURU_AUTOSAVE_MS=300"});
    ASSERT_TRUE(waitUntil([&] { return dir.read("pomuru.dat") != tankWithBallAt(400); }, 10000))
        << "nothing stored; standard error: " << program.err();
    std::this_thread::sleep_for(std::chrono::milliseconds(700));  // a later save or two as well
    program.signal(SIGKILL);
    EXPECT_EQ(program.wait(5), -1);

    TankState state;
    persist::HeldView held;
    const auto failure = persist::readTankFile(dir.read("pomuru.dat"), state, held);
    ASSERT_FALSE(failure) << failure->message();
    EXPECT_EQ(state.ballsize, 321);
    EXPECT_EQ(state.itemkind[0], 7);
    EXPECT_GT(held.ballTop, 400) << "the ball sank before the kill";
    EXPECT_FALSE(has(program.err(), "not stored")) << program.err();
}

// A logout may send SIGHUP and SIGTERM within a moment; the second must not cut the first
// ending's store short.
TEST(EndSignals, TwoAtOnceStillStoreTheTank) {
    TempDir dir;
    dir.write("pomuru.dat", tankWithBallAt(400));
    ChildProcess program(programPath(), {}, dir, {kOffscreen, kEnglish});
    ASSERT_TRUE(waitUntil([&] { return fs::exists(dir.file("pomuru.dat.lock")); }, 10000));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    program.signal(SIGHUP);
    program.signal(SIGTERM);
    EXPECT_EQ(program.wait(5), 0) << program.err();
    const std::string stored = tankLineOf(dir.read("pomuru.dat"));
    EXPECT_EQ(stored.substr(0, 9), "321,0,0,1");
    EXPECT_FALSE(has(stored, ",400,")) << "the ticked tank was not stored: " << stored;
}

}  // namespace
}  // namespace pomuru::testing
