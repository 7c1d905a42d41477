// The tank window's layout: toolbar, main view, shapes, timers and menus, wired once.
#include <string>

#include "model/speed_presets.h"
#include "model/tank_layout.h"
#include "render/tank_look.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form4.h"
#include "ui/frm_about.h"
#include "ui/texts.h"

namespace pomuru::ui {

using platform::RGB;

namespace {
constexpr double kButtonWidth = 375;
constexpr double kButtonHeight = 345;
}  // namespace

Form1::Form1(platform::Toolkit& toolkit, std::string dataFilePath,
             std::unique_ptr<RandomSource> random)
    : toolkit_(toolkit), dataFilePath_(std::move(dataFilePath)), random_(std::move(random)) {
    buildLayout();
    buildMenus();
}

Form1::~Form1() = default;

void Form1::buildLayout() {
    window = toolkit_.createWindow(
        platform::WindowStyle{platform::BorderStyle::FixedSingle, true, true, true});
    window->setCaption(text::kForm1Caption);
    window->setClientSize(4065, 4440);
    auto icon = toolkit_.loadPicture("icon32.png");
    window->setIcon(*icon);
    window->onUnload = [this] { Form_Unload(); };

    auto hiryoPicture = toolkit_.loadPicture("hiryo.bmp");
    hiryobutton = &window->addPictureButton(0, 0, kButtonWidth, kButtonHeight, *hiryoPicture);
    hiryobutton->onClick = [this] { hiryobutton_Click(); };
    auto mizukaePicture = toolkit_.loadPicture("mizukae.bmp");
    mizukaebutton = &window->addPictureButton(360, 0, kButtonWidth, kButtonHeight, *mizukaePicture);
    mizukaebutton->onClick = [this] { mizukaebutton_Click(); };
    for (int index = 0; index < 8; ++index) {
        auto picture = toolkit_.loadPicture("suiryuki" + std::to_string(index) + ".bmp");
        suiryuki[index] =
            &window->addPictureButton(720 + 360 * index, 0, kButtonWidth, kButtonHeight, *picture);
        suiryuki[index]->onClick = [this, index] { suiryuki_Click(index); };
    }
    auto suiryuonPicture = toolkit_.loadPicture("suiryuon.bmp");
    suiryuon = &window->addPictureButton(3690, 0, kButtonWidth, kButtonHeight, *suiryuonPicture);
    suiryuon->onClick = [this] { suiryuon_Click(); };

    platform::SurfaceStyle view;
    view.backColour = render::kWaterColour;
    view.autoRedraw = true;
    Picture1 =
        &window->addSurface(kMainViewLeft, kMainViewTop, kMainViewWidth, kMainViewHeight, view);
    Picture1->setFont(render::tankFont());
    Picture1->onMouseDown = [this](int button, int shift, double x, double y) {
        Picture1_MouseDown(button, shift, x, y);
    };
    Picture1->onMouseMove = [this](int button, int shift, double x, double y) {
        Picture1_MouseMove(button, shift, x, y);
    };

    Picture2 = toolkit_.loadPicture("sprites.bmp");
    Shape2 =
        render::FloorRect{kFloorLeft, kFloorTop, kFloorWidth, kFloorHeight, render::kFloorColour};

    // Never shown: the pointer handler only writes values into them.
    Label1 = &window->addLabel(360, 360 + 600, 1695, 255, "Label1", platform::FontSpec{}, false);
    Label2 = &window->addLabel(360, 360 + 1080, 1695, 255, "Label2", platform::FontSpec{}, false);
    Label1->setVisible(false);
    Label2->setVisible(false);

    bubble = &Picture1->addShape(platform::ShapeStyle{false, RGB(0, 0, 0), RGB(0, 0, 0), 1},
                                 kBubbleRestBox, false);
    pomuru = &Picture1->addShape(
        platform::ShapeStyle{true, render::kBallFillColour, render::kBallBorderColour, 2},
        ShapeBox{1680, 1800, 195, 195}, true);

    Timer1 = toolkit_.createTimer(100, true);
    Timer1->onTimer = [this] { Timer1_Timer(); };
    Timer2 = toolkit_.createTimer(100, false);
    Timer2->onTimer = [this] { Timer2_Timer(); };
}

void Form1::buildMenus() {
    window->setMenuFont(render::tankFont());
    menu.config = &window->addMenu(text::kConfig);
    menu.initial = &menu.config->addItem(text::kInitial);
    menu.disp = &menu.config->addItem(text::kDisp);
    menu.hs = &menu.disp->addItem(text::speedCaptions(SpeedPresetId::hs).main);
    menu.ms = &menu.disp->addItem(text::speedCaptions(SpeedPresetId::ms).main);
    menu.ls = &menu.disp->addItem(text::speedCaptions(SpeedPresetId::ls).main);
    menu.lss = &menu.disp->addItem(text::speedCaptions(SpeedPresetId::lss).main);
    menu.suiryu = &menu.disp->addItem(text::kSuiryu);
    menu.suiryu->setChecked(true);
    menu.Item = &menu.disp->addItem(text::kItem);
    menu.Item->setChecked(true);
    menu.pocket = &menu.config->addItem(text::kPocket);
    menu.largemode = &menu.config->addItem(text::kLargemode);
    menu.special = &menu.config->addItem(text::kSpecial);
    menu.special->setEnabled(false);
    menu.sewa = &window->addMenu(text::kSewa);
    menu.mizukae = &menu.sewa->addItem(text::kMizukae);
    menu.hiryo = &menu.sewa->addItem(text::kHiryo);
    menu.jotai = &window->addMenu(text::kJotai);
    menu.finish = &window->addMenu(text::kFinish);
    menu.version = &window->addMenu(text::kVersion);

    menu.initial->onClick = [this] { initial_Click(); };
    menu.hs->onClick = [this] { hs_Click(); };
    menu.ms->onClick = [this] { ms_Click(); };
    menu.ls->onClick = [this] { ls_Click(); };
    menu.lss->onClick = [this] { lss_Click(); };
    menu.suiryu->onClick = [this] { suiryu_Click(); };
    menu.Item->onClick = [this] { Item_Click(); };
    menu.pocket->onClick = [this] { pocket_Click(); };
    menu.largemode->onClick = [this] { largemode_Click(); };
    menu.special->onClick = [this] { special_Click(); };
    menu.sewa->onClick = [this] { sewa_Click(); };
    menu.mizukae->onClick = [this] { mizukae_Click(); };
    menu.hiryo->onClick = [this] { hiryo_Click(); };
    menu.jotai->onClick = [this] { jotai_Click(); };
    menu.finish->onClick = [this] { finish_Click(); };
    menu.version->onClick = [this] { version_Click(); };
}

void Form1::Show() {
    if (ending_) {
        return;  // start-up refused to run
    }
    window->Show();
}

Form4& Form1::form4() {
    if (!form4_) {
        form4_ = std::make_unique<Form4>(*this, toolkit_);
    }
    return *form4_;
}

Form2& Form1::form2() {
    if (!form2_) {
        form2_ = std::make_unique<Form2>(*this, toolkit_);
    }
    return *form2_;
}

}  // namespace pomuru::ui
