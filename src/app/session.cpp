// The desktop session: its request to save before a logout stores the tank, and its end is an
// ending nobody watches.
#include "app/session.h"

#include <QEvent>
#include <QSessionManager>

namespace pomuru::app {

SessionApplication::SessionApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void SessionApplication::followSession(std::function<void()> store, std::function<void()> end) {
    end_ = std::move(end);
    // Direct: the session manager waits for the answer inside these calls. A request to save the
    // program's state (a checkpoint) stores the tank as well as one to save its data (a logout):
    // the tank is both.
    QObject::connect(
        this, &QGuiApplication::commitDataRequest, this, [store](QSessionManager&) { store(); },
        Qt::DirectConnection);
    QObject::connect(
        this, &QGuiApplication::saveStateRequest, this, [store](QSessionManager&) { store(); },
        Qt::DirectConnection);
}

// The session's end reaches the program as a Quit event, which would close the windows as if a
// person did and so ask about a failed store; the program ends its own way instead. Only the
// application's own events pass here, so nothing is added to the path of any other event.
bool SessionApplication::event(QEvent* event) {
    if (event->type() == QEvent::Quit && end_) {
        end_();
        return true;
    }
    return QApplication::event(event);
}

}  // namespace pomuru::app
