// A toolkit answered by a script, a window to put controls in, and pictures made on the spot.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <functional>
#include <memory>
#include <ostream>

#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_toolkit.h"
#include "scripted_messages.h"
#include "support/qt_wait.h"

namespace pomuru::platform {

inline void PrintTo(const Rgb& c, std::ostream* os) {
    *os << "RGB(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
}

}  // namespace pomuru::platform

namespace pomuru::platform::testing {

// The tank's water, the background the drawing tests paint on.
inline constexpr Rgb kWater = RGB(192, 255, 255);

class PlatformTest : public ::testing::Test {
  protected:
    ScriptedMessages messages;
    QtToolkit toolkit{&messages};
    const double tppX = toolkit.screen().TwipsPerPixelX;
    const double tppY = toolkit.screen().TwipsPerPixelY;
    std::unique_ptr<Window> window = toolkit.createWindow(WindowStyle{});

    // Pixel lengths in twips, as the program writes them: n * pixelx, n * pixely.
    double px(double n) const { return n * tppX; }
    double py(double n) const { return n * tppY; }
};

// A picture of `width` x `height` pixels coloured by `colourAt(x, y)`.
inline QtPicture makePicture(int width, int height, const std::function<Rgb(int, int)>& colourAt) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgb c = colourAt(x, y);
            image.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    }
    return QtPicture(image);
}

using pomuru::testing::processEventsUntil;

}  // namespace pomuru::platform::testing
