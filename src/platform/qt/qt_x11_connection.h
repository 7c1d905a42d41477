// The Qt application's own X connection, for code that talks to the X server beside Qt.
#pragma once

#include <xcb/xcb.h>

namespace pomuru::platform::x11 {

// Null when the program does not run on an X server.
xcb_connection_t* connection();

}  // namespace pomuru::platform::x11
