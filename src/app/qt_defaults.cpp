// Qt settings that make an always-running window lighter.
#include "qt_defaults.h"

#include <QByteArray>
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
    setUnlessSet("QT_XCB_NO_MITSHM", "1");
    setUnlessSet("QT_NO_GLIB", "1");
}

}  // namespace pomuru::app
