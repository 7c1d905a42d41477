// Drawing a flow-machine marker.
#include "render/flow_marker.h"

#include "model/item_kinds.h"
#include "render/tank_look.h"

namespace pomuru::render {

void drawFlowMarker(platform::Surface& view, double kind, double x, double y, const GlyphBox& glyph,
                    double divisor) {
    const double hw = glyph.hw;
    const double hh = glyph.hh;
    view.setForeColor(kFlowMarkerOuterColour);
    view.fillBox((x - hw) / divisor, (y - hh) / divisor, (x + hw) / divisor, (y + hh) / divisor);

    // The core is half the box, stretched to the full half-size on the side the water is pushed to.
    double left = hw / 2;
    double right = hw / 2;
    double top = hh / 2;
    double bottom = hh / 2;
    const ItemKind* entry = itemKindOf(kind);
    const FlowDirection flow = entry ? entry->flow : FlowDirection{};
    if (flow.x > 0) {
        right = hw;
    } else if (flow.y > 0) {
        bottom = hh;
    } else if (flow.x < 0) {
        left = hw;
    } else if (flow.y < 0) {
        top = hh;
    }
    view.setForeColor(kFlowMarkerInnerColour);
    view.fillBox((x - left) / divisor, (y - top) / divisor, (x + right) / divisor,
                 (y + bottom) / divisor);
}

}  // namespace pomuru::render
