// pomuru-sim run for real on small tanks, its trace and output checked against the tick rules.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/item_kinds.h"
#include "persist/datafile.h"
#include "sim_process.h"
#include "tank_file.h"
#include "temp_dir.h"

namespace pomuru::testing {
namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

// Fresh ball of 200 at 1560, 1560 in an empty tank, speeds unset.
const std::string kFresh = TankFile{}.text();

class Sim : public ::testing::Test {
  protected:
    SimRun run(const std::string& input, std::vector<std::string> args) {
        dir.write("in.dat", input);
        args.push_back("in.dat");
        return runSim(dir, args);
    }
    TempDir dir;
};

// In open water the ball sinks 2 twips per tick faster each tick, up to 50, and bounces off the
// floor at 3450 - 200 with its full speed. A slot emptied under it does nothing.
TEST_F(Sim, FallingBallTraceAndOutput) {
    const SimRun r =
        run(TankFile{.markersShown = false, .viewmode = 3}.item(5, 1660, 2000, kEmpty).text(),
            {"--ticks", "47", "--trace", "trace.csv", "--out", "out.dat"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::regex_match(
        r.out, std::regex("ticks=47 substeps=47 seconds=[0-9.e+-]+ substeps_per_second=[0-9]+\n")))
        << r.out;

    const std::vector<std::string> trace = lines(dir.read("trace.csv"));
    ASSERT_EQ(trace.size(), 48u);
    EXPECT_EQ(trace[0], "tick,left,top,speedx,speedy,ballsize,fertilizer,dirt,growth,bubbleflag");
    const std::map<int, std::string> expected = {
        {1, "1,1560,1562,0,2,200,0,0,0,"},     {2, "2,1560,1566,0,4,200,0,0,0,"},
        {3, "3,1560,1572,0,6,200,0,0,0,"},     {25, "25,1560,2210,0,50,200,0,0,0,"},
        {26, "26,1560,2260,0,50,200,0,0,0,"},  {45, "45,1560,3210,0,50,200,0,0,0,"},
        {46, "46,1560,3250,0,-50,200,0,0,0,"}, {47, "47,1560,3204,0,-46,200,0,0,0,"},
    };
    for (const auto& [tick, row] : expected) {
        EXPECT_EQ(trace[tick], row);
    }

    TankState s;
    persist::HeldView held;
    const auto failure = persist::readTankFile(dir.read("out.dat"), s, held);
    ASSERT_FALSE(failure) << failure->message();
    EXPECT_EQ(held.ballLeft, 1560);
    EXPECT_EQ(held.ballTop, 3204);
    EXPECT_EQ(s.speedx, 0);
    EXPECT_EQ(s.speedy, -46);
    EXPECT_EQ(s.growth, 0);
    EXPECT_EQ(s.ballsize, 200);
    EXPECT_EQ(s.viewmode, 3);  // carried through, like both flags
    EXPECT_FALSE(held.markersShown);
    EXPECT_TRUE(held.iconsShown);
    EXPECT_EQ(s.itemx[5], 1660);
    EXPECT_EQ(s.itemy[5], 2000);
}

// growth passes 600000 in the first tick: the ball grows, fertilizer and dirt move one step, and
// the bubble released stays (its animation does not run). Growth then counts fertilizer - dirt
// per tick while the ball keeps moving.
TEST_F(Sim, GrowthStepReleasesOneBubble) {
    const SimRun r = run(TankFile{.fertilizer = 100, .growth = 599950}.text(),
                         {"--ticks", "3", "--trace", "trace.csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> trace = lines(dir.read("trace.csv"));
    ASSERT_EQ(trace.size(), 4u);
    EXPECT_EQ(trace[1], "1,1560,1562,0,2,201,99,1,0,1");
    EXPECT_EQ(trace[2], "2,1560,1566,0,4,201,99,1,98,1");
    EXPECT_EQ(trace[3], "3,1560,1572,0,6,201,99,1,196,1");
}

// The last trace row for each preset and set of bounds; every number follows from the tick rules.
TEST_F(Sim, PresetsAndBounds) {
    struct Case {
        const char* name;
        std::string input;
        std::vector<std::string> args;
        const char* lastRow;
        const char* substeps;
    };
    // Lying on the floor, moving right at 50: 3749, 3797, then 3844 is past the right wall.
    const std::string onFloor =
        TankFile{.ballLeft = 3700, .ballTop = 3250, .speedx = 50, .speedy = 0}.text();
    // A platform under the ball's centre: its top is 5 pixels above y = 2000.
    const std::string platform = TankFile{}.item(100, 1660, 2000, kPlatform).text();
    const Case cases[] = {
        {"fast preset: 10 sub-steps a tick",
         kFresh,
         {"--preset", "hs"},
         "1,1560,1670,0,20,200,0,0,0,",
         "10"},
        {"medium preset", kFresh, {"--preset", "ms"}, "1,1560,1590,0,10,200,0,0,0,", "5"},
        {"right wall 4060 - 4 x 15",
         onFloor,
         {"--ticks", "3"},
         "3,3800,3250,-47,0,200,0,0,0,",
         "3"},
        {"right wall 4060 - 4 x 12",
         onFloor,
         {"--ticks", "3", "--tpp", "12"},
         "3,3812,3250,-47,0,200,0,0,0,",
         "3"},
        {"right wall given",
         onFloor,
         {"--width", "3900", "--tpp", "12"},
         "1,3700,3250,-49,0,200,0,0,0,",
         "1"},
        {"floor 3450", kFresh, {"--ticks", "37"}, "37,1560,2810,0,50,200,0,0,0,", "37"},
        {"floor given",
         kFresh,
         {"--ticks", "37", "--floor", "3000"},
         "37,1560,2800,0,-50,200,0,0,0,",
         "37"},
        {"ceiling 360",
         TankFile{.ballTop = 400, .speedx = 0, .speedy = -50, .growth = 0}.text(),
         {},
         "1,1560,360,0,46,200,0,0,0,",
         "1"},
        {"ceiling given",
         TankFile{.ballTop = 400, .speedx = 0, .speedy = -50, .growth = 0}.text(),
         {"--ceiling", "300"},
         "1,1560,354,0,-46,200,0,0,0,",
         "1"},
        // Caught at 15 twips per pixel in tick 14 and set at 2000 - 200 - 75, speed 26 -> -13.
        {"platform at 15 twips per pixel",
         platform,
         {"--ticks", "14"},
         "14,1560,1716,0,-9,200,0,0,0,",
         "14"},
        // At 10 the platform's top is lower: caught in tick 15 and set at 2000 - 200 - 50.
        {"platform at 10 twips per pixel",
         platform,
         {"--ticks", "15", "--tpp", "10"},
         "15,1560,1740,0,-10,200,0,0,0,",
         "15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--trace", "trace.csv"});
        const SimRun r = run(c.input, args);
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<std::string> trace = lines(dir.read("trace.csv"));
        ASSERT_GE(trace.size(), 2u);
        EXPECT_EQ(trace.back(), c.lastRow);
        EXPECT_NE(r.out.find(std::string(" substeps=") + c.substeps + " "), std::string::npos)
            << r.out;
    }
}

// A tank that cannot be read gives status 2, the reader's message, and no file at all.
TEST_F(Sim, UnreadableInputWritesNothing) {
    const std::string badValue =
        TankFile{}.item(48, 480, 0, kEmpty).textWith(48, ItemField::y, "x");
    // The tank line and 100 of the 101 item lines.
    const std::string shortFile = TankFile{}.head(kItemSlots);
    struct Case {
        const char* name;
        std::string input;
        const char* message;
    };
    const Case cases[] = {
        {"a word for itemy", badValue, "in.dat: line 50, value 2 (\"x\"): not a number"},
        {"101 lines only", shortFile, "in.dat: line 102, value 1: the file ends"},
        {"Left beyond a float", TankFile{}.textWith(TankField::ballLeft, "1e39"),
         "in.dat: line 1, value 4 (\"1e39\"): out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SimRun r = run(c.input, {"--out", "out.dat", "--trace", "trace.csv"});
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "out.dat"));
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "trace.csv"));
    }
    const SimRun missing = runSim(dir, {"--out", "out.dat", "missing.dat"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "pomuru-sim: cannot read missing.dat: No such file or directory\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "out.dat"));
}

// A FIFO, a folder or a socket given as the tank is refused at once, never waited on.
TEST_F(Sim, InputThatIsNoFileIsRefusedAtOnce) {
    ASSERT_EQ(::mkfifo(dir.file("fifo.dat").c_str(), 0644), 0);
    std::filesystem::create_directory(dir.path() / "folder.dat");
    const std::pair<const char*, const char*> cases[] = {
        {"fifo.dat", "pomuru-sim: cannot read fifo.dat: it is a FIFO\n"},
        {"folder.dat", "pomuru-sim: cannot read folder.dat: it is a folder\n"},
    };
    for (const auto& [name, said] : cases) {
        const SimRun r = runSim(dir, {"--out", "out.dat", name}, 10);
        EXPECT_EQ(r.status, 2) << name;
        EXPECT_EQ(r.err, said);
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "out.dat"));
    }
}

