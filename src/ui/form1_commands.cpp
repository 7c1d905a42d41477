// Form1's menu commands: care (sewa), fertilizer (hiryo), water change (mizukae), speeds, markers
// (suiryu), icons (Item), both (suiryuon), status (jotai), about (version).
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
    session_.choosePreset(id);
    Timer1->setInterval(session_.timers().tickInterval);
    Timer2->setInterval(session_.timers().bubbleInterval);
}

void Form1::obey(const TimerOrders& orders) {
    if (orders.tick) {
        Timer1->setEnabled(*orders.tick);
    }
    if (orders.bubble) {
        Timer2->setEnabled(*orders.bubble);
    }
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
    if (form4_) {
        form4_->menu.suiryu->setChecked(checked);
    }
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
    obey(session_.openStatus());
    window->setEnabled(session_.tankWindowEnabled());
}

void Form1::statusClosed() {
    obey(session_.closeStatus());
    window->setEnabled(session_.tankWindowEnabled());
}

void Form1::version_Click() {
    if (!frmAbout_) {
        retiredAbout_.reset();
        frmAbout_ = std::make_unique<FrmAbout>(*this, toolkit_, *window);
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

}  // namespace pomuru::ui
