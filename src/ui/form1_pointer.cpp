// Form1's pointer in the main view: the item buttons (suiryuki), taking a kind into the hand
// (setsuiryu), placing, picking up and deleting items, the bubble and the push on the ball.
#include <string>

#include "model/ball_pointer.h"
#include "model/bubble.h"
#include "model/item_kinds.h"
#include "model/item_slots.h"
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
    // The toolbar's item buttons stand in the kinds table's order.
    setsuiryu(kItemKinds[static_cast<std::size_t>(index)].kind);
}

void Form1::setsuiryu(int kind) {
    obey(session_.takeIntoHand(kind));
    display();
}

void Form1::Picture1_MouseDown(int button, int /*shift*/, double x, double y) {
    pocketkaijo();
    if (state_.holditem > 0) {
        if (const auto orders = session_.putHeldItem(x, y)) {
            obey(*orders);
        } else {
            toolkit_.messages().MsgBox(text::kTooManyItems, MessageButtons::Ok);
        }
    } else {
        mouseDownOnItems(button, x, y);
        releaseBubbleFromBall(x, y);
    }
    display();
}

void Form1::mouseDownOnItems(int button, double x, double y) {
    const render::GlyphBox glyph = render::measureGlyphBox(*Picture1);
    // Of overlapping items only the lowest slot is handled.
    const int i = itemAt(state_, x, y, glyph.hw, glyph.hh, menu.suiryu->Checked());
    if (i < 0) {
        return;
    }
    if (button == platform::kLeftButton) {
        obey(session_.pickUpItem(i));
        display();
    } else {
        const std::string name(heldNameOf(state_, state_.itemkind[i]));
        const platform::Sentence prompt{text::kDeleteQuestion, {name}};
        if (toolkit_.messages().MsgBoxSentence(prompt, MessageButtons::YesNo) == platform::vbYes) {
            removeItem(state_, i);
            display();
        }
    }
}

void Form1::releaseBubbleFromBall(double x, double y) {
    const ShapeBox ball = pomuru->box();
    if (pointOnBall(state_, ball, x, y)) {
        ShapeBox rising = bubble->box();
        if (releaseBubble(state_, ball, rising)) {
            bubble->setBox(rising);
            obey(session_.bubbleReleased());
        }
    }
}

void Form1::Picture1_MouseMove(int /*button*/, int /*shift*/, double x, double y) {
    if (state_.holditem > 0) {
        drawPreview(x, y);
        return;
    }
    const ShapeBox ball = pomuru->box();
    pushBall(state_, ball, x, y);
    Label1->setCaption(numericText(y));
    Label2->setCaption(numericText(ballCentre(ball).y));
}

// The item follows the pointer as transient drawing over the background.
void Form1::drawPreview(double x, double y) {
    Picture1->setAutoRedraw(false);
    Picture1->Cls();
    const render::GlyphBox glyph = render::measureGlyphBox(*Picture1);
    const double kind = state_.holditem;
    if (inThePictures(kind)) {
        const render::SceneViews views = sceneViews();
        render::drawItemSprite(spriteContext(views), kind, render::anchorOf(x),
                               render::anchorOf(y));
    } else {
        render::drawFlowMarker(*Picture1, kind, x, y, glyph, 1.0);
    }
    Picture1->setAutoRedraw(true);
}

}  // namespace pomuru::ui
