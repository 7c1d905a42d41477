// pomuru: create the application, the Qt toolkit and the tank window, and run until the end
// command.
#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "command_line.h"
#include "display_choice.h"
#include "end_signals.h"
#include "platform/qt/qt_toolkit.h"
#include "qt_defaults.h"
#include "session.h"
#include "tank_forwarding.h"
#include "tick_log.h"
#include "ui/form1.h"
#include "ui/texts.h"

namespace {

// A second start with the running tank asks that one to come forward for at most this long.
constexpr std::chrono::milliseconds kForwardBudget{1000};

// Answers --help, --version and mistakes; -1 when the program is to run.
int answerCommandLine(const pomuru::app::CommandLine& line) {
    using Action = pomuru::app::CommandLine::Action;
    switch (line.action) {
        case Action::Help:
            std::fputs(pomuru::app::usageText().c_str(), stdout);
            return 0;
        case Action::Version:
            std::fputs(pomuru::app::versionText().c_str(), stdout);
            return 0;
        case Action::Error:
            std::fprintf(stderr, "pomuru: %s\nTry 'pomuru --help'.\n", line.error.c_str());
            return 2;
        case Action::Run:
            break;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    // A log line to a standard error whose reader has gone fails quietly instead of ending the
    // program before it stores the tank.
    std::signal(SIGPIPE, SIG_IGN);
    const pomuru::app::CommandLine line =
        pomuru::app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (const int answered = answerCommandLine(line); answered >= 0) {
        return answered;
    }
    // Before anything else, so that everything the program keeps lands in the tank's folder.
    const std::string folderError =
        pomuru::app::enterTankFolder(line, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!folderError.empty()) {
        std::fprintf(stderr, "pomuru: %s\n", folderError.c_str());
    }
    if (!pomuru::app::applyDisplayChoice()) {
        return 1;
    }
    pomuru::app::preferLightQtDefaults();
    // The toolkit sees only the arguments that are not ours.
    std::vector<char*> toolkitArgs{argv[0]};
    for (const std::string& arg : line.rest) {
        toolkitArgs.push_back(const_cast<char*>(arg.c_str()));
    }
    int toolkitArgc = static_cast<int>(toolkitArgs.size());
    toolkitArgs.push_back(nullptr);
    pomuru::app::SessionApplication app(toolkitArgc, toolkitArgs.data());
    QApplication::setApplicationName("pomuru");
    QGuiApplication::setDesktopFileName(QStringLiteral(POMURU_APP_ID));
    // Every text of the program is Japanese, so the toolkit's own buttons (はい, いいえ) are too.
    QTranslator toolkitTexts;
    if (toolkitTexts.load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&toolkitTexts);
    }
    pomuru::platform::QtToolkit toolkit;
    if (!folderError.empty()) {
        const std::string prompt =
            std::string(pomuru::ui::text::kTankFolderUnusable) + "\r" + folderError;
        toolkit.messages().MsgBox(prompt, pomuru::platform::MessageButtons::Ok);
        return 1;
    }
    if (QApplication::arguments().size() > 1) {
        std::fprintf(stderr, "pomuru: unknown argument %s\nTry 'pomuru --help'.\n",
                     qPrintable(QApplication::arguments().at(1)));
        return 2;
    }

    // The tank file lives in the working directory.
    pomuru::ui::Form1 form1(toolkit, "pomuru.dat");
    pomuru::app::TickLog ticks;
    form1.Timer1->onTimer = ticks.wrap(form1.Timer1->onTimer);
    // Before start-up, whose message boxes may wait for a person who is logging out.
    pomuru::app::runOnEndSignals([&form1] { form1.finishUnattended(); });
    app.followSession([&form1] { form1.autosave(); }, [&form1] { form1.finishUnattended(); });
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    form1.forwardToRunning = [runtimeDir](const std::string& tankFolderId) {
        return pomuru::app::askToComeForward(
            pomuru::app::forwardingSocketPath(runtimeDir, tankFolderId, false), kForwardBudget);
    };
    pomuru::app::ForwardingServer forwarding;
    form1.onTankHeld = [&](const std::string& tankFolderId) {
        forwarding.listen(pomuru::app::forwardingSocketPath(runtimeDir, tankFolderId, true),
                          [&form1] { form1.bringForward(); });
    };
    form1.Form_Load();
    form1.Show();
    const int status = QApplication::exec();
    ticks.write();
    return status;
}
