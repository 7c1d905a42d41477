// When the tank's timers run: the pauses while an item is held or the status window is open, the
// presets that leave them as they are, the bubble's timer, and the start-up state.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "model/item_kinds.h"
#include "model/item_slots.h"
#include "model/tank_session.h"
#include "model/view_mode.h"

namespace pomuru {
namespace {

using Step = std::function<std::optional<TimerOrders>(TankSession&)>;

// Each step returns the orders its call gave for the timers, so that a case can be written as a
// list of steps.
const Step kHoldStone = [](TankSession& s) { return s.takeIntoHand(kStone); };
const Step kPutDown = [](TankSession& s) { return s.putHeldItem(2000, 2500); };
// Slot 0 is where the first item put into an empty tank lands, so this step needs kPutDown before
// it.
const Step kPickUpFirst = [](TankSession& s) { return s.pickUpItem(0); };
const Step kOpenStatus = [](TankSession& s) { return s.openStatus(); };
const Step kCloseStatus = [](TankSession& s) { return s.closeStatus(); };
const Step kBubbleOut = [](TankSession& s) { return s.bubbleReleased(); };
const Step kBubbleGone = [](TankSession& s) { return s.bubbleGone(); };
// The empty orders come from the step itself. What shows that a preset leaves a pause alone is the
// later look at the session's timers.
const Step kFastPreset = [](TankSession& s) {
    s.choosePreset(SpeedPresetId::hs);
    return std::optional<TimerOrders>(TimerOrders{});
};
// Every slot taken, so the held item finds no room.
const Step kFillTheTank = [](TankSession& s) {
    // The slots are written directly, without passing through the hand, so filling the tank
    // neither pauses nor restarts a timer.
    for (int i = 0; i < kItemSlots; ++i) {
        s.state().itemkind[i] = kGreenPlant;
    }
    return std::optional<TimerOrders>(TimerOrders{});
};

// One run of steps from start-up and what must hold after the last of them.
struct PauseCase {
    const char* name;
    std::vector<Step> steps;
    // No value at all means the step gave no orders, as when the tank has no room. Orders with an
    // empty field leave that one timer as it was, so {false, nullopt} stops the tick and does not
    // touch the bubble's timer.
    std::optional<TimerOrders> lastOrders;  // what the last step told the timers
    bool tick;
    bool bubble;
    bool tankWindowEnabled;
    double holditem;
    friend void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }
};

const TimerOrders kBothStop{false, false};
const TimerOrders kBothRun{true, true};

// The expected timers are the sum of all steps, not just the last. With a stone held both timers
// stop; opening and closing the status window then orders {true, nullopt}, so the tick runs again
// while the bubble's timer stays stopped and the stone stays in the hand.
const PauseCase kPauses[] = {
    {"HoldingStopsBoth", {kHoldStone}, kBothStop, false, false, true, kStone},
    {"PuttingDownRunsBoth", {kHoldStone, kPutDown}, kBothRun, true, true, true, 0},
    {"NoRoomKeepsTheHandAndThePause",
     {kFillTheTank, kHoldStone, kPutDown},
     std::nullopt,
     false,
     false,
     true,
     kStone},
    {"PickingUpStopsBoth",
     {kHoldStone, kPutDown, kPickUpFirst},
     kBothStop,
     false,
     false,
     true,
     kStone},
    {"StatusStopsOnlyTheTick",
     {kBubbleOut, kOpenStatus},
     TimerOrders{false, std::nullopt},
     false,
     true,
     false,
     0},
    {"BackFromStatusRunsTheTick",
     {kOpenStatus, kCloseStatus},
     TimerOrders{true, std::nullopt},
     true,
     false,
     true,
     0},
    {"BackFromStatusRunsTheTickEvenWithAnItemHeld",
     {kHoldStone, kOpenStatus, kCloseStatus},
     TimerOrders{true, std::nullopt},
     true,
     false,
     true,
     kStone},
    {"APresetLeavesAPauseAsItIs",
     {kHoldStone, kFastPreset},
     TimerOrders{},
     false,
     false,
     true,
     kStone},
    {"ABubbleRunsItsTimer", {kBubbleOut}, TimerOrders{std::nullopt, true}, true, true, true, 0},
    {"ABubbleGoneStopsItsTimer",
     {kBubbleOut, kBubbleGone},
     TimerOrders{std::nullopt, false},
     true,
     false,
     true,
     0},
};

class Pauses : public ::testing::TestWithParam<PauseCase> {};

TEST_P(Pauses, TimersRunAsTheStepsSay) {
    const PauseCase& c = GetParam();
    TankSession session;
    // Start-up leaves the tick running and the bubble's timer stopped, the state from which the
    // expected values of every case are counted.
    session.startUp(15, 15);
    std::optional<TimerOrders> last;
    for (const Step& step : c.steps) {
        // Each step overwrites the orders of the one before, so the comparison below sees those of
        // the last step.
        last = step(session);
    }
    EXPECT_EQ(last, c.lastOrders);
    EXPECT_EQ(session.timers().tick, c.tick);
    EXPECT_EQ(session.timers().bubble, c.bubble);
    EXPECT_EQ(session.tankWindowEnabled(), c.tankWindowEnabled);
    EXPECT_EQ(session.state().holditem, c.holditem);
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Steps, Pauses, ::testing::ValuesIn(kPauses),
                         [](const auto& info) { return std::string(info.param.name); });

// The state is set wrong beforehand, so the test passes only if startUp itself resets it. The two
// pixel sizes differ, 12 and 9, to catch a mix-up of the axes.
TEST(TankSessionStart, IsTheStartingPresetInTheNormalViewAndNoFreshStart) {
    TankSession session;
    session.state().freshstart = true;
    session.state().viewmode = kLargeMode;
    session.startUp(12, 9);
    EXPECT_EQ(session.state().freshstart, false);
    EXPECT_EQ(session.state().stepcount, 1);
    EXPECT_EQ(session.state().viewmode, kNormalView);
    EXPECT_EQ(session.state().pixelx, 12);
    EXPECT_EQ(session.state().pixely, 9);
    // The tick runs at 100 ms, the bubble's timer waits at 100 ms: the standard low speed.
    EXPECT_EQ(session.timers(), (TimerWishes{true, false, 100, 100}));
}

// Here the two intervals differ, 100 and 20, so swapping them fails, which the equal ones at
// start-up could not show. Choosing a preset starts no bubble timer.
TEST(TankSessionPreset, SetsBothIntervalsAndTheSubSteps) {
    TankSession session;
    session.choosePreset(SpeedPresetId::ms);
    EXPECT_EQ(session.timers(), (TimerWishes{true, false, 100, 20}));
    EXPECT_EQ(session.state().stepcount, 5);
}

// A view mode, the call made in it and the mode that must follow.
struct ModeCase {
    double from;
    void (TankSession::*step)();
    double to;
};

TEST(TankSessionViewMode, SpecialModeOutlastsTheMiniWindow) {
    // Shrinking from special mode gives a pocket mode of its own, because the mode is all that
    // backToTankWindow has to go by: kSpecialPocketMode leads back to kSpecialMode, kPocketMode to
    // kNormalView.
    const ModeCase cases[] = {
        {kNormalView, &TankSession::shrinkIntoMiniWindow, kPocketMode},
        {kSpecialMode, &TankSession::shrinkIntoMiniWindow, kSpecialPocketMode},
        {kNormalView, &TankSession::enlargeIntoMiniWindow, kLargeMode},
        {kPocketMode, &TankSession::backToTankWindow, kNormalView},
        {kLargeMode, &TankSession::backToTankWindow, kNormalView},
        {kSpecialPocketMode, &TankSession::backToTankWindow, kSpecialMode},
        {kNormalView, &TankSession::enterSpecialMode, kSpecialMode},
    };
    for (const ModeCase& c : cases) {
        // A new session for each case keeps one change of mode from affecting the next.
        TankSession session;
        session.state().viewmode = c.from;
        (session.*c.step)();
        EXPECT_EQ(session.state().viewmode, c.to) << "from mode " << c.from;
    }
}

}  // namespace
}  // namespace pomuru
