// Which display backend the toolkit uses, and whether it answers.
#include "app/display_choice.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "app/environment_value.h"
#include "app/program_texts.h"

namespace pomuru::app {

namespace {

// The X display the toolkit connects to: its -display argument, else DISPLAY.
std::string xDisplayName(const DisplayEnvironment& env) {
    // The argument is tested first, so `-display :1` wins over DISPLAY=:0. With neither given the
    // result is empty, which the callers have to allow for.
    if (given(env.displayArgument)) {
        return env.displayArgument;
    }
    return given(env.display) ? env.display : "";
}

bool xServerAnswers(const std::string& display) {
    // An empty name is passed as null, which makes libxcb look at DISPLAY itself. xcb_connect
    // returns a connection object even when it fails, so the error has to be asked for separately
    // and the object is disconnected in both cases.
    xcb_connection_t* connection =
        xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool compositorAnswers(const std::string& socketPath) {
    sockaddr_un address{};
    // The path must fit with its closing zero, which the copy below takes along (size + 1). With a
    // 108-byte sun_path the longest path accepted is 107 characters; a longer one counts as no
    // answer.
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // A socket file left behind by a compositor that has ended refuses the connection, so this
    // tells more than whether the file exists.
    const bool answers =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return answers;
}

platform::Sentence xUnreachable(const std::string& display) {
    return {text::kXDisplayUnreachable, {display}};
}

// Whether the compositor answers, and what to say when it does not.
bool waylandAnswers(const DisplayEnvironment& env, const DisplayProbes& probes,
                    platform::Sentence& unreachable) {
    // A connection handed over by whoever started the program is there already.
    if (given(env.waylandSocket)) {
        return true;
    }
    const std::string path = waylandSocketPath(env);
    if (!path.empty() && probes.waylandAnswers(path)) {
        return true;
    }
    // The path is empty when there is no runtime folder to look in; the bare socket name is then
    // reported, so the sentence still names something.
    const std::string named =
        !path.empty() ? path : (given(env.waylandDisplay) ? env.waylandDisplay : "wayland-0");
    unreachable = {text::kWaylandUnreachable, {named}};
    return false;
}

// A platform list as the toolkit takes it, "wayland;xcb", each entry with options after ':'.
DisplayDecision decideAmong(std::string_view platforms, const DisplayEnvironment& env,
                            const DisplayProbes& probes) {
    std::optional<platform::Sentence> firstRefusal;
    while (!platforms.empty()) {
        // For the last entry find() gives npos, which min() turns into the remaining length.
        // "wayland;xcb" gives end 7 and drops 8 characters, leaving "xcb"; that gives end 3 and
        // drops 3, which ends the loop.
        const std::size_t end = std::min(platforms.find(';'), platforms.size());
        const std::string_view entry = platforms.substr(0, end);
        platforms.remove_prefix(std::min(end + 1, platforms.size()));
        const std::string_view name = entry.substr(0, entry.find(':'));
        platform::Sentence refusal;
        if (name == "xcb") {
            const std::string display = xDisplayName(env);
            // Without a display name there is nothing to probe, and the entry is accepted as it
            // is.
            if (display.empty() || probes.xAnswers(display)) {
                return {};
            }
            refusal = xUnreachable(display);
        } else if (name.starts_with("wayland")) {
            if (waylandAnswers(env, probes, refusal)) {
                return {};
            }
        } else if (!name.empty()) {
            // A platform of the toolkit's own (offscreen, vnc, eglfs, ...): the toolkit judges.
            return {};
        }
        // Only the first refusal is kept for the message, while later entries still get their
        // chance. An empty entry, as in "xcb;;wayland", leaves the pattern empty and is passed
        // over.
        if (!refusal.pattern.empty() && !firstRefusal) {
            firstRefusal = refusal;
        }
    }
    // Nothing was refused, so the list held only empty entries, such as ";"; the toolkit gets it
    // unchanged.
    if (!firstRefusal) {
        return {};
    }
    return {DisplayChoice::AsIs, *firstRefusal, false};
}

// The value given to the toolkit's option `option` in `args`; the last one wins, as in the
// toolkit. Null when not given.
const char* toolkitValue(const std::vector<std::string>& args, std::string_view option) {
    const char* value = nullptr;
    // Stops one short of the end, so an option that is the last word has no value. The pointer
    // returned points into `args` and holds only while those strings are left unchanged.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == option) {
            value = args[i + 1].c_str();
        }
    }
    return value;
}

}  // namespace

