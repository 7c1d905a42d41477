// The desktop session: its request to save before a logout stores the tank, and its end is an
// ending nobody watches.
#include "session.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>

namespace pomuru::app {

namespace {

// The session's end reaches the program as a Quit event, which would close the windows as if a
// person did and so ask about a failed store; the program ends its own way instead.
class SessionEnd : public QObject {
  public:
    SessionEnd(std::function<void()> end, QObject* parent)
        : QObject(parent), end_(std::move(end)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
            end_();
            return true;
        }
        return false;
    }

  private:
    std::function<void()> end_;
};

}  // namespace

void followSession(std::function<void()> store, std::function<void()> end) {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app == nullptr) {
        return;
    }
    // Direct: the session manager waits for the answer inside this call.
    QObject::connect(
        app, &QGuiApplication::commitDataRequest, app,
        [store = std::move(store)](QSessionManager&) { store(); }, Qt::DirectConnection);
    app->installEventFilter(new SessionEnd(std::move(end), app));
}

}  // namespace pomuru::app
