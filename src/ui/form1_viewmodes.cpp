// The view modes: pocket, large and special, and the way back to the tank window.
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
    state_.ratio = Picture1->ScaleHeight() / mini.Picture1->ScaleHeight();
    mini.Shape1.Height = Shape2.Height / state_.ratio;
    mini.Shape1.Width = Shape2.Width / state_.ratio;
    mini.Shape1.Top = Shape2.Top / state_.ratio;
}

void Form1::pocket_Click() {
    Form4& mini = form4();
    const bool special = isSpecialMode(state_.viewmode);
    if (!special) {
        mini.window->setHeight(1425);
        mini.window->setWidth(1170);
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
    state_.viewmode = special ? kSpecialPocketMode : kPocketMode;
    display();
}

void Form1::largemode_Click() {
    Form4& mini = form4();
    const platform::ScreenMetrics screen = toolkit_.screen();
    mini.window->setHeight(screen.Height);
    mini.window->setWidth(mini.window->Height() - 255);
    mini.Picture1->setHeight(mini.window->Height() - 330);
    mini.Picture1->setWidth(mini.window->Width() - 75);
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
    window->setHeight(screen.Height * 0.95);
    window->setWidth(screen.Width * 0.95);
    window->setTop(0);
    window->setLeft(0);
    Picture1->setWidth(window->Width() - 110);
    Picture1->setHeight(window->Height() - 1000);
    holdWholeView(*window, kMainViewLeft, *Picture1);
    Shape2.Top = Picture1->Height() - 545;
    Shape2.Width = Picture1->Width();
    mini.window->setHeight(screen.Height * 0.2 + 120);
    mini.window->setWidth(screen.Width * 0.2);
    mini.Picture1->setHeight(mini.window->Height() - 320);
    mini.Picture1->setWidth(mini.window->Width() - 80);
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
    state_.viewmode = isSpecialMode(state_.viewmode) ? kSpecialMode : kNormalView;
    display();
}

}  // namespace pomuru::ui
