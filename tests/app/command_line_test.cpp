// The options: what each asks for, the mistakes that stop the program before any window, and the
// folder the tank is kept in.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "command_line.h"
#include "support/temp_dir.h"

namespace pomuru::app {
namespace {

using Action = CommandLine::Action;

TEST(CommandLineParse, OptionsAndTheirMistakes) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::string dir;
        bool dataHome;
        std::vector<std::string> rest;
        std::string error;
    };
    const Case cases[] = {
        {{}, Action::Run, "", false, {}, ""},
        {{"--dir", "/srv/tank"}, Action::Run, "/srv/tank", false, {}, ""},
        {{"--dir=/srv/tank"}, Action::Run, "/srv/tank", false, {}, ""},
        {{"--data-home"}, Action::Run, "", true, {}, ""},
        // The toolkit's own options pass through untouched.
        {{"-platform", "xcb", "--data-home"}, Action::Run, "", true, {"-platform", "xcb"}, ""},
        {{"--help"}, Action::Help, "", false, {}, ""},
        {{"-h"}, Action::Help, "", false, {}, ""},
        {{"--dir", "x", "--version"}, Action::Version, "", false, {}, ""},
        {{"--dir"}, Action::Error, "", false, {}, "--dir needs a folder"},
        {{"--dir="}, Action::Error, "", false, {}, "--dir needs a folder"},
        {{"--dir", "a", "--dir", "b"}, Action::Error, "", false, {}, "--dir given twice"},
        {{"--dir", "a", "--data-home"},
         Action::Error,
         "",
         false,
         {},
         "--dir and --data-home cannot be used together"},
        {{"--datahome"}, Action::Error, "", false, {}, "unknown option --datahome"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& a : c.args) {
            shown += a + " ";
        }
        const CommandLine line = parseCommandLine(c.args);
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.error, c.error) << shown;
        if (c.action == Action::Run) {
            EXPECT_EQ(line.dir.value_or("").string(), c.dir) << shown;
            EXPECT_EQ(line.dataHome, c.dataHome) << shown;
            EXPECT_EQ(line.rest, c.rest) << shown;
        }
    }
}

TEST(CommandLineTexts, HelpNamesEveryOptionAndWhereTheTankIs) {
    for (const char* option : {"--dir DIR", "--data-home", "--help", "--version", "pomuru.dat",
                               "~/.local/share/pomuru"}) {
        EXPECT_NE(usageText().find(option), std::string::npos) << option;
    }
}

TEST(DataHomeFolder, XdgDataHomeOnlyWhenAbsolute) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;  // empty: none
    };
    const Case cases[] = {
        {"/data", "/home/a", "/data/pomuru"},
        {nullptr, "/home/a", "/home/a/.local/share/pomuru"},
        {"", "/home/a", "/home/a/.local/share/pomuru"},
        {"relative/data", "/home/a", "/home/a/.local/share/pomuru"},
        {"/data", nullptr, "/data/pomuru"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        const auto folder = dataHomeFolder(c.xdg, c.home);
        EXPECT_EQ(folder.value_or("").string(), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
    }
}

// Each case runs from a working directory of its own and goes back, so the tests stay put.
class EnterTankFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        before_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
    }
    void TearDown() override { std::filesystem::current_path(before_); }
    CommandLine parsed(const std::vector<std::string>& args) { return parseCommandLine(args); }

    pomuru::testing::TempDir dir_;
    std::filesystem::path before_;
};

TEST_F(EnterTankFolder, WithoutOptionsNothingChanges) {
    EXPECT_EQ(enterTankFolder(parsed({}), "/nowhere", "/nowhere"), "");
    EXPECT_EQ(std::filesystem::current_path(), dir_.path());
}

TEST_F(EnterTankFolder, DirIsEnteredButNeverMade) {
    std::filesystem::create_directory(dir_.path() / "tank");
    EXPECT_EQ(enterTankFolder(parsed({"--dir", "tank"}), nullptr, nullptr), "");
    EXPECT_EQ(std::filesystem::current_path(), dir_.path() / "tank");

    std::filesystem::current_path(dir_.path());
    const std::string error = enterTankFolder(parsed({"--dir", "missing"}), nullptr, nullptr);
    EXPECT_NE(error.find("cannot enter the folder missing"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "missing"));
    EXPECT_EQ(std::filesystem::current_path(), dir_.path());
}

TEST_F(EnterTankFolder, DataHomeIsMadeWithItsParents) {
    const std::string data = (dir_.path() / "a" / "b").string();
    EXPECT_EQ(enterTankFolder(parsed({"--data-home"}), data.c_str(), "/nowhere"), "");
    EXPECT_EQ(std::filesystem::current_path(), dir_.path() / "a" / "b" / "pomuru");

    const std::string home = (dir_.path() / "home").string();
    EXPECT_EQ(enterTankFolder(parsed({"--data-home"}), nullptr, home.c_str()), "");
    EXPECT_EQ(std::filesystem::current_path(),
              dir_.path() / "home" / ".local" / "share" / "pomuru");
}

TEST_F(EnterTankFolder, DataHomeThatCannotBeMadeIsAnError) {
    dir_.write("file", "not a folder");
    const std::string blocked = (dir_.path() / "file").string();
    const std::string error = enterTankFolder(parsed({"--data-home"}), blocked.c_str(), nullptr);
    EXPECT_NE(error.find("cannot make the folder " + blocked + "/pomuru"), std::string::npos)
        << error;
    EXPECT_EQ(std::filesystem::current_path(), dir_.path());

    const std::string none = enterTankFolder(parsed({"--data-home"}), nullptr, nullptr);
    EXPECT_NE(none.find("neither XDG_DATA_HOME nor HOME"), std::string::npos) << none;
}

}  // namespace
}  // namespace pomuru::app
