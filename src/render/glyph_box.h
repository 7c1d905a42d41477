// The glyph box: the size of "↑" in the main view's font, which sizes markers, icon boxes and hits.
#pragma once

#include "platform/surface.h"

namespace pomuru::render {

struct GlyphBox {
    double hw = 0;  // half-width, twips
    double hh = 0;  // half-height, twips
};

// Measured afresh on every call so that it follows the main view's font.
GlyphBox measureGlyphBox(const platform::Surface& mainView);

}  // namespace pomuru::render