DisplayChoice chooseDisplay(const DisplayEnvironment& env) {
    // A platform named by the user ends the choice here, before the session's displays are
    // considered.
    if (given(env.platformArgument) || given(env.qtPlatform)) {
        return DisplayChoice::AsIs;
    }
    const bool display = given(env.displayArgument) || given(env.display);
    if (given(env.waylandDisplay)) {
        return display ? DisplayChoice::X11 : DisplayChoice::Wayland;
    }
    return display ? DisplayChoice::AsIs : DisplayChoice::NoDisplay;
}

std::string_view displayNotice(DisplayChoice choice) {
    switch (choice) {
        case DisplayChoice::Wayland:
            return text::kWaylandOnly;
        case DisplayChoice::NoDisplay:
            return text::kNoDisplay;
        case DisplayChoice::AsIs:
        case DisplayChoice::X11:
            break;
    }
    return {};
}

DisplayProbes serverProbes() {
    return {&xServerAnswers, &compositorAnswers};
}

std::string waylandSocketPath(const DisplayEnvironment& env) {
    const std::string name = given(env.waylandDisplay) ? env.waylandDisplay : "wayland-0";
    // An absolute path needs no runtime folder, so this comes before that check.
    if (name.front() == '/') {
        return name;
    }
    if (!given(env.runtimeDir)) {
        return "";
    }
    return std::string(env.runtimeDir) + "/" + name;
}

// Starts from chooseDisplay's answer and probes before confirming it. The servers are reached only
// through `probes`, and nothing in the environment is changed here.
DisplayDecision decideDisplay(const DisplayEnvironment& env, const DisplayProbes& probes) {
    const DisplayChoice choice = chooseDisplay(env);
    const auto noticed = [](DisplayChoice c) {
        return DisplayDecision{c, {displayNotice(c), {}}, c != DisplayChoice::NoDisplay};
    };
    platform::Sentence unreachable;
    switch (choice) {
        case DisplayChoice::NoDisplay:
            return noticed(choice);
        case DisplayChoice::Wayland:
            if (waylandAnswers(env, probes, unreachable)) {
                return noticed(choice);
            }
            return {choice, unreachable, false};
        case DisplayChoice::X11: {
            const std::string display = xDisplayName(env);
            if (probes.xAnswers(display)) {
                return noticed(choice);
            }
            // Xwayland is not there, but the compositor may be.
            if (waylandAnswers(env, probes, unreachable)) {
                // The choice changes as well as the result, so applyDisplayChoice sets "wayland"
                // and the user gets the notice for Wayland.
                return noticed(DisplayChoice::Wayland);
            }
            // With both servers silent, the X display is the one named; the sentence about the
            // compositor is dropped.
            return {choice, xUnreachable(display), false};
        }
        case DisplayChoice::AsIs:
            break;
    }
    // Reached only for AsIs: either a platform was named, or there is just an X display, which is
    // probed below.
    const char* platforms = given(env.platformArgument) ? env.platformArgument : env.qtPlatform;
    if (given(platforms)) {
        return decideAmong(platforms, env, probes);
    }
    const std::string display = xDisplayName(env);
    if (probes.xAnswers(display)) {
        return noticed(choice);
    }
    return {choice, xUnreachable(display), false};
}

bool applyDisplayChoice(const std::vector<std::string>& toolkitArgs,
                        const std::function<void(const platform::Sentence&)>& tell) {
    // Has to run before the QApplication is built, which reads QT_QPA_PLATFORM. These are raw
    // getenv pointers that a setenv may invalidate, so the decision is finished before the first
    // one.
    const DisplayEnvironment env{
        std::getenv("QT_QPA_PLATFORM"),       std::getenv("DISPLAY"),
        std::getenv("WAYLAND_DISPLAY"),       std::getenv("XDG_RUNTIME_DIR"),
        std::getenv("WAYLAND_SOCKET"),        toolkitValue(toolkitArgs, "-platform"),
        toolkitValue(toolkitArgs, "-display")};
    const DisplayDecision decision = decideDisplay(env, serverProbes());
    // Both variables are set only when the program will run. These choices arise only when no
    // platform was given, so overwriting displaces no choice of the user's.
    if (decision.runs && decision.choice == DisplayChoice::X11) {
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    if (decision.runs && decision.choice == DisplayChoice::Wayland) {
        ::setenv("QT_QPA_PLATFORM", "wayland", 1);
    }
    // Independent of `runs`: a Wayland session that starts normally is also told its notice.
    if (!decision.said.pattern.empty()) {
        tell(decision.said);
    }
    return decision.runs;
}

}  // namespace pomuru::app
