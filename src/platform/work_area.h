// A monitor's work area, worked out from what the desktop's panels reserve, and a window kept
// inside one: plain arithmetic on pixels of the X screen, free of Qt and X.
#pragma once

#include <vector>

namespace pomuru::platform {

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// What a panel reserves along the X screen's edges (_NET_WM_STRUT_PARTIAL): each edge's thickness
// from the screen's own edge, and the first and last pixel along that edge it spans.
struct Strut {
    int left = 0, right = 0, top = 0, bottom = 0;
    int leftStartY = 0, leftEndY = 0;
    int rightStartY = 0, rightEndY = 0;
    int topStartX = 0, topEndX = 0;
    int bottomStartX = 0, bottomEndX = 0;
};

// The panels of a desktop, and the work areas its manager publishes for each monitor where it
// does (_GTK_WORKAREAS_D0); all in the X screen's pixels.
struct Reservations {
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<Strut> struts;
    std::vector<PixelRect> publishedAreas;
};

// The part of `monitor` that windows may use: a published area lying inside it where there is
// one, else the monitor less every strut whose inner edge lies on it along a stretch it spans.
PixelRect monitorWorkArea(const PixelRect& monitor, const Reservations& reservations);

// `window` moved by the least amount to lie inside `area`; one larger than the area keeps its
// top-left corner at the area's.
PixelRect keptInside(const PixelRect& window, const PixelRect& area);

}  // namespace pomuru::platform
