// The tank window's side of keeping the tank: one window per tank file, endings nobody watches
// never ask, a failed store is told in Japanese, and the autosave changes nothing.
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "persist/datafile.h"
#include "support/hooked_messages.h"
#include "tank_window_fixture.h"
#include "ui/exit_status.h"
#include "ui/file_failure_text.h"
#include "ui/texts.h"

namespace pomuru::testing {
namespace {

namespace fs = std::filesystem;
using TankSafety = TankWindowTest;

// A tank with a little fertilizer, its ball away from the fresh place and the icons hidden, so a
// store that wrote a fresh tank instead shows.
const TankFile kSafetyTank{
    .ballsize = 321, .fertilizer = 5, .ballLeft = 1000, .ballTop = 900, .iconsShown = false};

// What the file would hold if the tank were stored now.
std::string tankNow(ui::Form1& form) {
    const ShapeBox ball = form.pomuru->box();
    return persist::writeTankFile(
        form.state(), persist::HeldView{ball.Left, ball.Top, form.menu.suiryu->Checked(),
                                        form.menu.Item->Checked()});
}

TEST_F(TankSafety, ASecondWindowOnTheSameTankIsRefusedAndReadsNothing) {
    const std::string file = kSafetyTank.text();
    startWithFile(file);
    messages.clear();
    platform::QtToolkit otherToolkit(&messages);
    ui::Form1 second(otherToolkit, dataFile());
    second.Form_Load();
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_EQ(messages.asked()[0].prompt, ui::text::kAlreadyRunning);
    EXPECT_TRUE(otherToolkit.endRequested());
    EXPECT_NE(second.state().ballsize, 321) << "the refused window read the tank";
    second.Show();
    EXPECT_FALSE(second.window->Visible());
    second.finish_Click();
    second.autosave();
    EXPECT_EQ(dir.read("pomuru.dat"), file) << "the refused window wrote";

    // The first one's end lets the next start.
    form().finish_Click();
    platform::QtToolkit nextToolkit(&messages);
    ui::Form1 next(nextToolkit, dataFile());
    messages.clear();
    next.Form_Load();
    EXPECT_TRUE(messages.asked().empty());
    EXPECT_EQ(next.state().ballsize, 321);
}

TEST_F(TankSafety, AnEndNobodyWatchesStoresAndAsksNothing) {
    startWithFile(kSafetyTank.text());
    messages.clear();
    state().fertilizer = 42;
    const std::string expected = tankNow(form());
    form().finishUnattended();
    EXPECT_TRUE(messages.asked().empty());
    EXPECT_TRUE(toolkit.endRequested());
    EXPECT_EQ(dir.read("pomuru.dat"), expected);
}

TEST_F(TankSafety, AFailedEndNobodyWatchesAsksNothing) {
    form1 = std::make_unique<ui::Form1>(toolkit, dir.file("missing-folder/pomuru.dat"));
    form1->Form_Load();
    messages.clear();
    form().finishUnattended();
    EXPECT_TRUE(messages.asked().empty());
    EXPECT_TRUE(toolkit.endRequested());
}

// A person's end whose store failed waits in its box; an end signal then ends at once instead
// of storing again or waiting.
TEST(TankSafetyHooked, AnEndDuringAFailedEndsBoxEndsAtOnce) {
    TempDir dir;
    HookedMessages messages;
    platform::QtToolkit toolkit(&messages);
    ui::Form1 form(toolkit, dir.file("missing-folder/pomuru.dat"));
    form.Form_Load();
    int endsInsideTheBox = 0;
    messages.whileAsked = [&](std::string_view prompt) {
        if (prompt.starts_with(ui::text::kSaveFailed)) {
            form.finishUnattended();
            endsInsideTheBox += toolkit.endRequested() ? 1 : 0;
        }
    };
    messages.asked.clear();
    form.finish_Click();
    EXPECT_EQ(endsInsideTheBox, 1);
    EXPECT_EQ(messages.asked.size(), 1u);
}

// An end signal while start-up waits in its box ends without storing the half-read tank.
TEST(TankSafetyHooked, AnEndDuringStartUpsBoxStoresNothing) {
    TempDir dir;
    const std::string broken = TankFile{.ballsize = 777}.textWith(TankField::ballLeft, "abc");
    dir.write("pomuru.dat", broken);
    HookedMessages messages;
    platform::QtToolkit toolkit(&messages);
    ui::Form1 form(toolkit, dir.file("pomuru.dat"));
    messages.whileAsked = [&](std::string_view prompt) {
        if (prompt == ui::text::kReadFailed) {
            form.finishUnattended();
        }
    };
    form.Form_Load();
    EXPECT_TRUE(toolkit.endRequested());
    form.Show();
    EXPECT_FALSE(form.window->Visible());
    EXPECT_FALSE(fs::exists(dir.file("pomuru.dat")));
    EXPECT_EQ(dir.read("pomuru.dat.broken"), broken);
}

// Each case makes the store fail in its own way; the box's second line names the cause.
struct FailedStore {
    const char* name;
    std::string (*prepare)(const TempDir& dir);  // the tank file's path
    std::string_view reason;
    friend void PrintTo(const FailedStore& c, std::ostream* os) { *os << c.name; }
};

const FailedStore kFailedStores[] = {
    {"NoFolder", [](const TempDir& dir) { return dir.file("missing/pomuru.dat"); },
     ui::text::kCauseMissing},
    {"FolderInTheWay",
     [](const TempDir& dir) {
         fs::create_directory(dir.file("pomuru.dat"));
         return dir.file("pomuru.dat");
     },
     ui::text::kCauseFolderInTheWay},
    {"Fifo",
     [](const TempDir& dir) {
         ::mkfifo(dir.file("pomuru.dat").c_str(), 0644);
         return dir.file("pomuru.dat");
     },
     ui::text::kCauseNotRegular},
};

class FailedStoreBox : public ::testing::TestWithParam<FailedStore> {};

TEST_P(FailedStoreBox, NamesTheCauseInJapanese) {
    TempDir dir;
    platform::ScriptedMessages messages;
    platform::QtToolkit toolkit(&messages);
    ui::Form1 form(toolkit, GetParam().prepare(dir));
    form.Form_Load();
    messages.clear();
    form.finish_Click();
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_EQ(messages.asked()[0].prompt,
              std::string(ui::text::kSaveFailed) + "\r" + std::string(GetParam().reason));
    EXPECT_TRUE(toolkit.endRequested());
}

INSTANTIATE_TEST_SUITE_P(Causes, FailedStoreBox, ::testing::ValuesIn(kFailedStores),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FailureReason, EveryCommonCauseHasJapaneseWordsAndTheRestTheSystemsText) {
    using platform::FileCause;
    for (const FileCause cause :
         {FileCause::Missing, FileCause::NoPermission, FileCause::ReadOnlyFileSystem,
          FileCause::DiskFull, FileCause::FolderInTheWay, FileCause::NotRegularFile}) {
        const std::string reason = ui::failureReason({cause, "cannot write x: Oops", "Oops"});
        EXPECT_GT(reason.size(), 3u) << static_cast<int>(cause);
        EXPECT_EQ(reason.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
                  std::string::npos)
            << reason;
    }
    EXPECT_EQ(ui::failureReason({FileCause::Other, "cannot write x: Oops", "Oops"}), "Oops");
}

TEST_F(TankSafety, AutosaveStoresTheTankAndChangesNothing) {
    startWithFile(kSafetyTank.text());
    form().setsuiryu(3);
    form().Picture1_MouseDown(platform::kLeftButton, 0, 1500, 2000);
    for (int i = 0; i < 5; ++i) {
        form().Timer1_Timer();
    }
    messages.clear();
    const std::string before = tankNow(form());
    const ShapeBox bubble = form().bubble->box();
    const bool timer1 = form().Timer1->Enabled();
    const bool timer2 = form().Timer2->Enabled();
    const int stepcount = state().stepcount;
    std::vector<platform::Rgb> pixels;
    for (int y = 0; y < 250; y += 7) {
        for (int x = 0; x < 250; x += 7) {
            pixels.push_back(form().Picture1->shownPixel(x, y));
        }
    }

    form().autosave();

    EXPECT_EQ(dir.read("pomuru.dat"), before);
    EXPECT_EQ(tankNow(form()), before);
    EXPECT_EQ(form().bubble->box(), bubble);
    EXPECT_EQ(form().Timer1->Enabled(), timer1);
    EXPECT_EQ(form().Timer2->Enabled(), timer2);
    EXPECT_EQ(state().stepcount, stepcount);
    std::size_t i = 0;
    for (int y = 0; y < 250; y += 7) {
        for (int x = 0; x < 250; x += 7) {
            ASSERT_EQ(form().Picture1->shownPixel(x, y), pixels[i++]) << x << "," << y;
        }
    }
    EXPECT_TRUE(messages.asked().empty());
    EXPECT_FALSE(toolkit.endRequested());
    EXPECT_TRUE(fs::exists(dir.file("pomuru.dat.lock")));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 2)
        << "only the tank and its lock";
}

TEST_F(TankSafety, AFailedAutosaveAsksNothingAndTriesAgain) {
    startWithFile(kSafetyTank.text());
    messages.clear();
    fs::remove(dataFile());
    fs::create_directory(dataFile());  // in the way for now
    form().autosave();
    EXPECT_TRUE(messages.asked().empty());
    EXPECT_FALSE(toolkit.endRequested());
    fs::remove(dataFile());
    form().autosave();
    EXPECT_EQ(dir.read("pomuru.dat"), tankNow(form()));
}

}  // namespace
}  // namespace pomuru::testing
