// Qt settings that make an always-running window lighter, chosen before Qt starts.
#pragma once

namespace pomuru::app {

// Sets, unless the user has set them already: no shared-memory images towards the X server (a
// frame changes one ball-sized rectangle, which goes through the socket more cheaply than a
// shared image that must be waited for at every frame), and Qt's own event loop instead of
// GLib's; and menu bars in their windows, never a desktop's global menu.
void preferLightQtDefaults();

}  // namespace pomuru::app
