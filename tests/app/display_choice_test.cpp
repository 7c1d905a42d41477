// The display backend: X11 wherever an X server is reachable, since the views place their own
// windows; Wayland alone only without one, and then said once; a display that does not answer is
// named and nothing starts.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app/display_choice.h"
#include "app/program_texts.h"
#include "program_fixture.h"
#include "support/temp_dir.h"

namespace pomuru::app {
namespace {

// Works on the variables alone, with no server asked. An unset variable and an empty one count
// alike: {nullptr, "", "wayland-0"} gives Wayland just as a null display does. X11 is expected
// only where both displays are named; with an X display alone, or a platform set by the user, the
// choice stays AsIs.
TEST(DisplayChoiceTable, XServerWinsUnlessTheUserChose) {
    struct Case {
        const char* platform;
        const char* display;
        const char* wayland;
        DisplayChoice expected;
    };
    const Case cases[] = {
        {nullptr, ":0", "wayland-0", DisplayChoice::X11},
        {"", ":0", "wayland-0", DisplayChoice::X11},
        {nullptr, nullptr, "wayland-0", DisplayChoice::Wayland},
        {nullptr, "", "wayland-0", DisplayChoice::Wayland},
        {"wayland", ":0", "wayland-0", DisplayChoice::AsIs},
        {"offscreen", nullptr, nullptr, DisplayChoice::AsIs},
        {nullptr, ":0", nullptr, DisplayChoice::AsIs},
        {nullptr, ":0", "", DisplayChoice::AsIs},
        {nullptr, nullptr, nullptr, DisplayChoice::NoDisplay},
        {"", "", "", DisplayChoice::NoDisplay},
    };
    for (const Case& c : cases) {
        // The braces fill DisplayEnvironment by position, so its first three members must stay in
        // the order platform, X display, Wayland display; swapping members of one type would still
        // compile. The message prints "-" for null, because streaming a null char pointer is
        // undefined.
        EXPECT_EQ(chooseDisplay({c.platform, c.display, c.wayland}), c.expected)
            << (c.platform ? c.platform : "-") << " " << (c.display ? c.display : "-") << " "
            << (c.wayland ? c.wayland : "-");
    }
}

// The toolkit's -platform and -display arguments count as the variables do, and win over them.
TEST(DisplayChoiceTable, ToolkitArgumentsCountAsTheVariables) {
    DisplayEnvironment platformGiven;
    platformGiven.platformArgument = "offscreen";
    EXPECT_EQ(chooseDisplay(platformGiven), DisplayChoice::AsIs);
    // Both variables are added to the same environment. By the table above they alone would give
    // X11, so AsIs here shows that the argument wins.
    platformGiven.waylandDisplay = "wayland-0";
    platformGiven.display = ":0";
    EXPECT_EQ(chooseDisplay(platformGiven), DisplayChoice::AsIs);

    DisplayEnvironment displayGiven;
    // Stands in for DISPLAY: alone it gives AsIs, and X11 once a Wayland display is named too,
    // like the rows with ":0" above.
    displayGiven.displayArgument = ":1";
    EXPECT_EQ(chooseDisplay(displayGiven), DisplayChoice::AsIs);
    displayGiven.waylandDisplay = "wayland-0";
    EXPECT_EQ(chooseDisplay(displayGiven), DisplayChoice::X11);
}

// A name that is an absolute path is used as it stands and needs no runtime directory. Any other
// name is joined to that directory, with "wayland-0" for an unset or empty name. Without a
// directory the result is the empty string.
TEST(WaylandSocket, FoundAsTheToolkitFindsIt) {
    struct Case {
        const char* waylandDisplay;
        const char* runtimeDir;
        std::string expected;
    };
    const Case cases[] = {
        {"wayland-1", "/run/user/7", "/run/user/7/wayland-1"},
        {nullptr, "/run/user/7", "/run/user/7/wayland-0"},
        {"", "/run/user/7", "/run/user/7/wayland-0"},
        {"/srv/compositor", nullptr, "/srv/compositor"},
        {"wayland-1", nullptr, ""},
        {"wayland-1", "", ""},
    };
    for (const Case& c : cases) {
        DisplayEnvironment env;
        env.waylandDisplay = c.waylandDisplay;
        env.runtimeDir = c.runtimeDir;
        EXPECT_EQ(waylandSocketPath(env), c.expected)
            << (c.waylandDisplay ? c.waylandDisplay : "-") << " in "
            << (c.runtimeDir ? c.runtimeDir : "-");
    }
}

// The servers that answer in a row of the table, and what was asked.
struct FakeServers {
    // Holds X display names such as ":5" and full compositor socket paths side by side, since one
    // set serves both probes.
    std::set<std::string> answering;
    std::vector<std::string> asked;
    DisplayProbes probes() {
        // Captures this, so the FakeServers object must outlive the probes made from it. Both
        // returned probes are copies of this one lambda and write to the same object.
        const auto probe = [this](const std::string& name) {
            asked.push_back(name);
            return answering.count(name) > 0;
        };
        return {probe, probe};
    }
};

TEST(DisplayDecisionTable, WhatAnswersDecides) {
    struct Case {
        const char* name;
        DisplayEnvironment env;
        std::set<std::string> answering;
        DisplayChoice choice;
        // Compared with the pattern before its arguments are filled in; those are checked
        // separately through args.
        std::string_view said;  // the pattern, empty: nothing
        std::vector<std::string> args;
        // Not simply the absence of a message: the rows with kWaylandOnly say something and still
        // run.
        bool runs;
    };
    DisplayEnvironment xOnly;
    xOnly.display = ":5";
    // The environments are copied from one another and then altered, so a change to xOnly reaches
    // nearly every row below. Set a field before the copies that need it.
    DisplayEnvironment both = xOnly;
    both.waylandDisplay = "wayland-2";
    both.runtimeDir = "/run/user/7";
    DisplayEnvironment waylandOnly = both;
    waylandOnly.display = nullptr;
    DisplayEnvironment handedOver = waylandOnly;
    // With this set, the row expects the program to run although no fake server answers.
    handedOver.waylandSocket = "3";
    DisplayEnvironment noRuntimeDir = waylandOnly;
    // No socket path can be built now, so the message names the display, "wayland-2", instead of a
    // path.
    noRuntimeDir.runtimeDir = nullptr;
    DisplayEnvironment displayArgument = xOnly;
    // Its row lets ":5" answer and still expects failure naming ":6": the argument replaces the
    // variable, with no falling back.
    displayArgument.displayArgument = ":6";
    DisplayEnvironment xcbChosen = xOnly;
    xcbChosen.qtPlatform = "xcb";
    DisplayEnvironment listChosen = both;
    // One answering entry is enough: with only ":5" answering, the program runs, and the ":nodeps"
    // suffix does not hinder the match with X.
    listChosen.qtPlatform = "wayland;xcb:nodeps";
    DisplayEnvironment offscreenArgument = xOnly;
    offscreenArgument.qtPlatform = "xcb";
    // Overrides the xcb above, which with a silent ":5" would stop the program; here it runs and
    // says nothing.
    offscreenArgument.platformArgument = "offscreen";
    DisplayEnvironment nothing;
    // Must equal the runtime directory and display name of "both" joined, or the fake compositor
    // would never match what is asked.
    const std::string compositor = "/run/user/7/wayland-2";
    const Case cases[] = {
        {"XAnswers", xOnly, {":5"}, DisplayChoice::AsIs, "", {}, true},
        {"XSilent", xOnly, {}, DisplayChoice::AsIs, text::kXDisplayUnreachable, {":5"}, false},
        {"XwaylandAnswers", both, {":5", compositor}, DisplayChoice::X11, "", {}, true},
        {"OnlyTheCompositorAnswers",
         both,
         {compositor},
         DisplayChoice::Wayland,
         text::kWaylandOnly,
         {},
         true},
        {"NeitherAnswers", both, {}, DisplayChoice::X11, text::kXDisplayUnreachable, {":5"}, false},
        {"CompositorAnswers",
         waylandOnly,
         {compositor},
         DisplayChoice::Wayland,
         text::kWaylandOnly,
         {},
         true},
        {"CompositorSilent",
         waylandOnly,
         {},
         DisplayChoice::Wayland,
         text::kWaylandUnreachable,
         {compositor},
         false},
        {"ConnectionHandedOver",
         handedOver,
         {},
         DisplayChoice::Wayland,
         text::kWaylandOnly,
         {},
         true},
        {"NoRuntimeDirNamesTheDisplay",
         noRuntimeDir,
         {},
         DisplayChoice::Wayland,
         text::kWaylandUnreachable,
         {"wayland-2"},
         false},
        {"DisplayArgumentIsAsked",
         displayArgument,
         {":5"},
         DisplayChoice::AsIs,
         text::kXDisplayUnreachable,
         {":6"},
         false},
        {"XcbChosenAndSilent",
         xcbChosen,
         {},
         DisplayChoice::AsIs,
         text::kXDisplayUnreachable,
         {":5"},
         false},
        {"XcbChosenAndAnswers", xcbChosen, {":5"}, DisplayChoice::AsIs, "", {}, true},
        {"ListWithOneThatAnswers", listChosen, {":5"}, DisplayChoice::AsIs, "", {}, true},
        {"ListWithNoneThatAnswers",
         listChosen,
         {},
         DisplayChoice::AsIs,
         text::kWaylandUnreachable,
         {compositor},
         false},
        {"APlatformOfTheToolkitsOwn", offscreenArgument, {}, DisplayChoice::AsIs, "", {}, true},
        {"Nothing", nothing, {}, DisplayChoice::NoDisplay, text::kNoDisplay, {}, false},
    };
    for (const Case& c : cases) {
        // Fresh for each row, and a named local so that it is still alive while decideDisplay
        // calls the probes.
        FakeServers servers{c.answering, {}};
        const DisplayDecision decision = decideDisplay(c.env, servers.probes());
        EXPECT_EQ(decision.choice, c.choice) << c.name;
        EXPECT_EQ(decision.said.pattern, c.said) << c.name;
        EXPECT_EQ(decision.said.args, c.args) << c.name;
        EXPECT_EQ(decision.runs, c.runs) << c.name;
    }
}

// The real probes: a socket that listens answers; a socket nobody listens on, a plain file and
// nothing at all do not; nor does an X display no server has.
TEST(ServerProbes, AnswerOnlyWhereSomethingListens) {
    pomuru::testing::TempDir dir;
    const DisplayProbes probes = serverProbes();
    // Leaves a socket file in the temporary directory and returns its descriptor, which the caller
    // must keep open during the probing and close afterwards.
    const auto bound = [&](const std::string& name, bool listening) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = dir.file(name);
        // Cuts a path too long for sun_path, so the temporary directory's path must be short
        // enough for the socket to land where the probe looks.
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        if (listening) {
            // Nobody calls accept: the kernel completes a connection into the backlog, which is
            // enough for a connecting probe to succeed.
            EXPECT_EQ(::listen(fd, 1), 0);
        }
        return fd;
    };
    const int listening = bound("listening", true);
    const int deaf = bound("deaf", false);
    dir.write("plain", "");
    EXPECT_TRUE(probes.waylandAnswers(dir.file("listening")));
    // The socket file exists, but without listen a connection to it is refused, so a mere check
    // for the file would fail here.
    EXPECT_FALSE(probes.waylandAnswers(dir.file("deaf")));
    EXPECT_FALSE(probes.waylandAnswers(dir.file("plain")));
    EXPECT_FALSE(probes.waylandAnswers(dir.file("missing")));
    // The empty path is what waylandSocketPath gives when there is no runtime directory.
    EXPECT_FALSE(probes.waylandAnswers(""));
    ::close(listening);
    ::close(deaf);

    const std::string freeDisplay = pomuru::testing::freeXDisplay();
    // Empty means that each number from 999 down to 901 was taken, which leaves no display name to
    // probe.
    ASSERT_FALSE(freeDisplay.empty());
    EXPECT_FALSE(probes.xAnswers(freeDisplay)) << freeDisplay;
}

TEST(DisplayChoiceNotice, OneLineOnlyWhereSomethingIsAmiss) {
    EXPECT_EQ(displayNotice(DisplayChoice::X11), "");
    EXPECT_EQ(displayNotice(DisplayChoice::AsIs), "");
    for (DisplayChoice told : {DisplayChoice::Wayland, DisplayChoice::NoDisplay}) {
        const std::string_view notice = displayNotice(told);
        ASSERT_FALSE(notice.empty());
        // One line: the program adds "pomuru: " before it and the line's end after it.
        EXPECT_EQ(notice.find('\n'), std::string_view::npos) << notice;
    }
    EXPECT_NE(displayNotice(DisplayChoice::Wayland).find("Wayland"), std::string::npos);
}

}  // namespace
}  // namespace pomuru::app
