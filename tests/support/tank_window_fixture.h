// A tank window on a toolkit of the test's choice, in a temporary directory, with message boxes
// answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "support/form1_probe.h"
#include "support/scripted_messages.h"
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

// `Kit` is the toolkit: FakeToolkit where the windows' own decisions are the point, QtToolkit
// where Qt's behaviour is.
template <class Kit>
class TankWindowTestOn : public ::testing::Test {
  protected:
    TankWindowTestOn() : toolkit(&messages) {}

    // Starts the window with `fileContents` as pomuru.dat, or without a file.
    void start(const std::string* fileContents) {
        if (fileContents != nullptr) {
            dir.write("pomuru.dat", *fileContents);
        }
        form1 = std::make_unique<ui::Form1>(toolkit, dataFile());
        form1->Form_Load();
    }
    void startWithFile(const std::string& contents) { start(&contents); }
    void startWithoutFile() { start(nullptr); }

    std::string dataFile() const { return dir.file("pomuru.dat"); }
    ui::Form1& form() { return *form1; }
    // Its controls.
    ui::Form1Probe shown() { return ui::Form1Probe(*form1); }
    TankState& state() { return form1->state(); }
    ui::Form4& mini() { return form1->form4(); }

    // For tests that tick by hand: the real timers are set to an hour, so that they add no ticks
    // of their own while the test looks.
    void tickByHand() {
        constexpr int kHour = 3'600'000;
        shown().Timer1->setInterval(kHour);
        shown().Timer2->setInterval(kHour);
    }
    // One tick of the ball and of the bubble, run as the program's timers run it (painted when
    // each handler returns) or outside any handler (painted through the update requests that
    // moves post).
    void tick(bool asHandler) {
        const auto run = [&](const std::function<void()>& handler) {
            if (asHandler) {
                toolkit.runAsHandler(handler);
            } else {
                handler();
            }
        };
        run([&] { form().Timer1_Timer(); });
        if (shown().Timer2->Enabled()) {
            run([&] { form().Timer2_Timer(); });
        }
    }

    // A press and a move in the main view at (x, y) twips.
    void press(int button, double x, double y) { form1->Picture1_MouseDown(button, 0, x, y); }
    void move(double x, double y) { form1->Picture1_MouseMove(0, 0, x, y); }

    TempDir dir;
    platform::ScriptedMessages messages;
    Kit toolkit;
    std::unique_ptr<ui::Form1> form1;
};

}  // namespace pomuru::testing
