// The real program, started in a directory of the test's own: it ticks, and a logout's SIGTERM
// stores the tank like the end command.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "program_fixture.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace pomuru::testing {
namespace {

// One row of the signal test. The name also becomes the suffix of the generated test's name, so it
// must be unique among the rows and hold only letters, digits or underscores.
struct EndSignal {
    const char* name;
    int number;
    // googletest finds this by argument-dependent lookup and shows the signal's name in failures;
    // without it the struct would be printed as raw bytes.
    friend void PrintTo(const EndSignal& s, std::ostream* os) { *os << s.name; }
};

class Program : public ::testing::TestWithParam<EndSignal> {};

TEST_P(Program, TicksAndStoresTheTankWhenAskedToEnd) {
    TempDir dir;
    TempDir logs;
    dir.write("pomuru.dat", tankWithBallAt(400));
    ChildProcess program(programPath(), {}, dir, tickedEnvironment(logs));
    ASSERT_TRUE(program.started());
    // The signal must wait for a tick: before one, the ball could still be at 400 and the check
    // that it sank would fail.
    ASSERT_TRUE(waitForFirstTick(tickLogIn(logs))) << "no tick: " << program.err();
    program.signal(GetParam().number);
    EXPECT_EQ(program.wait(20), 0) << program.err();

    const std::string stored = dir.read("pomuru.dat");
    const std::string tankLine = stored.substr(0, stored.find("\r\n"));
    EXPECT_EQ(tankLine.substr(0, 9), "321,0,0,1") << tankLine;
    // The commas on both sides make this match a whole field only, so a value such as 1400 or 4000
    // does not count as the old position.
    EXPECT_EQ(tankLine.find(",400,"), std::string::npos) << "the ball did not sink: " << tankLine;
    EXPECT_NE(tankLine.find(",#TRUE#,#FALSE#,0"), std::string::npos) << tankLine;
    // Adding 2 skips the first line's CR LF. The 12 characters are the 10 of "900,2000,7" and its
    // own line end, which proves that nothing follows the 7.
    EXPECT_EQ(stored.substr(stored.find("\r\n") + 2, 12), "900,2000,7\r\n");
}

INSTANTIATE_TEST_SUITE_P(Signals, Program,
                         ::testing::Values(EndSignal{"Term", SIGTERM}, EndSignal{"Hangup", SIGHUP},
                                           EndSignal{"Interrupt", SIGINT}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a display, or with one that does not answer, the program says so in one line of the
// user's language, naming the display, and ends with 1 before it touches any tank.
TEST(ProgramWithoutDisplay, SaysSoInOneLineAndFails) {
    TempDir dir;
    const std::string freeDisplay = freeXDisplay();
    ASSERT_FALSE(freeDisplay.empty());
    struct Case {
        const char* name;
        // Variables first; from the first entry that begins with a dash, the rest are program
        // arguments.
        std::vector<std::string> env;
        std::string line;  // the whole of standard error
    };
    // The runtime folder is the test's own, so the socket path in the compositor's message can be
    // predicted as dir.file("no-compositor").
    const std::string runtime = "XDG_RUNTIME_DIR=" + dir.path().string();
    // Where several displays are given, the expected line fixes which one is named: the -display
    // argument over DISPLAY=:0, and the X display over the Wayland one.
    const Case cases[] = {
        {"Nothing",
         {"LANGUAGE=en"},
         "pomuru: no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY is set). Start "
         "pomuru from a desktop session.\n"},
        {"XDisplayNotThere",
         {"LANGUAGE=en", "DISPLAY=" + freeDisplay},
         "pomuru: cannot connect to the X display " + freeDisplay +
             ". Start pomuru from a desktop session.\n"},
        {"XDisplayNotThereInJapanese",
         {"LANGUAGE=ja", "DISPLAY=" + freeDisplay},
         "pomuru: X のディスプレイ " + freeDisplay +
             " に接続できません。pomuru はデスクトップのセッションから起動してください。\n"},
        {"DisplayArgumentNotThere",
         {"LANGUAGE=en", "DISPLAY=:0", "-display", freeDisplay},
         "pomuru: cannot connect to the X display " + freeDisplay +
             ". Start pomuru from a desktop session.\n"},
        {"CompositorNotThere",
         {"LANGUAGE=en", runtime, "WAYLAND_DISPLAY=no-compositor"},
         "pomuru: cannot connect to the Wayland compositor at " + dir.file("no-compositor") +
             ". Start pomuru from a desktop session.\n"},
        {"NeitherXwaylandNorCompositor",
         {"LANGUAGE=en", runtime, "WAYLAND_DISPLAY=no-compositor", "DISPLAY=" + freeDisplay},
         "pomuru: cannot connect to the X display " + freeDisplay +
             ". Start pomuru from a desktop session.\n"},
    };
    for (const Case& c : cases) {
        // The variables come first, then the program, then the toolkit's arguments, if any.
        std::vector<std::string> args{"-u", "DISPLAY",        "-u", "WAYLAND_DISPLAY",
                                      "-u", "QT_QPA_PLATFORM"};
        std::vector<std::string> programArgs;
        for (const std::string& e : c.env) {
            // The second condition keeps the value after an option with it. In
            // DisplayArgumentNotThere, "-display" starts programArgs, and freeDisplay follows it
            // there although it has no dash; otherwise env would get it as an operand before the
            // program's path.
            if (e.starts_with("-") || !programArgs.empty()) {
                programArgs.push_back(e);
            } else {
                args.push_back(e);
            }
        }
        // env runs its first operand without an equals sign, so the path must come after the
        // variables.
        args.push_back(programPath());
        args.insert(args.end(), programArgs.begin(), programArgs.end());
        ChildProcess program("/usr/bin/env", args, dir);
        ASSERT_TRUE(program.started()) << c.name;
        EXPECT_EQ(program.wait(20), 1) << c.name << ": " << program.err();
        // Comparing the whole text also catches extra lines, such as the toolkit's own messages.
        EXPECT_EQ(program.err(), c.line) << c.name;
        // The cases share one folder, so a file made by one would fail the later ones too.
        EXPECT_FALSE(std::filesystem::exists(dir.file("pomuru.dat"))) << c.name;
    }
}

}  // namespace
}  // namespace pomuru::testing
