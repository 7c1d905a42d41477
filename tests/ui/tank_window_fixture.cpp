// The tank-window test fixture.
#include "tank_window_fixture.h"

#include <functional>

namespace pomuru::testing {

void TankWindowTest::start(const std::string* fileContents) {
    // The file has to be in place before Form_Load reads it; a null pointer leaves the folder
    // without one.
    if (fileContents != nullptr) {
        dir.write("pomuru.dat", *fileContents);
    }
    form1 = std::make_unique<ui::Form1>(toolkit, dataFile());
    form1->Form_Load();
}

void TankWindowTest::tickByHand() {
    constexpr int kHour = 3'600'000;
    form().Timer1->setInterval(kHour);
    form().Timer2->setInterval(kHour);
}

void TankWindowTest::tick(bool asHandler) {
    const auto run = [&](const std::function<void()>& handler) {
        if (asHandler) {
            toolkit.runAsHandler(handler);
        } else {
            handler();
        }
    };
    run([&] { form().Timer1_Timer(); });
    // Asked after the first handler has run, because that tick may have switched the bubble's
    // timer on or off.
    if (form().Timer2->Enabled()) {
        run([&] { form().Timer2_Timer(); });
    }
}

}  // namespace pomuru::testing
