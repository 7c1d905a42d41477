// The display toggles, care and speed commands from the menus, toolbar and the mini window.
#include <ostream>

#include "model/item_kinds.h"
#include "support/fake_tank_window.h"

namespace pomuru::testing {
namespace {

// Drives the form's command handlers and the mini window's menu entries, then checks the check
// marks, timer intervals and tank state they leave. Each test loads a tank with startWithFile
// before it touches the form. The toolbar toggle runs from a table of starting marks; the other
// tests cover popup commands, a preset on a stopped tick and the bubble's timer.
struct ToggleCase {
    const char* name;
    bool markersBefore;
    bool iconsBefore;
    bool markersAfter;
    bool iconsAfter;
    friend void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }
};

class ToolbarToggle : public TankWindowTest, public ::testing::WithParamInterface<ToggleCase> {};

// The markers alone decide: both marks end as the opposite of markersBefore. IconsOnly goes from
// false/true to true/true, so flipping each mark by itself would fail the mixed rows.
TEST_P(ToolbarToggle, BringsBothMarkingsIntoStep) {
    const ToggleCase& c = GetParam();
    startWithFile(TankFile{.markersShown = c.markersBefore, .iconsShown = c.iconsBefore}.text());
    form().suiryuon_Click();
    EXPECT_EQ(shown().menu.suiryu->Checked(), c.markersAfter);
    EXPECT_EQ(mini().menu.suiryu->Checked(), c.markersAfter);
    EXPECT_EQ(shown().menu.Item->Checked(), c.iconsAfter);
}

INSTANTIATE_TEST_SUITE_P(States, ToolbarToggle,
                         ::testing::Values(ToggleCase{"BothOn", true, true, false, false},
                                           ToggleCase{"BothOff", false, false, true, true},
                                           ToggleCase{"MarkersOnly", true, false, false, false},
                                           ToggleCase{"IconsOnly", false, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TankWindowTest, PopupCommandsGiveTheSameStateAsTheMainMenu) {
    startWithFile(TankFile{.fertilizer = 95, .dirt = 7}.text());
    // A second form on its own file gets the same commands by direct handler calls, from the same
    // fertilizer and dirt.
    ui::Form1 other(toolkit, dir.file("other.dat"));
    other.Form_Load();
    other.state().fertilizer = 95;
    other.state().dirt = 7;

    mini().menu.ms->onClick();
    other.ms_Click();
    // The order counts: halving first would give 47, then 57 instead of 50.
    mini().menu.hiryo->onClick();
    other.hiryo_Click();
    mini().menu.mizukae->onClick();
    other.mizukae_Click();
    mini().menu.suiryu->onClick();
    other.suiryu_Click();

    EXPECT_EQ(state().stepcount, other.state().stepcount);
    EXPECT_EQ(shown().Timer1->Interval(), ui::Form1Probe(other).Timer1->Interval());
    EXPECT_EQ(shown().Timer2->Interval(), ui::Form1Probe(other).Timer2->Interval());
    // Fixed values as well, since two forms that agree could both be wrong.
    EXPECT_EQ(shown().Timer1->Interval(), 100);
    EXPECT_EQ(shown().Timer2->Interval(), 20);
    EXPECT_EQ(state().stepcount, 5);
    EXPECT_EQ(state().fertilizer, 50);  // 95 + 10 capped at 100, then halved
    EXPECT_EQ(state().dirt, 3);
    EXPECT_EQ(state().fertilizer, other.state().fertilizer);
    EXPECT_FALSE(shown().menu.suiryu->Checked());
    EXPECT_FALSE(mini().menu.suiryu->Checked());
    EXPECT_EQ(ui::Form1Probe(other).menu.suiryu->Checked(), shown().menu.suiryu->Checked());
}

TEST_F(TankWindowTest, PresetLeavesAStoppedTickStopped) {
    startWithFile(freshTankFile());
    // Timer1 must be off before the preset, which may change its interval but not start it.
    form().setsuiryu(kFlowDown);
    form().hs_Click();
    EXPECT_FALSE(shown().Timer1->Enabled());
    EXPECT_EQ(shown().Timer1->Interval(), 10);
    EXPECT_EQ(shown().Timer2->Interval(), 10);
    EXPECT_EQ(state().stepcount, 10);
}

TEST_F(TankWindowTest, TimerTwoLetsTheBubbleRiseAndStopsAfterIt) {
    startWithFile(freshTankFile());
    form().Picture1_MouseDown(platform::kLeftButton, 0, 1660, 1660);
    ASSERT_TRUE(shown().Timer2->Enabled());
    // Near enough to the top for one tick to end the rise at 0. That tick hides the bubble and
    // clears bubbleflag; only the next one stops Timer2.
    shown().bubble->setTop(30);
    form().Timer2_Timer();
    EXPECT_EQ(shown().bubble->Top(), 0);
    EXPECT_FALSE(shown().bubble->Visible());
    EXPECT_EQ(state().bubbleflag, 0);
    EXPECT_TRUE(shown().Timer2->Enabled());
    form().Timer2_Timer();
    EXPECT_FALSE(shown().Timer2->Enabled());
}

}  // namespace
}  // namespace pomuru::testing