// A valid tank with a long tail reads; whatever follows its last value is not looked at.
TEST_F(Sim, TankWithAHugeTailReads) {
    const std::string tail(3 * persist::kTankFileHead, '#');
    const SimRun r = run(kFresh + tail, {"--out", "out.dat"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dir.read("out.dat").substr(0, 4), "200,");
}

TEST_F(Sim, BadUsage) {
    dir.write("in.dat", kFresh);
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--ticks", "many", "in.dat"},
        {"--ticks", "-1", "in.dat"},
        {"--preset", "fast", "in.dat"},
        {"--tpp", "0", "in.dat"},
        {"--width", "wide", "in.dat"},
        {"--speed", "1", "in.dat"},
        {"in.dat", "in.dat"},
        {"in.dat", "--out"},
    };
    for (const auto& args : cases) {
        const SimRun r = runSim(dir, args);
        EXPECT_EQ(r.status, 1) << ::testing::PrintToString(args);
        EXPECT_NE(r.err.find("usage: pomuru-sim"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(Sim, UnwritableOutputGivesStatus3) {
    std::filesystem::create_directory(dir.path() / "out.dat");
    const SimRun r = run(kFresh, {"--out", "out.dat"});
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("out.dat"), std::string::npos) << r.err;
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "out.dat"));
}

}  // namespace
}  // namespace pomuru::testing
