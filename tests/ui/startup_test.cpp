// Start-up from no file, a good file and a broken file, and the reset that follows.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "model/item_kinds.h"
#include "model/tank_layout.h"
#include "support/fake_tank_window.h"
#include "ui/file_failure_text.h"
#include "ui/texts.h"

namespace pomuru::testing {
namespace {

using StartUp = TankWindowTest;

// Checks what a missing file and a file with broken item lines have in common. Speed and growth
// are left out on purpose: after broken item lines they keep the values read from the file, so the
// callers check them themselves. An ASSERT in here leaves just this helper, and the calling test
// runs on.
void expectFreshTank(ui::Form1& form) {
    const TankState& s = form.state();
    EXPECT_EQ(s.ballsize, kFreshBallSize);
    EXPECT_EQ(s.fertilizer, 0);
    EXPECT_EQ(s.dirt, 0);
    EXPECT_EQ(ui::Form1Probe(form).pomuru->box(),
              (ShapeBox{kFreshBallLeft, kFreshBallTop, kFreshBallSize, kFreshBallSize}));
    // ASSERT instead of EXPECT, so a tank that is wrong throughout reports its first bad slot and
    // not one failure per slot.
    for (int i = 0; i < kItemSlots; ++i) {
        ASSERT_EQ(s.itemkind[i], kEmpty) << "slot " << i;
        ASSERT_EQ(s.itemx[i], 0) << "slot " << i;
    }
}

TEST_F(StartUp, WithoutFileTellsOnceAndStartsFresh) {
    startWithoutFile();
    // Must stop the test on failure, because the next lines index the first box.
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_EQ(messages.asked()[0].prompt, ui::text::kReadFailed);
    EXPECT_FALSE(messages.asked()[0].title.has_value());
    expectFreshTank(form());
    EXPECT_TRUE(state().freshstart);
    EXPECT_TRUE(shown().menu.suiryu->Checked());
    EXPECT_TRUE(mini().menu.suiryu->Checked());
    EXPECT_TRUE(shown().menu.Item->Checked());
    EXPECT_FALSE(shown().menu.special->Enabled());
    EXPECT_EQ(state().viewmode, 0);
    EXPECT_EQ(state().stepcount, 1);
    EXPECT_EQ(state().itemname[5], "水草（緑）");
}

TEST_F(StartUp, GoodFileRestoresBallChecksAndFields) {
    // The ball size is one above the limit for the special item. The markers are hidden but the
    // icon flag is not set here, so the checks below can tell the two flags apart. Left has a
    // fraction to show that positions are not rounded to whole numbers.
    startWithFile(TankFile{.ballsize = 2001,
                           .fertilizer = 40,
                           .dirt = 10,
                           .ballLeft = 700.5,
                           .ballTop = 900,
                           .speedx = 3,
                           .speedy = -4,
                           .growth = 1234,
                           .markersShown = false}
                      .item(0, 300, 2000, kStone)
                      .text());
    EXPECT_TRUE(messages.asked().empty());
    EXPECT_EQ(shown().pomuru->box(), (ShapeBox{700.5f, 900, 2001, 2001}));
    // One flag in the file drives the check mark in both menus, so both have to follow it.
    EXPECT_FALSE(shown().menu.suiryu->Checked());
    EXPECT_FALSE(mini().menu.suiryu->Checked());
    EXPECT_TRUE(shown().menu.Item->Checked());
    EXPECT_TRUE(shown().menu.special->Enabled());
    EXPECT_EQ(state().fertilizer, 40);
    EXPECT_EQ(state().speedy, -4);
    EXPECT_EQ(state().growth, 1234);
    EXPECT_EQ(state().itemkind[0], kStone);
    EXPECT_EQ(state().itemx[0], 300);
    EXPECT_FALSE(state().freshstart);
}

TEST_F(StartUp, SpecialItemNeedsMoreThan2000) {
    // The other side of the limit: 2000 leaves the item disabled, while 2001 in the test above
    // enables it.
    startWithFile(TankFile{.ballsize = 2000, .ballLeft = 100, .ballTop = 100}.text());
    EXPECT_FALSE(shown().menu.special->Enabled());
}

TEST_F(StartUp, BrokenItemLinesKeepWhatWasReadButRestoreNothing) {
    // The tank line is complete, the item lines stop early.
    startWithFile(TankFile{.ballsize = 500,
                           .fertilizer = 50,
                           .dirt = 5,
                           .ballLeft = 100,
                           .ballTop = 100,
                           .speedx = 7,
                           .speedy = 8,
                           .growth = 99,
                           .markersShown = false,
                           .iconsShown = false,
                           .viewmode = 1}
                      .head(2));
    // The prompt has two lines joined by a carriage return: that the read failed, then the name
    // the file was kept under.
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_EQ(messages.asked()[0].prompt, std::string(ui::text::kReadFailed) + "\r" +
                                              ui::withName(ui::text::kKeptAs, "pomuru.dat.broken"));
    // Ball size 500, fertilizer 50 and dirt 5 from the file give way to fresh values, and the ball
    // goes back to its fresh place. The speeds and growth below stay as read.
    expectFreshTank(form());
    EXPECT_EQ(state().speedx, 7);
    EXPECT_EQ(state().speedy, 8);
    EXPECT_EQ(state().growth, 99);
    EXPECT_EQ(state().viewmode, 1);  // read, but not restored
    // View mode 1 is in the state, yet the mini window stays hidden, since acting on the mode
    // belongs to the restore that did not happen.
    EXPECT_FALSE(mini().window->Visible());
    EXPECT_TRUE(shown().menu.suiryu->Checked());  // held flags dropped
    EXPECT_FALSE(shown().menu.special->Enabled());
}

TEST_F(StartUp, UnreadableFileIsKeptBesideTheFreshTank) {
    // Text in a number field makes the tank line itself unreadable, unlike the test above, where
    // reading fails later.
    const std::string broken = TankFile{}.textWith(TankField::ballLeft, "abc");
    startWithFile(broken);
    EXPECT_TRUE(state().freshstart);
    EXPECT_EQ(dir.read("pomuru.dat.broken"), broken);
    // Ending stores the fresh tank under the normal name. The copy has to survive that store byte
    // for byte, and the normal file has to differ from the broken one.
    form().finish_Click();
    EXPECT_EQ(dir.read("pomuru.dat.broken"), broken);
    EXPECT_NE(dir.read("pomuru.dat"), broken);
}

TEST_F(StartUp, MissingFileLeavesNoCopy) {
    startWithoutFile();
    EXPECT_FALSE(std::filesystem::exists(dir.file("pomuru.dat.broken")));
}

// Standard error caught in a file while it lives, then given back.
class CaughtStandardError {
  public:
    // Flushes first so text written earlier still goes to the old target. The duplicate remembers
    // that target. Putting the file over the descriptor itself catches stdio output and direct
    // writes alike, for the whole process; afterwards the extra descriptor is not needed.
    explicit CaughtStandardError(const std::string& path) : path_(path) {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(file, STDERR_FILENO);
        ::close(file);
    }
    // Covers a test that leaves its scope before asking for the text. Copying is deleted because
    // two objects would restore and close the same saved descriptor.
    ~CaughtStandardError() { giveBack(); }
    CaughtStandardError(const CaughtStandardError&) = delete;
    CaughtStandardError& operator=(const CaughtStandardError&) = delete;

