// The tank-window fixture on Qt's offscreen platform, for the tests of what Qt itself does
// (pixels, fonts, native windows).
#pragma once

#include "platform/qt/qt_toolkit.h"
#include "support/tank_window_fixture.h"

namespace pomuru::testing {

using TankWindowTest = TankWindowTestOn<platform::QtToolkit>;

}  // namespace pomuru::testing
