// The flow-machine marker: a light-blue glyph box with a dark-blue core reaching the flow side.
#pragma once

#include "platform/surface.h"
#include "render/glyph_box.h"

namespace pomuru::render {

// Draws the marker of a machine of `kind` at (x, y) of the main view into `view`, every length
// divided by `divisor` (1 for the main view, ratio for the mini view). Sets the view's ForeColor.
void drawFlowMarker(platform::Surface& view, double kind, double x, double y, const GlyphBox& glyph,
                    double divisor);

}  // namespace pomuru::render
