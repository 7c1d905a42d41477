// Start-up from no file, a good file and a broken file, and the reset that follows.
#include <filesystem>
#include <ostream>

#include "model/item_kinds.h"
#include "model/tank_layout.h"
#include "tank_window_fixture.h"
#include "ui/file_failure_text.h"
#include "ui/texts.h"

namespace pomuru::testing {
namespace {

using StartUp = TankWindowTest;

// Shared by the starts without a file and with a broken one. It leaves out speed, growth and view
// mode, since a broken file can leave read values in those. A failed ASSERT in the loop returns
// from this helper only, and the calling test goes on.
void expectFreshTank(ui::Form1& form) {
    const TankState& s = form.state();
    EXPECT_EQ(s.ballsize, kFreshBallSize);
    EXPECT_EQ(s.fertilizer, 0);
    EXPECT_EQ(s.dirt, 0);
    EXPECT_EQ(form.pomuru->box(),
              (ShapeBox{kFreshBallLeft, kFreshBallTop, kFreshBallSize, kFreshBallSize}));
    for (int i = 0; i < kItemSlots; ++i) {
        ASSERT_EQ(s.itemkind[i], kEmpty) << "slot " << i;
        ASSERT_EQ(s.itemx[i], 0) << "slot " << i;
    }
}

TEST_F(StartUp, WithoutFileTellsOnceAndStartsFresh) {
    startWithoutFile();
    // Exactly one message, although two windows are set up. The text has no second part here, as
    // there is no file to keep a copy of.
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_EQ(messages.asked()[0].prompt, ui::text::kReadFailed);
    EXPECT_FALSE(messages.asked()[0].title.has_value());
    expectFreshTank(form());
    EXPECT_TRUE(state().freshstart);
    EXPECT_TRUE(form().menu.suiryu->Checked());
    EXPECT_TRUE(mini().menu.suiryu->Checked());
    EXPECT_TRUE(form().menu.Item->Checked());
    EXPECT_FALSE(form().menu.special->Enabled());
    EXPECT_EQ(state().viewmode, 0);
    EXPECT_EQ(state().stepcount, 1);
    EXPECT_EQ(state().itemname[5], "水草（緑）");
}

TEST_F(StartUp, GoodFileRestoresBallChecksAndFields) {
    std::string file = freshTankFile("2001,40,10,700.5,900,3,-4,1234,#FALSE#,#TRUE#,0");
    // Swaps the first item line for a stone in slot 0. The search starts at the end of the tank
    // line, so zeros within that line cannot match, and 7 is the length of "0,0,0" with its two
    // line-end characters.
    file.replace(file.find("0,0,0\r\n", file.find("\r\n")), 7, "300,2000,8\r\n");
    startWithFile(file);
    EXPECT_TRUE(messages.asked().empty());
    EXPECT_EQ(form().pomuru->box(), (ShapeBox{700.5f, 900, 2001, 2001}));
    EXPECT_FALSE(form().menu.suiryu->Checked());
    EXPECT_FALSE(mini().menu.suiryu->Checked());
    EXPECT_TRUE(form().menu.Item->Checked());
    // Size 2001 is the first whole number that enables special mode; the next test shows that 2000
    // does not.
    EXPECT_TRUE(form().menu.special->Enabled());
    EXPECT_EQ(state().fertilizer, 40);
    EXPECT_EQ(state().speedy, -4);
    EXPECT_EQ(state().growth, 1234);
    EXPECT_EQ(state().itemkind[0], kStone);
    EXPECT_EQ(state().itemx[0], 300);
    EXPECT_FALSE(state().freshstart);
}

TEST_F(StartUp, SpecialItemNeedsMoreThan2000) {
    startWithFile(freshTankFile("2000,0,0,100,100,,,,#TRUE#,#TRUE#,0"));
    EXPECT_FALSE(form().menu.special->Enabled());
}

TEST_F(StartUp, BrokenItemLinesKeepWhatWasReadButRestoreNothing) {
    // The tank line is complete, the item lines stop early.
    startWithFile("500,50,5,100,100,7,8,99,#FALSE#,#FALSE#,1\r\n0,0,0\r\n");
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_EQ(messages.asked()[0].prompt, std::string(ui::text::kReadFailed) + "\r" +
                                              ui::withName(ui::text::kKeptAs, "pomuru.dat.broken"));
    // The ball size 500, the fertilizer and the dirt from the file are replaced by fresh values,
    // while the speeds, growth and view mode that were read stay in the state. View mode 1 does
    // not open the mini window, because the views are set only from a complete file.
    expectFreshTank(form());
    EXPECT_EQ(state().speedx, 7);
    EXPECT_EQ(state().speedy, 8);
    EXPECT_EQ(state().growth, 99);
    EXPECT_EQ(state().viewmode, 1);  // read, but not restored
    EXPECT_FALSE(mini().window->Visible());
    EXPECT_TRUE(form().menu.suiryu->Checked());  // held flags dropped
    EXPECT_FALSE(form().menu.special->Enabled());
}

TEST_F(StartUp, UnreadableFileIsKeptBesideTheFreshTank) {
    // The word in the place of the ball's left position makes the tank line unreadable, though the
    // rest is well formed.
    const std::string broken = freshTankFile("200,0,0,abc,1560,,,,#TRUE#,#TRUE#,0");
    startWithFile(broken);
    EXPECT_TRUE(state().freshstart);
    EXPECT_EQ(dir.read("pomuru.dat.broken"), broken);
    // Ending writes the fresh tank over pomuru.dat. The copy was made at start-up, so the user's
    // data outlives this save.
    form().finish_Click();
    EXPECT_EQ(dir.read("pomuru.dat.broken"), broken);
    EXPECT_NE(dir.read("pomuru.dat"), broken);
}

TEST_F(StartUp, MissingFileLeavesNoCopy) {
    startWithoutFile();
    EXPECT_FALSE(std::filesystem::exists(dir.file("pomuru.dat.broken")));
}

TEST_F(StartUp, FirstTickWithoutFileSinksTheBall) {
    startWithoutFile();
    form().Timer1_Timer();
    // Without a file the speed starts out unset; the first tick gives it a value, even if that is
    // 0. The downward step of 2 moves the ball's top from 1560 to 1562, and growth stays 0 without
    // fertilizer.
    EXPECT_TRUE(state().speedx.isSet());
    EXPECT_EQ(state().speedx, 0);
    EXPECT_EQ(state().speedy, 2);
    EXPECT_EQ(state().growth, 0);
    EXPECT_EQ(form().pomuru->Top(), 1562);
    EXPECT_EQ(form().pomuru->Left(), 1560);
}

// The asked and resets fields are separate because a reset can happen without a question: after a
// failed read there is no stored tank to lose.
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
        startWithFile(freshTankFile("900,70,3,400,500,,,,#TRUE#,#TRUE#,0"));
    }
    // Set by hand so that both ways of starting reach the reset with the same contents. After a
    // failed read the ball is already 200, and without this change a reset would not show.
    state().ballsize = 900;
    state().itemkind[3] = kGreenPlant;
    state().itemx[3] = 123;
    const std::size_t before = messages.asked().size();
    // Queued in each case. After a failed read the answer is "No" and the tank is reset all the
    // same, which shows that it was not consulted.
    messages.queueAnswer(c.answer);
    form().initial_Click();
    // Counted from before the click, since a start without a file has already left one message.
    ASSERT_EQ(messages.asked().size() - before, c.asked ? 1u : 0u);
    if (c.asked) {
        EXPECT_EQ(messages.asked().back().prompt, ui::text::kResetQuestion);
        EXPECT_EQ(messages.asked().back().title, std::string(ui::text::kResetTitle));
        EXPECT_EQ(messages.asked().back().buttons, platform::MessageButtons::YesNo);
    }
    EXPECT_EQ(state().ballsize, c.resets ? 200 : 900);
    // 5 is kGreenPlant, the kind put into the slot above. Answering "No" must leave its kind and
    // position as they were.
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
