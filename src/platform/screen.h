// A screen's work area in twips (its top-left corner and size, less the panels) and its twips per
// pixel (1440 / logical DPI).
#pragma once

namespace pomuru::platform {

struct ScreenMetrics {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    double TwipsPerPixelX = 15;
    double TwipsPerPixelY = 15;
};

}  // namespace pomuru::platform
