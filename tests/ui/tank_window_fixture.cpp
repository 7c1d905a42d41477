// The tank-window test fixture.
#include "tank_window_fixture.h"

namespace pomuru::testing {

void TankWindowTest::start(const std::string* fileContents) {
    if (fileContents != nullptr) {
        dir.write("pomuru.dat", *fileContents);
    }
    form1 = std::make_unique<ui::Form1>(toolkit, dataFile());
    form1->Form_Load();
}

}  // namespace pomuru::testing
