// A hidden mini view is not repainted by the tick; its ball still follows and shows when it opens.
#include <QCoreApplication>

#include "model/tick.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_surface_insides.h"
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
    // Paints still pending from start-up are delivered first and then forgotten, so what is
    // recorded below comes from the ticks.
    platform::QtSurfaceInsides::clearPaintedRegions(miniView);
    platform::QtSurfaceInsides::clearPaintedRegions(mainView);

    for (int i = 0; i < 5; ++i) {
        form().Timer1_Timer();
        // Delivers any paint the tick asked for, so an empty record cannot just mean one still
        // waiting.
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(platform::QtSurfaceInsides::paintedRegions(miniView).empty());
    // Shows that the ticks did paint and were recorded, without which the empty mini record would
    // prove nothing.
    EXPECT_FALSE(platform::QtSurfaceInsides::paintedRegions(mainView).empty());
    EXPECT_EQ(mini().pomuru->box(), miniBall(state()));

    form().pocket_Click();
    QCoreApplication::processEvents();
    // The mini record was empty until the click, so a region here comes from opening the view.
    EXPECT_FALSE(platform::QtSurfaceInsides::paintedRegions(miniView).empty());
}

}  // namespace
}  // namespace pomuru::testing
