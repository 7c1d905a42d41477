// Qt settings that make an always-running window lighter.
#include "app/qt_defaults.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

namespace pomuru::app {

namespace {

void setUnlessSet(const char* name, const char* value) {
    if (!qEnvironmentVariableIsSet(name)) {
        qputenv(name, QByteArray(value));
    }
}

}  // namespace

void preferLightQtDefaults() {
    setUnlessSet("QT_NO_GLIB", "1");
    // The menu bar stays in the window, where the layout counts it, and Qt does not ask the
    // session bus for a global menu before the first frame (without a bus that starts one).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // A tank view is a window of its own on X; the controls beside it stay in their window's.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
}

}  // namespace pomuru::app
