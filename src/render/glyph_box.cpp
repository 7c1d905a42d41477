// Measuring the glyph box on the main view.
#include "render/glyph_box.h"

namespace pomuru::render {

GlyphBox measureGlyphBox(const platform::Surface& mainView) {
    return GlyphBox{mainView.TextWidth("↑") / 2, mainView.TextHeight("↑") / 2};
}

}  // namespace pomuru::render
