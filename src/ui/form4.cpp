// The mini window's layout and its forwarding handlers.
#include "ui/form4.h"

#include "model/speed_presets.h"
#include "model/tank_layout.h"
#include "render/tank_look.h"
#include "ui/form1.h"
#include "ui/texts.h"

namespace pomuru::ui {

Form4::Form4(Form1& form1, platform::Toolkit& toolkit) : form1_(form1) {
    window = toolkit.createWindow(
        platform::WindowStyle{platform::BorderStyle::FixedToolWindow, false, false, false});
    window->setCaption(text::kForm4Caption);
    window->setClientSize(1080, kMiniViewSize);

    platform::SurfaceStyle view;
    view.backColour = render::kWaterColour;
    view.autoRedraw = true;
    Picture1 = &window->addSurface(0, 0, kMiniViewSize, kMiniViewSize, view);
    pomuru = &Picture1->addShape(
        platform::ShapeStyle{true, render::kBallFillColour, render::kBallBorderColour, 1},
        ShapeBox{240, 480, 135, 135}, true);
    Shape1 =
        render::FloorRect{0, kMiniFloorTop, kMiniViewSize, kMiniFloorHeight, render::kFloorColour};

    Picture1->onDblClick = [this] { Picture1_DblClick(); };
    Picture1->onMouseDown = [this](int button, int shift, double x, double y) {
        Picture1_MouseDown(button, shift, x, y);
    };
    buildMenus();
}

void Form4::buildMenus() {
    // The pop-up is a hidden top-level menu, so the window shows no menu bar.
    menu.pomupop = &window->addMenu(text::kPomupop);
    menu.pomupop->setVisible(false);
    menu.settei = &menu.pomupop->addItem(text::kConfig);
    menu.initial = &menu.settei->addItem(text::kInitial);
    menu.hyoji = &menu.settei->addItem(text::kDisp);
    menu.hs = &menu.hyoji->addItem(text::speedCaptions(SpeedPresetId::hs).mini);
    menu.ms = &menu.hyoji->addItem(text::speedCaptions(SpeedPresetId::ms).mini);
    menu.ls = &menu.hyoji->addItem(text::speedCaptions(SpeedPresetId::ls).mini);
    menu.lss = &menu.hyoji->addItem(text::speedCaptions(SpeedPresetId::lss).mini);
    menu.suiryu = &menu.hyoji->addItem(text::kSuiryu);
    menu.suiryu->setChecked(true);
    menu.pocket = &menu.settei->addItem(text::kPocketOff);
    menu.sewa = &menu.pomupop->addItem(text::kSewa);
    menu.mizukae = &menu.sewa->addItem(text::kMizukae);
    menu.hiryo = &menu.sewa->addItem(text::kHiryo);
    menu.jotai = &menu.pomupop->addItem(text::kMiniJotai);
    menu.finish = &menu.pomupop->addItem(text::kFinish);

    menu.initial->onClick = [this] { initial_Click(); };
    menu.hs->onClick = [this] { hs_Click(); };
    menu.ms->onClick = [this] { ms_Click(); };
    menu.ls->onClick = [this] { ls_Click(); };
    menu.lss->onClick = [this] { lss_Click(); };
    menu.suiryu->onClick = [this] { suiryu_Click(); };
    menu.pocket->onClick = [this] { pocket_Click(); };
    menu.mizukae->onClick = [this] { mizukae_Click(); };
    menu.hiryo->onClick = [this] { hiryo_Click(); };
    menu.jotai->onClick = [this] { jotai_Click(); };
    menu.finish->onClick = [this] { finish_Click(); };
}

void Form4::initial_Click() {
    form1_.initialcaller();
}
void Form4::hs_Click() {
    form1_.hscaller();
}
void Form4::ms_Click() {
    form1_.mscaller();
}
void Form4::ls_Click() {
    form1_.lscaller();
}
void Form4::lss_Click() {
    form1_.lsscaller();
}
void Form4::suiryu_Click() {
    form1_.suiryucaller();
}
void Form4::pocket_Click() {
    form1_.pocketkaijo();
}
void Form4::mizukae_Click() {
    form1_.mizukaecaller();
}
void Form4::hiryo_Click() {
    form1_.hiryocaller();
}
void Form4::jotai_Click() {
    form1_.jotaicaller();
}
void Form4::finish_Click() {
    form1_.finishcaller();
}
void Form4::Picture1_DblClick() {
    form1_.pocketkaijo();
}

void Form4::Picture1_MouseDown(int button, int /*shift*/, double /*x*/, double /*y*/) {
    if (button == platform::kRightButton) {
        menu.pomupop->popupAtPointer();
    }
}

}  // namespace pomuru::ui
