// The status window on Qt's own windows: its bars drawn again as it shows after a minimise, and
// a second start's bringing forward restoring the tank window before it.
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <vector>

#include "platform/qt/qt_window.h"
#include "support/qt_tank_window.h"
#include "support/qt_wait.h"
#include "ui/form2.h"

namespace pomuru::testing {
namespace {

// Whether the bar covers the pixel at `fraction` of its inner width.
bool barCovers(platform::Surface& bar, double fraction, platform::Rgb colour, double tpp) {
    const int x = static_cast<int>(bar.ScaleWidth() * fraction / tpp);
    return bar.shownPixel(x, 5) == colour;
}

// Minimised (hidden without 戻る) and shown again, the status window draws its bars again as they
// paint, as long as they were: drawn without a persistent image, hiding the window dropped them.
TEST_F(TankWindowTest, StatusBarsAreDrawnAgainWhenTheWindowShowsAgain) {
    startWithFile(freshTankFile());
    state().fertilizer = 80;
    state().dirt = 30;
    form().jotai_Click();
    ui::Form2& status = form().form2();
    const double tpp = state().pixelx;
    struct Bar {
        platform::Surface* surface;
        double value;
        platform::Rgb colour;
    };
    const Bar bars[] = {{status.Picture1, 80, platform::RGB(0, 255, 0)},
                        {status.Picture2, 30, platform::RGB(180, 0, 0)},
                        {status.Picture3, 50, platform::RGB(0, 255, 255)}};
    const auto drawnAsBefore = [&](const Bar& bar) {
        const double fraction = bar.value / 100;
        return barCovers(*bar.surface, fraction - 0.05, bar.colour, tpp) &&
               !barCovers(*bar.surface, fraction + 0.05, bar.colour, tpp);
    };
    QWidget* widget = dynamic_cast<platform::QtWindow&>(*status.window).widget();
    widget->hide();
    for (const Bar& bar : bars) {
        ASSERT_FALSE(barCovers(*bar.surface, 0.02, bar.colour, tpp)) << "hiding kept the bars";
    }
    widget->show();
    for (const Bar& bar : bars) {
        EXPECT_TRUE(processEventsUntil([&] { return drawnAsBefore(bar); }))
            << "the bar of " << bar.value << " was not drawn again as the window showed";
    }
    status.Command1->click();
}

// Records which of the watched windows leave their minimised state, in order.
class RestoredOrder : public QObject {
  public:
    std::vector<QObject*> restored;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange &&
            !static_cast<QWidget*>(watched)->isMinimized()) {
            restored.push_back(watched);
        }
        return false;
    }
};

// A second start with the tank window and the status window minimised brings back both, the tank
// window first: a manager may bring back the owned window alone and leave its owner minimised.
TEST_F(TankWindowTest, BringingForwardRestoresTheTankWindowThenTheStatusWindow) {
    startWithFile(freshTankFile());
    form().Show();
    form().jotai_Click();
    QWidget* tank = dynamic_cast<platform::QtWindow&>(*shown().window).widget();
    QWidget* status = dynamic_cast<platform::QtWindow&>(*form().form2().window).widget();
    tank->setWindowState(Qt::WindowMinimized);
    status->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(tank->isMinimized() && status->isMinimized());
    RestoredOrder order;
    tank->installEventFilter(&order);
    status->installEventFilter(&order);
    form().bringForward();
    EXPECT_FALSE(tank->isMinimized()) << "the tank window stayed minimised";
    EXPECT_FALSE(status->isMinimized()) << "the status window stayed minimised";
    EXPECT_EQ(order.restored, (std::vector<QObject*>{tank, status}));
    tank->removeEventFilter(&order);
    status->removeEventFilter(&order);
    form().form2().Command1->click();
}

}  // namespace
}  // namespace pomuru::testing
