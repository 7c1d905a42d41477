// frmAbout, the about window: its layout, the version text and the bobbing icon (Timer1).
#include "ui/frm_about.h"

#include <cmath>
#include <cstdio>

#include "ui/form1.h"
#include "ui/numeric_text.h"
#include "ui/texts.h"

namespace pomuru::ui {

namespace {
// The window's own vertical unit, in twips.
constexpr double kUnitY = 1.448818;
}  // namespace

platform::Sentence versionCaption(const platform::ProgramVersion& version) {
    char minor[16];
    std::snprintf(minor, sizeof minor, "%02d", version.Minor);
    return {text::kVersionCaption, {numericText(version.Major), minor}};
}

FrmAbout::FrmAbout(Form1& form1, platform::Toolkit& toolkit, const platform::Window& owner)
    : form1_(form1) {
    window = toolkit.createWindow(
        platform::WindowStyle{platform::BorderStyle::FixedDialog, false, false, false});
    window->setCaption(text::kAboutCaption);
    icon_ = toolkit.loadPicture("icon32.png");
    window->setIcon(*icon_);
    window->setClientSize(3435, 2040);
    window->setOwner(owner);
    // First placed in the middle of the work area of the tank's monitor, over the tank.
    const platform::ScreenMetrics screen = toolkit.screenOf(owner);
    window->setLeft(screen.Left + (screen.Width - window->Width()) / 2);
    window->setTop(screen.Top + (screen.Height - window->Height()) / 2);

    picIcon = &window->addImageBox(240, 240, *icon_);
    picIcon->describe(text::kAboutIcon, {});
    const platform::FontSpec font{platform::kGothic, 9};
    // The English name needs a little more room than the kana, and "Version" than "Ver.".
    const bool english = toolkit.language() == platform::Language::English;
    const double titleWidth = english ? 885 : 645;
    const double versionWidth = english ? 1260 : 885;
    lblTitle = &window->addLabel(1080, 120, titleWidth, 240, text::kAboutTitle, font, false);
    // "Ver. 1.65" is the label's caption until Form_Load writes the real version over it: the
    // window is never shown in between, so it is never seen.
    lblVersion = &window->addLabel(1080, 480, versionWidth, 225, "Ver. 1.65", font, false);
    lblDescription = &window->addLabel(1080, 840, 2085, 810, text::kAboutDescription, font, true);
    cmdOK = &window->addCommandButton(1200, 1680, 1310, 345, text::kOk, true, true);
    cmdOK->onClick = [this] { cmdOK_Click(); };
    // Where a window manager still offers a close button, it closes like "OK".
    window->onUnload = [this] { cmdOK_Click(); };

    Timer1 = toolkit.createTimer(50, true);
    Timer1->onTimer = [this] { Timer1_Timer(); };
}

void FrmAbout::Form_Load() {
    lblVersion->setCaption(versionCaption(platform::kProgramVersion));
}

void FrmAbout::Timer1_Timer() {
    double& angle = form1_.aboutAngle();
    angle = angle + 0.4;
    picIcon->setTop((std::sin(angle) * 50 + 165) * kUnitY);
}

void FrmAbout::cmdOK_Click() {
    form1_.unloadAbout();
}

void FrmAbout::unload() {
    Timer1->setEnabled(false);
    window->Hide();
}

}  // namespace pomuru::ui
