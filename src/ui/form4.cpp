// Form4, the mini window: its layout, its pop-up menu (pomupop) calling Form1's forwarding
// procedures, its view's double click and right press.
#include "ui/form4.h"

#include "model/speed_presets.h"
#include "model/tank_layout.h"
#include "render/tank_look.h"
#include "ui/display_menu.h"
#include "ui/form1.h"
#include "ui/menu_tree.h"
#include "ui/texts.h"

namespace pomuru::ui {

Form4::Form4(Form1& form1, platform::Toolkit& toolkit) : form1_(form1) {
    window = toolkit.createWindow(
        platform::WindowStyle{platform::BorderStyle::FixedToolWindow, false, false, false});
    window->setCaption(text::kForm4Caption);
    // Every mode sizes the window before it shows it; until then it holds its view.
    window->setClientSize(kMiniViewSize, kMiniViewSize);
    window->describe(text::kMiniWindow, {});

    platform::SurfaceStyle view;
    view.backColour = render::kWaterColour;
    view.autoRedraw = true;
    Picture1 = &window->addSurface(0, 0, kMiniViewSize, kMiniViewSize, view);
    Picture1->describe(text::kTankView, text::kMiniViewAbout);
    pomuru = &Picture1->addShape(
        platform::ShapeStyle{true, render::kBallFillColour, render::kBallBorderColour, 1},
        kMiniBallStartBox, true);
    Shape1 =
        render::FloorRect{0, kMiniFloorTop, kMiniViewSize, kMiniFloorHeight, render::kFloorColour};

    Picture1->onDblClick = [this] { Picture1_DblClick(); };
    Picture1->onMouseDown = [this](int button, int shift, double x, double y) {
        Picture1_MouseDown(button, shift, x, y);
    };
    buildMenus();
}

void Form4::buildMenus() {
    using M = Menus;
    using Entry = MenuEntry<Form1, Menus>;
    const Entry head[] = {
        // The pop-up is a hidden top-level menu, so the window shows no menu bar.
        {text::kPomupop, &M::pomupop, nullptr, nullptr, false, true, false},
        {text::kConfig, &M::settei, &M::pomupop},
        {text::kInitial, &M::initial, &M::settei, Form1::initialcaller},
        {text::kDisp, &M::hyoji, &M::settei},
    };
    const auto display = speedAndMarkerEntries<Form1, Menus>(
        &M::hyoji, &text::SpeedCaptions::mini,
        {Form1::hscaller, Form1::mscaller, Form1::lscaller, Form1::lsscaller, Form1::suiryucaller});
    const Entry rest[] = {
        {text::kPocketOff, &M::pocket, &M::settei, &Form1::pocketkaijo},
        {text::kSewa, &M::sewa, &M::pomupop},
        {text::kMizukae, &M::mizukae, &M::sewa, Form1::mizukaecaller},
        {text::kHiryo, &M::hiryo, &M::sewa, Form1::hiryocaller},
        {text::kMiniJotai, &M::jotai, &M::pomupop, Form1::jotaicaller},
        {text::kFinish, &M::finish, &M::pomupop, Form1::finishcaller},
    };
    buildMenuTree<Form1, Menus>(*window, form1_, menu, {head, display, rest});
}

void Form4::Picture1_DblClick() {
    form1_.pocketkaijo();
}

void Form4::Picture1_MouseDown(int button, int /*shift*/, double /*x*/, double /*y*/) {
    // Other buttons do nothing here. The menu opens at the pointer, so the coordinates are not
    // needed.
    if (button == platform::kRightButton) {
        menu.pomupop->popupAtPointer();
    }
}

}  // namespace pomuru::ui
