// The desktop session's end: the program ends its own way, the windows are not closed as if a
// person closed them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "app/session.h"

namespace pomuru::app {
namespace {

TEST(SessionApplication, TheSessionsEndRunsTheProgramsEndingAndLeavesTheWindowsOpen) {
    int argc = 1;
    char name[] = "pomuru_app_tests";
    char* argv[] = {name, nullptr};
    SessionApplication app(argc, argv);
    int ends = 0;
    int stores = 0;
    app.followSession([&] { ++stores; }, [&] { ++ends; });
    QWidget window;
    window.show();

    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(&app, &quit);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(stores, 0);
    EXPECT_TRUE(window.isVisible()) << "the session's end closed a window as a person would";

    // Other events of the application keep their usual handling.
    QEvent other(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&app, &other);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace pomuru::app
