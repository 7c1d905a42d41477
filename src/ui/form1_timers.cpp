// Form1's two timers: Timer1 runs the simulation tick, Timer2 the rising bubble.
#include "model/bubble.h"
#include "model/tick.h"
#include "ui/form1.h"
#include "ui/form4.h"

namespace pomuru::ui {

void Form1::Timer1_Timer() {
    const TankBounds bounds{Picture1->ScaleWidth(), Picture1->Top(), Shape2.Top};
    ShapeBox ball = pomuru->box();
    ShapeBox rising = bubble->box();
    const TickOutcome outcome = runTick(state_, ball, rising, bounds);
    // The shapes move once per tick, however many sub-steps ran.
    pomuru->setBox(ball);
    if (outcome.bubbleReleased) {
        bubble->setBox(rising);
        obey(session_.bubbleReleased());
    }
    miniBall_ = miniBall(state_);
    if (form4_) {
        form4_->pomuru->setBox(*miniBall_);
    }
    noteView();
    // Ticking on would change nothing until a handler changes the tank, and any handler wakes
    // the timer before it runs.
    if (outcome.changedNothing) {
        Timer1->restUntilAnythingHappens();
    }
}

void Form1::Timer2_Timer() {
    ShapeBox rising = bubble->box();
    const BubbleStep step =
        bubbleRiseStep(state_, rising, Picture1->ScaleWidth(), Picture1->ScaleHeight(), *random_);
    switch (step) {
        case BubbleStep::StopTimer:
            obey(session_.bubbleGone());
            return;
        case BubbleStep::Rising:
            bubble->setVisible(true);
            bubble->setBox(rising);
            return;
        case BubbleStep::Vanished:
            bubble->setBox(rising);
            bubble->setVisible(false);
            return;
    }
}

}  // namespace pomuru::ui
