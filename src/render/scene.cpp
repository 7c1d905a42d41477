// The repaint of both views' backgrounds.
#include "render/scene.h"

#include "model/item_kinds.h"
#include "render/flow_marker.h"
#include "render/glyph_box.h"
#include "render/sprites.h"

namespace pomuru::render {

namespace {

// Repaints the tank from back to front: the views are cleared, the floors filled, and the occupied
// slots then drawn over them in slot order. A slot's kind is offered to the sprite code first and
// falls through to a flow marker only when that code refuses it. The mini floor arrives in
// mini-view units, whereas item positions stay in main-view units and are divided by the ratio
// while drawing.
void paintFloor(platform::Surface& view, const FloorRect& floor) {
    view.setForeColor(floor.FillColor);
    view.fillBox(floor.Left, floor.Top, floor.Left + floor.Width, floor.Top + floor.Height);
}

}  // namespace

void display(const TankState& state, const SceneViews& views, const SceneSettings& settings) {
    views.main.Cls();
    if (views.mini != nullptr) {
        views.mini->Cls();
    }
    paintFloor(views.main, settings.mainFloor);
    if (views.mini != nullptr) {
        paintFloor(*views.mini, settings.miniFloor);
    }

    const SpriteContext sprites{views, state.ratio, state.pixelx, state.pixely,
                                settings.iconsShown};
    for (int i = 0; i < kItemSlots; ++i) {
        const double kind = state.itemkind[i];
        if (kind == kEmpty) {
            continue;
        }
        const double x = state.itemx[i];
        const double y = state.itemy[i];
        // True means the kind was a picture and is finished, so hiding the markers below never
        // hides a picture.
        if (drawItemSprite(sprites, kind, anchorOf(x), anchorOf(y))) {
            continue;
        }
        if (!settings.markersShown) {
            continue;
        }
        // Markers use the exact position; the glyph box is measured for each slot.
        const GlyphBox glyph = measureGlyphBox(views.main);
        drawFlowMarker(views.main, kind, x, y, glyph, 1.0);
        if (views.mini != nullptr) {
            drawFlowMarker(*views.mini, kind, x, y, glyph, state.ratio);
        }
    }
}

}  // namespace pomuru::render
