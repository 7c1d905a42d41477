// The display backend: X11 wherever an X server is reachable, since the views place their own
// windows; Wayland alone only without one, and then said once.
#include <gtest/gtest.h>

#include <string>

#include "display_choice.h"

namespace pomuru::app {
namespace {

TEST(DisplayChoiceTable, XServerWinsUnlessTheUserChose) {
    struct Case {
        const char* platform;
        const char* display;
        const char* wayland;
        DisplayChoice expected;
    };
    const Case cases[] = {
        {nullptr, ":0", "wayland-0", DisplayChoice::X11},
        {"", ":0", "wayland-0", DisplayChoice::X11},
        {nullptr, nullptr, "wayland-0", DisplayChoice::Wayland},
        {nullptr, "", "wayland-0", DisplayChoice::Wayland},
        {"wayland", ":0", "wayland-0", DisplayChoice::AsIs},
        {"offscreen", nullptr, nullptr, DisplayChoice::AsIs},
        {nullptr, ":0", nullptr, DisplayChoice::AsIs},
        {nullptr, ":0", "", DisplayChoice::AsIs},
        {nullptr, nullptr, nullptr, DisplayChoice::NoDisplay},
        {"", "", "", DisplayChoice::NoDisplay},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseDisplay({c.platform, c.display, c.wayland}), c.expected)
            << (c.platform ? c.platform : "-") << " " << (c.display ? c.display : "-") << " "
            << (c.wayland ? c.wayland : "-");
    }
}

TEST(DisplayChoiceNotice, OneLineOnlyWhereSomethingIsAmiss) {
    EXPECT_EQ(displayNotice(DisplayChoice::X11), "");
    EXPECT_EQ(displayNotice(DisplayChoice::AsIs), "");
    for (DisplayChoice told : {DisplayChoice::Wayland, DisplayChoice::NoDisplay}) {
        const std::string_view notice = displayNotice(told);
        ASSERT_FALSE(notice.empty());
        // One line: the program adds "pomuru: " before it and the line's end after it.
        EXPECT_EQ(notice.find('\n'), std::string_view::npos) << notice;
    }
    EXPECT_NE(displayNotice(DisplayChoice::Wayland).find("Wayland"), std::string::npos);
}

}  // namespace
}  // namespace pomuru::app
