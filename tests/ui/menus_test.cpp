// The two menu trees as they are built: captions, order, nesting, ticks, and what each item calls;
// and the toolbar beside them.
#include <functional>
#include <string>
#include <vector>

#include "support/fake_tank_window.h"
#include "ui/form2.h"
#include "ui/texts.h"

namespace pomuru::testing {
namespace {

// One line per item, indented by depth: the caption and, where set, checked / disabled / hidden.
void dumpItems(const FakeMenuItem& item, int depth, std::string& out) {
    // Two spaces per level, so a title stands at the margin and an item at depth 2 gets four. The
    // cast is there because the string constructor takes an unsigned count.
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + item.Caption();
    if (item.Checked()) {
        out += " [checked]";
    }
    // A hidden item is marked only as hidden, so whether it is also disabled does not show in the
    // dump and is not pinned by these tests.
    if (item.Visible() && !item.Enabled()) {
        out += " [disabled]";
    }
    if (!item.Visible()) {
        out += " [hidden]";
    }
    out += "\n";
    // Children follow their parent directly, one level deeper, so comparing the whole text checks
    // order and nesting along with the captions.
    for (const auto& child : item.items()) {
        dumpItems(*child, depth + 1, out);
    }
}

// Titles come out in the order the caller lists them, so their order in the menu bar itself is not
// checked. The cast to a reference throws if a title is not a fake item, which fails the test
// instead of dumping nothing.
std::string dumpTree(const std::vector<platform::MenuItem*>& titles) {
    std::string out;
    for (platform::MenuItem* title : titles) {
        dumpItems(dynamic_cast<FakeMenuItem&>(*title), 0, out);
    }
    return out;
}

// Each test starts from a newly loaded fresh tank, so ticks or counts changed by one test do not
// reach the next.
class Menus : public TankWindowTest {
  protected:
    void SetUp() override { startWithFile(freshTankFile()); }
};

TEST_F(Menus, TankWindowsTreeAsBuilt) {
    const auto& m = shown().menu;
    // Captions are compared byte for byte, including the mix of half-width and full-width
    // brackets. The slow speeds are bracketed differently here and in the pop-up, so making the
    // two lists uniform would break one of the tests.
    EXPECT_EQ(dumpTree({m.config, m.sewa, m.jotai, m.finish, m.version}),
              "設定\n"
              "  初期化\n"
              "  表示\n"
              "    高速\n"
              "    中速\n"
              "    低速(標準)\n"
              "    低速（省略モード)\n"
              "    水流機 [checked]\n"
              "    アイテムアイコン [checked]\n"
              "  ポケットモード\n"
              "  ラージモード\n"
              "  スペシャルモード [disabled]\n"
              "世話\n"
              "  水換え\n"
              "  肥料\n"
              "状態を見る\n"
              "終了\n"
              "ぽむる\n");
}

TEST_F(Menus, MiniWindowsPopUpAsBuilt) {
    // Only the root is marked hidden. The items below it report their own flag, so they appear
    // unmarked although their parent is out of sight.
    EXPECT_EQ(dumpTree({mini().menu.pomupop}),
              "ポップアップ [hidden]\n"
              "  設定\n"
              "    初期化\n"
              "    表示\n"
              "      高速\n"
              "      中速\n"
              "      低速（標準）\n"
              "      低速（省略モード）\n"
              "      水流機 [checked]\n"
              "    ポケットモード解除\n"
              "  世話\n"
              "    水換え\n"
              "    肥料\n"
              "  状態\n"
              "  終了\n");
}

// Each item reaches its own handler: the effect it has on the tank or the windows.
TEST_F(Menus, EachItemCallsItsHandler) {
    // Both members are functions so that they run late: the item is looked up just before its
    // click, and the effect is read just after it.
    struct Case {
        const char* name;
        std::function<platform::MenuItem*()> item;
        std::function<bool()> effect;
    };
    ui::Form1& f = form();
    // The cases share one tank and must stay in this order, as many expectations build on earlier
    // clicks. The fertilizer goes to 10 and then 20 by the two feeding items, then back to 10 and
    // to 5 by the two water changes. The flow machine tick is cleared from the main menu and set
    // again from the pop-up, and the pop-up leaves the pocket mode that the main menu entered.
    const std::vector<Case> cases = {
        {"main hs", [&] { return ui::Form1Probe(f).menu.hs; },
         [&] { return state().stepcount == 10; }},
        {"main ms", [&] { return ui::Form1Probe(f).menu.ms; },
         [&] { return state().stepcount == 5; }},
        {"main lss", [&] { return ui::Form1Probe(f).menu.lss; },
         [&] { return ui::Form1Probe(f).Timer1->Interval() == 1000; }},
        {"main ls", [&] { return ui::Form1Probe(f).menu.ls; },
         [&] { return state().stepcount == 1; }},
        {"main hiryo", [&] { return ui::Form1Probe(f).menu.hiryo; },
         [&] { return state().fertilizer == 10; }},
        {"main suiryu", [&] { return ui::Form1Probe(f).menu.suiryu; },
         [&] { return !ui::Form1Probe(f).menu.suiryu->Checked(); }},
        {"main Item", [&] { return ui::Form1Probe(f).menu.Item; },
         [&] { return !ui::Form1Probe(f).menu.Item->Checked(); }},
        {"mini suiryu", [&] { return mini().menu.suiryu; },
         [&] { return ui::Form1Probe(f).menu.suiryu->Checked(); }},
        {"mini hs", [&] { return mini().menu.hs; }, [&] { return state().stepcount == 10; }},
        {"mini ms", [&] { return mini().menu.ms; }, [&] { return state().stepcount == 5; }},
        {"mini lss", [&] { return mini().menu.lss; },
         [&] { return ui::Form1Probe(f).Timer1->Interval() == 1000; }},
        {"mini ls", [&] { return mini().menu.ls; }, [&] { return state().stepcount == 1; }},
        {"mini hiryo", [&] { return mini().menu.hiryo; }, [&] { return state().fertilizer == 20; }},
        {"mini mizukae", [&] { return mini().menu.mizukae; },
         [&] { return state().fertilizer == 10; }},
        {"main mizukae", [&] { return ui::Form1Probe(f).menu.mizukae; },
         [&] { return state().fertilizer == 5; }},
        {"main pocket", [&] { return ui::Form1Probe(f).menu.pocket; },
         [&] { return mini().window->Visible() && !ui::Form1Probe(f).window->Visible(); }},
        {"mini pocket", [&] { return mini().menu.pocket; },
         [&] { return ui::Form1Probe(f).window->Visible() && !mini().window->Visible(); }},
        {"main largemode", [&] { return ui::Form1Probe(f).menu.largemode; },
         [&] { return mini().menu.pocket->Caption() == "ラージモード解除"; }},
        {"mini jotai", [&] { return mini().menu.jotai; },
         [&] { return f.form2().window->Visible(); }},
    };
    // The pocket cases check which of the two windows is visible, so the main window is put on
    // show before the first click.
    f.Show();
    for (const Case& c : cases) {
        platform::MenuItem* item = c.item();
        // Calling an empty handler would throw. The assertion names the item and ends the test,
        // since later cases rely on this click having worked.
        ASSERT_TRUE(item->onClick) << c.name;
        item->onClick();
        EXPECT_TRUE(c.effect()) << c.name;
    }
}

// Eleven buttons of 375 x 345 twips in a row, each 360 on from the last: the two care buttons, the
// item buttons in kind order, and the marker toggle 90 further right than that pitch would put it.
TEST_F(Menus, ToolbarAsBuilt) {
    struct Button {
        double left;
        std::string picture;
    };
    // A button is 15 twips wider than the pitch, so neighbours overlap slightly: the first reaches
    // 375 while the second begins at 360. The last item button ends at 3240 + 375 = 3615, which
    // leaves a gap of 75 before the toggle at 3690.
    const std::vector<Button> want = {
        {0, "hiryo.bmp"},        {360, "mizukae.bmp"},    {720, "suiryuki0.bmp"},
        {1080, "suiryuki1.bmp"}, {1440, "suiryuki2.bmp"}, {1800, "suiryuki3.bmp"},
        {2160, "suiryuki4.bmp"}, {2520, "suiryuki5.bmp"}, {2880, "suiryuki6.bmp"},
        {3240, "suiryuki7.bmp"}, {3690, "suiryuon.bmp"},
    };
    const auto& buttons = toolkit.windowCaptioned(ui::text::kForm1Caption)->pictureButtons();
    // The loop below indexes both lists by the same number, so a difference in length has to stop
    // the test here.
    ASSERT_EQ(buttons.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const FakeBox& box = buttons[i]->box;
        EXPECT_EQ(box.left, want[i].left) << want[i].picture;
        EXPECT_EQ(box.top, 0) << want[i].picture;
        EXPECT_EQ(box.width, 375) << want[i].picture;
        EXPECT_EQ(box.height, 345) << want[i].picture;
        EXPECT_EQ(buttons[i]->picture, want[i].picture);
    }
}

}  // namespace
}  // namespace pomuru::testing
