// Entry point for the tests that read the X server's screen: an Xvfb with openbox of the tests'
// own, started before the QApplication that draws on it, ended by its ids after the tests.
#include <QApplication>

#include <signal.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "screen_desktop.h"
#include "support/x_desktop.h"

namespace pomuru::testing {

namespace {

std::string whyNoScreen = "the X desktop was not started";

// The desktop's processes, for ending them when the tests end abnormally.
volatile pid_t serverPid = -1;
volatile pid_t managerPid = -1;

// A crash or an interruption would leave the server and the manager running: they go first (by
// their ids, the manager with its group), then the signal takes its usual course.
void endDesktopAndDie(int signal) {
    if (managerPid > 0) {
        ::kill(-managerPid, SIGKILL);
    }
    if (serverPid > 0) {
        ::kill(serverPid, SIGKILL);
    }
    std::signal(signal, SIG_DFL);
    ::raise(signal);
}

void endDesktopOnFatalSignals(const XDesktop& desktop) {
    serverPid = desktop.serverPid();
    managerPid = desktop.managerPid();
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGABRT, SIGSEGV, SIGBUS, SIGFPE}) {
        std::signal(signal, endDesktopAndDie);
    }
}

}  // namespace

const std::string& whyNoScreenDesktop() {
    return whyNoScreen;
}

}  // namespace pomuru::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no desktop.
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    auto desktop = std::make_unique<pomuru::testing::XDesktop>();
    if (desktop->ready()) {
        pomuru::testing::whyNoScreen.clear();
        pomuru::testing::endDesktopOnFatalSignals(*desktop);
        ::setenv("DISPLAY", desktop->display().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        // The session manager of the machine the tests run on is no business of theirs.
        ::unsetenv("SESSION_MANAGER");
    } else {
        pomuru::testing::whyNoScreen = "no X desktop: " + desktop->whyNot();
        // The tests skip, but their fixtures still want an application to be made.
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    int status = 0;
    {
        QApplication app(argc, argv);
        status = RUN_ALL_TESTS();
    }
    // The application has let go of the display before its server ends.
    desktop.reset();
    return status;
}
