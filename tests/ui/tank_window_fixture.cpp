// The tank-window test fixture.
#include "tank_window_fixture.h"

namespace pomuru::testing {

std::string freshTankFile(const std::string& tankLine) {
    std::string text = tankLine + "\r\n";
    for (int i = 0; i < kItemSlots; ++i) {
        text += "0,0,0\r\n";
    }
    return text;
}

void TankWindowTest::start(const std::string* fileContents) {
    if (fileContents != nullptr) {
        dir.write("pomuru.dat", *fileContents);
    }
    form1 = std::make_unique<ui::Form1>(toolkit, dataFile());
    form1->Form_Load();
}

}  // namespace pomuru::testing
