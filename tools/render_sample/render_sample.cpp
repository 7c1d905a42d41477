// pomuru-render-sample: paints a sample tank into both views headless and saves it as a PNG.
// Run with QT_SCALE_FACTOR=2 for a picture of a scaled screen.
#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "model/item_kinds.h"
#include "model/tank_layout.h"
#include "platform/qt/qt_toolkit.h"
#include "render/scene.h"
#include "render/tank_look.h"

using namespace pomuru;

namespace {

// Several items of each kind, some overlapping, some reaching into the floor.
void fillSampleTank(TankState& tank) {
    struct Item {
        double kind, x, y;
    };
    const Item items[] = {
        {kGreenPlant, 400, kFloorTop},    {kGreenPlant, 560, kFloorTop + 50},
        {kRedPlant, 900, kFloorTop + 10}, {kRedPlant, 1020, kFloorTop - 10},
        {kPlatform, 2000, 1500},          {kPlatform, 2900, 2300},
        {kPlatform, 1200, 2700},          {kStone, 2400, kFloorTop + 20},
        {kStone, 3200, kFloorTop},        {kStone, 600, 1200},
        {kFlowRight, 300, 800},           {kFlowDown, 1800, 600},
        {kFlowLeft, 3700, 1900},          {kFlowUp, 1500, 3300},
        {kFlowRight, 3400, 700},          {kGreenPlant, 3600, kFloorTop + 10},
    };
    // Slots are filled from 0 without gaps, in list order, so the sixteen items take slots 0 to
    // 15; the tank's item arrays must have room for any that are added.
    int slot = 0;
    for (const Item& item : items) {
        tank.itemkind[slot] = item.kind;
        tank.itemx[slot] = item.x;
        tank.itemy[slot] = item.y;
        ++slot;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Tested before QApplication sees the arguments, so Qt's own command-line options are refused
    // as well.
    if (argc != 2) {
        std::fprintf(stderr, "usage: pomuru-render-sample OUT.png\n");
        return 1;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt picks its platform plugin while this is constructed, so the environment variable has to
    // be set before it, and widgets can only be created after it.
    QApplication app(argc, argv);
    platform::QtToolkit toolkit;

    auto window = toolkit.createWindow(platform::WindowStyle{});
    // The two views side by side, with a gap between them.
    constexpr double kGap = 120;
    // The client area ends exactly at the mini view's right edge and is as tall as the main view.
    window->setClientSize(kMainViewWidth + kGap + kMiniViewSize, kMainViewHeight);
    platform::SurfaceStyle view;
    view.backColour = render::kWaterColour;
    view.autoRedraw = true;
    platform::Surface& main = window->addSurface(0, 0, kMainViewWidth, kMainViewHeight, view);
    main.setFont(render::tankFont());
    platform::Surface& mini =
        window->addSurface(kMainViewWidth + kGap, 0, kMiniViewSize, kMiniViewSize, view);
    auto sheet = toolkit.loadPicture("sprites.bmp");

    TankState tank;
    tank.pixelx = toolkit.screen().TwipsPerPixelX;
    tank.pixely = toolkit.screen().TwipsPerPixelY;
    // Main view units per mini view unit, so both surfaces must exist first. With heights of 4000
    // and 1000 it would be 4, and a floor top at 3200 would land at 800 in the mini view.
    tank.ratio = main.ScaleHeight() / mini.ScaleHeight();
    fillSampleTank(tank);
    render::SceneSettings settings;
    settings.mainFloor =
        render::FloorRect{kFloorLeft, kFloorTop, kFloorWidth, kFloorHeight, render::kFloorColour};
    settings.miniFloor = render::FloorRect{0, kFloorTop / tank.ratio, kFloorWidth / tank.ratio,
                                           kFloorHeight / tank.ratio, render::kFloorColour};
    render::display(tank, render::SceneViews{main, &mini, *sheet}, settings);

    // The parent is the client area that holds both views, so grabbing it captures them together
    // with the gap. The reference cast throws if the surface is not a QWidget.
    auto& widget = dynamic_cast<QWidget&>(main);
    QWidget* client = widget.parentWidget();
    // grab renders the widget without the window being shown or an event loop running. save
    // chooses the format from the file name's suffix and returns false when it cannot write.
    if (!client->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "pomuru-render-sample: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
