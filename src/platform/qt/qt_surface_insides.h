// What the tests read of a surface's insides: its paint events and its layers as they are held.
#pragma once

#include <QImage>
#include <QRegion>
#include <vector>

#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_x11_image.h"

namespace pomuru::platform {

class QtSurfaceInsides {
  public:
    // The regions, in widget pixels, of the paint events (or puts on X) since the last clear.
    static const std::vector<QRegion>& paintedRegions(const QtSurface& s) {
        return s.paintedRegions_;
    }
    static void clearPaintedRegions(QtSurface& s) { s.paintedRegions_.clear(); }
    static const QImage& persistentImage(const QtSurface& s) { return s.persistent_; }
    // Null while nothing has been drawn on it since AutoRedraw drawing cleared it.
    static const QImage& transientLayer(const QtSurface& s) { return s.transient_; }
    // Whether the surface puts its pixels into its own X window itself, past Qt's backing store.
    static bool drawsOnX(const QtSurface& s) { return s.onX_ != nullptr; }
};

}  // namespace pomuru::platform
