// The locale table: for each way a desktop sets the language, what the program shows — the tank
// window's title, a menu caption, a message box with its buttons, --help and a line on standard
// error.
#include <gtest/gtest.h>

#include <locale.h>
#include <sys/stat.h>
#include <QAbstractButton>
#include <QMenu>
#include <QMessageBox>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/language_choice.h"
#include "app/program_fixture.h"
#include "language_fixture.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_message_service.h"
#include "platform/version.h"
#include "support/child_process.h"
#include "support/form1_probe.h"
#include "support/waiting.h"
#include "ui/form2.h"
#include "ui/frm_about.h"
#include "ui/texts.h"

namespace pomuru::testing {
namespace {

using platform::Language;

struct LocaleRow {
    const char* name;
    const char* language;  // LANGUAGE; null: unset
    const char* lang;      // LANG; null: unset
    Language expected;
};

const LocaleRow kRows[] = {
    {"Unset", nullptr, nullptr, Language::Japanese},
    {"C", nullptr, "C", Language::Japanese},
    {"CUtf8", nullptr, "C.UTF-8", Language::Japanese},
    {"Japanese", nullptr, "ja_JP.UTF-8", Language::Japanese},
    {"English", nullptr, "en_US.UTF-8", Language::English},
    {"German", nullptr, "de_DE.UTF-8", Language::English},
    {"LanguageJaOverEnglishLang", "ja", "en_US.UTF-8", Language::Japanese},
    {"LanguageListGermanThenEnglish", "de:en", "de_DE.UTF-8", Language::English},
    // LANGUAGE counts under the C locale too, where a gettext program would ignore it.
    {"LanguageEnglishUnderC", "en", "C", Language::English},
};

struct Shown {
    const char* title;
    const char* firstMenu;
    const char* question;
    const char* yes;
    const char* no;
    const char* helpStart;
    const char* unknownOption;
};

const Shown& shownIn(Language language) {
    // Qt's own Japanese buttons come from qt6-translations-l10n.
    static const Shown japanese{
        "ぽむる",     "設定",           "本当に初期化しますか？",  "はい(&Y)",
        "いいえ(&N)", "使い方: pomuru", "不明なオプション --bogus"};
    static const Shown english{"pomuru", "Settings",      "Really reset the tank?", "&Yes",
                               "&No",    "Usage: pomuru", "unknown option --bogus"};
    return language == Language::Japanese ? japanese : english;
}

// The program started with only this row's locale variables.
std::vector<std::string> envFor(const LocaleRow& row, const std::string& option) {
    std::vector<std::string> args{"-u", "LANGUAGE", "-u", "LC_ALL",  "-u", "LC_MESSAGES",
                                  "-u", "LANG",     "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"};
    if (row.language != nullptr) {
        args.push_back(std::string("LANGUAGE=") + row.language);
    }
    if (row.lang != nullptr) {
        args.push_back(std::string("LANG=") + row.lang);
    }
    args.push_back(POMURU_PROGRAM);
    args.push_back(option);
    return args;
}

class Locales : public ::testing::TestWithParam<LocaleRow> {};

TEST_P(Locales, ShowTheirLanguage) {
    const LocaleRow& row = GetParam();
    // A row whose locale this machine lacks would pass for the wrong reason: the test command
    // generates them (scripts/install-deps.sh).
    if (row.lang != nullptr && std::string(row.lang).find('_') != std::string::npos) {
        locale_t generated = newlocale(LC_ALL_MASK, row.lang, nullptr);
        ASSERT_NE(generated, nullptr)
            << row.lang << " is not generated: run scripts/install-deps.sh";
        freelocale(generated);
    }
    const Language language =
        app::chooseLanguage(app::LocaleEnvironment{row.language, nullptr, nullptr, row.lang});
    ASSERT_EQ(language, row.expected);
    const Shown& want = shownIn(language);

    {
        WindowsIn windows(language);
        QWidget* tank = WindowsIn::widgetOf(*ui::Form1Probe(*windows.form1).window);
        EXPECT_EQ(tank->windowTitle(), QString::fromUtf8(want.title));
        EXPECT_EQ(
            WindowsIn::menuBarOf(*ui::Form1Probe(*windows.form1).window)->actions().first()->text(),
            QString::fromUtf8(want.firstMenu));
        const auto box =
            platform::buildMessageBox(platform::messageText(ui::text::kResetQuestion),
                                      platform::MessageButtons::YesNo, ui::text::kResetTitle);
        EXPECT_EQ(box->text(), QString::fromUtf8(want.question));
        EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QString::fromUtf8(want.yes));
        EXPECT_EQ(box->button(QMessageBox::No)->text(), QString::fromUtf8(want.no));
    }

    TempDir dir;
    ChildProcess help("/usr/bin/env", envFor(row, "--help"), dir);
    ASSERT_TRUE(help.started());
    EXPECT_EQ(help.wait(20), 0);
    EXPECT_EQ(help.out().rfind(want.helpStart, 0), 0u) << help.out();
    ChildProcess wrong("/usr/bin/env", envFor(row, "--bogus"), dir);
    ASSERT_TRUE(wrong.started());
    EXPECT_EQ(wrong.wait(20), 2);
    EXPECT_EQ(wrong.err().rfind(std::string("pomuru: ") + want.unknownOption + "\n", 0), 0u)
        << wrong.err();

