// The scene test fixture.
#include "scene_fixture.h"

#include <algorithm>

#include "model/tank_layout.h"
#include "platform/qt/qt_picture.h"

namespace pomuru::testing {

// Sets up what a scene test paints into: two self-redrawing views, the sprite sheet, a tank with
// the screen's twips per pixel, and floor rectangles for both views. The main view gets its font
// before its glyph box is measured, because the tests derive expected marker sizes from that box.
SceneTest::SceneTest() {
    window = toolkit.createWindow(platform::WindowStyle{});
    window->setClientSize(6000, 6000);
    platform::SurfaceStyle view;
    view.backColour = kWater;
    view.autoRedraw = true;
    main = &window->addSurface(0, 0, kMainViewWidth, kMainViewHeight, view);
    main->setFont(render::tankFont());
    mini = &window->addSurface(0, 0, kMiniViewSize, kMiniViewSize, view);
    sheet = toolkit.loadPicture("sprites.bmp");
    tank.pixelx = toolkit.screen().TwipsPerPixelX;
    tank.pixely = toolkit.screen().TwipsPerPixelY;
    tank.ratio = 4;
    settings.mainFloor =
        render::FloorRect{kFloorLeft, kFloorTop, kFloorWidth, kFloorHeight, kFloor};
    settings.miniFloor =
        render::FloorRect{0, kMiniFloorTop, kMiniViewSize, kMiniFloorHeight, kFloor};
    glyph = render::measureGlyphBox(*main);
}

platform::Rgb SceneTest::sheetPixel(int x, int y) const {
    const QRgb p = platform::qtPicture(*sheet).opaque().pixel(x, y);
    return platform::RGB(qRed(p), qGreen(p), qBlue(p));
}

// The edges may come in either order; at 15 twips per pixel, [30, 45) covers pixel 2 alone, whose
// centre is 37.5.
bool covers(int i, double a, double b, double tpp) {
    const double centre = (i + 0.5) * tpp;
    return std::min(a, b) <= centre && centre < std::max(a, b);
}

platform::Rgb andOf(platform::Rgb a, platform::Rgb b) {
    return platform::RGB(a.r & b.r, a.g & b.g, a.b & b.b);
}

}  // namespace pomuru::testing
