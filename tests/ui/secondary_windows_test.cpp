// The status window's bars and pause, and the about window's version and bobbing icon.
#include <cmath>

#include <ostream>
#include <string>
#include <vector>

#include "model/item_kinds.h"
#include "support/fake_tank_window.h"
#include "ui/form2.h"
#include "ui/frm_about.h"

namespace pomuru::testing {
namespace {

struct BarCase {
    double fertilizer;
    double dirt;
    friend void PrintTo(const BarCase& c, std::ostream* os) {
        *os << c.fertilizer << "/" << c.dirt;
    }
};

class StatusBars : public TankWindowTest, public ::testing::WithParamInterface<BarCase> {};

// Whether the bar covers the pixel at `fraction` of its inner width.
bool barCovers(platform::Surface& bar, double fraction, platform::Rgb colour, double tpp) {
    const int x = static_cast<int>(bar.ScaleWidth() * fraction / tpp);
    return bar.shownPixel(x, 5) == colour;
}

TEST_P(StatusBars, ShowPercentagesOfTheirWidth) {
    startWithFile(freshTankFile());
    state().fertilizer = GetParam().fertilizer;
    state().dirt = GetParam().dirt;
    form().jotai_Click();
    ui::Form2& status = form().form2();
    const double tpp = state().pixelx;
    const double growth = std::max(0.0, GetParam().fertilizer - GetParam().dirt);
    struct Bar {
        platform::Surface* surface;
        double value;
        platform::Rgb colour;
    };
    for (const Bar& bar : {Bar{status.Picture1, GetParam().fertilizer, platform::RGB(0, 255, 0)},
                           Bar{status.Picture2, GetParam().dirt, platform::RGB(180, 0, 0)},
                           Bar{status.Picture3, growth, platform::RGB(0, 255, 255)}}) {
        for (double fraction : {0.02, 0.25, 0.48, 0.52, 0.75, 0.98}) {
            EXPECT_EQ(barCovers(*bar.surface, fraction, bar.colour, tpp),
                      fraction * 100 < bar.value)
                << "value " << bar.value << " at " << fraction;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, StatusBars,
                         ::testing::Values(BarCase{0, 0}, BarCase{50, 0}, BarCase{100, 50},
                                           BarCase{30, 80}));

TEST_F(TankWindowTest, StatusWindowPausesTheTickUntilBack) {
    startWithFile(freshTankFile());
    form().setsuiryu(kFlowLeft);  // "戻る" restarts the tick even in placing mode
    form().jotai_Click();
    ui::Form2& status = form().form2();
    EXPECT_TRUE(status.window->Visible());
    EXPECT_FALSE(shown().Timer1->Enabled());
    EXPECT_FALSE(shown().window->Enabled());
    // Window positions are whole pixels.
    const double pixel = state().pixelx;
    EXPECT_NEAR(status.window->Top(), shown().window->Top() + 1000, pixel);
    EXPECT_NEAR(status.window->Left(), shown().window->Left() - 200, pixel);
    status.Command1->click();
    EXPECT_FALSE(status.window->Visible());
    EXPECT_TRUE(shown().Timer1->Enabled());
    EXPECT_TRUE(shown().window->Enabled());
    EXPECT_FALSE(shown().Timer2->Enabled());
}

// Opened again after two water changes, the status window shows the shorter bars only: the longer
// ones of the first opening went with the hidden window.
TEST_F(TankWindowTest, ReopenedStatusWindowShowsOnlyTheNewBars) {
    startWithFile(freshTankFile());
    state().fertilizer = 80;
    state().dirt = 40;
    form().jotai_Click();
    ui::Form2& status = form().form2();
    const double tpp = state().pixelx;
    const platform::Rgb green = platform::RGB(0, 255, 0);
    ASSERT_TRUE(barCovers(*status.Picture1, 0.6, green, tpp));
    status.Command1->click();
    form().mizukae_Click();
    form().mizukae_Click();
    form().jotai_Click();
    EXPECT_TRUE(barCovers(*status.Picture1, 0.1, green, tpp));
    EXPECT_FALSE(barCovers(*status.Picture1, 0.6, green, tpp));
    EXPECT_FALSE(barCovers(*status.Picture2, 0.3, platform::RGB(180, 0, 0), tpp));
    status.Command1->click();
}

// Where a window manager draws a close button on the status window anyway, it works like 戻る.
TEST_F(TankWindowTest, StatusWindowsCloseButtonWorksLikeBack) {
    startWithFile(freshTankFile());
    form().jotai_Click();
    ui::Form2& status = form().form2();
    status.window->onUnload();
    EXPECT_FALSE(status.window->Visible());
    EXPECT_TRUE(shown().Timer1->Enabled());
    EXPECT_TRUE(shown().window->Enabled());
}

TEST(VersionCaption, HasTheSignBlankAndTwoMinorDigits) {
    const auto shown = [](const platform::Sentence& s) {
        return platform::filled(s.pattern, s.args);
    };
    EXPECT_EQ(shown(ui::versionCaption(platform::ProgramVersion{1, 80})), "Ver.  1.80");
    EXPECT_EQ(shown(ui::versionCaption(platform::ProgramVersion{2, 5})), "Ver.  2.05");
}

TEST_F(TankWindowTest, AboutWindowKeepsItsPhaseAcrossOpenings) {
    startWithFile(freshTankFile());
    form().version_Click();
    ui::FrmAbout* about = form().frmAbout();
    ASSERT_NE(about, nullptr);
    // The caption carries the version the build was given.
    EXPECT_EQ(about->lblVersion->Caption(), "Ver.  " + std::string(platform::kProgramVersionText));
    EXPECT_TRUE(about->window->Visible());
    for (int i = 0; i < 3; ++i) {
        about->Timer1_Timer();
    }
    form().version_Click();  // already open: nothing changes
    EXPECT_EQ(form().frmAbout(), about);
    about->cmdOK->click();
    EXPECT_EQ(form().frmAbout(), nullptr);

    form().version_Click();
    about = form().frmAbout();
    ASSERT_NE(about, nullptr);
    about->Timer1_Timer();
    EXPECT_NEAR(form().aboutAngle(), 1.6, 1e-12);
    EXPECT_NEAR(about->picIcon->Top(), (std::sin(1.6) * 50 + 165) * 1.448818, 15.0);
}

}  // namespace
}  // namespace pomuru::testing
