// Form1's view modes: pocket, large (largemode) and special (specialmode), the mini view's scale
// (ratiosetting), and the way back to the tank window (pocketkaijo).
#include "model/tank_layout.h"
#include "model/view_mode.h"
#include "ui/form1.h"
#include "ui/form4.h"
#include "ui/texts.h"

namespace pomuru::ui {

namespace {

// The outer sizes above count on one frame; a window manager may draw a taller one. The client
// area is sized to hold the whole view (and what stands above it), and the outer size follows the
// frame the manager draws.
void holdWholeView(platform::Window& window, double viewLeft, const platform::Surface& view) {
    window.setClientSize(viewLeft + view.Width(), view.Top() + view.Height());
}

}  // namespace

void Form1::ratiosetting() {
    Form4& mini = form4();
    scaleMiniView(Picture1->ScaleHeight(), mini.Picture1->ScaleHeight());
}

void Form1::scaleMiniView(double mainHeight, double miniHeight) {
    Form4& mini = form4();
    state_.ratio = mainHeight / miniHeight;
    mini.Shape1.Height = Shape2.Height / state_.ratio;
    mini.Shape1.Width = Shape2.Width / state_.ratio;
    mini.Shape1.Top = Shape2.Top / state_.ratio;
}

void Form1::pocket_Click() {
    Form4& mini = form4();
    const bool special = isSpecialMode(state_.viewmode);
    if (!special) {
        mini.window->setHeight(kPocketWindowHeight);
        mini.window->setWidth(kPocketWindowWidth);
        mini.Picture1->setWidth(kMiniViewSize);
        mini.Picture1->setHeight(kMiniViewSize);
        holdWholeView(*mini.window, 0, *mini.Picture1);
        ratiosetting();
    }
    mini.menu.pocket->setCaption(text::kPocketOff);
    window->Hide();
    mini.window->Show();
    mini.window->setTop(window->Top());
    mini.window->setLeft(window->Left());
    state_.viewmode = pocketModeOf(state_.viewmode);
    display();
}

void Form1::largemode_Click() {
    Form4& mini = form4();
    const platform::ScreenMetrics screen = toolkit_.screen();
    mini.window->setHeight(screen.Height);
    mini.window->setWidth(mini.window->Height() - kLargeWindowNarrower);
    mini.Picture1->setHeight(mini.window->Height() - kLargeViewLessHeight);
    mini.Picture1->setWidth(mini.window->Width() - kLargeViewLessWidth);
    holdWholeView(*mini.window, 0, *mini.Picture1);
    mini.menu.pocket->setCaption(text::kLargemodeOff);
    ratiosetting();
    window->Hide();
    mini.window->Show();
    mini.window->setTop(0);
    mini.window->setLeft(0);
    state_.viewmode = kLargeMode;
    display();
}

void Form1::special_Click() {
    if (toolkit_.messages().MsgBox(text::kSpecialQuestion, platform::MessageButtons::YesNo) !=
        platform::vbNo) {
        specialmode();
    }
}

void Form1::specialmode() {
    Form4& mini = form4();
    const platform::ScreenMetrics screen = toolkit_.screen();
    window->setHeight(screen.Height * kSpecialWindowShare);
    window->setWidth(screen.Width * kSpecialWindowShare);
    window->setTop(0);
    window->setLeft(0);
    Picture1->setWidth(window->Width() - kSpecialViewLessWidth);
    Picture1->setHeight(window->Height() - kSpecialViewLessHeight);
    holdWholeView(*window, kMainViewLeft, *Picture1);
    Shape2.Top = Picture1->Height() - kSpecialFloorAboveViewBottom;
    Shape2.Width = Picture1->Width();
    mini.window->setHeight(screen.Height * kSpecialMiniShare + kSpecialMiniTaller);
    mini.window->setWidth(screen.Width * kSpecialMiniShare);
    mini.Picture1->setHeight(mini.window->Height() - kSpecialMiniViewLessHeight);
    mini.Picture1->setWidth(mini.window->Width() - kSpecialMiniViewLessWidth);
    holdWholeView(*mini.window, 0, *mini.Picture1);
    ratiosetting();
    display();
    state_.viewmode = kSpecialMode;
    menu.largemode->setEnabled(false);
    menu.special->setEnabled(false);
}

void Form1::pocketkaijo() {
    Form4& mini = form4();
    mini.window->Hide();
    window->Show();
    state_.viewmode = modeLeavingMiniWindow(state_.viewmode);
    display();
}

}  // namespace pomuru::ui
