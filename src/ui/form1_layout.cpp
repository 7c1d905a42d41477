// Form1's layout: toolbar, main view (Picture1), ball and bubble shapes, floor (Shape2), timers and
// menus, wired once.
#include <string>

#include "model/item_kinds.h"
#include "model/speed_presets.h"
#include "model/tank_layout.h"
#include "model/view_mode.h"
#include "platform/surface.h"
#include "render/tank_look.h"
#include "ui/display_menu.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form4.h"
#include "ui/frm_about.h"
#include "ui/menu_tree.h"
#include "ui/texts.h"

namespace pomuru::ui {

// The layout's inner sizes count the views' border as wide as the toolkit draws it.
static_assert(kViewBorderPixels == platform::kSunkenBorderPixels);

using platform::RGB;

Form1::Form1(platform::Toolkit& toolkit, std::string dataFilePath,
             std::unique_ptr<RandomSource> random)
    : toolkit_(toolkit), dataFilePath_(std::move(dataFilePath)), random_(std::move(random)) {
    // The layout comes first, because buildMenus hangs its tree on the window made here.
    buildLayout();
    buildMenus();
}

// Defined here, where form2.h and form4.h are included: deleting what the owning pointers hold
// needs the complete types.
Form1::~Form1() = default;

// The handlers wired here capture this, so the Form1 must stay at the same address for as long as
// the toolkit can call them.
void Form1::buildLayout() {
    window = toolkit_.createWindow(
        platform::WindowStyle{platform::BorderStyle::FixedSingle, true, true, true});
    window->setCaption(text::kForm1Caption);
    window->setClientSize(kTankWindowClientWidth, kTankWindowClientHeight);
    auto icon = toolkit_.loadPicture("icon32.png");
    window->setIcon(*icon);
    // Closing the window takes the same way out as the end command: Form_Unload calls
    // finish_Click, which stores the tank.
    window->onUnload = [this] { Form_Unload(); };

    auto hiryoPicture = toolkit_.loadPicture("hiryo.bmp");
    hiryobutton =
        &window->addPictureButton(0, 0, kToolbarButtonWidth, kToolbarButtonHeight, *hiryoPicture);
    hiryobutton->onClick = [this] { hiryobutton_Click(); };
    hiryobutton->describe(text::kHiryoButton, text::kHiryoButtonAbout);
    auto mizukaePicture = toolkit_.loadPicture("mizukae.bmp");
    mizukaebutton = &window->addPictureButton(kToolbarButtonStep, 0, kToolbarButtonWidth,
                                              kToolbarButtonHeight, *mizukaePicture);
    mizukaebutton->onClick = [this] { mizukaebutton_Click(); };
    mizukaebutton->describe(text::kMizukaeButton, text::kMizukaeButtonAbout);
    // One button for each row of kItemKinds, side by side: index 0 stands at kFirstItemButtonLeft,
    // index 2 two steps to its right.
    for (int index = 0; index < static_cast<int>(kItemKinds.size()); ++index) {
        const ItemKind& kind = kItemKinds[static_cast<std::size_t>(index)];
        auto picture = toolkit_.loadPicture(std::string(kind.toolbarPicture));
        suiryuki[index] =
            &window->addPictureButton(kFirstItemButtonLeft + kToolbarButtonStep * index, 0,
                                      kToolbarButtonWidth, kToolbarButtonHeight, *picture);
        // The index is captured by value because the loop variable is gone when a click arrives;
        // suiryuki_Click uses it to find the same row of kItemKinds.
        suiryuki[index]->onClick = [this, index] { suiryuki_Click(index); };
        // The captions are looked up by the row's kind, not by the button's position, so
        // reordering the toolbar leaves each button its own text.
        suiryuki[index]->describe(text::kItemButtons[static_cast<std::size_t>(kind.kind)],
                                  text::kItemButtonAbout);
    }
    auto suiryuonPicture = toolkit_.loadPicture("suiryuon.bmp");
    suiryuon = &window->addPictureButton(kMarkerToggleLeft, 0, kToolbarButtonWidth,
                                         kToolbarButtonHeight, *suiryuonPicture);
    suiryuon->onClick = [this] { suiryuon_Click(); };
    suiryuon->describe(text::kSuiryuonButton, text::kSuiryuonButtonAbout);

    platform::SurfaceStyle view;
    view.backColour = render::kWaterColour;
    // The scene is painted as a lasting background; drawPreview turns this off while it draws the
    // held item and must turn it on again.
    view.autoRedraw = true;
    Picture1 =
        &window->addSurface(kMainViewLeft, kMainViewTop, kMainViewWidth, kMainViewHeight, view);
    // The glyph box for hit tests and the preview is measured on this view, so the font matters to
    // more than the look.
    Picture1->setFont(render::tankFont());
    Picture1->describe(text::kTankView, text::kTankViewAbout);
    Picture1->onMouseDown = [this](int button, int shift, double x, double y) {
        Picture1_MouseDown(button, shift, x, y);
    };
    Picture1->onMouseMove = [this](int button, int shift, double x, double y) {
        Picture1_MouseMove(button, shift, x, y);
    };

    Picture2 = toolkit_.loadPicture("sprites.bmp");
    // Plain data, not a toolkit shape: a new value shows only after display(). Its Top also bounds
    // the ball in Timer1_Timer, and specialmode moves it.
    Shape2 =
        render::FloorRect{kFloorLeft, kFloorTop, kFloorWidth, kFloorHeight, render::kFloorColour};

    // Never shown: the pointer handler only writes values into them.
    Label1 = &window->addLabel(360, 360 + 600, 1695, 255, "Label1", platform::FontSpec{}, false);
    Label2 = &window->addLabel(360, 360 + 1080, 1695, 255, "Label2", platform::FontSpec{}, false);
    Label1->setVisible(false);
    Label2->setVisible(false);

    // Starts hidden; Timer2_Timer shows it when a step reports Rising and hides it again on
    // Vanished.
    bubble = &Picture1->addShape(platform::ShapeStyle{false, RGB(0, 0, 0), RGB(0, 0, 0), 1},
                                 kBubbleRestBox, false);
    // Start-up places the ball before the window shows; until then it stands as a fresh one.
    pomuru = &Picture1->addShape(
        platform::ShapeStyle{true, render::kBallFillColour, render::kBallBorderColour, 2},
        ShapeBox{kFreshBallLeft, kFreshBallTop, kFreshBallSize, kFreshBallSize}, true);

    // The timers are made after the view and the shapes, since both tick handlers use them without
    // a null check.
    const TimerWishes& timers = session_.timers();
    Timer1 = toolkit_.createTimer(timers.tickInterval, timers.tick);
    Timer1->onTimer = [this] { Timer1_Timer(); };
    Timer2 = toolkit_.createTimer(timers.bubbleInterval, timers.bubble);
    Timer2->onTimer = [this] { Timer2_Timer(); };
}

void Form1::buildMenus() {
    using M = Menus;
    using Entry = MenuEntry<Form1, Menus>;
    const Entry head[] = {
        {text::kConfig, &M::config},
        {text::kInitial, &M::initial, &M::config, &Form1::initial_Click},
        {text::kDisp, &M::disp, &M::config},
    };
    const auto display =
        speedAndMarkerEntries<Form1, Menus>(&M::disp, &text::SpeedCaptions::main,
                                            {&Form1::hs_Click, &Form1::ms_Click, &Form1::ls_Click,
                                             &Form1::lss_Click, &Form1::suiryu_Click});
    // A null parent puts an entry at the top level. Item starts ticked, and special starts
    // disabled until readTank finds that the ball's size offers it.
    const Entry rest[] = {
        {text::kItem, &M::Item, &M::disp, &Form1::Item_Click, true},
        {text::kPocket, &M::pocket, &M::config, &Form1::pocket_Click},
        {text::kLargemode, &M::largemode, &M::config, &Form1::largemode_Click},
        {text::kSpecial, &M::special, &M::config, &Form1::special_Click, false, false},
        {text::kSewa, &M::sewa, nullptr, &Form1::sewa_Click},
        {text::kMizukae, &M::mizukae, &M::sewa, &Form1::mizukae_Click},
        {text::kHiryo, &M::hiryo, &M::sewa, &Form1::hiryo_Click},
        {text::kJotai, &M::jotai, nullptr, &Form1::jotai_Click},
        {text::kFinish, &M::finish, nullptr, &Form1::finish_Click},
        {text::kVersion, &M::version, nullptr, &Form1::version_Click},
    };
    window->setMenuFont(render::tankFont());
    // The three lists are joined in this order, so the speed and marker entries come before Item
    // under disp, and each parent is listed ahead of its children.
    buildMenuTree<Form1, Menus>(*window, *this, menu, {head, display, rest});
}

void Form1::Show() {
    if (ending_) {
        return;  // start-up refused to run
    }
    window->Show();
    // A restored mini mode showed the mini window at the tank window's corner before the tank
    // window showed; the user is to see both, the mini window on top where they overlap.
    if (isMiniMode(state_.viewmode) && form4_ && form4_->window->Visible()) {
        // The order counts: the tank window has to be shown before the mini window can be put
        // above it.
        form4_->window->standAbove(*window);
    }
}

// Creates the mini window on the first call and returns the same one afterwards. Code that must
// not create it tests form4_ instead.
Form4& Form1::form4() {
    if (!form4_) {
        // Stored before the catching up below, because display() finds the mini view through
        // form4_ and would otherwise leave it undrawn.
        form4_ = std::make_unique<Form4>(*this, toolkit_);
        // Made when first needed, it is told what it would have been told from the start: the
        // markers' tick, the ball of the last tick, the floor at the scale, its view drawn.
        Form4& mini = *form4_;
        mini.window->onFramed = [this] { miniWindowFramed(); };
        mini.menu.suiryu->setChecked(menu.suiryu->Checked());
        // Timer1_Timer fills miniBall_, so before the first tick it is empty and the ball keeps
        // the box Form4 gave it.
        if (miniBall_) {
            mini.pomuru->setBox(*miniBall_);
        }
        // Before start-up the ratio is 0 and there is no scale to draw at. A mini window made that
        // early gets its floor from scaleMiniView and its picture from the display() at the end of
        // Form_Load.
        if (loaded_ || state_.ratio != 0) {
            scaleMiniFloor(mini);
            display();
        }
    }
    return *form4_;
}

// Made on first use and then kept, like the mini window, but tied to the tank window, which must
// already exist.
Form2& Form1::form2() {
    if (!form2_) {
        form2_ = std::make_unique<Form2>(*this, toolkit_, *window);
    }
    return *form2_;
}

// Replaces the tick handler by whatever wrap makes of the current one, so the result has to call
// its argument or the simulation stops. Calls nest: wrapping with A and then B runs B around A
// around the tick. Timer2 is left as it is.
void Form1::wrapTickHandler(
    const std::function<std::function<void()>(std::function<void()>)>& wrap) {
    Timer1->onTimer = wrap(Timer1->onTimer);
}

}  // namespace pomuru::ui
