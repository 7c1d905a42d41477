// Drawing a flow-machine marker.
#include "render/flow_marker.h"

namespace pomuru::render {

namespace {
constexpr platform::Rgb kOuterColour = platform::RGB(0, 127, 255);
constexpr platform::Rgb kInnerColour = platform::RGB(0, 0, 255);
}  // namespace

void drawFlowMarker(platform::Surface& view, double kind, double x, double y, const GlyphBox& glyph,
                    double divisor) {
    const double hw = glyph.hw;
    const double hh = glyph.hh;
    view.setForeColor(kOuterColour);
    view.fillBox((x - hw) / divisor, (y - hh) / divisor, (x + hw) / divisor, (y + hh) / divisor);

    // The core is half the box, stretched to the full half-size on the side the water is pushed to.
    double left = hw / 2;
    double right = hw / 2;
    double top = hh / 2;
    double bottom = hh / 2;
    if (kind == 1) {
        right = hw;
    } else if (kind == 2) {
        bottom = hh;
    } else if (kind == 3) {
        left = hw;
    } else if (kind == 4) {
        top = hh;
    }
    view.setForeColor(kInnerColour);
    view.fillBox((x - left) / divisor, (y - top) / divisor, (x + right) / divisor,
                 (y + bottom) / divisor);
}

}  // namespace pomuru::render
