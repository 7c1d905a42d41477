// The speed presets' captions in both menus, which bracket them differently.
#include "tank_window_fixture.h"

namespace pomuru::testing {
namespace {

TEST_F(TankWindowTest, SpeedCaptionsOfBothMenus) {
    startWithFile(freshTankFile());
    struct Case {
        platform::MenuItem* item;
        const char* caption;
    };
    // The tank window's standard preset has ASCII brackets, its fewer-redraws preset a full-width
    // opening one; the mini window's are full-width throughout.
    const Case cases[] = {
        {form().menu.hs, "高速"},
        {form().menu.ms, "中速"},
        {form().menu.ls, "低速(標準)"},
        {form().menu.lss, "低速（省略モード)"},
        {mini().menu.hs, "高速"},
        {mini().menu.ms, "中速"},
        {mini().menu.ls, "低速（標準）"},
        {mini().menu.lss, "低速（省略モード）"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.item, nullptr) << c.caption;
        EXPECT_EQ(c.item->Caption(), c.caption);
    }
}

}  // namespace
}  // namespace pomuru::testing
