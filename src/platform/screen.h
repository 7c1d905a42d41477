// The screen's size in twips and its twips per pixel (1440 / logical DPI).
#pragma once

namespace pomuru::platform {

struct ScreenMetrics {
    double Width = 0;
    double Height = 0;
    double TwipsPerPixelX = 15;
    double TwipsPerPixelY = 15;
};

}  // namespace pomuru::platform
