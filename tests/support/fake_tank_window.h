// The tank-window fixture on the in-memory toolkit: the windows' handlers without a display.
#pragma once

#include "support/fake_toolkit.h"
#include "support/tank_window_fixture.h"

namespace pomuru::testing {

using TankWindowTest = TankWindowTestOn<FakeToolkit>;

}  // namespace pomuru::testing
