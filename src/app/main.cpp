// pomuru: create the application, the Qt toolkit and the tank window, and run until the end
// command.
#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

#include "end_signals.h"
#include "platform/qt/qt_toolkit.h"
#include "qt_defaults.h"
#include "tick_log.h"
#include "ui/form1.h"

namespace {

// Qt aborts without a display; say so plainly instead.
bool haveDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0') {
        return true;
    }
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

int main(int argc, char** argv) {
    if (!haveDisplay()) {
        std::fprintf(stderr,
                     "pomuru: no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY is "
                     "set). Start pomuru from a desktop session.\n");
        return 1;
    }
    pomuru::app::preferLightQtDefaults();
    QApplication app(argc, argv);
    QApplication::setApplicationName("pomuru");
    QGuiApplication::setDesktopFileName("pomuru");
    // Every text of the program is Japanese, so the toolkit's own buttons (はい, いいえ) are too.
    QTranslator toolkitTexts;
    if (toolkitTexts.load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&toolkitTexts);
    }

    pomuru::platform::QtToolkit toolkit;
    // The tank file lives in the working directory.
    pomuru::ui::Form1 form1(toolkit, "pomuru.dat");
    pomuru::app::TickLog ticks;
    form1.Timer1->onTimer = ticks.wrap(form1.Timer1->onTimer);
    form1.Form_Load();
    form1.Show();
    pomuru::app::runOnEndSignals([&form1] { form1.finish_Click(); });
    const int status = QApplication::exec();
    ticks.write();
    return status;
}
