// Qt settings that make an always-running window lighter, chosen before Qt starts.
#pragma once

namespace pomuru::app {

// Sets, unless the user has set it already, Qt's own event loop instead of GLib's; and menu bars in
// their windows, never a desktop's global menu, and no native windows for the controls beside a
// tank view, which is a window of its own on X.
void preferLightQtDefaults();

}  // namespace pomuru::app
