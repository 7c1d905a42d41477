// Which display backend the toolkit uses: the windows must place themselves (the pocket and
// large modes move them), which an X server allows and a Wayland compositor does not.
#pragma once

#include <functional>
#include <string_view>

namespace pomuru::app {

struct DisplayEnvironment {
    // The variables' values, null when unset.
    const char* qtPlatform = nullptr;
    const char* display = nullptr;
    const char* waylandDisplay = nullptr;
};

enum class DisplayChoice {
    AsIs,       // the user chose a backend, or there is only an X server
    X11,        // a Wayland session with Xwayland: use it, so the windows can be placed
    Wayland,    // Wayland without an X server: the compositor places the windows
    NoDisplay,  // nothing to show windows on
};

DisplayChoice chooseDisplay(const DisplayEnvironment& env);

// The source text of the one line told on standard error for a choice, or empty.
std::string_view displayNotice(DisplayChoice choice);

// Reads the environment, sets QT_QPA_PLATFORM for X11 and gives the notice to `tell`; false for
// NoDisplay (after saying so).
bool applyDisplayChoice(const std::function<void(std::string_view)>& tell);

}  // namespace pomuru::app
