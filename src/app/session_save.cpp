// The desktop session's request to save before a logout stores the tank.
#include "session_save.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace pomuru::app {

void storeOnSessionRequest(std::function<void()> store) {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app == nullptr) {
        return;
    }
    // Direct: the session manager waits for the answer inside this call.
    QObject::connect(
        app, &QGuiApplication::commitDataRequest, app,
        [store = std::move(store)](QSessionManager&) { store(); }, Qt::DirectConnection);
}

}  // namespace pomuru::app