    // Under English the system's reasons are English too, whatever language LANG names.
    if (language == Language::English) {
        std::filesystem::create_symlink("pomuru.dat", dir.file("pomuru.dat"));
        std::vector<std::string> args = envFor(row, "-platform");
        args.push_back("offscreen");
        ChildProcess running("/usr/bin/env", args, dir);
        ASSERT_TRUE(running.started());
        const std::string line =
            "pomuru: cannot read pomuru.dat: Too many levels of symbolic links\n";
        EXPECT_TRUE(waitForText([&] { return running.err(); }, line)) << running.err();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Locales, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A tank file that fails: what reaches standard error under Japanese and under English. The file
// layer's and the file reader's lines are one sentence each in the user's language; %1 stands for
// the system's own reason for `systemError`, which the system words in that language too.
struct FileFailureRow {
    const char* name;
    void (*make)(const TempDir& tank);
    bool atTheEnd;  // said when the program ends (SIGTERM once it ticks), not at start-up
    int systemError;
    const char* japanese;
    const char* english;
};

const FileFailureRow kFileFailures[] = {
    // A missing file says nothing (the first start); a link to itself has the system's reason.
    {"LinkToItself",
     [](const TempDir& tank) {
         std::filesystem::create_symlink("pomuru.dat", tank.file("pomuru.dat"));
     },
     false, ELOOP, "pomuru.dat を読めません: %1", "cannot read pomuru.dat: %1"},
    {"FolderInItsPlace",
     [](const TempDir& tank) { ::mkdir(tank.file("pomuru.dat").c_str(), 0700); }, false, 0,
     "pomuru.dat を読めません: フォルダーです", "cannot read pomuru.dat: it is a folder"},
    {"AWordForANumber", [](const TempDir& tank) { tank.write("pomuru.dat", "abc,1\r\n"); }, false,
     0, "pomuru.dat: 1 行目の 1 番目の値 (\"abc\"): 数ではありません",
     "pomuru.dat: line 1, value 1 (\"abc\"): not a number"},
    {"AWordForAFlag",
     [](const TempDir& tank) { tank.write("pomuru.dat", "321,0,0,1000,400,,,,yes,#FALSE#,0\r\n"); },
     false, 0, "pomuru.dat: 1 行目の 9 番目の値 (\"yes\"): #TRUE#、#FALSE#、数のどれでもありません",
     "pomuru.dat: line 1, value 9 (\"yes\"): neither #TRUE#, #FALSE# nor a number"},
    {"EndsEarly",
     [](const TempDir& tank) {
         tank.write("pomuru.dat", "321,0,0,1000,400,,,,#TRUE#,#FALSE#,0\r\n");
     },
     false, 0,
     "pomuru.dat: 2 行目の 1 番目の値: 全 314 個の値のうち 12 個目の前でファイルが終わっています",
     "pomuru.dat: line 2, value 1: the file ends before value 12 of 314"},
    {"ReadOnlyAtTheEnd",
     [](const TempDir& tank) {
         tank.write("pomuru.dat", tankWithBallAt(400));
         ::chmod(tank.file("pomuru.dat").c_str(), 0444);
     },
     true, 0, "水槽を保存できませんでした: pomuru.dat に書き込めません: 読み取り専用です",
     "could not save the tank: cannot write pomuru.dat: it is read-only"},
};

void PrintTo(const FileFailureRow& row, std::ostream* out) {
    *out << row.name;
}

class FileFailures
    : public ::testing::TestWithParam<std::tuple<FileFailureRow, const char* /* LANG */>> {};

TEST_P(FileFailures, ReachStandardErrorInTheUsersLanguage) {
    const auto& [row, lang] = GetParam();
    const bool japanese = std::string(lang).starts_with("ja");
    std::string reason;
    if (row.systemError != 0) {
        locale_t system = newlocale(LC_ALL_MASK, japanese ? lang : "C", nullptr);
        ASSERT_NE(system, nullptr) << lang << " is not generated: run scripts/install-deps.sh";
        reason = strerror_l(row.systemError, system);
        freelocale(system);
    }
    const std::string line =
        "pomuru: " + platform::filled(japanese ? row.japanese : row.english, {reason}) + "\n";

    TempDir tank;
    TempDir logs;
    row.make(tank);
    std::vector<std::string> args{
        "-u", "LANGUAGE", "-u", "LC_ALL", "-u", "LC_MESSAGES", std::string("LANG=") + lang};
    for (const std::string& setting : tickedEnvironment(logs)) {
        if (!setting.starts_with("LANGUAGE=")) {
            args.push_back(setting);
        }
    }
    args.insert(args.end(), {POMURU_PROGRAM, "--dir", tank.path().string()});
    ChildProcess program("/usr/bin/env", args, logs);
    ASSERT_TRUE(program.started());
    if (row.atTheEnd) {
        ASSERT_TRUE(waitForFirstTick(tickLogIn(logs))) << program.err();
        program.signal(SIGTERM);
    }
    EXPECT_TRUE(waitForText([&] { return program.err(); }, line)) << program.err();
    program.signal(SIGTERM);
    program.wait(5);
    ::chmod(tank.path().c_str(), 0700);
}

INSTANTIATE_TEST_SUITE_P(Table, FileFailures,
                         ::testing::Combine(::testing::ValuesIn(kFileFailures),
                                            ::testing::Values("ja_JP.UTF-8", "en_US.UTF-8")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::string(std::get<1>(info.param)).starts_with("ja")
                                         ? "Japanese"
                                         : "English");
                         });

// The menu's 肥料 is a command where the status window's names the amount, and the about window
// is titled and numbered as a program in the user's language would be.
TEST(Words, MenuCommandLabelAndAboutWindow) {
    struct Case {
        Language language;
        const char* hiryoMenu;
        const char* fertilizerLabel;
        const char* aboutTitle;
        std::string version;
    } cases[] = {
        {Language::Japanese, "肥料", "肥料", "ﾊﾞｰｼﾞｮﾝ情報",
         "Ver.  " + std::string(platform::kProgramVersionText)},
        {Language::English, "Add fertilizer", "Fertilizer", "About pomuru",
         "Version " + std::string(platform::kProgramVersionText)},
    };
    const auto shown = [](platform::Label* label) {
        return dynamic_cast<platform::QtLabel&>(*label).widget()->accessibleName();
    };
    for (const Case& c : cases) {
        WindowsIn windows(c.language);
        QMenu* sewa =
            WindowsIn::menuBarOf(*ui::Form1Probe(*windows.form1).window)->actions().at(1)->menu();
        ASSERT_NE(sewa, nullptr);
        EXPECT_EQ(sewa->actions().at(1)->text(), QString::fromUtf8(c.hiryoMenu));
        EXPECT_EQ(shown(windows.form1->form2().Label4), QString::fromUtf8(c.fertilizerLabel));
        ui::FrmAbout* about = windows.form1->frmAbout();
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(WindowsIn::widgetOf(*about->window)->windowTitle(),
                  QString::fromUtf8(c.aboutTitle));
        EXPECT_EQ(shown(about->lblVersion), QString::fromStdString(c.version));
    }
}

// The delete question is one sentence with the item's name in its place, in either language.
TEST(Sentences, ItemNameTakesItsPlace) {
    struct Case {
        Language language;
        const char16_t* shown;
    } cases[] = {
        {Language::Japanese, u"この水草（赤）を削除しますか？"},
        {Language::English, u"Delete this water plant (red)?"},
    };
    for (const Case& c : cases) {
        platform::showTextsIn(c.language);
        const platform::Sentence question{ui::text::kDeleteQuestion,
                                          {std::string(ui::text::kItemNames[kRedPlant])}};
        EXPECT_EQ(platform::messageText(question), QString::fromUtf16(c.shown));
    }
    platform::showTextsIn(Language::Japanese);
}

// A message of several lines without a translation of its own is shown line by line, and a line
// the file does not know (the system's reason) as it is.
TEST(Sentences, SaveFailureLinesTranslateOneByOne) {
    platform::showTextsIn(Language::English);
    const std::string prompt = std::string(ui::text::kSaveFailed) + "\r" +
                               std::string(ui::text::kCauseDiskFull) + "\rInput/output error";
    EXPECT_EQ(platform::messageText(prompt),
              QStringLiteral("The pomuru data file could not be saved.\nThe disk is full.\n"
                             "Input/output error"));
    platform::showTextsIn(Language::Japanese);
    EXPECT_EQ(platform::messageText(prompt).toStdString(),
              std::string(ui::text::kSaveFailed) + "\n" + std::string(ui::text::kCauseDiskFull) +
                  "\nInput/output error");
}

// A box of several sentences (the unreadable tank and what became of its file) shows each
// translated on its own line, the file's name in its place.
TEST(Sentences, EachLineOfABoxTranslatesOnItsOwn) {
    const std::vector<platform::Sentence> lines{{ui::text::kReadFailed, {}},
                                                {ui::text::kKeptAs, {"pomuru.dat.broken"}}};
    struct Case {
        Language language;
        const char16_t* shown;
    } cases[] = {
        {Language::Japanese,
         u"ぽむるデータファイルが存在しないか、破壊されています。\n初期化してスタートします。\n"
         u"読めなかったファイルは「pomuru.dat.broken」として残しました。"},
        {Language::English,
         u"The pomuru data file is missing or damaged.\nStarting with a new tank.\n"
         u"The file that could not be read has been kept as \u201cpomuru.dat.broken\u201d."},
    };
    for (const Case& c : cases) {
        platform::showTextsIn(c.language);
        EXPECT_EQ(platform::messageText(lines), QString::fromUtf16(c.shown));
    }
    platform::showTextsIn(Language::Japanese);
}

}  // namespace
}  // namespace pomuru::testing
