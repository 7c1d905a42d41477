// The tank's sequencing, apart from any window: the tank record, when its two timers run, the
// view mode and the start-up state. The windows call it and show what it says.
#pragma once

#include <optional>

#include "model/speed_presets.h"
#include "model/tank_state.h"

namespace pomuru {

// The preset the tank starts with: its intervals are the timers' first, its sub-steps the
// tick's.
inline constexpr SpeedPresetId kStartingPreset = SpeedPresetId::ls;

// What the tank's timers are told by a step: a set field starts (true) or stops (false) its
// timer, an unset one leaves it as it is.
struct TimerOrders {
    std::optional<bool> tick;    // the simulation tick (Timer1)
    std::optional<bool> bubble;  // the rising bubble (Timer2)
    friend bool operator==(const TimerOrders&, const TimerOrders&) = default;
};

// Whether each timer runs and at what interval, as the orders so far leave them.
struct TimerWishes {
    bool tick = true;
    bool bubble = false;
    int tickInterval = speedPreset(kStartingPreset).timer1Interval;
    int bubbleInterval = speedPreset(kStartingPreset).timer2Interval;
    friend bool operator==(const TimerWishes&, const TimerWishes&) = default;
};

class TankSession {
  public:
    TankState& state() { return state_; }
    const TankState& state() const { return state_; }
    const TimerWishes& timers() const { return timers_; }
    // The tank window takes no input while the status window is open.
    bool tankWindowEnabled() const { return !statusOpen_; }

    // Start-up, before the tank file is read: no fresh start, the starting preset's sub-steps,
    // the normal view, the screen's twips per pixel.
    void startUp(double twipsPerPixelX, double twipsPerPixelY);

    // The pauses. An item taken into the hand stops both timers until it is put down.
    TimerOrders takeIntoHand(double kind);
    // Puts the held item at (x, y); nullopt where every slot is taken (the hand keeps it and
    // the timers stay stopped), else both run again.
    std::optional<TimerOrders> putHeldItem(double x, double y);
    // An item picked up from the tank stops both timers.
    TimerOrders pickUpItem(int slot);
    // A bubble let go (by a press or a tick) starts the bubble's timer; a bubble gone stops it.
    TimerOrders bubbleReleased();
    TimerOrders bubbleGone();
    // The status window stops the tick while it is open; closing it starts the tick again,
    // even with an item in the hand.
    TimerOrders openStatus();
    TimerOrders closeStatus();
    // A speed preset sets the sub-steps and both intervals, and leaves each timer running or
    // stopped as it was.
    const SpeedPreset& choosePreset(SpeedPresetId id);

    // The view mode as the mini window comes and goes.
    void shrinkIntoMiniWindow();
    void enlargeIntoMiniWindow();
    void enterSpecialMode();
    void backToTankWindow();
    // The mini view's scale: the main view's height over the mini view's.
    void scaleMiniView(double mainHeight, double miniHeight);

  private:
    TimerOrders order(std::optional<bool> tick, std::optional<bool> bubble);

    TankState state_;
    TimerWishes timers_;
    bool statusOpen_ = false;
};

}  // namespace pomuru
