// The options: what each asks for, the mistakes that stop the program before any window, and the
// folder the tank is kept in.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/program_texts.h"
#include "support/temp_dir.h"

namespace pomuru::app {
namespace {

using Action = CommandLine::Action;

// Each row is parsed on its own and judged by its action and error, so a mistake has to give the
// exact pattern and arguments, not just any error.
TEST(CommandLineParse, OptionsAndTheirMistakes) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        // This and the next two fields are compared only when the action is Run. The "--dir x
        // --version" row can therefore leave dir empty without claiming that the parser forgot
        // "x".
        std::string dir;
        bool dataHome;
        std::vector<std::string> rest;
        // Compared for every row: an empty sentence means that Run, Help and Version must come
        // back without an error.
        platform::Sentence error;
    };
    // A bare word after a one-dash option counts as that option's value: "-platform xcb extra"
    // refuses only "extra", because "xcb" is already used up. "-style=Fusion" carries its value
    // with it and "-reverse" takes none, so a word right after either is refused.
    const Case cases[] = {
        {{}, Action::Run, "", false, {}, {}},
        {{"--dir", "/srv/tank"}, Action::Run, "/srv/tank", false, {}, {}},
        {{"--dir=/srv/tank"}, Action::Run, "/srv/tank", false, {}, {}},
        {{"--data-home"}, Action::Run, "", true, {}, {}},
        // The toolkit's own options pass through untouched.
        {{"-platform", "xcb", "--data-home"}, Action::Run, "", true, {"-platform", "xcb"}, {}},
        {{"--help"}, Action::Help, "", false, {}, {}},
        {{"-h"}, Action::Help, "", false, {}, {}},
        {{"--dir", "x", "--version"}, Action::Version, "", false, {}, {}},
        {{"--dir"}, Action::Error, "", false, {}, {text::kDirNeedsFolder, {}}},
        {{"--dir="}, Action::Error, "", false, {}, {text::kDirNeedsFolder, {}}},
        {{"--dir", "a", "--dir", "b"}, Action::Error, "", false, {}, {text::kDirTwice, {}}},
        {{"--dir", "a", "--data-home"}, Action::Error, "", false, {}, {text::kDirWithDataHome, {}}},
        {{"--datahome"}, Action::Error, "", false, {}, {text::kUnknownOption, {"--datahome"}}},
        // The value of any one-dash option that may take one is left to the toolkit; any other
        // word is refused here, before the toolkit starts.
        {{"-display", ":1", "-qwindowgeometry", "200x100+0+0", "--data-home"},
         Action::Run,
         "",
         true,
         {"-display", ":1", "-qwindowgeometry", "200x100+0+0"},
         {}},
        {{"-reverse", "-style=Fusion", "-"},
         Action::Run,
         "",
         false,
         {"-reverse", "-style=Fusion", "-"},
         {}},
        {{"extra"}, Action::Error, "", false, {}, {text::kUnknownArgument, {"extra"}}},
        {{"-platform", "xcb", "extra"},
         Action::Error,
         "",
         false,
         {},
         {text::kUnknownArgument, {"extra"}}},
        {{"-style=Fusion", "extra"},
         Action::Error,
         "",
         false,
         {},
         {text::kUnknownArgument, {"extra"}}},
        {{"-reverse", "extra"}, Action::Error, "", false, {}, {text::kUnknownArgument, {"extra"}}},
        {{"--dir", "a", "extra"},
         Action::Error,
         "",
         false,
         {},
         {text::kUnknownArgument, {"extra"}}},
    };
    for (const Case& c : cases) {
        // The row's arguments joined by blanks, added to each expectation so that a failure tells
        // which row it came from.
        std::string shown;
        for (const auto& a : c.args) {
            shown += a + " ";
        }
        const CommandLine line = parseCommandLine(c.args);
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.error.pattern, c.error.pattern) << shown;
        EXPECT_EQ(line.error.args, c.error.args) << shown;
        if (c.action == Action::Run) {
            // No folder and an empty folder look the same here, since both turn into "". The
            // "--dir=" row covers the empty one by expecting an error.
            EXPECT_EQ(line.dir.value_or("").string(), c.dir) << shown;
            EXPECT_EQ(line.dataHome, c.dataHome) << shown;
            EXPECT_EQ(line.rest, c.rest) << shown;
        }
    }
}

TEST(CommandLineTexts, HelpNamesEveryOptionAndWhereTheTankIs) {
    for (const char* option : {"--dir DIR", "--dir=DIR", "--data-home", "-h, --help", "--version",
                               "pomuru.dat", "~/.local/share/pomuru"}) {
        // Looks for each piece as a literal substring, so rewording the help around them is free,
        // but changing the spelling or the spacing inside "-h, --help" fails.
        EXPECT_NE(usageText().find(option), std::string::npos) << option;
    }
}

TEST(DataHomeFolder, XdgDataHomeOnlyWhenAbsolute) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;  // empty: none
    };
    // An absolute first value wins and needs no home. An empty or relative one counts as unset and
    // falls back to the home folder: "relative/data" with "/home/a" gives
    // "/home/a/.local/share/pomuru". An empty home counts as none too, so no path is built from
    // it.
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
        // "(unset)" keeps a null pointer apart from an empty string, which would print as nothing.
        EXPECT_EQ(folder.value_or("").string(), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
    }
}

