// Twips to pixels and back, and which pixels a box in twips covers.
#pragma once

namespace pomuru::platform {

// Half-open run of pixel indices [first, end).
struct PixelSpan {
    int first = 0;
    int end = 0;
    int count() const { return end > first ? end - first : 0; }
};

// The pixels of size `twipsPerPixel` whose centres lie in [from, to): pixel i is covered when
// from <= (i + 0.5) * twipsPerPixel < to. The edges may come in either order.
PixelSpan coveredPixels(double from, double to, double twipsPerPixel);

// A length or position in twips as whole pixels, to the nearest pixel.
int toPixels(double twips, double twipsPerPixel);

}  // namespace pomuru::platform
