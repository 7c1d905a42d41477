// pomuru: create the application, the Qt toolkit and the tank window, and run until the end
// command.
#include <QApplication>
#include <QGuiApplication>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/display_choice.h"
#include "app/display_loss.h"
#include "app/end_signals.h"
#include "app/language_choice.h"
#include "app/program_texts.h"
#include "app/qt_defaults.h"
#include "app/session.h"
#include "app/standard_streams.h"
#include "app/tank_forwarding.h"
#include "app/tick_log.h"
#include "platform/problem_log.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_toolkit.h"
#include "platform/qt/qt_translation.h"
#include "ui/form1.h"
#include "ui/texts.h"

namespace {

// A second start with the running tank asks that one to come forward for at most this long.
constexpr std::chrono::milliseconds kForwardBudget{1000};

using pomuru::platform::shownUtf8;

// "pomuru: " and the text in the user's language, on a line of standard error.
void tell(const std::string& shown) {
    std::fprintf(stderr, "pomuru: %s\n", shown.c_str());
}

// The system's own words (the reasons after a folder's or file's name) in the program's language:
// the environment's locale, but under English English, not the German or French LANG names.
void followLocale(pomuru::platform::Language language) {
    std::setlocale(LC_ALL, "");
    if (language == pomuru::platform::Language::English) {
        std::setlocale(LC_MESSAGES, "C");
    }
}

// A mistake in the arguments, and where to read how they go.
int refuse(const pomuru::platform::Sentence& why) {
    tell(shownUtf8(why));
    std::fprintf(stderr, "%s\n", shownUtf8(pomuru::app::text::kTryHelp).c_str());
    return 2;
}

// Answers --help, --version and mistakes; -1 when the program is to run.
int answerCommandLine(const pomuru::app::CommandLine& line) {
    using Action = pomuru::app::CommandLine::Action;
    switch (line.action) {
        case Action::Help:
            std::fputs(shownUtf8(pomuru::app::usageText()).c_str(), stdout);
            return 0;
        case Action::Version:
            std::fputs(pomuru::app::versionText().c_str(), stdout);
            return 0;
        case Action::Error:
            return refuse(line.error);
        case Action::Run:
            break;
    }
    return -1;
}

// Before any descriptor is opened, which would otherwise take a closed one's number: the X
// connection on 2 would take the first log line as a request and hang, the end-signal pipe on 1
// and 2 would read it as an end signal. Where even /dev/null cannot be opened there is nowhere to
// say so.
void takeStandardStreams() {
    static_cast<void>(pomuru::app::openStandardStreams());
    // A log line to a standard error whose reader has gone fails quietly instead of ending the
    // program before it stores the tank.
    std::signal(SIGPIPE, SIG_IGN);
}

// First, so that even --help and the first line on standard error speak the user's language.
pomuru::platform::Language speakUsersLanguage() {
    const pomuru::platform::Language language = pomuru::app::languageFromEnvironment();
    followLocale(language);
    if (!pomuru::platform::showTextsIn(language)) {
        std::fputs("pomuru: the English texts are missing from this build\n", stderr);
    }
    pomuru::platform::setProblemWording(
        static_cast<std::string (*)(const pomuru::platform::Sentence&)>(&shownUtf8));
    return language;
}

// The program's name and the arguments that are not ours, for the toolkit; they point into
// `rest`, which outlives them.
struct ToolkitArguments {
    explicit ToolkitArguments(char* program, const std::vector<std::string>& rest) : argv{program} {
        for (const std::string& arg : rest) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argc = static_cast<int>(argv.size());
        argv.push_back(nullptr);
    }
    std::vector<char*> argv;
    int argc = 0;
};

// The application's names and the toolkit's own texts, once Qt has started.
void nameTheApplication(pomuru::platform::Language language) {
    // Qt has taken the locale from the environment again.
    followLocale(language);
    QApplication::setApplicationName("pomuru");
    QGuiApplication::setDesktopFileName(QStringLiteral(POMURU_APP_ID));
    // The toolkit's own buttons in the same language: はい, いいえ under Japanese.
    pomuru::platform::translateToolkitTexts();
    if (language == pomuru::platform::Language::Japanese &&
        !pomuru::platform::japaneseFontAvailable()) {
        tell(shownUtf8(pomuru::app::text::kNoJapaneseFont));
    }
}

// What the toolkit cannot start the tank with: a tank folder that could not be entered (said in a
// message box), or an argument Qt did not take. The program's exit status, or -1 to go on.
int refuseToStart(pomuru::platform::QtToolkit& toolkit,
                  const std::optional<pomuru::platform::Sentence>& folderError) {
    if (folderError) {
        // The second line is the reason, a sentence of its own.
        toolkit.messages().MsgBoxLines(
            {pomuru::platform::Sentence{pomuru::ui::text::kTankFolderUnusable, {}}, *folderError},
            pomuru::platform::MessageButtons::Ok);
        return 1;
    }
    if (QApplication::arguments().size() > 1) {
        return refuse(pomuru::platform::Sentence{pomuru::app::text::kUnknownArgument,
                                                 {QApplication::arguments().at(1).toStdString()}});
    }
    return -1;
}

// Everything that ends or stores the tank from outside the window: end signals, the desktop
// session, the display going away; and a second start's request to come forward.
void connectTheOutside(pomuru::ui::Form1& form1, pomuru::app::SessionApplication& app,
                       pomuru::app::ForwardingServer& forwarding) {
    // Before start-up, whose message boxes may wait for a person who is logging out.
    pomuru::app::runOnEndSignals([&form1] { form1.finishUnattended(); });
    app.followSession([&form1] { form1.autosave(); }, [&form1] { form1.finishUnattended(); });
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    form1.forwardToRunning = [runtimeDir](const std::string& tankFolderId) {
        return pomuru::platform::askToComeForward(
            pomuru::platform::forwardingSocketPath(runtimeDir, tankFolderId, false),
            kForwardBudget);
    };
    form1.onTankHeld = [&form1, &forwarding, runtimeDir](const std::string& tankFolderId) {
        forwarding.listen(pomuru::platform::forwardingSocketPath(runtimeDir, tankFolderId, true),
                          [&form1] { form1.bringForward(); });
    };
    // Worded now: the line is said while the process is being ended, with no toolkit to ask.
    pomuru::app::storeWhenTheDisplayGoes(
        [&form1, stored = shownUtf8(pomuru::app::text::kDisplayGoneTankStored)] {
            if (form1.storeWithoutToolkit().value_or(false)) {
                tell(stored);
            }
        });
}

}  // namespace

