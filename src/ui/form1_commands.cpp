// Form1's menu commands: care (sewa), fertilizer (hiryo), water change (mizukae), speeds, markers
// (suiryu), icons (Item), both (suiryuon), status (jotai), about (version); the ...caller entries.
#include "model/care.h"
#include "model/speed_presets.h"
#include "model/tank_layout.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form4.h"
#include "ui/frm_about.h"

namespace pomuru::ui {

void Form1::hiryo_Click() {
    pomuru::hiryo_Click(state_);
}
void Form1::mizukae_Click() {
    pomuru::mizukae_Click(state_);
}
void Form1::hiryobutton_Click() {
    hiryo_Click();
}
void Form1::mizukaebutton_Click() {
    mizukae_Click();
}

void Form1::runPreset(SpeedPresetId id) {
    // Setting an interval leaves each timer running or stopped as it was.
    const SpeedPreset& preset = speedPreset(id);
    Timer1->setInterval(preset.timer1Interval);
    Timer2->setInterval(preset.timer2Interval);
    applySpeedPreset(state_, id);
}

void Form1::hs_Click() {
    runPreset(SpeedPresetId::hs);
}
void Form1::ms_Click() {
    runPreset(SpeedPresetId::ms);
}
void Form1::ls_Click() {
    runPreset(SpeedPresetId::ls);
}
void Form1::lss_Click() {
    runPreset(SpeedPresetId::lss);
}

void Form1::suiryu_Click() {
    const bool checked = !menu.suiryu->Checked();
    menu.suiryu->setChecked(checked);
    form4().menu.suiryu->setChecked(checked);
    display();
    noteView();
}

void Form1::Item_Click() {
    menu.Item->setChecked(!menu.Item->Checked());
    display();
    noteView();
}

void Form1::suiryuon_Click() {
    // From a mixed state the markers are flipped first, which brings both into step.
    if (menu.suiryu->Checked() == menu.Item->Checked()) {
        suiryu_Click();
        Item_Click();
    } else {
        suiryu_Click();
    }
}

void Form1::sewa_Click() {
    display();
}

void Form1::jotai_Click() {
    Form2& status = form2();
    status.window->setTop(window->Top() + kStatusWindowBelow);
    status.window->setLeft(window->Left() - kStatusWindowLeftOf);
    status.window->Show();
    status.drawBars(state_.fertilizer, state_.dirt);
    status.Label4->Refresh();
    Timer1->setEnabled(false);
    window->setEnabled(false);
}

void Form1::version_Click() {
    if (!frmAbout_) {
        retiredAbout_.reset();
        frmAbout_ = std::make_unique<FrmAbout>(*this, toolkit_);
        frmAbout_->Form_Load();
    }
    frmAbout_->window->Show();
}

void Form1::unloadAbout() {
    // Called from the about window's own button, so the window is retired now and destroyed
    // only when it is loaded anew or the program ends.
    if (frmAbout_) {
        frmAbout_->unload();
        retiredAbout_ = std::move(frmAbout_);
    }
}

void Form1::finishcaller() {
    finish_Click();
}
void Form1::hiryocaller() {
    hiryo_Click();
}
void Form1::hscaller() {
    hs_Click();
}
void Form1::initialcaller() {
    initial_Click();
}
void Form1::jotaicaller() {
    jotai_Click();
}
void Form1::lscaller() {
    ls_Click();
}
void Form1::lsscaller() {
    lss_Click();
}
void Form1::mizukaecaller() {
    mizukae_Click();
}
void Form1::mscaller() {
    ms_Click();
}
void Form1::suiryucaller() {
    suiryu_Click();
}

}  // namespace pomuru::ui
