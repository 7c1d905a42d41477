// Pocket, large and special modes, the way back, and their restore at start-up.
#include <cmath>
#include <ostream>

#include "model/tank_layout.h"
#include "model/view_mode.h"
#include "support/fake_tank_window.h"
#include "ui/texts.h"

namespace pomuru::testing {
namespace {

// Drives the tank window through its view modes on fake windows and checks what each mode leaves
// behind: the mode number in the state, which of the main and mini windows is visible, their
// sizes, the ratio between the two views and the menu. Tests built on this class begin with a
// fresh tank whose window is already shown, then call the form's handlers directly in place of
// real clicks. The restore tests begin from a tank file that holds a mode instead. Positions and
// sizes are in twips.
class ViewModes : public TankWindowTest {
  protected:
    void SetUp() override {
        startWithFile(freshTankFile());
        form().Show();
    }
    // Expects the mini view's floor, Shape1, to be the main view's Shape2 divided by the ratio in
    // height, width and top. Left is the exception: it has to be 0 even in special mode, where
    // Shape2.Left is -30. The ratio is read from the state at the call, so call this after the
    // mode has changed.
    void expectMiniFloorFollowsRatio() {
        const double ratio = state().ratio;
        EXPECT_DOUBLE_EQ(mini().Shape1.Height, shown().Shape2.Height / ratio);
        EXPECT_DOUBLE_EQ(mini().Shape1.Width, shown().Shape2.Width / ratio);
        EXPECT_DOUBLE_EQ(mini().Shape1.Top, shown().Shape2.Top / ratio);
        EXPECT_EQ(mini().Shape1.Left, 0);
    }
    platform::ScreenMetrics screen() { return toolkit.screen(); }
};

// The window's client area is the view's extent, to the pixel, whatever frame the window shows
// with: the outer sizes the modes set count on one frame, and a manager may draw a taller one.
::testing::AssertionResult clientHoldsView(const platform::Window& window, double viewLeft,
                                           const platform::Surface& view,
                                           const platform::ScreenMetrics& screen) {
    const double right = viewLeft + view.Width();
    const double bottom = view.Top() + view.Height();
    // Half a pixel either way is allowed. With 15 twips to a pixel, a difference of 7.5 passes,
    // since the 1e-9 absorbs rounding in the sums, and one of 8 fails.
    if (std::abs(window.ScaleWidth() - right) < screen.TwipsPerPixelX / 2 + 1e-9 &&
        std::abs(window.ScaleHeight() - bottom) < screen.TwipsPerPixelY / 2 + 1e-9) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "client area " << window.ScaleWidth() << " x " << window.ScaleHeight()
           << " twips for a view reaching " << right << ", " << bottom;
}

// Before a mode is chosen, the ratio comes from the two outer heights, and the mini floor is the
// main floor's top divided by it. The pocket command later works the ratio out from the inner
// heights.
TEST_F(ViewModes, StartUpRatioUsesOuterHeights) {
    EXPECT_DOUBLE_EQ(state().ratio, kMainViewHeight / kMiniViewSize);
    EXPECT_DOUBLE_EQ(mini().Shape1.Top, kFloorTop / (kMainViewHeight / kMiniViewSize));
}

TEST_F(ViewModes, PocketReplacesTheMainWindowAndComesBack) {
    // A place picked by the test, so that the later comparison shows the mini window taking over
    // the main window's corner.
    shown().window->setLeft(1500);
    shown().window->setTop(1200);
    form().pocket_Click();
    EXPECT_EQ(state().viewmode, 1);
    EXPECT_FALSE(shown().window->Visible());
    EXPECT_TRUE(mini().window->Visible());
    EXPECT_DOUBLE_EQ(mini().Picture1->Width(), kMiniViewSize);
    EXPECT_DOUBLE_EQ(mini().Picture1->Height(), kMiniViewSize);
    EXPECT_TRUE(clientHoldsView(*mini().window, 0, *mini().Picture1, screen()));
    EXPECT_DOUBLE_EQ(mini().window->Left(), shown().window->Left());
    EXPECT_DOUBLE_EQ(mini().window->Top(), shown().window->Top());
    EXPECT_DOUBLE_EQ(state().ratio,
                     shown().Picture1->ScaleHeight() / mini().Picture1->ScaleHeight());
    EXPECT_EQ(mini().menu.pocket->Caption(), ui::text::kPocketOff);
    expectMiniFloorFollowsRatio();

    // The double-click is the way back: it swaps the visible window again and returns the mode to
    // 0.
    mini().Picture1_DblClick();
    EXPECT_EQ(state().viewmode, 0);
    EXPECT_TRUE(shown().window->Visible());
    EXPECT_FALSE(mini().window->Visible());
}

TEST_F(ViewModes, LargeIsScreenHighAtTheTopLeft) {
    form().largemode_Click();
    EXPECT_EQ(state().viewmode, 2);
    // The view is square, both sides following the screen's height: a screen 12000 twips high
    // gives 11670 by 11670.
    EXPECT_DOUBLE_EQ(mini().Picture1->Height(), screen().Height - 330);
    EXPECT_DOUBLE_EQ(mini().Picture1->Width(), screen().Height - 330);
    EXPECT_TRUE(clientHoldsView(*mini().window, 0, *mini().Picture1, screen()));
    EXPECT_DOUBLE_EQ(mini().window->Left(), 0);
    EXPECT_DOUBLE_EQ(mini().window->Top(), 0);
    EXPECT_EQ(mini().menu.pocket->Caption(), ui::text::kLargemodeOff);
    expectMiniFloorFollowsRatio();

    mini().menu.pocket->onClick();  // "ラージモード解除"
    EXPECT_EQ(state().viewmode, 0);
    // Leaving keeps the caption; the pocket command sets it afresh and restores the pocket size.
    EXPECT_EQ(mini().menu.pocket->Caption(), ui::text::kLargemodeOff);
    // Entering pocket mode after large mode shows that the large size does not stick to the mini
    // window.
    form().pocket_Click();
    EXPECT_EQ(mini().menu.pocket->Caption(), ui::text::kPocketOff);
    EXPECT_DOUBLE_EQ(mini().Picture1->Height(), kMiniViewSize);
    EXPECT_TRUE(clientHoldsView(*mini().window, 0, *mini().Picture1, screen()));
}

struct SpecialAnswer {
    const char* name;
    int answer;
    double viewmode;
    friend void PrintTo(const SpecialAnswer& c, std::ostream* os) { *os << c.name; }
};

class SpecialQuestion : public ViewModes, public ::testing::WithParamInterface<SpecialAnswer> {};

// The answer is queued first because special_Click asks while it runs. An answer of OK, which a
// Yes/No box does not offer, still enters mode 3; only No leaves the mode at 0.
TEST_P(SpecialQuestion, OnlyNoCancels) {
    messages.queueAnswer(GetParam().answer);
    form().special_Click();
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_EQ(messages.asked()[0].prompt, ui::text::kSpecialQuestion);
    EXPECT_EQ(messages.asked()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(state().viewmode, GetParam().viewmode);
}

INSTANTIATE_TEST_SUITE_P(Answers, SpecialQuestion,
                         ::testing::Values(SpecialAnswer{"Yes", platform::vbYes, 3},
                                           SpecialAnswer{"No", platform::vbNo, 0},
                                           SpecialAnswer{"Ok", platform::vbOK, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewModes, SpecialEnlargesForGood) {
    // Called directly, so no question is asked and no answer has to be queued.
    form().specialmode();
    EXPECT_EQ(state().viewmode, 3);
    // On a screen of 15360 by 11520 twips the main view becomes 14482 by 9944, the mini view 2992
    // by 2104, and the floor's top 9399.
    EXPECT_DOUBLE_EQ(shown().Picture1->Width(), screen().Width * 0.95 - 110);
    EXPECT_DOUBLE_EQ(shown().Picture1->Height(), screen().Height * 0.95 - 1000);
    // The tank window keeps its mode's width where that holds the view.
    EXPECT_GE(shown().window->ScaleWidth(), kMainViewLeft + shown().Picture1->Width() - 1e-9);
    EXPECT_NEAR(shown().window->ScaleHeight(), shown().Picture1->Top() + shown().Picture1->Height(),
                screen().TwipsPerPixelY / 2 + 1e-9);
    EXPECT_DOUBLE_EQ(mini().Picture1->Height(), screen().Height * 0.2 + 120 - 320);
    EXPECT_DOUBLE_EQ(mini().Picture1->Width(), screen().Width * 0.2 - 80);
    EXPECT_TRUE(clientHoldsView(*mini().window, 0, *mini().Picture1, screen()));
    EXPECT_DOUBLE_EQ(shown().Shape2.Top, shown().Picture1->Height() - 545);
    EXPECT_DOUBLE_EQ(shown().Shape2.Width, shown().Picture1->Width());
    EXPECT_EQ(shown().Shape2.Left, -30);
    EXPECT_FALSE(shown().menu.largemode->Enabled());
    EXPECT_FALSE(shown().menu.special->Enabled());
    expectMiniFloorFollowsRatio();

    // Kept from before the pocket command, which in special mode may change only the mode and the
    // visible window: the ratio and the mini window's height have to come out the same.
    const double ratio = state().ratio;
    const double miniHeight = mini().window->ScaleHeight();
    form().pocket_Click();
    EXPECT_EQ(state().viewmode, 4);
    EXPECT_EQ(state().ratio, ratio);
    EXPECT_EQ(mini().window->ScaleHeight(), miniHeight);
    // From mode 4 the way back leads to 3, not 0, and a press in the main view does not leave 3
    // either.
    mini().Picture1_DblClick();
    EXPECT_EQ(state().viewmode, 3);
    form().Picture1_MouseDown(platform::kLeftButton, 0, 10, 10);
    EXPECT_EQ(state().viewmode, 3);
}

TEST_F(ViewModes, TheTickFollowsTheNewFloorAtOnce) {
    form().specialmode();
    // One twip above the ball's lowest place, 200 above the floor, so the downward speed of 40
    // would carry it past. With the floor at 9399 it starts at 9198 and has to stop at 9199. The
    // casts match the float that Top() is compared in.
    shown().pomuru->setTop(static_cast<float>(shown().Shape2.Top - 200 - 1));
    state().speedy = 40;
    form().Timer1_Timer();
    EXPECT_EQ(shown().pomuru->Top(), static_cast<float>(shown().Shape2.Top - 200));
}

struct RestoreCase {
    double stored;
    double afterStart;
    double afterPress;
    friend void PrintTo(const RestoreCase& c, std::ostream* os) { *os << "mode " << c.stored; }
};

// Based on TankWindowTest rather than ViewModes, whose SetUp would already have started the window
// with a fresh tank before the stored mode could be supplied.
class RestoreAtStartUp : public TankWindowTest,
                         public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreAtStartUp, ShowsBothWindowsUntilThePress) {
    const RestoreCase& c = GetParam();
    startWithFile(TankFile{.viewmode = c.stored}.text());
    form().Show();
    EXPECT_EQ(state().viewmode, c.afterStart);
    EXPECT_TRUE(shown().window->Visible());
    // Mode 3 is the one case that shows the main window alone.
    EXPECT_EQ(mini().window->Visible(), c.stored != 3);
    // Shown at the tank window's corner, the mini window is to stand above it.
    EXPECT_EQ(static_cast<const FakeWindow&>(*mini().window).standsAbove,
              c.stored != 3 ? shown().window.get() : nullptr);
    form().Picture1_MouseDown(platform::kLeftButton, 0, 10, 10);
    // The press closes the mini window and drops the mode to its base: 1 and 2 go to 0, 4 goes to
    // 3, and 3 stays.
    EXPECT_EQ(state().viewmode, c.afterPress);
    EXPECT_FALSE(mini().window->Visible());
}

INSTANTIATE_TEST_SUITE_P(Modes, RestoreAtStartUp,
                         ::testing::Values(RestoreCase{1, 1, 0}, RestoreCase{2, 2, 0},
                                           RestoreCase{3, 3, 3}, RestoreCase{4, 4, 3}));

TEST_F(TankWindowTest, StartUpInSpecialPocketShowsTheSpecialSizedMini) {
    // There is no Show() here, so the special sizes have to be in place as soon as the window has
    // started.
    startWithFile(TankFile{.viewmode = kSpecialPocketMode}.text());
    const platform::ScreenMetrics screen = toolkit.screen();
    EXPECT_DOUBLE_EQ(mini().Picture1->Height(), screen.Height * 0.2 + 120 - 320);
    EXPECT_DOUBLE_EQ(mini().Picture1->Width(), screen.Width * 0.2 - 80);
    EXPECT_TRUE(clientHoldsView(*mini().window, 0, *mini().Picture1, screen));
    EXPECT_FALSE(shown().menu.largemode->Enabled());
}

}  // namespace
}  // namespace pomuru::testing
