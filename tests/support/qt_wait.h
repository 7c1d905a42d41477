// Waiting inside Qt's event loop for the event a test needs, up to a deadline.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <functional>

namespace pomuru::testing {

// Runs the event loop until `done` holds or `ms` milliseconds pass; whether it held.
inline bool processEventsUntil(const std::function<bool()>& done, int ms = 2000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

}  // namespace pomuru::testing
