// The sprite procedures: each copies its kind's sheet region and marks its icon.
#include "render/sprites.h"

#include <cmath>
#include <limits>

#include "model/item_kinds.h"
#include "model/numeric.h"
#include "render/glyph_box.h"
#include "render/tank_look.h"

namespace pomuru::render {

namespace {

// Draws the items that are pictures. A kind is looked up in the kinds table, its sheet region is
// scaled from pixels to twips, and the region is copied to the main view and, shrunk, to the mini
// view. The four named procedures only fix the kind and go through the same lookup as the repaint.
// Callers turn positions into whole anchors first, and nothing is kept between calls.
void drawSprite(const SpriteContext& c, const SpriteRegion& s, platform::Rgb iconColour,
                Anchor anchorX, Anchor anchorY) {
    const double x = static_cast<double>(anchorX);
    const double y = static_cast<double>(anchorY);
    const GlyphBox glyph = measureGlyphBox(c.views.main);
    // Filled before the picture is copied, since filling it later would paint over the picture.
    // With hw 90 the box runs from x - 45 to x + 45, half the glyph box's width; the mini view
    // gets none.
    if (c.iconsShown) {
        c.views.main.fillBox(x - glyph.hw / 2, y - glyph.hh / 2, x + glyph.hw / 2, y + glyph.hh / 2,
                             iconColour);
    }
    const double destLeft = x + s.fromAnchorX * c.pixelx;
    const double destTop = y + s.fromAnchorY * c.pixely;
    const double width = s.width * c.pixelx;
    const double height = s.height * c.pixely;
    const double srcLeft = s.sheetLeft * c.pixelx;
    const double srcTop = s.sheetTop * c.pixely;
    c.views.main.PaintPicture(c.views.sheet, destLeft, destTop, width, height, srcLeft, srcTop,
                              width, height);
    // The mini view shrinks the same source into a destination divided by ratio.
    if (c.views.mini != nullptr) {
        // Only the destination is divided: at 15 twips a pixel and a ratio of 4, a 32-pixel width
        // is read as 480 twips and drawn as 120.
        c.views.mini->PaintPicture(c.views.sheet, destLeft / c.ratio, destTop / c.ratio,
                                   width / c.ratio, height / c.ratio, srcLeft, srcTop, width,
                                   height);
    }
}

}  // namespace

Anchor anchorOf(double v) {
    const double whole = Int(v);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(whole)) {
        return 0;
    }
    if (whole >= kLimit) {
        return std::numeric_limits<Anchor>::max();
    }
    // Strict, unlike the upper test, because -2^63 is itself the smallest anchor and converts
    // exactly.
    if (whole < -kLimit) {
        return std::numeric_limits<Anchor>::min();
    }
    return static_cast<Anchor>(whole);
}

void mizukusa1(const SpriteContext& context, Anchor x, Anchor y) {
    drawItemSprite(context, kGreenPlant, x, y);
}

void mizukusa2(const SpriteContext& context, Anchor x, Anchor y) {
    drawItemSprite(context, kRedPlant, x, y);
}

void horizon(const SpriteContext& context, Anchor x, Anchor y) {
    drawItemSprite(context, kPlatform, x, y);
}

void rock(const SpriteContext& context, Anchor x, Anchor y) {
    drawItemSprite(context, kStone, x, y);
}

bool drawItemSprite(const SpriteContext& context, double kind, Anchor x, Anchor y) {
    const ItemKind* entry = itemKindOf(kind);
    // The null test must come first because hasPicture takes the entry itself. Passing both also
    // keeps iconColourOf, which indexes its array without a check, within the picture kinds.
    if (entry == nullptr || !hasPicture(*entry)) {
        return false;
    }
    drawSprite(context, entry->sprite, iconColourOf(entry->kind), x, y);
    return true;
}

}  // namespace pomuru::render