// Each case runs from a working directory of its own and goes back, so the tests stay put.
class EnterTankFolder : public ::testing::Test {
  protected:
    // The working directory belongs to the whole process, so it is saved before it is changed.
    // Tests compare current_path() with dir_.path() as written, which needs the latter to be
    // absolute and free of symbolic links.
    void SetUp() override {
        before_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
    }
    // Runs even after a failed ASSERT, and before dir_ is destroyed, so the process has left the
    // temporary folder by then.
    void TearDown() override { std::filesystem::current_path(before_); }
    // Goes through the real parser, so these tests also depend on how it fills in the options.
    CommandLine parsed(const std::vector<std::string>& args) { return parseCommandLine(args); }

    pomuru::testing::TempDir dir_;
    std::filesystem::path before_;
};

TEST_F(EnterTankFolder, WithoutOptionsNothingChanges) {
    // nullopt means success here. The two "/nowhere" values stand in the places of the data and
    // home variables, and without --data-home neither may be used.
    EXPECT_EQ(enterTankFolder(parsed({}), "/nowhere", "/nowhere"), std::nullopt);
    EXPECT_EQ(std::filesystem::current_path(), dir_.path());
}

TEST_F(EnterTankFolder, DirIsEnteredButNeverMade) {
    std::filesystem::create_directory(dir_.path() / "tank");
    // A relative folder is resolved against the working directory, which SetUp has set to dir_.
    EXPECT_EQ(enterTankFolder(parsed({"--dir", "tank"}), nullptr, nullptr), std::nullopt);
    EXPECT_EQ(std::filesystem::current_path(), dir_.path() / "tank");

    // Back out of "tank" first; otherwise "missing" would be looked up inside it and the checks
    // below would look in the wrong place.
    std::filesystem::current_path(dir_.path());
    const auto error = enterTankFolder(parsed({"--dir", "missing"}), nullptr, nullptr);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->pattern, text::kCannotEnterFolder);
    // The size is asserted before indexing. The first argument is the folder as typed, not made
    // absolute.
    ASSERT_EQ(error->args.size(), 2u);
    EXPECT_EQ(error->args[0], "missing");
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "missing"));
    EXPECT_EQ(std::filesystem::current_path(), dir_.path());
}

// What --data-home makes is the user's alone, whatever the umask lets through; a folder that was
// there keeps its mode.
TEST_F(EnterTankFolder, DataHomeIsMadeWithItsParentsForTheUserAlone) {
    namespace fs = std::filesystem;
    const auto modeOf = [](const fs::path& path) { return fs::status(path).permissions(); };
    // With umask 022 a folder made with the usual 0777 would end up 0755, so the 0700 expected
    // below can't come from a strict umask in the environment. The mask is process-wide and is put
    // back after the second call; the checks in between are EXPECTs, which don't return early.
    const mode_t umaskBefore = ::umask(022);
    fs::create_directory(dir_.path() / "home");
    // Set explicitly to 0755, so that a change made to this existing folder would show at the end.
    fs::permissions(dir_.path() / "home", fs::perms::owner_all | fs::perms::group_read |
                                              fs::perms::group_exec | fs::perms::others_read |
                                              fs::perms::others_exec);
    // Neither "a" nor "b" exists yet, so the call has to make three levels, "pomuru" included. The
    // home passed along must be ignored, as the data folder is absolute.
    const std::string data = (dir_.path() / "a" / "b").string();
    EXPECT_EQ(enterTankFolder(parsed({"--data-home"}), data.c_str(), "/nowhere"), std::nullopt);
    EXPECT_EQ(fs::current_path(), dir_.path() / "a" / "b" / "pomuru");

    const std::string home = (dir_.path() / "home").string();
    // Without a data folder the home is used, and ".local", "share" and "pomuru" are all made
    // below it.
    EXPECT_EQ(enterTankFolder(parsed({"--data-home"}), nullptr, home.c_str()), std::nullopt);
    ::umask(umaskBefore);
    EXPECT_EQ(fs::current_path(), dir_.path() / "home" / ".local" / "share" / "pomuru");
    // Every level is listed, parents too: checking only the last would miss a parent left open to
    // others. The comparison is exact, so one extra permission bit fails.
    for (const char* made : {"a", "a/b", "a/b/pomuru", "home/.local", "home/.local/share",
                             "home/.local/share/pomuru"}) {
        EXPECT_EQ(modeOf(dir_.path() / made), fs::perms::owner_all) << made;
    }
    EXPECT_EQ(modeOf(dir_.path() / "home"), fs::perms::owner_all | fs::perms::group_read |
                                                fs::perms::group_exec | fs::perms::others_read |
                                                fs::perms::others_exec);
}

TEST_F(EnterTankFolder, DataHomeThatCannotBeMadeIsAnError) {
    // A regular file in the path stops the folder from being made for any user. Taking away write
    // permission instead would not stop root.
    dir_.write("file", "not a folder");
    const std::string blocked = (dir_.path() / "file").string();
    const auto error = enterTankFolder(parsed({"--data-home"}), blocked.c_str(), nullptr);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->pattern, text::kCannotMakeFolder);
    ASSERT_EQ(error->args.size(), 2u);
    // The message names the whole folder that was wanted, with "/pomuru" at its end, rather than
    // the parent that blocked it.
    EXPECT_EQ(error->args[0], blocked + "/pomuru");
    EXPECT_FALSE(error->args[1].empty());  // the system's reason
    EXPECT_EQ(std::filesystem::current_path(), dir_.path());

    // With neither variable there is no path to try, so this fails with a pattern of its own
    // instead of kCannotMakeFolder.
    const auto none = enterTankFolder(parsed({"--data-home"}), nullptr, nullptr);
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->pattern, text::kNoDataFolder);
}

}  // namespace
}  // namespace pomuru::app