    // Ends the catching before it reads, so later output goes to the real standard error again. A
    // file that cannot be opened gives an empty text.
    std::string said() {
        giveBack();
        std::FILE* in = std::fopen(path_.c_str(), "r");
        std::string text;
        // The character is held as an int so that a byte of 0xFF is not taken for the end of the
        // file.
        for (int c; in != nullptr && (c = std::fgetc(in)) != EOF;) {
            text += static_cast<char>(c);
        }
        if (in != nullptr) {
            std::fclose(in);
        }
        return text;
    }

  private:
    // Runs once however often it is called: the first call sets the saved descriptor to -1, so the
    // destructor after said() does nothing. The flush comes before the switch, or text still
    // buffered would miss the file.
    void giveBack() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
    }
    std::string path_;
    int saved_ = -1;
};

// What start-up says on standard error about the tank file. A tank not made yet is the first
// start: the message box tells it, and standard error stays quiet; every other failure is logged
// in one line that names the file.
struct StartLogCase {
    const char* name;
    std::function<void(const TempDir&)> make;  // pomuru.dat as the row finds it
    bool logged;
    // Makes the test framework print the row's name in failures instead of the raw bytes of the
    // struct.
    friend void PrintTo(const StartLogCase& c, std::ostream* os) { *os << c.name; }
};

class StartUpLog : public TankWindowTest, public ::testing::WithParamInterface<StartLogCase> {};

TEST_P(StartUpLog, SaysNothingOnlyForATankNotMadeYet) {
    // Has to come before start-up, which then meets the file, link or folder the row made.
    GetParam().make(dir);
    std::string said;
    {
        // The caught text gets a folder of its own, so the tank's folder holds just what the row
        // put there. Declared before the catcher, it is also destroyed after it, when standard
        // error is already given back.
        TempDir caught;
        CaughtStandardError error(caught.file("stderr"));
        startWithoutFile();
        said = error.said();
    }
    // Start-up told its message box either way.
    ASSERT_EQ(messages.asked().size(), 1u);
    if (!GetParam().logged) {
        EXPECT_EQ(said, "");
        return;
    }
    // Takes the first line with its line break. Without a line break, npos + 1 wraps to 0 and the
    // line is empty, so the check of the prefix below fails as it should.
    const std::string line = said.substr(0, said.find('\n') + 1);
    EXPECT_EQ(line.rfind("pomuru: ", 0), 0u) << said;
    EXPECT_NE(line.find(dataFile()), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(
    Files, StartUpLog,
    ::testing::Values(
        StartLogCase{"Missing", [](const TempDir&) {}, false},
        // A link to a tank not made yet: the first store makes it where the link points.
        StartLogCase{"LinkToATankNotMadeYet",
                     [](const TempDir& d) {
                         // The target is not created, so following the link ends at a missing
                         // file, just as with no file at all.
                         std::filesystem::create_symlink(d.file("elsewhere.dat"),
                                                         d.file("pomuru.dat"));
                     },
                     false},
        StartLogCase{"LinkToItself",
                     [](const TempDir& d) {
                         // The relative target is looked up in the link's own folder and leads
                         // back to the link. Opening it fails with a loop, not with a missing
                         // file, so it has to be logged.
                         std::filesystem::create_symlink("pomuru.dat", d.file("pomuru.dat"));
                     },
                     true},
        StartLogCase{
            "FolderInItsPlace",
            [](const TempDir& d) { std::filesystem::create_directory(d.file("pomuru.dat")); },
            true},
        StartLogCase{"NotATank", [](const TempDir& d) { d.write("pomuru.dat", "abc,1\r\n"); },
                     true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, FirstTickWithoutFileSinksTheBall) {
    startWithoutFile();
    form().Timer1_Timer();
    // Asked separately from the value, so the 0 below is known to be a speed that was set by the
    // tick.
    EXPECT_TRUE(state().speedx.isSet());
    EXPECT_EQ(state().speedx, 0);
    EXPECT_EQ(state().speedy, 2);
    EXPECT_EQ(state().growth, 0);
    EXPECT_EQ(shown().pomuru->Top(), 1562);
    EXPECT_EQ(shown().pomuru->Left(), 1560);
}

// A row gives the answer queued for the question, whether the question may appear, and whether the
// tank is reset. After a failed read the queued answer is No and the tank is still reset, which
// shows that the answer played no part.
struct ResetCase {
    const char* name;
    bool afterFailedRead;
    int answer;
    bool asked;
    bool resets;
    friend void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }
};

class Reset : public TankWindowTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(Reset, AsksUnlessTheReadFailed) {
    const ResetCase& c = GetParam();
    if (c.afterFailedRead) {
        startWithoutFile();
    } else {
        startWithFile(
            TankFile{.ballsize = 900, .fertilizer = 70, .dirt = 3, .ballLeft = 400, .ballTop = 500}
                .text());
    }
    // Set after start-up so both kinds of start reach the reset with the same values. After a
    // failed read the size would otherwise already be the fresh 200, and a reset could not be
    // seen.
    state().ballsize = 900;
    state().itemkind[3] = kGreenPlant;
    state().itemx[3] = 123;
    // A failed read has already shown a box during start-up, so the reset's own boxes are counted
    // as a difference.
    const std::size_t before = messages.asked().size();
    // Queued before the click, because the question is answered inside that call.
    messages.queueAnswer(c.answer);
    form().initial_Click();
    ASSERT_EQ(messages.asked().size() - before, c.asked ? 1u : 0u);
    if (c.asked) {
        EXPECT_EQ(messages.asked().back().prompt, ui::text::kResetQuestion);
        EXPECT_EQ(messages.asked().back().title, std::string(ui::text::kResetTitle));
        EXPECT_EQ(messages.asked().back().buttons, platform::MessageButtons::YesNo);
    }
    EXPECT_EQ(state().ballsize, c.resets ? 200 : 900);
    EXPECT_EQ(state().itemkind[3], c.resets ? 0 : 5);
    EXPECT_EQ(state().itemx[3], c.resets ? 0 : 123);
}

INSTANTIATE_TEST_SUITE_P(Answers, Reset,
                         ::testing::Values(ResetCase{"Yes", false, platform::vbYes, true, true},
                                           ResetCase{"No", false, platform::vbNo, true, false},
                                           ResetCase{"AfterFailedRead", true, platform::vbNo, false,
                                                     true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomuru::testing
