// Which display backend the toolkit uses: the windows must place themselves (the pocket and
// large modes move them), which an X server allows and a Wayland compositor does not. And whether
// anything answers there, asked before the toolkit starts, which would otherwise end the program
// with an abort and a word about reinstalling it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shown_text.h"

namespace pomuru::app {

struct DisplayEnvironment {
    // The variables' values, null when unset.
    const char* qtPlatform = nullptr;
    const char* display = nullptr;
    const char* waylandDisplay = nullptr;
    const char* runtimeDir = nullptr;     // XDG_RUNTIME_DIR, where a Wayland socket's name is
    const char* waylandSocket = nullptr;  // WAYLAND_SOCKET: a connection handed over already
    // The toolkit's own -platform and -display arguments, which win over the variables.
    const char* platformArgument = nullptr;
    const char* displayArgument = nullptr;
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

// Whether a display server answers: an X server at a display name (":0", "host:1.0"), a Wayland
// compositor at its socket's path.
struct DisplayProbes {
    std::function<bool(const std::string& display)> xAnswers;
    std::function<bool(const std::string& socketPath)> waylandAnswers;
};

// The real servers: an X connection through libxcb, opened and closed at once; a connect() on the
// Wayland socket.
DisplayProbes serverProbes();

// The Wayland compositor's socket as the toolkit finds it: WAYLAND_DISPLAY ("wayland-0" when
// unset) in XDG_RUNTIME_DIR, or as it is when it is a path; empty when it cannot be found.
std::string waylandSocketPath(const DisplayEnvironment& env);

struct DisplayDecision {
    DisplayChoice choice = DisplayChoice::AsIs;
    // The one line told on standard error, a text of program_texts.h with its arguments; an
    // empty pattern: nothing.
    platform::Sentence said;
    bool runs = true;  // false: nothing answers where the windows would be shown
};

// The choice, checked against what answers: an X display or Wayland compositor that does not is
// named in `said`; a Wayland session whose Xwayland does not answer runs on Wayland. A platform
// the program cannot look at (offscreen, vnc, ...) is left to the toolkit; of a list
// ("wayland;xcb") one that answers is enough.
DisplayDecision decideDisplay(const DisplayEnvironment& env, const DisplayProbes& probes);

// Reads the environment and the toolkit's arguments (`toolkitArgs`, the command line's rest),
// decides, sets QT_QPA_PLATFORM for X11 or for Wayland where Xwayland does not answer, and gives
// what is to be said to `tell`; false when nothing can show the windows (after saying so).
bool applyDisplayChoice(const std::vector<std::string>& toolkitArgs,
                        const std::function<void(const platform::Sentence&)>& tell);

}  // namespace pomuru::app
