// A monitor's work area from Qt's available geometry and, on X11, the panels' struts.
#include "platform/qt/qt_work_area.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "platform/qt/qt_x11.h"
#include "platform/work_area.h"

namespace pomuru::platform {

QRect workAreaOf(const QScreen& screen) {
    const QRect available = screen.availableGeometry();
    const std::optional<Reservations> reserved = x11::reservations();
    if (!reserved) {
        return available;
    }
    // The server counts device pixels; a monitor keeps its corner in both, and inside it lengths
    // shrink by its scale. The edges are rounded inwards, so the area stays on free pixels.
    const QRect logical = screen.geometry();
    const qreal ratio = screen.devicePixelRatio();
    const QPoint corner = logical.topLeft();
    const PixelRect monitor{corner.x(), corner.y(),
                            static_cast<int>(std::lround(logical.width() * ratio)),
                            static_cast<int>(std::lround(logical.height() * ratio))};
    const PixelRect area = monitorWorkArea(monitor, *reserved);
    const auto inwards = [ratio](int fromCorner, bool start) {
        const double scaled = fromCorner / ratio;
        return static_cast<int>(start ? std::ceil(scaled - 1e-9) : std::floor(scaled + 1e-9));
    };
    const int left = corner.x() + inwards(area.left - corner.x(), true);
    const int top = corner.y() + inwards(area.top - corner.y(), true);
    const int right = corner.x() + inwards(area.right() - corner.x(), false);
    const int bottom = corner.y() + inwards(area.bottom() - corner.y(), false);
    const QRect free(QPoint(left, top), QPoint(right - 1, bottom - 1));
    // With one monitor Qt's available geometry is the manager's own work area, which also counts
    // a panel no strut names. With several it is no monitor's: the whole monitor, or for a while
    // the manager's one rectangle over all of them, which takes one monitor's panel from another.
    if (QGuiApplication::screens().size() > 1) {
        return free.isEmpty() ? available : free;
    }
    const QRect both = free & available;
    return both.isEmpty() ? available : both;
}

}  // namespace pomuru::platform
