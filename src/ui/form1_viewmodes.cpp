// Form1's view modes: pocket, large (largemode) and special (specialmode), the mini view's scale
// (ratiosetting), and the way back to the tank window (pocketkaijo).
#include <algorithm>

#include "model/tank_layout.h"
#include "model/tick.h"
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

// The tank window keeps the width its mode gave it where that already holds the view, so that it
// is as wide as the mode says under a thin frame.
void holdWholeViewInTankWindow(platform::Window& window, const platform::Surface& view) {
    window.setClientSize(std::max(window.ScaleWidth(), kMainViewLeft + view.Width()),
                         view.Top() + view.Height());
}

// "The screen" of the large and special modes: the work area of the monitor the tank stands on,
// in the mini window while that shows it, else in the tank window.
platform::ScreenMetrics screenOfTheTank(const platform::Toolkit& toolkit,
                                        const platform::Window& tank,
                                        const platform::Window& mini) {
    return toolkit.screenOf(mini.Visible() ? mini : tank);
}

// Large mode's window leaves its view kLargeViewLessHeight of the screen's height for the frame;
// a manager's taller frame takes the rest from the view, so that the window with its title bar
// still fits the work area. The mini window's own frame once it has shown, else the tank
// window's, drawn by the same manager.
double frameBeyondLargeAllowance(const platform::Window& mini, const platform::Window& tank) {
    const double frame = mini.FrameHeight() > 0 ? mini.FrameHeight() : tank.FrameHeight();
    return std::max(0.0, frame - kLargeViewLessHeight);
}

}  // namespace

void Form1::ratiosetting() {
    Form4& mini = form4();
    scaleMiniView(Picture1->ScaleHeight(), mini.Picture1->ScaleHeight());
}

void Form1::scaleMiniView(double mainHeight, double miniHeight) {
    session_.scaleMiniView(mainHeight, miniHeight);
    if (form4_) {
        scaleMiniFloor(*form4_);
    }
}

void Form1::scaleMiniFloor(Form4& mini) {
    const FloorBox floor = miniFloor({Shape2.Top, Shape2.Width, Shape2.Height}, state_.ratio);
    mini.Shape1.Height = floor.Height;
    mini.Shape1.Width = floor.Width;
    mini.Shape1.Top = floor.Top;
}

void Form1::pocket_Click() {
    Form4& mini = form4();
    const bool special = isSpecialMode(state_.viewmode);
    if (!special) {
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
    session_.shrinkIntoMiniWindow();
    display();
}

void Form1::largemode_Click() {
    Form4& mini = form4();
    const platform::ScreenMetrics screen = screenOfTheTank(toolkit_, *window, *mini.window);
    fitLargeMode(screen);
    mini.menu.pocket->setCaption(text::kLargemodeOff);
    window->Hide();
    mini.window->Show();
    mini.window->setTop(screen.Top);
    mini.window->setLeft(screen.Left);
    session_.enlargeIntoMiniWindow();
    display();
}

void Form1::fitLargeMode(const platform::ScreenMetrics& screen) {
    Form4& mini = form4();
    const double taller = frameBeyondLargeAllowance(*mini.window, *window);
    mini.window->setHeight(screen.Height);
    mini.window->setWidth(mini.window->Height() - kLargeWindowNarrower - taller);
    mini.Picture1->setHeight(mini.window->Height() - kLargeViewLessHeight - taller);
    mini.Picture1->setWidth(mini.window->Width() - kLargeViewLessWidth);
    holdWholeView(*mini.window, 0, *mini.Picture1);
    ratiosetting();
}

// Large mode fitted before the manager had framed the mini window (restored at start-up, or
// entered before the window first showed) counted a frame it did not know yet: fitted again as
// the command fits it, it lies inside the work area beside a panel. Special mode needs no second
// fit: it sets the tank window's outer size, frame included, and its view takes what is left.
void Form1::miniWindowFramed() {
    Form4& mini = form4();
    if (state_.viewmode != kLargeMode || !mini.window->Visible()) {
        return;
    }
    const platform::ScreenMetrics screen = screenOfTheTank(toolkit_, *window, *mini.window);
    fitLargeMode(screen);
    mini.window->setTop(screen.Top);
    mini.window->setLeft(screen.Left);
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
    const platform::ScreenMetrics screen = screenOfTheTank(toolkit_, *window, *mini.window);
    window->setHeight(screen.Height * kSpecialWindowShare);
    window->setWidth(screen.Width * kSpecialWindowShare);
    window->setTop(screen.Top);
    window->setLeft(screen.Left);
    Picture1->setWidth(window->Width() - kSpecialViewLessWidth);
    Picture1->setHeight(window->Height() - kSpecialViewLessHeight);
    holdWholeViewInTankWindow(*window, *Picture1);
    Shape2.Top = Picture1->Height() - kSpecialFloorAboveViewBottom;
    Shape2.Width = Picture1->Width();
    mini.window->setHeight(screen.Height * kSpecialMiniShare + kSpecialMiniTaller);
    mini.window->setWidth(screen.Width * kSpecialMiniShare);
    mini.Picture1->setHeight(mini.window->Height() - kSpecialMiniViewLessHeight);
    mini.Picture1->setWidth(mini.window->Width() - kSpecialMiniViewLessWidth);
    holdWholeView(*mini.window, 0, *mini.Picture1);
    ratiosetting();
    display();
    session_.enterSpecialMode();
    menu.largemode->setEnabled(false);
    menu.special->setEnabled(false);
}

void Form1::pocketkaijo() {
    if (form4_) {
        form4_->window->Hide();
    }
    window->Show();
    session_.backToTankWindow();
    display();
}

}  // namespace pomuru::ui
