// The X server's own pixels, read back through Qt's connection to it, and plain windows of one
// colour put over the screen to make the server expose what lies below.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <cstdint>
#include <optional>

class QWindow;

namespace pomuru::testing::x11 {

// Whether Qt runs on an X server of 24-bit colour in 32-bit pixels, the only kind read here.
bool readable();

// The root window's size in the server's (device) pixels.
QRect rootArea();

// Where the window's client area lies on the root window, in device pixels; none while the
// window is not viewable.
std::optional<QRect> clientArea(const QWindow& window);

// What the screen shows in `area` (device pixels of the root window), as RGB32; null when it
// could not be read. The reply comes after every request sent before, so it holds all the
// drawing Qt has sent so far.
QImage screenPixels(const QRect& area);

// Moves the pointer to `at` on the root window, out of the way of the views.
void warpPointer(QPoint at);

// A window of one colour above every other, which the window manager leaves alone.
class CoverWindow {
  public:
    CoverWindow(const QRect& area, QRgb colour);
    ~CoverWindow();
    CoverWindow(const CoverWindow&) = delete;
    CoverWindow& operator=(const CoverWindow&) = delete;

    void map();
    void unmap();

  private:
    std::uint32_t id_ = 0;
};

}  // namespace pomuru::testing::x11
