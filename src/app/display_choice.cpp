// Which display backend the toolkit uses.
#include "display_choice.h"

#include <cstdlib>

#include "environment_value.h"
#include "program_texts.h"

namespace pomuru::app {

DisplayChoice chooseDisplay(const DisplayEnvironment& env) {
    if (given(env.qtPlatform)) {
        return DisplayChoice::AsIs;
    }
    if (given(env.waylandDisplay)) {
        return given(env.display) ? DisplayChoice::X11 : DisplayChoice::Wayland;
    }
    return given(env.display) ? DisplayChoice::AsIs : DisplayChoice::NoDisplay;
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

bool applyDisplayChoice(const std::function<void(std::string_view)>& tell) {
    const DisplayChoice choice = chooseDisplay(DisplayEnvironment{
        std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")});
    if (choice == DisplayChoice::X11) {
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    const std::string_view notice = displayNotice(choice);
    if (!notice.empty()) {
        tell(notice);
    }
    return choice != DisplayChoice::NoDisplay;
}

}  // namespace pomuru::app
