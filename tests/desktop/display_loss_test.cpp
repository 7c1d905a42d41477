// The display going away under the program, as at a logout without a session manager: the X
// server ended or killed while the ball sinks stores the tank with the ball where it had got to,
// says so on standard error and ends with status 1; a program that does not hold a whole tank
// stores nothing. And a program started with standard error closed runs on the X server as any
// other, though its first line on standard error comes before its window.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/waiting.h"
#include "support/x_desktop.h"

namespace pomuru::testing {
namespace {

namespace fs = std::filesystem;

// The program's line as it ends for a lost display, in English.
constexpr const char* kStoredLine = "pomuru: lost the connection to the display";
constexpr const char* kLeftover = "pomuru.dat.saving-Ab3dE9";

// A valid tank with the ball high up at `top`, so that it sinks from the first tick on.
std::string tankWithBallAt(int top) {
    std::string text = "321,0,0,1000," + std::to_string(top) + ",,,,#TRUE#,#FALSE#,0\r\n";
    text += "900,2000,7\r\n";
    for (int slot = 1; slot < 101; ++slot) {
        text += "0,0,0\r\n";
    }
    return text;
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// On this desktop in `language`, its ticks noted in `logs`, its lock and socket there too.
std::vector<std::string> onDesktop(const XDesktop& desktop, const TempDir& logs,
                                   const std::string& language = "en") {
    std::vector<std::string> environment = desktop.environment();
    environment.insert(environment.end(),
                       {"LANGUAGE=" + language, "POMURU_TICK_LOG=" + logs.file("ticks"),
                        "XDG_RUNTIME_DIR=" + logs.path().string()});
    return environment;
}

// The ball's top on the stored tank line, where the file holds this test's tank (ball 321, the
// item of kind 7 in slot 0) in its 102 lines.
::testing::AssertionResult storedBallTop(const std::string& text, float& top) {
    std::istringstream lines(text);
    std::string tankLine;
    std::getline(lines, tankLine);
    std::vector<std::string> fields;
    std::istringstream values(tankLine);
    for (std::string field; std::getline(values, field, ',');) {
        fields.push_back(field);
    }
    std::string itemLine;
    std::getline(lines, itemLine);
    int lineCount = 2;
    for (std::string line; std::getline(lines, line);) {
        ++lineCount;
    }
    if (fields.size() != 11 || fields[0] != "321" || itemLine != "900,2000,7\r" ||
        lineCount != 102) {
        return ::testing::AssertionFailure() << "not this tank stored: " << text.substr(0, 60);
    }
    top = std::stof(fields[4]);
    return ::testing::AssertionSuccess();
}

TEST(ClosedStandardError, TheProgramRunsOnTheXServerAndStoresOnSigterm) {
    XDesktop desktop;
    if (!desktop.ready()) {
        GTEST_SKIP() << "no real X desktop here: " << desktop.whyNot();
    }
    TempDir dir;
    TempDir logs;
    dir.write("pomuru.dat", tankWithBallAt(400));
    // Its removal is said on standard error before the window shows.
    dir.write(kLeftover, tankWithBallAt(300));
    // In Japanese: the tank window is found by its title.
    ChildProcess program("/bin/sh", {"-c", "exec \"$0\" 2>&-", POMURU_PROGRAM}, dir,
                         onDesktop(desktop, logs, "ja"));
    ASSERT_TRUE(program.started());
    EXPECT_TRUE(desktop.waitForWindow(program.pid(), "^ぽむる$")) << "no tank window";
    ASSERT_TRUE(waitForFirstTick(logs.file("ticks"))) << "it does not run";
    EXPECT_FALSE(fs::exists(dir.file(kLeftover)));
    program.signal(SIGTERM);
    EXPECT_EQ(program.wait(5), 0);
    EXPECT_FALSE(program.timedOut()) << "still running 5 s after SIGTERM";
    float top = 0;
    ASSERT_TRUE(storedBallTop(dir.read("pomuru.dat"), top));
    EXPECT_GT(top, 400) << "the ticked tank was not stored";
}

// How the display goes, and what the program is doing then.
struct LossCase {
    const char* name;
    int signal;        // sent to the X server
    bool tankInPlace;  // a tank to load, else the first start's box waits when the server goes
    bool secondStart;  // a second program on the same tank waits in its box when the server goes
    friend void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }
};

const LossCase kLosses[] = {
    {"ServerEnded", SIGTERM, true, false},
    {"ServerKilled", SIGKILL, true, false},
    {"ServerKilledWhileASecondStartIsRefused", SIGKILL, true, true},
    {"ServerKilledWhileTheFirstStartsBoxWaits", SIGKILL, false, false},
};

class DisplayLoss : public ::testing::TestWithParam<LossCase> {};

TEST_P(DisplayLoss, StoresOnlyAWholeTankThisProgramHolds) {
    const LossCase& c = GetParam();
    XDesktop desktop;
    if (!desktop.ready()) {
        GTEST_SKIP() << "no real X desktop here: " << desktop.whyNot();
    }
    TempDir dir;
    TempDir logs;
    if (c.tankInPlace) {
        dir.write("pomuru.dat", tankWithBallAt(400));
    }
    ChildProcess program(POMURU_PROGRAM, {}, dir, onDesktop(desktop, logs));
    ASSERT_TRUE(program.started());
    if (c.tankInPlace) {
        ASSERT_TRUE(waitForFirstTick(logs.file("ticks"))) << program.err();
    } else {
        // The box's title; the hidden leader window bearing it too is never visible.
        ASSERT_TRUE(desktop.waitForWindow(program.pid(), "^pomuru$")) << program.err();
    }
    TempDir secondDir;
    std::vector<std::string> secondEnvironment = desktop.environment();
    // Without a runtime folder it cannot bring the first forward, so it waits in its box.
    secondEnvironment.insert(secondEnvironment.end(), {"LANGUAGE=en", "XDG_RUNTIME_DIR="});
    std::optional<ChildProcess> second;
    if (c.secondStart) {
        second.emplace(POMURU_PROGRAM, std::vector<std::string>{"--dir", dir.path().string()},
                       secondDir, secondEnvironment);
        ASSERT_TRUE(waitForText([&] { return second->err(); }, "another pomuru")) << second->err();
    }

    ASSERT_EQ(::kill(desktop.serverPid(), c.signal), 0);
    const int status = program.wait(10);
    EXPECT_FALSE(program.timedOut()) << "still running 10 s after the display went";
    // Qt's own status for a lost display, which the program keeps.
    EXPECT_EQ(status, 1) << program.err();
    if (c.tankInPlace) {
        EXPECT_TRUE(has(program.err(), kStoredLine)) << program.err();
        EXPECT_FALSE(has(program.err(), "could not save")) << program.err();
        float top = 0;
        ASSERT_TRUE(storedBallTop(dir.read("pomuru.dat"), top)) << program.err();
        EXPECT_GT(top, 400) << "not the ball's place when the display went";
    } else {
        EXPECT_FALSE(has(program.err(), kStoredLine)) << program.err();
        EXPECT_FALSE(fs::exists(dir.file("pomuru.dat"))) << "a tank not yet whole was stored";
    }
    if (second) {
        EXPECT_EQ(second->wait(10), 1) << second->err();
        EXPECT_FALSE(has(second->err(), kStoredLine)) << second->err();
    }
    EXPECT_TRUE(sortedEntries(dir.path()) ==
                (c.tankInPlace
                     ? std::vector<std::string>{".child-stderr", ".child-stdout", "pomuru.dat"}
                     : std::vector<std::string>{".child-stderr", ".child-stdout"}))
        << "a save left something behind";
}

INSTANTIATE_TEST_SUITE_P(Rows, DisplayLoss, ::testing::ValuesIn(kLosses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomuru::testing
