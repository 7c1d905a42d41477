// The real program, started in a directory of the test's own: it ticks, and a logout's SIGTERM
// stores the tank like the end command.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "program_fixture.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace pomuru::testing {
namespace {

// One row of the signal tests. The name also ends the generated test's name, where gtest accepts
// just letters, digits and underscores.
struct EndSignal {
    const char* name;
    int number;
    // gtest finds this through the argument's type and prints the row by name, not as raw bytes.
    friend void PrintTo(const EndSignal& s, std::ostream* os) { *os << s.name; }
};

class Program : public ::testing::TestWithParam<EndSignal> {};

TEST_P(Program, TicksAndStoresTheTankWhenAskedToEnd) {
    TempDir dir;
    TempDir logs;
    dir.write("pomuru.dat", tankWithBallAt(400));
    ChildProcess program(programPath(), {}, dir, tickedEnvironment(logs));
    ASSERT_TRUE(program.started());
    // The signal must wait for a tick, as the checks below expect a ball that has already moved.
    ASSERT_TRUE(waitForFirstTick(tickLogIn(logs))) << "no tick: " << program.err();
    program.signal(GetParam().number);
    EXPECT_EQ(program.wait(20), 0) << program.err();

    const std::string stored = dir.read("pomuru.dat");
    const std::string tankLine = stored.substr(0, stored.find("\r\n"));
    // Nine characters reach the first digit of the fourth field, written as 1000, so that field
    // may drift from 1000 to 1999 without failing the row.
    EXPECT_EQ(tankLine.substr(0, 9), "321,0,0,1") << tankLine;
    EXPECT_EQ(tankLine.find(",400,"), std::string::npos) << "the ball did not sink: " << tankLine;
    EXPECT_NE(tankLine.find(",#TRUE#,#FALSE#,0"), std::string::npos) << tankLine;
    // Skips the two characters of the line end; the item line "900,2000,7" with its own line end
    // is 12 characters long.
    EXPECT_EQ(stored.substr(stored.find("\r\n") + 2, 12), "900,2000,7\r\n");
}

INSTANTIATE_TEST_SUITE_P(Signals, Program,
                         ::testing::Values(EndSignal{"Term", SIGTERM}, EndSignal{"Hangup", SIGHUP},
                                           EndSignal{"Interrupt", SIGINT}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramWithoutDisplay, SaysSoAndFails) {
    TempDir dir;
    // env takes the three variables out, so a desktop the tests run on cannot lend its display.
    ChildProcess program(
        "/usr/bin/env",
        {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", programPath()}, dir,
        {"LANGUAGE=en"});  // the line is read in English
    ASSERT_TRUE(program.started());
    EXPECT_EQ(program.wait(20), 1);
    EXPECT_NE(program.err().find("no graphical display"), std::string::npos) << program.err();
    EXPECT_FALSE(std::filesystem::exists(dir.file("pomuru.dat")));
}

}  // namespace
}  // namespace pomuru::testing
