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

    // A press and a move in the main view at (x, y) twips.
    void press(int button, double x, double y) { form1->Picture1_MouseDown(button, 0, x, y); }
    void move(double x, double y) { form1->Picture1_MouseMove(0, 0, x, y); }

    TempDir dir;
    platform::ScriptedMessages messages;
    platform::QtToolkit toolkit;
    std::unique_ptr<ui::Form1> form1;
};

}  // namespace pomuru::testing
