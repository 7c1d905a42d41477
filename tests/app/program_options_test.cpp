// The real program's options: answers without a display, keeps the tank where --dir says, and
// refuses a folder it cannot use without touching any tank.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "program_fixture.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace pomuru::testing {
namespace {

// Without any display, as from a text console; in English, which the lines are read in.
std::vector<std::string> bare(std::vector<std::string> args) {
    std::vector<std::string> all{"-u", "DISPLAY",         "-u",          "WAYLAND_DISPLAY",
                                 "-u", "QT_QPA_PLATFORM", "LANGUAGE=en", POMURU_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

TEST(ProgramOptions, AnswerWithoutADisplay) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::vector<std::string> out;  // each found in standard output
        std::string err;               // the start of standard error
    };
    const Case cases[] = {
        {{"--help"}, 0, {"--data-home", "-h, --help", "--dir DIR, --dir=DIR"}, ""},
        {{"-h"}, 0, {"Usage: pomuru"}, ""},
        {{"--version"}, 0, {pomuru::app::versionText()}, ""},
        {{"--bogus"},
         2,
         {},
         "pomuru: unknown option --bogus\nTry 'pomuru --help' for more information.\n"},
        // A word that is no option's value is refused before the display is looked for.
        {{"extra"},
         2,
         {},
         "pomuru: unknown argument extra\nTry 'pomuru --help' for more information.\n"},
        {{"--data-home", "extra"}, 2, {}, "pomuru: unknown argument extra\n"},
        {{"-platform", "xcb", "extra"}, 2, {}, "pomuru: unknown argument extra\n"},
        {{"-reverse", "extra"}, 2, {}, "pomuru: unknown argument extra\n"},
        // The value of one of the toolkit's options is the toolkit's: here the display is missed.
        {{"-style", "Fusion"}, 1, {}, "pomuru: no graphical display found"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) {
            shown += a + " ";
        }
        TempDir dir;
        ChildProcess program("/usr/bin/env", bare(c.args), dir);
        ASSERT_TRUE(program.started());
        EXPECT_EQ(program.wait(20), c.status) << shown << ": " << program.err();
        for (const std::string& part : c.out) {
            EXPECT_NE(program.out().find(part), std::string::npos)
                << shown << ": " << program.out();
        }
        EXPECT_EQ(program.err().rfind(c.err, 0), 0u) << shown << ": " << program.err();
    }
}

// The toolkit's own options keep working, and are read before the display is looked for: without
// any display, -platform offscreen runs the tank.
TEST(ProgramOptions, ToolkitOptionsStillWork) {
    TempDir dir;
    TempDir logs;
    dir.write("pomuru.dat", tankWithBallAt(400));
    ChildProcess program(
        "/usr/bin/env", bare({"-platform", "offscreen", "-style", "Fusion"}), dir,
        {"POMURU_TICK_LOG=" + tickLogIn(logs), "XDG_RUNTIME_DIR=" + logs.path().string()});
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(waitForFirstTick(tickLogIn(logs))) << "no tick: " << program.err();
    program.signal(SIGTERM);
    EXPECT_EQ(program.wait(20), 0) << program.err();
    EXPECT_EQ(program.err(), "");
}

TEST(ProgramOptions, DirKeepsTheTankThere) {
    TempDir here;
    TempDir tankFolder;
    TempDir logs;
    tankFolder.write("pomuru.dat", tankWithBallAt(400));
    ChildProcess program(POMURU_PROGRAM, {"--dir", tankFolder.path().string()}, here,
                         tickedEnvironment(logs));
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(waitForFirstTick(tickLogIn(logs))) << "no tick: " << program.err();
    program.signal(SIGTERM);
    EXPECT_EQ(program.wait(20), 0) << program.err();
    const std::string stored = tankFolder.read("pomuru.dat");
    EXPECT_EQ(stored.substr(0, 9), "321,0,0,1");
    EXPECT_EQ(stored.find(",400,"), std::string::npos) << "the tank was not stored: " << stored;
    EXPECT_FALSE(std::filesystem::exists(here.file("pomuru.dat")));
}

// The message box waits for a person, so the test reads standard error and ends the program.
TEST(ProgramOptions, AFolderThatCannotBeUsedStopsBeforeAnyTank) {
    TempDir here;
    here.write("blocker", "a file, not a folder");
    ChildProcess program(
        POMURU_PROGRAM, {"--data-home"}, here,
        {"QT_QPA_PLATFORM=offscreen", "XDG_DATA_HOME=" + here.file("blocker"), "LANGUAGE=en"});
    ASSERT_TRUE(program.started());
    const std::string said = "cannot create the folder " + here.file("blocker") + "/pomuru";
    ASSERT_TRUE(waitForText([&] { return program.err(); }, said)) << program.err();
    // The box waits for a person: the program must still be there a while after saying so.
    EXPECT_FALSE(waitUntil([&] { return !program.running(); }, std::chrono::seconds(1)))
        << "no message box waited: " << program.err();
    EXPECT_FALSE(std::filesystem::exists(here.file("pomuru.dat")));
    EXPECT_FALSE(std::filesystem::exists(here.file("pomuru.dat.broken")));
}

}  // namespace
}  // namespace pomuru::testing
