// A hidden mini view is not repainted by the tick; its ball still follows and shows when it opens.
#include <QCoreApplication>

#include "model/tick.h"
#include "platform/qt/qt_surface.h"
#include "support/qt_tank_window.h"

namespace pomuru::testing {
namespace {

using HiddenView = TankWindowTest;

TEST_F(HiddenView, TicksDoNotRepaintTheHiddenMiniViewButMoveItsBall) {
    startWithFile(freshTankFile());
    form().Show();
    auto& miniView = dynamic_cast<platform::QtSurface&>(*mini().Picture1);
    auto& mainView = dynamic_cast<platform::QtSurface&>(*shown().Picture1);
    QCoreApplication::processEvents();
    miniView.clearPaintedRegions();
    mainView.clearPaintedRegions();

    for (int i = 0; i < 5; ++i) {
        form().Timer1_Timer();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(miniView.paintedRegions().empty());
    EXPECT_FALSE(mainView.paintedRegions().empty());
    EXPECT_EQ(mini().pomuru->box(), miniBall(state()));

    form().pocket_Click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(miniView.paintedRegions().empty());
}

}  // namespace
}  // namespace pomuru::testing
