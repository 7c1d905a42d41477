// A monitor's work area is the monitor less the panels' struts that lie on it (or the area the
// manager publishes for it), and a window placed off it is moved in by the least amount.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/work_area.h"

namespace pomuru::platform {

// GoogleTest finds this by argument-dependent lookup, so it has to sit in PixelRect's own
// namespace; inside the unnamed namespace below it would not be found, and a failed comparison
// would lose this readable form.
void PrintTo(const PixelRect& r, std::ostream* os) {
    *os << r.width << " x " << r.height << " at " << r.left << ", " << r.top;
}

namespace {

// A panel reserving `thickness` at one edge (`edge`), along the pixels first..last of it.
Strut panel(int Strut::*edge, int Strut::*start, int Strut::*end, int thickness, int first,
            int last) {
    // Only the three fields picked by the member pointers are written; the other edges keep what a
    // fresh Strut holds, so each panel reserves at one edge only.
    Strut s;
    s.*edge = thickness;
    s.*start = first;
    s.*end = last;
    return s;
}
// Both ends of the stretch are included and count in pixels of the whole screen, not of a monitor:
// 0 to 1919 spans the left monitor, 1920 to 3199 the right one.
Strut bottomPanel(int thickness, int fromX, int toX) {
    return panel(&Strut::bottom, &Strut::bottomStartX, &Strut::bottomEndX, thickness, fromX, toX);
}
Strut topPanel(int thickness, int fromX, int toX) {
    return panel(&Strut::top, &Strut::topStartX, &Strut::topEndX, thickness, fromX, toX);
}
// Side panels run along y, so their stretch is given in rows: 0 to 1023 is the full height of the
// right monitor.
Strut leftPanel(int thickness, int fromY, int toY) {
    return panel(&Strut::left, &Strut::leftStartY, &Strut::leftEndY, thickness, fromY, toY);
}
Strut rightPanel(int thickness, int fromY, int toY) {
    return panel(&Strut::right, &Strut::rightStartY, &Strut::rightEndY, thickness, fromY, toY);
}

// The two monitors stand side by side, making a screen of 1920 + 1280 = 3200 by 1080 pixels. The
// right one ends 56 rows above the screen's bottom, which is what tells a strut measured from the
// screen's edge from one measured from the monitor's.
constexpr PixelRect kLeftMonitor{0, 0, 1920, 1080};
constexpr PixelRect kRightMonitor{1920, 0, 1280, 1024};  // shorter, aligned at the top

// Struts are measured from the screen's edges. A right strut of 60 starts at x = 3200 - 60 = 3140,
// which leaves the right monitor 3140 - 1920 = 1220 pixels of width and does not reach the left
// one. Two struts of 600 add up to more than the 1080 rows, so the whole monitor is expected back.
TEST(MonitorWorkArea, TheMonitorLessThePanelsOnIt) {
    struct Case {
        const char* name;
        PixelRect monitor;
        std::vector<Strut> struts;
        // When one of these belongs to the monitor it decides alone, as in the row expecting a
        // height of 992 where the strut would give 1000; an empty list, or one with only another
        // monitor's area, leaves the struts to decide.
        std::vector<PixelRect> published;
        PixelRect expected;
    } cases[] = {
        {"no panel", kLeftMonitor, {}, {}, kLeftMonitor},
        {"a bottom panel along its own monitor",
         kLeftMonitor,
         {bottomPanel(30, 0, 1919)},
         {},
         {0, 0, 1920, 1050}},
        {"a bottom panel along the other monitor leaves it whole",
         kLeftMonitor,
         {bottomPanel(30, 1920, 3199)},
         {},
         kLeftMonitor},
        // The screen is 1080 high: the shorter monitor's panel reserves its 24 pixels and the 56
        // below the monitor.
        {"the shorter monitor's bottom panel counts from the screen's bottom",
         kRightMonitor,
         {bottomPanel(30, 0, 1919), bottomPanel(80, 1920, 3199)},
         {},
         {1920, 0, 1280, 1000}},
        {"a top panel on each monitor, this one's only",
         kRightMonitor,
         {topPanel(40, 1920, 3199), topPanel(25, 0, 1919)},
         {},
         {1920, 40, 1280, 984}},
        {"a panel along the whole screen's bottom is on both",
         kLeftMonitor,
         {bottomPanel(30, 0, 3199)},
         {},
         {0, 0, 1920, 1050}},
        {"left and right panels at the screen's outer edges",
         kLeftMonitor,
         {leftPanel(48, 0, 1079), rightPanel(60, 0, 1023)},
         {},
         {48, 0, 1872, 1080}},
        {"a right panel at the screen's outer edge, on the right monitor",
         kRightMonitor,
         {rightPanel(60, 0, 1023)},
         {},
         {1920, 0, 1220, 1024}},
        // A left panel of the right monitor reaches over the whole left monitor: it is the right
        // monitor's, and the left one stays whole.
        {"a left panel at the inner edge, seen from the monitor it reaches over",
         kLeftMonitor,
         {leftPanel(1920 + 48, 0, 1023)},
         {},
         kLeftMonitor},
        {"a left panel at the inner edge, on its own monitor",
         kRightMonitor,
         {leftPanel(1920 + 48, 0, 1023)},
         {},
         {1968, 0, 1232, 1024}},
        {"a panel that names no stretch reserves the whole edge",
         kRightMonitor,
         {bottomPanel(80, 0, 0)},
         {},
         {1920, 0, 1280, 1000}},
        {"the panels overlapping: the thickest counts",
         kLeftMonitor,
         {bottomPanel(30, 0, 1919), bottomPanel(50, 100, 300)},
         {},
         {0, 0, 1920, 1030}},
        {"the manager's published area for the monitor counts over the struts",
         kRightMonitor,
         {bottomPanel(80, 1920, 3199)},
         {{0, 0, 1920, 1050}, {1920, 32, 1280, 992}},
         {1920, 32, 1280, 992}},
        {"a published area of another monitor is not this one's",
         kLeftMonitor,
         {bottomPanel(30, 0, 1919)},
         {{1920, 32, 1280, 992}},
         {0, 0, 1920, 1050}},
        {"panels that would leave nothing are not believed",
         kLeftMonitor,
         {topPanel(600, 0, 1919), bottomPanel(600, 0, 1919)},
         {},
         kLeftMonitor},
    };
    for (const Case& c : cases) {
        // The screen's size must match the box around both monitors, since the expected values of
        // the bottom and right struts are worked out from it.
        const Reservations reserved{3200, 1080, c.struts, c.published};
        // A failed expectation does not end the loop, so the remaining rows still run and the name
        // tells which one failed.
        EXPECT_EQ(monitorWorkArea(c.monitor, reserved), c.expected) << c.name;
    }
}

// Only the position may change, never the size. A 300 x 200 window at 1100, 900 goes to x = 1280 -
// 300 = 980 and y = 30 + 964 - 200 = 794. One 1000 high would need y = -6 to end at the area's
// bottom, so the top edge wins and it stays at 30.
TEST(KeptInside, MovedInByTheLeastAmount) {
    const PixelRect area{0, 30, 1280, 964};  // below a top panel
    struct Case {
        const char* name;
        PixelRect window;
        PixelRect expected;
    } cases[] = {
        {"inside stays", {100, 200, 300, 200}, {100, 200, 300, 200}},
        {"over the left edge", {-13, 200, 300, 200}, {0, 200, 300, 200}},
        {"under the top panel", {100, 10, 300, 200}, {100, 30, 300, 200}},
        {"over the right and bottom edges", {1100, 900, 300, 200}, {980, 794, 300, 200}},
        {"at the area's corner stays", {980, 794, 300, 200}, {980, 794, 300, 200}},
        {"taller than the area: at its top", {100, 500, 300, 1000}, {100, 30, 300, 1000}},
        {"wider than the area: at its left", {-50, 200, 1400, 200}, {0, 200, 1400, 200}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keptInside(c.window, area), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace pomuru::platform
