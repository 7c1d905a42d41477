// Two real views on the offscreen platform, the built-in sprite sheet and a tank to paint.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/qt/qt_toolkit.h"
#include "render/glyph_box.h"
#include "render/scene.h"
#include "render/tank_look.h"

namespace pomuru::testing {

inline constexpr platform::Rgb kWater = render::kWaterColour;
inline constexpr platform::Rgb kFloor = render::kFloorColour;

class SceneTest : public ::testing::Test {
  protected:
    SceneTest();

    void paint() { render::display(tank, views(), settings); }
    render::SceneViews views() { return render::SceneViews{*main, mini, *sheet}; }
    void put(int slot, double kind, double x, double y) {
        tank.itemkind[slot] = kind;
        tank.itemx[slot] = x;
        tank.itemy[slot] = y;
    }
    double tpp() const { return tank.pixelx; }
    // The colour of the sheet's pixel, as the AND copy uses it.
    platform::Rgb sheetPixel(int x, int y) const;

    platform::QtToolkit toolkit;
    std::unique_ptr<platform::Window> window;
    platform::Surface* main = nullptr;
    platform::Surface* mini = nullptr;
    std::unique_ptr<platform::Picture> sheet;
    TankState tank;
    render::SceneSettings settings;
    render::GlyphBox glyph;
};

// Whether pixel `i` lies in the box [a, b) of twips: its centre is inside.
bool covers(int i, double a, double b, double tpp);

platform::Rgb andOf(platform::Rgb a, platform::Rgb b);

}  // namespace pomuru::testing
