// "The screen" of large and special mode and of the about window is the monitor that holds the
// tank window, on two screens of different sizes side by side (Qt's offscreen platform, set up by
// two_screens.json; the first, left one is primary).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <ostream>

#include "model/view_mode.h"
#include "support/qt_tank_window.h"
#include "ui/frm_about.h"

namespace pomuru::testing {
namespace {

struct Monitor {
    double left, top, width, height;  // twips
};
const Monitor kLeft{0, 0, 1920 * 15, 1080 * 15};
const Monitor kRight{1920 * 15, 0, 1600 * 15, 900 * 15};

struct TankOn {
    const char* name;
    Monitor monitor;
    friend void PrintTo(const TankOn& c, std::ostream* os) { *os << c.name; }
};

class OnTwoScreens : public TankWindowTest, public ::testing::WithParamInterface<TankOn> {
  protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "run with two_screens.json";
        // A ball large enough for special mode to be offered.
        startWithFile(TankFile{.ballsize = 2100}.text());
        form().Show();
        const Monitor& on = GetParam().monitor;
        shown().window->setLeft(on.left + 6000);
        shown().window->setTop(on.top + 1500);
    }
};

TEST_P(OnTwoScreens, LargeModeStandsAtTheCornerOfTheTanksMonitor) {
    const Monitor& on = GetParam().monitor;
    form().largemode_Click();
    EXPECT_DOUBLE_EQ(mini().window->Left(), on.left);
    EXPECT_DOUBLE_EQ(mini().window->Top(), on.top);
    // The view is the monitor's height less what the layout leaves for the frame, and the client
    // area holds it; the outer size follows the frame the platform draws.
    EXPECT_DOUBLE_EQ(mini().Picture1->Height(), on.height - 330);
    EXPECT_NEAR(mini().window->ScaleHeight(), mini().Picture1->Height(), 15);
}

TEST_P(OnTwoScreens, SpecialModeTakesMostOfTheTanksMonitor) {
    const Monitor& on = GetParam().monitor;
    form().specialmode();
    EXPECT_DOUBLE_EQ(shown().window->Left(), on.left);
    EXPECT_DOUBLE_EQ(shown().window->Top(), on.top);
    EXPECT_NEAR(shown().Picture1->Width(), on.width * 0.95 - 110, 15);
    EXPECT_NEAR(shown().Picture1->Height(), on.height * 0.95 - 1000, 15);
    EXPECT_NEAR(mini().Picture1->Width(), on.width * 0.2 - 80, 15);
    EXPECT_NEAR(mini().Picture1->Height(), on.height * 0.2 + 120 - 320, 15);
}

TEST_P(OnTwoScreens, AboutWindowOpensInTheMiddleOfTheTanksMonitor) {
    const Monitor& on = GetParam().monitor;
    form().version_Click();
    ASSERT_NE(form().frmAbout(), nullptr);
    const platform::Window& about = *form().frmAbout()->window;
    EXPECT_NEAR(about.Left() + about.Width() / 2, on.left + on.width / 2, 15);
    EXPECT_NEAR(about.Top() + about.Height() / 2, on.top + on.height / 2, 15);
}

INSTANTIATE_TEST_SUITE_P(Monitors, OnTwoScreens,
                         ::testing::Values(TankOn{"PrimaryLeft", kLeft},
                                           TankOn{"SecondaryRight", kRight}),
                         [](const auto& info) { return std::string(info.param.name); });

using StartUpOnTwoScreens = TankWindowTest;

// A tank stored in large mode starts before its tank window has ever shown: the mini window
// goes where managers put a new window, the primary monitor.
TEST_F(StartUpOnTwoScreens, LargeModeFromTheFileOpensOnThePrimaryMonitor) {
    startWithFile(TankFile{.viewmode = kLargeMode}.text());
    EXPECT_DOUBLE_EQ(mini().window->Left(), kLeft.left);
    EXPECT_DOUBLE_EQ(mini().window->Top(), kLeft.top);
    EXPECT_DOUBLE_EQ(mini().Picture1->Height(), kLeft.height - 330);
}

}  // namespace
}  // namespace pomuru::testing
