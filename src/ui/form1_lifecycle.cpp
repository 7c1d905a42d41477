// Start-up, reset to a fresh tank, and storing the tank at the end.
#include <cstdio>
#include <string>

#include "model/item_kinds.h"
#include "model/tank_layout.h"
#include "model/view_mode.h"
#include "persist/datafile.h"
#include "platform/text_file.h"
#include "ui/form1.h"
#include "ui/form4.h"
#include "ui/texts.h"

namespace pomuru::ui {

using platform::MessageButtons;

void Form1::Form_Load() {
    state_.freshstart = false;
    state_.stepcount = 1;
    state_.viewmode = kNormalView;
    const platform::ScreenMetrics screen = toolkit_.screen();
    state_.pixelx = screen.TwipsPerPixelX;
    state_.pixely = screen.TwipsPerPixelY;
    // Outer heights here; ratiosetting later uses the inner ones.
    Form4& mini = form4();
    state_.ratio = Picture1->Height() / mini.Picture1->Height();
    mini.Shape1.Height = Shape2.Height / state_.ratio;
    mini.Shape1.Width = Shape2.Width / state_.ratio;
    mini.Shape1.Top = Shape2.Top / state_.ratio;

    if (!readTank()) {
        toolkit_.messages().MsgBox(text::kReadFailed, MessageButtons::Ok);
        state_.freshstart = true;
        initial_Click();
    }

    state_.holditem = 0;
    for (int kind = kFlowRight; kind <= kStone; ++kind) {
        state_.itemname[kind] = std::string(itemKindName(kind));
    }
    display();
}

// Reads the tank file and applies what it holds; false sends start-up down its error path.
bool Form1::readTank() {
    platform::FileError fileError;
    const auto text = platform::readWholeFile(dataFilePath_, fileError);
    if (!text) {
        std::fprintf(stderr, "pomuru: %s\n", fileError.message.c_str());
        return false;
    }
    persist::HeldView held;
    if (const auto failure = persist::readTankFile(*text, state_, held)) {
        std::fprintf(stderr, "pomuru: %s: %s\n", dataFilePath_.c_str(), failure->message().c_str());
        keepBrokenFile(*text);
        return false;
    }
    if (state_.ballsize > 2000) {
        menu.special->setEnabled(true);
    }
    pomuru->setBox(ShapeBox{held.ballLeft, held.ballTop, static_cast<float>(state_.ballsize),
                            static_cast<float>(state_.ballsize)});
    menu.suiryu->setChecked(held.markersShown);
    form4().menu.suiryu->setChecked(held.markersShown);
    menu.Item->setChecked(held.iconsShown);

    // Each procedure sets viewmode itself, so only one of these acts.
    if (state_.viewmode == kPocketMode) {
        pocket_Click();
    }
    if (state_.viewmode == kLargeMode) {
        largemode_Click();
    }
    if (state_.viewmode == kSpecialMode) {
        specialmode();
    }
    if (state_.viewmode == kSpecialPocketMode) {
        specialmode();
        pocket_Click();
    }
    return true;
}

// The end command will store a fresh tank over the unreadable file, so its text is kept beside
// it first: a file broken by one bad edit can still be mended by hand.
void Form1::keepBrokenFile(const std::string& text) {
    const std::string copy = dataFilePath_ + ".broken";
    platform::FileError error;
    if (platform::replaceFileSafely(copy, text, error)) {
        std::fprintf(stderr, "pomuru: the unreadable tank file is kept as %s\n", copy.c_str());
    } else {
        std::fprintf(stderr, "pomuru: %s\n", error.message.c_str());
    }
}

void Form1::initial_Click() {
    int answer = platform::vbYes;
    if (!state_.freshstart) {
        answer = toolkit_.messages().MsgBox(text::kResetQuestion, MessageButtons::YesNo,
                                            text::kResetTitle);
    }
    if (answer == platform::vbYes) {
        state_.ballsize = kFreshBallSize;
        state_.fertilizer = 0;
        state_.dirt = 0;
        ShapeBox ball = pomuru->box();
        ball.Left = kFreshBallLeft;
        ball.Top = kFreshBallTop;
        ball.Width = static_cast<float>(state_.ballsize);
        ball.Height = static_cast<float>(state_.ballsize);
        pomuru->setBox(ball);
        for (int i = 0; i < kItemSlots; ++i) {
            state_.itemx[i] = 0;
            state_.itemy[i] = 0;
            state_.itemkind[i] = kEmpty;
        }
    }
    display();
}

void Form1::finish_Click() {
    const ShapeBox ball = pomuru->box();
    const persist::HeldView view{ball.Left, ball.Top, menu.suiryu->Checked(), menu.Item->Checked()};
    const std::string contents = persist::writeTankFile(state_, view);
    platform::FileError error;
    // The old file is replaced only once the new one is safely on disk.
    if (!platform::replaceFileSafely(dataFilePath_, contents, error)) {
        std::fprintf(stderr, "pomuru: %s\n", error.message.c_str());
        const std::string prompt = std::string(text::kSaveFailed) + "\r" + error.message;
        toolkit_.messages().MsgBox(prompt, MessageButtons::Ok);
    }
    toolkit_.endProgram();
}

void Form1::Form_Unload() {
    finish_Click();
}

}  // namespace pomuru::ui
