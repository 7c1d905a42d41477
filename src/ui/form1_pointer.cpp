// Pointer interaction in the tank: placing, previewing, picking up and deleting items, the ball.
#include <cmath>
#include <string>

#include "model/bubble.h"
#include "model/item_kinds.h"
#include "render/flow_marker.h"
#include "render/glyph_box.h"
#include "ui/form1.h"
#include "ui/numeric_text.h"
#include "ui/texts.h"

namespace pomuru::ui {

using platform::MessageButtons;

void Form1::suiryuki_Click(int index) {
    if (!menu.suiryu->Checked()) {
        suiryu_Click();
    }
    // The toolbar's item buttons stand in kind order.
    setsuiryu(kFlowRight + index);
}

void Form1::setsuiryu(int kind) {
    state_.holditem = kind;
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    display();
}

void Form1::Picture1_MouseDown(int button, int /*shift*/, double x, double y) {
    pocketkaijo();
    if (state_.holditem > 0) {
        int freeSlot = -1;
        for (int i = 0; i < kItemSlots; ++i) {
            if (state_.itemkind[i] == kEmpty) {
                freeSlot = i;
                break;
            }
        }
        if (freeSlot < 0) {
            toolkit_.messages().MsgBox(text::kTooManyItems, MessageButtons::Ok);
        } else {
            state_.itemx[freeSlot] = x;
            state_.itemy[freeSlot] = y;
            state_.itemkind[freeSlot] = state_.holditem;
            Timer1->setEnabled(true);
            Timer2->setEnabled(true);
            state_.holditem = 0;
        }
    } else {
        mouseDownOnItems(button, x, y);
        releaseBubbleFromBall(x, y);
    }
    display();
}

void Form1::mouseDownOnItems(int button, double x, double y) {
    const render::GlyphBox glyph = render::measureGlyphBox(*Picture1);
    for (int i = 0; i < kItemSlots; ++i) {
        const double kind = state_.itemkind[i];
        // Hidden flow machines cannot be touched.
        if (kind < kGreenPlant && !menu.suiryu->Checked()) {
            continue;
        }
        const bool hit = kind > kEmpty && state_.itemx[i] - glyph.hw < x &&
                         x < state_.itemx[i] + glyph.hw && state_.itemy[i] - glyph.hh < y &&
                         y < state_.itemy[i] + glyph.hh;
        if (!hit) {
            continue;
        }
        if (button == platform::kLeftButton) {
            state_.holditem = kind;
            Timer1->setEnabled(false);
            Timer2->setEnabled(false);
            state_.itemkind[i] = kEmpty;
            display();
        } else {
            const std::string name = kind >= 0 && kind < static_cast<double>(state_.itemname.size())
                                         ? state_.itemname[static_cast<std::size_t>(kind)]
                                         : std::string();
            const platform::Sentence prompt{text::kDeleteQuestion, {name}};
            if (toolkit_.messages().MsgBoxSentence(prompt, MessageButtons::YesNo) ==
                platform::vbYes) {
                state_.itemkind[i] = kEmpty;
                display();
            }
        }
        return;  // of overlapping items only the lowest slot is handled
    }
}

void Form1::releaseBubbleFromBall(double x, double y) {
    const ShapeBox ball = pomuru->box();
    const double centreX = ball.Left + ball.Width / 2.0;
    const double centreY = ball.Top + ball.Height / 2.0;
    const double radius = state_.ballsize / 2.0;
    if ((x - centreX) * (x - centreX) + (y - centreY) * (y - centreY) <= radius * radius) {
        ShapeBox rising = bubble->box();
        if (releaseBubble(state_, ball, rising)) {
            bubble->setBox(rising);
            Timer2->setEnabled(true);
        }
    }
}

void Form1::Picture1_MouseMove(int /*button*/, int /*shift*/, double x, double y) {
    if (state_.holditem > 0) {
        drawPreview(x, y);
        return;
    }
    const ShapeBox ball = pomuru->box();
    const double centreX = ball.Left + ball.Width / 2.0;
    const double centreY = ball.Top + ball.Height / 2.0;
    const double distance =
        std::sqrt((x - centreX) * (x - centreX) + (y - centreY) * (y - centreY));
    if (distance < state_.ballsize) {
        state_.speedx = x - state_.lastmousex;
        state_.speedy = y - state_.lastmousey;
    }
    Label1->setCaption(numericText(y));
    Label2->setCaption(numericText(centreY));
    state_.lastmousex = x;
    state_.lastmousey = y;
}

// The item follows the pointer as transient drawing over the background.
void Form1::drawPreview(double x, double y) {
    Picture1->setAutoRedraw(false);
    Picture1->Cls();
    const render::GlyphBox glyph = render::measureGlyphBox(*Picture1);
    const double kind = state_.holditem;
    if (kind >= kGreenPlant && kind <= kStone) {
        const render::SceneViews views = sceneViews();
        render::drawItemSprite(spriteContext(views), kind, render::anchorOf(x),
                               render::anchorOf(y));
    } else {
        render::drawFlowMarker(*Picture1, kind, x, y, glyph, 1.0);
    }
    Picture1->setAutoRedraw(true);
}

}  // namespace pomuru::ui
