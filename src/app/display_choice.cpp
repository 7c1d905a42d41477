// Which display backend the toolkit uses.
#include "display_choice.h"

#include <cstdio>
#include <cstdlib>

namespace pomuru::app {

namespace {

bool given(const char* value) {
    return value != nullptr && *value != '\0';
}

}  // namespace

DisplayChoice chooseDisplay(const DisplayEnvironment& env) {
    if (given(env.qtPlatform)) {
        return DisplayChoice::AsIs;
    }
    if (given(env.waylandDisplay)) {
        return given(env.display) ? DisplayChoice::X11 : DisplayChoice::Wayland;
    }
    return given(env.display) ? DisplayChoice::AsIs : DisplayChoice::NoDisplay;
}

std::string displayNotice(DisplayChoice choice) {
    switch (choice) {
        case DisplayChoice::Wayland:
            return "pomuru: no X server (Xwayland) found, running on Wayland: the desktop places "
                   "the windows, so the pocket and large modes may not appear where they "
                   "should\n";
        case DisplayChoice::NoDisplay:
            return "pomuru: no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY is "
                   "set). Start pomuru from a desktop session.\n";
        case DisplayChoice::AsIs:
        case DisplayChoice::X11:
            break;
    }
    return {};
}

bool applyDisplayChoice() {
    const DisplayChoice choice = chooseDisplay(DisplayEnvironment{
        std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")});
    if (choice == DisplayChoice::X11) {
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    const std::string notice = displayNotice(choice);
    if (!notice.empty()) {
        std::fputs(notice.c_str(), stderr);
    }
    return choice != DisplayChoice::NoDisplay;
}

}  // namespace pomuru::app
