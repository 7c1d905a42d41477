// Menus: titles on the bar, submenu items, check marks, opening handlers and pop-ups.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_window.h"
#include "platform_fixture.h"

namespace pomuru::platform::testing {
namespace {

// Drives menus from both ends: the tests set captions, checks and handlers through MenuItem, then
// act on the Qt action, menu or bar behind it as a user would, and compare the two sides. The two
// helpers below reach those Qt objects by casting, and a wrong type throws instead of giving null.
// Tests that open a menu or click on the bar show the window first and wait for Qt to make the
// widget visible.
class MenuTest : public PlatformTest {
  protected:
    static QtMenuItem& qt(MenuItem& item) { return dynamic_cast<QtMenuItem&>(item); }
    QMenuBar& bar() { return *dynamic_cast<QtWindow&>(*window).menuBar(); }
};

TEST_F(MenuTest, ItemsRunTheirHandlerAndKeepTheProgramsCheck) {
    MenuItem& config = window->addMenu("設定");
    MenuItem& disp = config.addItem("表示");
    MenuItem& suiryu = disp.addItem("水流機");
    int clicks = 0;
    suiryu.onClick = [&] { ++clicks; };
    // Going from true to false and back to true checks that a click leaves either state alone and
    // that the program can still change it.
    struct Case {
        bool checked;
    } cases[] = {{true}, {false}, {true}};
    for (const Case& c : cases) {
        suiryu.setChecked(c.checked);
        EXPECT_EQ(qt(suiryu).action()->isChecked(), c.checked);
        qt(suiryu).action()->trigger();  // Qt would flip a checkable action by itself
        // With the check set to false, an action that flipped itself would read true here.
        EXPECT_EQ(suiryu.Checked(), c.checked);
        EXPECT_EQ(qt(suiryu).action()->isChecked(), c.checked);
    }
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(qt(disp).action()->menu(), qt(disp).submenu());
    // Nested items stay off the bar, so it holds just the one title.
    EXPECT_EQ(bar().actions().size(), 1);
}

TEST_F(MenuTest, CaptionAndEnabled) {
    MenuItem& config = window->addMenu("設定");
    MenuItem& special = config.addItem("スペシャルモード");
    special.setEnabled(false);
    EXPECT_FALSE(special.Enabled());
    EXPECT_FALSE(qt(special).action()->isEnabled());
    int clicks = 0;
    special.onClick = [&] { ++clicks; };
    qt(special).action()->trigger();  // a disabled action does not trigger
    EXPECT_EQ(clicks, 0);
    special.setEnabled(true);
    special.setCaption("ラージモード解除");
    EXPECT_EQ(special.Caption(), "ラージモード解除");
    EXPECT_EQ(qt(special).action()->text(), QStringLiteral("ラージモード解除"));
}

TEST_F(MenuTest, TitleWithSubmenuRaisesClickEachTimeItOpens) {
    MenuItem& sewa = window->addMenu("世話");
    sewa.addItem("水換え");
    sewa.addItem("肥料");
    int opened = 0;
    sewa.onClick = [&] { ++opened; };
    window->Show();
    QMenu& menu = *qt(sewa).submenu();
    EXPECT_EQ(menu.actions().size(), 2);
    // Opening twice shows that the handler runs again on a later opening, and the exact count
    // shows that it runs once per opening.
    for (int time = 1; time <= 2; ++time) {
        bar().setActiveAction(qt(sewa).action());  // as a click on the title opens it
        ASSERT_TRUE(processEventsUntil([&] { return menu.isVisible(); }));
        EXPECT_EQ(opened, time);
        // The menu has to be closed and the events handled before the next round, or setting the
        // same active action might not open it anew.
        menu.hide();
        QCoreApplication::processEvents();
    }
    window->Hide();
}

TEST_F(MenuTest, TitleWithoutSubmenuRunsWhenClickedOnTheBar) {
    MenuItem& finish = window->addMenu("終了");
    int clicks = 0;
    finish.onClick = [&] { ++clicks; };
    window->Show();
    // The title's rectangle is read after the bar is visible, when its layout gives the title a
    // place.
    ASSERT_TRUE(processEventsUntil([&] { return bar().isVisible(); }));
    const QRect place = bar().actionGeometry(qt(finish).action());
    // An empty rectangle would put the click beside the title, and the count below would then fail
    // for a misleading reason.
    ASSERT_FALSE(place.isEmpty());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(place.center()),
                      bar().mapToGlobal(QPointF(place.center())), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The release names the left button as its cause but lists no button as held, since it is
    // already up.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(place.center()),
                        bar().mapToGlobal(QPointF(place.center())), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&bar(), &press);
    QCoreApplication::sendEvent(&bar(), &release);
    EXPECT_EQ(clicks, 1);
    window->Hide();
}

TEST_F(MenuTest, HiddenTopLevelMenuShowsNoBarButPopsUp) {
    window->setClientSize(px(72), py(73));
    MenuItem& pomupop = window->addMenu("ポップアップ");
    pomupop.setVisible(false);
    MenuItem& jotai = pomupop.addItem("状態");
    EXPECT_FALSE(pomupop.Visible());
    // The window is not shown yet, so isVisible() would be false in any case; isVisibleTo() tells
    // whether the bar would appear along with the window.
    EXPECT_FALSE(bar().isVisibleTo(dynamic_cast<QtWindow&>(*window).widget()));
    // The height is still the client height set above, so the hidden bar takes no room.
    EXPECT_DOUBLE_EQ(window->Height(), py(73));
    int opened = 0;
    pomupop.onClick = [&] { ++opened; };
    window->Show();
    pomupop.popupAtPointer();
    QMenu& menu = *qt(pomupop).submenu();
    ASSERT_TRUE(processEventsUntil([&] { return menu.isVisible(); }));
    // A pop-up raises the title's click handler once, as opening from the bar does, even though
    // the title itself is hidden.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(menu.actions().front(), qt(jotai).action());
    menu.hide();
    jotai.popupAtPointer();  // a leaf has nothing to pop up
    window->Hide();
}

}  // namespace
}  // namespace pomuru::platform::testing
