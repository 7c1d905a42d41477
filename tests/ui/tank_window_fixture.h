// A tank window on the offscreen platform, in a temporary directory, with message boxes answered by
// the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/qt/qt_toolkit.h"
#include "scripted_messages.h"
#include "support/tank_file.h"
#include "support/temp_dir.h"
#include "ui/form1.h"
#include "ui/form4.h"

namespace pomuru::testing {

// A fresh tank as the end command writes it.
inline std::string freshTankFile() {
    return TankFile{}.text();
}

// The ball in open water, drifting, about to grow and let a bubble go, in the view `viewMode`; no
// items yet.
inline TankFile driftingBallTank(int viewMode) {
    return TankFile{.fertilizer = 100,
                    .ballLeft = 1561,
                    .ballTop = 1203,
                    .speedx = 37,
                    .speedy = -12,
                    .growth = 599950,
                    .viewmode = viewMode};
}

class TankWindowTest : public ::testing::Test {
  protected:
    TankWindowTest() : toolkit(&messages) {}

    // Starts the window with `fileContents` as pomuru.dat, or without a file.
    void start(const std::string* fileContents);
    void startWithFile(const std::string& contents) { start(&contents); }
    void startWithoutFile() { start(nullptr); }

    std::string dataFile() const { return dir.file("pomuru.dat"); }
    ui::Form1& form() { return *form1; }
    TankState& state() { return form1->state(); }
    ui::Form4& mini() { return form1->form4(); }

    // For tests that tick by hand: the real timers are set to an hour, so that they add no ticks
    // of their own while the test looks.
    void tickByHand();
    // One tick of the ball and of the bubble, run as the program's timers run it (painted when
    // each handler returns) or outside any handler (painted through the update requests that
    // moves post).
    void tick(bool asHandler);

    // A press and a move in the main view at (x, y) twips.
    void press(int button, double x, double y) { form1->Picture1_MouseDown(button, 0, x, y); }
    void move(double x, double y) { form1->Picture1_MouseMove(0, 0, x, y); }

    TempDir dir;
    platform::ScriptedMessages messages;
    platform::QtToolkit toolkit;
    std::unique_ptr<ui::Form1> form1;
};

}  // namespace pomuru::testing
