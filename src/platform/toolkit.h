// The toolkit: makes windows, timers and pictures, and knows the screen, messages and program end.
#pragma once

#include <memory>
#include <string_view>

#include "platform/message_service.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace pomuru::platform {

class Toolkit {
  public:
    virtual ~Toolkit() = default;

    virtual std::unique_ptr<Window> createWindow(const WindowStyle& style) = 0;
    virtual std::unique_ptr<Timer> createTimer(int intervalMs, bool enabled) = 0;
    // Pictures shipped with the program, by file name: "sprites.bmp", "hiryo.bmp", "icon.png", ...
    virtual std::unique_ptr<Picture> loadPicture(std::string_view name) = 0;

    // The primary monitor's work area.
    virtual ScreenMetrics screen() const = 0;
    // The work area of the monitor that holds `window` (the one under most of it; the primary
    // monitor for a window that has never been shown or placed).
    virtual ScreenMetrics screenOf(const Window& window) const = 0;
    virtual MessageService& messages() = 0;
    // The language the texts are shown in, for the few controls a translation needs wider.
    virtual Language language() const = 0;

    // Ends the program at once with `exitStatus`: after this no handler of the program runs again.
    virtual void endProgram(int exitStatus) = 0;
};

}  // namespace pomuru::platform
