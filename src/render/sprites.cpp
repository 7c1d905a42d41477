// The four sprite procedures and the sheet regions they copy.
#include "render/sprites.h"

#include <cmath>
#include <limits>

#include "model/item_kinds.h"
#include "model/numeric.h"
#include "render/glyph_box.h"

namespace pomuru::render {

namespace {

// A region of the sheet and where it sits around the anchor, all in pixels.
struct SpriteLayout {
    int destLeft;  // from the anchor
    int destTop;
    int width;
    int height;
    int srcLeft;
    int srcTop;
    platform::Rgb iconColour;
};

constexpr SpriteLayout kGreenPlantSprite{-8, -80, 16, 80, 0, 0, platform::RGB(140, 80, 0)};
constexpr SpriteLayout kRedPlantSprite{-8, -80, 16, 80, 16, 0, platform::RGB(140, 180, 100)};
constexpr SpriteLayout kPlatformSprite{-40, -5, 80, 10, 32, 60, platform::RGB(100, 180, 180)};
constexpr SpriteLayout kStoneSprite{0, -60, 60, 60, 32, 0, platform::RGB(100, 180, 180)};

void drawSprite(const SpriteContext& c, const SpriteLayout& s, Anchor anchorX, Anchor anchorY) {
    const double x = static_cast<double>(anchorX);
    const double y = static_cast<double>(anchorY);
    const GlyphBox glyph = measureGlyphBox(c.views.main);
    if (c.iconsShown) {
        c.views.main.fillBox(x - glyph.hw / 2, y - glyph.hh / 2, x + glyph.hw / 2, y + glyph.hh / 2,
                             s.iconColour);
    }
    const double destLeft = x + s.destLeft * c.pixelx;
    const double destTop = y + s.destTop * c.pixely;
    const double width = s.width * c.pixelx;
    const double height = s.height * c.pixely;
    const double srcLeft = s.srcLeft * c.pixelx;
    const double srcTop = s.srcTop * c.pixely;
    c.views.main.PaintPicture(c.views.sheet, destLeft, destTop, width, height, srcLeft, srcTop,
                              width, height);
    // The mini view shrinks the same source into a destination divided by ratio.
    c.views.mini.PaintPicture(c.views.sheet, destLeft / c.ratio, destTop / c.ratio, width / c.ratio,
                              height / c.ratio, srcLeft, srcTop, width, height);
}

}  // namespace

Anchor anchorOf(double v) {
    const double whole = Int(v);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (std::isnan(whole)) {
        return 0;
    }
    if (whole >= kLimit) {
        return std::numeric_limits<Anchor>::max();
    }
    if (whole < -kLimit) {
        return std::numeric_limits<Anchor>::min();
    }
    return static_cast<Anchor>(whole);
}

void mizukusa1(const SpriteContext& context, Anchor x, Anchor y) {
    drawSprite(context, kGreenPlantSprite, x, y);
}

void mizukusa2(const SpriteContext& context, Anchor x, Anchor y) {
    drawSprite(context, kRedPlantSprite, x, y);
}

void horizon(const SpriteContext& context, Anchor x, Anchor y) {
    drawSprite(context, kPlatformSprite, x, y);
}

void rock(const SpriteContext& context, Anchor x, Anchor y) {
    drawSprite(context, kStoneSprite, x, y);
}

bool drawItemSprite(const SpriteContext& context, double kind, Anchor x, Anchor y) {
    if (kind == kGreenPlant) {
        mizukusa1(context, x, y);
    } else if (kind == kRedPlant) {
        mizukusa2(context, x, y);
    } else if (kind == kPlatform) {
        horizon(context, x, y);
    } else if (kind == kStone) {
        rock(context, x, y);
    } else {
        return false;
    }
    return true;
}

}  // namespace pomuru::render