int main(int argc, char** argv) {
    takeStandardStreams();
    const pomuru::platform::Language language = speakUsersLanguage();
    const pomuru::app::CommandLine line =
        pomuru::app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (const int answered = answerCommandLine(line); answered >= 0) {
        return answered;
    }
    // Before anything else, so that everything the program keeps lands in the tank's folder.
    const auto folderError =
        pomuru::app::enterTankFolder(line, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (folderError) {
        tell(shownUtf8(*folderError));
    }
    if (!pomuru::app::applyDisplayChoice(
            line.rest, [](const pomuru::platform::Sentence& said) { tell(shownUtf8(said)); })) {
        return 1;
    }
    pomuru::app::preferLightQtDefaults();
    ToolkitArguments toolkitArgs(argv[0], line.rest);
    pomuru::app::SessionApplication app(toolkitArgs.argc, toolkitArgs.argv.data());
    nameTheApplication(language);
    pomuru::platform::QtToolkit toolkit;
    toolkit.messages().setDefaultTitle(pomuru::ui::text::kMessageTitle);
    if (const int refused = refuseToStart(toolkit, folderError); refused >= 0) {
        return refused;
    }

    // The tank file lives in the working directory.
    pomuru::ui::Form1 form1(toolkit, "pomuru.dat");
    pomuru::app::TickLog ticks;
    form1.wrapTickHandler(
        [&ticks](std::function<void()> tick) { return ticks.wrap(std::move(tick)); });
    pomuru::app::ForwardingServer forwarding;
    connectTheOutside(form1, app, forwarding);
    form1.Form_Load();
    form1.Show();
    const int status = QApplication::exec();
    pomuru::app::endsItsOwnWay();
    ticks.write();
    return status;
}
