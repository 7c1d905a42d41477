// The tank's sequencing: start-up state, the pauses, presets and view modes.
#include "model/tank_session.h"

#include "model/item_slots.h"
#include "model/view_mode.h"

namespace pomuru {

void TankSession::startUp(double twipsPerPixelX, double twipsPerPixelY) {
    state_.freshstart = false;
    // Only the sub-steps are set here (1 for ls); the intervals in timers_ already start at this
    // preset's 100 ms each through their initialisers.
    applySpeedPreset(state_, kStartingPreset);
    state_.viewmode = kNormalView;
    state_.pixelx = twipsPerPixelX;
    state_.pixely = twipsPerPixelY;
}

TimerOrders TankSession::order(std::optional<bool> tick, std::optional<bool> bubble) {
    // This tests whether an order was given, not its value: order(false, std::nullopt) stores a
    // stopped tick and leaves the bubble's wish alone.
    if (tick) {
        timers_.tick = *tick;
    }
    if (bubble) {
        timers_.bubble = *bubble;
    }
    return TimerOrders{tick, bubble};
}

TimerOrders TankSession::takeIntoHand(double kind) {
    state_.holditem = kind;
    return order(false, false);
}

std::optional<TimerOrders> TankSession::putHeldItem(double x, double y) {
    // The qualifier picks the free function; without it the name would find this member, whose
    // parameters don't match.
    if (!pomuru::putHeldItem(state_, x, y)) {
        return std::nullopt;
    }
    // The bubble's timer starts even when no bubble rises; bubbleRiseStep then answers StopTimer.
    return order(true, true);
}

TimerOrders TankSession::pickUpItem(int slot) {
    pomuru::pickUpItem(state_, slot);
    return order(false, false);
}

TimerOrders TankSession::bubbleReleased() {
    return order(std::nullopt, true);
}

TimerOrders TankSession::bubbleGone() {
    return order(std::nullopt, false);
}

TimerOrders TankSession::openStatus() {
    statusOpen_ = true;
    return order(false, std::nullopt);
}

TimerOrders TankSession::closeStatus() {
    statusOpen_ = false;
    return order(true, std::nullopt);
}

const SpeedPreset& TankSession::choosePreset(SpeedPresetId id) {
    const SpeedPreset& preset = applySpeedPreset(state_, id);
    // No TimerOrders come back, so the caller must pass the new intervals on to its timers itself.
    timers_.tickInterval = preset.timer1Interval;
    timers_.bubbleInterval = preset.timer2Interval;
    return preset;
}

void TankSession::shrinkIntoMiniWindow() {
    // The new mode is derived from the current one, so the order of mode changes matters.
    state_.viewmode = pocketModeOf(state_.viewmode);
}

void TankSession::enlargeIntoMiniWindow() {
    state_.viewmode = kLargeMode;
}

void TankSession::enterSpecialMode() {
    state_.viewmode = kSpecialMode;
}

void TankSession::backToTankWindow() {
    state_.viewmode = modeLeavingMiniWindow(state_.viewmode);
}

void TankSession::scaleMiniView(double mainHeight, double miniHeight) {
    // Heights of 4000 and 1000 give 4; miniHeight must not be 0.
    state_.ratio = mainHeight / miniHeight;
}

}  // namespace pomuru
