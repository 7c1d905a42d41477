// Pixel checks of the repaint: floor, markers, sprites by AND, icon boxes and the mini copies.
#include <cmath>
#include <limits>

#include <ostream>

#include "model/item_kinds.h"
#include "model/tank_layout.h"
#include "render/sprites.h"
#include "render/tank_look.h"
#include "scene_fixture.h"

namespace pomuru::testing {
namespace {

using platform::Rgb;
using platform::RGB;

// Paints small tanks through the fixture and compares single pixels of the views' images with
// colours worked out here from the anchors, the glyph box and the sheet. Each test fills slots
// with put(), calls paint() and then reads imagePixel(), so a changed slot or setting shows only
// after another paint(). Positions are in twips and become pixel indices through pixelsOf(), while
// covers() decides which pixels a box owns. Expected mini view positions are the main view's
// divided by 4, the ratio the fixture gives the tank.
constexpr Rgb kOuter = render::kFlowMarkerOuterColour;
constexpr Rgb kInner = render::kFlowMarkerInnerColour;

// Floors instead of truncating, so that a position just below zero lands in pixel -1 and not in
// pixel 0.
int pixelsOf(double twips, double tpp) {
    return static_cast<int>(std::floor(twips / tpp));
}

TEST_F(SceneTest, EmptyTankShowsWaterAndFloorInBothViews) {
    paint();
    struct Probe {
        platform::Surface* view;
        double x, y;
        Rgb colour;
    };
    // The probes of each view sit just above and below the floor's edge: at 15 twips per pixel,
    // 3440 and 3460 fall in rows 229 and 230, and the mini view's 830 and 850 in rows 55 and 56.
    for (const Probe& p : {Probe{main, 2000, 3440, kWater}, Probe{main, 2000, 3460, kFloor},
                           Probe{main, 5, 3460, kFloor}, Probe{mini, 500, 830, kWater},
                           Probe{mini, 500, 850, kFloor}}) {
        EXPECT_EQ(p.view->imagePixel(pixelsOf(p.x, tpp()), pixelsOf(p.y, tpp())), p.colour)
            << p.x << "," << p.y;
    }
}

struct MarkerCase {
    const char* name;
    double kind;
    double left, right, top, bottom;  // extents of the core, in glyph half-sizes
    friend void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }
};

class Marker : public SceneTest, public ::testing::WithParamInterface<MarkerCase> {
  protected:
    // Every pixel around the marker is water, the light box or the dark core, as the boxes say.
    void expectMarker(platform::Surface& view, double divisor) {
        const MarkerCase& c = GetParam();
        const double x = 600, y = 800;
        const double hw = glyph.hw, hh = glyph.hh;
        // The scan runs to twice the half-size on every side, so a marker that is too large or
        // shifted meets pixels expected to be water.
        for (int j = pixelsOf((y - 2 * hh) / divisor, tpp());
             j <= pixelsOf((y + 2 * hh) / divisor, tpp()); ++j) {
            for (int i = pixelsOf((x - 2 * hw) / divisor, tpp());
                 i <= pixelsOf((x + 2 * hw) / divisor, tpp()); ++i) {
                Rgb expected = kWater;
                if (covers(i, (x - hw) / divisor, (x + hw) / divisor, tpp()) &&
                    covers(j, (y - hh) / divisor, (y + hh) / divisor, tpp())) {
                    expected = kOuter;
                }
                // Tested after the light box because the core lies inside it and must win.
                if (covers(i, (x - c.left * hw) / divisor, (x + c.right * hw) / divisor, tpp()) &&
                    covers(j, (y - c.top * hh) / divisor, (y + c.bottom * hh) / divisor, tpp())) {
                    expected = kInner;
                }
                // A mismatch leaves only this helper; the caller still goes on to check the other
                // view.
                ASSERT_EQ(view.imagePixel(i, j), expected) << "pixel " << i << "," << j;
            }
        }
    }
};

TEST_P(Marker, CoreReachesTheFlowSideInBothViews) {
    // With a half-width above two pixels, the light rim beside a core of half extent is over one
    // pixel wide in the main view, so it cannot vanish between pixel centres.
    ASSERT_GT(glyph.hw, 2 * tpp());
    put(0, GetParam().kind, 600, 800);
    paint();
    expectMarker(*main, 1);
    expectMarker(*mini, 4);
}

// The last two kinds are expected to give a core centred in the light box, reaching none of its
// sides.
INSTANTIATE_TEST_SUITE_P(Kinds, Marker,
                         ::testing::Values(MarkerCase{"Right", kFlowRight, 0.5, 1, 0.5, 0.5},
                                           MarkerCase{"Down", kFlowDown, 0.5, 0.5, 0.5, 1},
                                           MarkerCase{"Left", kFlowLeft, 1, 0.5, 0.5, 0.5},
                                           MarkerCase{"Up", kFlowUp, 0.5, 0.5, 1, 0.5},
                                           MarkerCase{"NoKind", 9, 0.5, 0.5, 0.5, 0.5},
                                           MarkerCase{"FractionalKind", 2.5, 0.5, 0.5, 0.5, 0.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneTest, HiddenFlowMachinesAreNotDrawnButSpritesAre) {
    settings.markersShown = false;
    put(0, kFlowRight, 600, 800);
    put(1, 9, 900, 800);
    put(2, kPlatform, 2000, 2000);
    paint();
    EXPECT_EQ(main->imagePixel(pixelsOf(600, tpp()), pixelsOf(800, tpp())), kWater);
    EXPECT_EQ(main->imagePixel(pixelsOf(900, tpp()), pixelsOf(800, tpp())), kWater);
    // The first marker's anchor divided by 4.
    EXPECT_EQ(mini->imagePixel(pixelsOf(150, tpp()), pixelsOf(200, tpp())), kWater);
    // The platform's black lower edge shows.
    EXPECT_NE(main->imagePixel(pixelsOf(2000, tpp()), pixelsOf(2000 + 4.5 * tpp(), tpp())), kWater);
}

TEST_F(SceneTest, LaterSlotsArePaintedOverEarlierOnes) {
    const double x = 600, y = 800;
    // At 0.3 half-widths the probe is inside the right-flow core, which ends at +1, and inside the
    // light box of the machine one half-width to the right, but short of that machine's core,
    // which starts at +0.5.
    const int probeX = pixelsOf(x + 0.3 * glyph.hw, tpp());
    const int probeY = pixelsOf(y, tpp());
    // Slot 0's core is under the probe; the other machine's light box covers it too.
    put(0, kFlowRight, x, y);
    put(1, kFlowDown, x + glyph.hw, y);
    paint();
    EXPECT_EQ(main->imagePixel(probeX, probeY), kOuter);
    // The same two machines trade slots, so the core now comes last and hides the light box.
    put(0, kFlowDown, x + glyph.hw, y);
    put(1, kFlowRight, x, y);
    paint();
    EXPECT_EQ(main->imagePixel(probeX, probeY), kInner);
}

// The destination offsets count from the anchor's pixel and the source offsets from the sheet's
// corner. The icon colour is read only when icons is true.
struct SpriteCase {
    const char* name;
    double kind;
    double x, y;  // anchor, on the pixel grid
    bool icons;
    int destLeft, destTop, width, height, srcLeft, srcTop;  // pixels
    Rgb icon;
    friend void PrintTo(const SpriteCase& c, std::ostream* os) { *os << c.name; }
};

class Sprite : public SceneTest, public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(Sprite, IsAndedOverWaterFloorAndItsIconBox) {
    const SpriteCase& c = GetParam();
    settings.iconsShown = c.icons;
    put(0, c.kind, c.x, c.y);
    paint();
    const int ax = pixelsOf(c.x, tpp());
    const int ay = pixelsOf(c.y, tpp());
    // What lies under the sprite: the icon box is opaque and hides water and floor alike, so it is
    // decided first.
    const auto base = [&](int i, int j) {
        if (c.icons && covers(i, c.x - glyph.hw / 2, c.x + glyph.hw / 2, tpp()) &&
            covers(j, c.y - glyph.hh / 2, c.y + glyph.hh / 2, tpp())) {
            return c.icon;
        }
        return covers(j, kFloorTop, kFloorTop + kFloorHeight, tpp()) ? kFloor : kWater;
    };
    int coloured = 0;
    // Three extra pixels on each side catch a sprite that spills over its rectangle. Only rows
    // outside the view are skipped, so a new case must keep its columns and this margin inside.
    for (int j = ay + c.destTop - 3; j < ay + c.destTop + c.height + 3; ++j) {
        for (int i = ax + c.destLeft - 3; i < ax + c.destLeft + c.width + 3; ++i) {
            if (j < 0 || j >= static_cast<int>(main->ScaleHeight() / tpp())) {
                continue;
            }
            const int sx = i - ax - c.destLeft;
            const int sy = j - ay - c.destTop;
            Rgb expected = base(i, j);
            if (sx >= 0 && sx < c.width && sy >= 0 && sy < c.height) {
                const Rgb source = sheetPixel(c.srcLeft + sx, c.srcTop + sy);
                // White in the sheet leaves the backdrop as it is, and black turns it black.
                expected = andOf(expected, source);
                coloured += source != RGB(255, 255, 255);
            }
            ASSERT_EQ(main->imagePixel(i, j), expected) << "pixel " << i << "," << j;
        }
    }
    EXPECT_GT(coloured, c.width);  // the region holds a picture, not white
}

// At 15 twips per pixel the green plant's anchor is pixel (60, 120), giving columns 52 to 67 and
// rows 40 to 119. The red plant ends at row 231 and the stone at row 233, so both cross the
// floor's edge at row 230.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Sprite,
    ::testing::Values(
        SpriteCase{"GreenPlant", kGreenPlant, 900, 1800, true, -8, -80, 16, 80, 0, 0,
                   RGB(140, 80, 0)},
        SpriteCase{
            "RedPlantIntoTheFloor", kRedPlant, 1500, 3480, false, -8, -80, 16, 80, 16, 0, {}},
        SpriteCase{"Platform", kPlatform, 2100, 1200, true, -40, -5, 80, 10, 32, 60,
                   RGB(100, 180, 180)},
        SpriteCase{"StoneOnTheFloor", kStone, 2400, 3510, true, 0, -60, 60, 60, 32, 0,
                   RGB(100, 180, 180)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneTest, MiniViewShowsShrunkPicturesWithoutIconBoxes) {
    settings.iconsShown = true;
    put(0, kGreenPlant, 1200, 2400);
    // The anchor becomes (300, 600) in mini twips; half of 4 pixels to the left gives 270 and 20
    // pixels up gives 300.
    paint();
    // 16 x 80 pixels of sheet become 4 x 20 mini pixels at (270, 300) twips.
    const int left = pixelsOf(270, tpp()), top = pixelsOf(300, tpp());
    int tinted = 0;
    for (int j = top - 2; j < top + 22; ++j) {
        for (int i = left - 2; i < left + 6; ++i) {
            const bool inside = i >= left && i < left + 4 && j >= top && j < top + 20;
            const Rgb shown = mini->imagePixel(i, j);
            if (!inside) {
                ASSERT_EQ(shown, kWater) << "pixel " << i << "," << j;
            }
            tinted += inside && shown != kWater;
        }
    }
    // The shrunken colours are not pinned down; it is enough that more than 4 of the 80 pixels
    // differ from water.
    EXPECT_GT(tinted, 4);
}

TEST_F(SceneTest, OverlappingSpritesCombineTheSameInEitherOrder) {
    settings.iconsShown = false;  // an icon box is opaque, so it would cover the earlier sprite
    put(0, kGreenPlant, 1200, 2400);
    put(1, kStone, 1100, 2390);
    paint();
    std::vector<Rgb> first;
    // These columns and rows take in the place where the two sprites overlap; the plant starts at
    // column 72 and the stone near column 73.
    for (int j = 90; j < 170; ++j) {
        for (int i = 60; i < 150; ++i) {
            first.push_back(main->imagePixel(i, j));
        }
    }
    // AND gives the same result in either order, so trading the slots must change no pixel.
    put(0, kStone, 1100, 2390);
    put(1, kGreenPlant, 1200, 2400);
    paint();
    std::size_t k = 0;
    for (int j = 90; j < 170; ++j) {
        for (int i = 60; i < 150; ++i) {
            ASSERT_EQ(main->imagePixel(i, j), first[k++]) << "pixel " << i << "," << j;
        }
    }
}

TEST_F(SceneTest, SpriteAnchorsAreFlooredAndHugeOnesClamped) {
    struct Case {
        double value;
        render::Anchor anchor;
    };
    constexpr auto kMax = std::numeric_limits<render::Anchor>::max();
    constexpr auto kMin = std::numeric_limits<render::Anchor>::min();
    // Flooring takes -0.5 to -1, and 40000 does not fit a signed 16-bit integer. The last value is
    // 2 to the 63rd, one above the largest signed 64-bit integer; that integer rounds to the same
    // double, so a plain greater-than test would miss it.
    for (const Case& c : {Case{100.7, 100}, Case{-0.5, -1}, Case{40000, 40000}, Case{1e30, kMax},
                          Case{-1e30, kMin}, Case{9223372036854775808.0, kMax}}) {
        EXPECT_EQ(render::anchorOf(c.value), c.anchor) << c.value;
    }
    // Items far outside the view draw nothing and break nothing.
    put(0, kStone, 1e30, -1e30);
    put(1, kGreenPlant, 40000.5, 40000.5);
    paint();
    EXPECT_EQ(main->imagePixel(10, 10), kWater);
}

TEST_F(SceneTest, RepaintingTwiceGivesTheSameImages) {
    put(0, kGreenPlant, 1200, 2400);
    put(1, kFlowRight, 1300, 2400);
    put(2, kPlatform, 1250, 2300);
    paint();
    std::vector<Rgb> first;
    // Every third pixel each way is sampled, and the second pass must visit them in the same order
    // for k to match.
    for (int j = 0; j < 269; j += 3) {
        for (int i = 0; i < 266; i += 3) {
            first.push_back(main->imagePixel(i, j));
        }
    }
    // No slot or setting changes in between, so a difference can only come from painting over the
    // earlier image.
    paint();
    std::size_t k = 0;
    for (int j = 0; j < 269; j += 3) {
        for (int i = 0; i < 266; i += 3) {
            ASSERT_EQ(main->imagePixel(i, j), first[k++]);
        }
    }
}

}  // namespace
}  // namespace pomuru::testing
