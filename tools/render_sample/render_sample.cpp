// pomuru-render-sample: paints a sample tank into both views headless and saves it as a PNG.
// Run with QT_SCALE_FACTOR=2 for a picture of a scaled screen.
#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "platform/qt/qt_toolkit.h"
#include "render/scene.h"

using namespace pomuru;

namespace {

// Several items of each kind, some overlapping, some reaching into the floor.
void fillSampleTank(TankState& tank) {
    struct Item {
        double kind, x, y;
    };
    const Item items[] = {
        {5, 400, 3450},  {5, 560, 3500},  {6, 900, 3460},  {6, 1020, 3440},
        {7, 2000, 1500}, {7, 2900, 2300}, {7, 1200, 2700}, {8, 2400, 3470},
        {8, 3200, 3450}, {8, 600, 1200},  {1, 300, 800},   {2, 1800, 600},
        {3, 3700, 1900}, {4, 1500, 3300}, {1, 3400, 700},  {5, 3600, 3460},
    };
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: pomuru-render-sample OUT.png\n");
        return 1;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    platform::QtToolkit toolkit;

    auto window = toolkit.createWindow(platform::WindowStyle{});
    window->setClientSize(4060 + 120 + 1095, 4095);
    platform::SurfaceStyle view;
    view.backColour = platform::RGB(192, 255, 255);
    view.autoRedraw = true;
    platform::Surface& main = window->addSurface(0, 0, 4060, 4095, view);
    main.setFont(platform::FontSpec{"IPAGothic", 9});
    platform::Surface& mini = window->addSurface(4060 + 120, 0, 1095, 1095, view);
    auto sheet = toolkit.loadPicture("sprites.bmp");

    TankState tank;
    tank.pixelx = toolkit.screen().TwipsPerPixelX;
    tank.pixely = toolkit.screen().TwipsPerPixelY;
    tank.ratio = main.ScaleHeight() / mini.ScaleHeight();
    fillSampleTank(tank);
    render::SceneSettings settings;
    settings.mainFloor = render::FloorRect{-30, 3450, 4065, 615, platform::RGB(128, 0, 0)};
    settings.miniFloor = render::FloorRect{0, 3450 / tank.ratio, 4065 / tank.ratio,
                                           615 / tank.ratio, platform::RGB(128, 0, 0)};
    render::display(tank, render::SceneViews{main, mini, *sheet}, settings);

    auto& widget = dynamic_cast<QWidget&>(main);
    QWidget* client = widget.parentWidget();
    if (!client->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "pomuru-render-sample: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
