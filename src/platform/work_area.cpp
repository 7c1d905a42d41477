// A monitor's work area from the panels' struts, and a window kept inside a work area.
#include "platform/work_area.h"

#include <algorithm>

namespace pomuru::platform {

namespace {

// Whether the stretch [start, end] of pixels along an edge meets [from, to).
bool spans(int start, int end, int from, int to) {
    // A panel that names no stretch (both 0) reserves the whole edge, as _NET_WM_STRUT does.
    if (start == 0 && end == 0) {
        return true;
    }
    return start < to && end >= from;
}

bool liesInside(const PixelRect& inner, const PixelRect& outer) {
    return inner.width > 0 && inner.height > 0 && inner.left >= outer.left &&
           inner.top >= outer.top && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

int placedAlong(int start, int length, int areaStart, int areaLength) {
    if (length >= areaLength) {
        return areaStart;
    }
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

PixelRect monitorWorkArea(const PixelRect& monitor, const Reservations& reservations) {
    for (const PixelRect& published : reservations.publishedAreas) {
        if (liesInside(published, monitor)) {
            return published;
        }
    }
    int left = monitor.left, top = monitor.top;
    int right = monitor.right(), bottom = monitor.bottom();
    // A strut counts on the monitor its inner edge lies on: one reaching over a whole monitor to
    // the next belongs to the next.
    const auto within = [](int edge, int from, int to) { return edge > from && edge < to; };
    for (const Strut& s : reservations.struts) {
        const int leftEdge = s.left;
        if (s.left > 0 && within(leftEdge, monitor.left, monitor.right()) &&
            spans(s.leftStartY, s.leftEndY, monitor.top, monitor.bottom())) {
            left = std::max(left, leftEdge);
        }
        const int rightEdge = reservations.screenWidth - s.right;
        if (s.right > 0 && within(rightEdge, monitor.left, monitor.right()) &&
            spans(s.rightStartY, s.rightEndY, monitor.top, monitor.bottom())) {
            right = std::min(right, rightEdge);
        }
        const int topEdge = s.top;
        if (s.top > 0 && within(topEdge, monitor.top, monitor.bottom()) &&
            spans(s.topStartX, s.topEndX, monitor.left, monitor.right())) {
            top = std::max(top, topEdge);
        }
        const int bottomEdge = reservations.screenHeight - s.bottom;
        if (s.bottom > 0 && within(bottomEdge, monitor.top, monitor.bottom()) &&
            spans(s.bottomStartX, s.bottomEndX, monitor.left, monitor.right())) {
            bottom = std::min(bottom, bottomEdge);
        }
    }
    if (right <= left || bottom <= top) {
        return monitor;  // panels that leave nothing are not believed
    }
    return PixelRect{left, top, right - left, bottom - top};
}

PixelRect keptInside(const PixelRect& window, const PixelRect& area) {
    return PixelRect{placedAlong(window.left, window.width, area.left, area.width),
                     placedAlong(window.top, window.height, area.top, area.height), window.width,
                     window.height};
}

}  // namespace pomuru::platform
