// The work area of a monitor as Qt sees it, in logical pixels: its part the desktop's panels
// leave free.
#pragma once

#include <QRect>

class QScreen;

namespace pomuru::platform {

// Qt's available geometry less what the panels on this monitor reserve: with several monitors Qt
// gives each one whole, so on X11 the panels' struts and the manager's published work areas are
// read as well.
QRect workAreaOf(const QScreen& screen);

}  // namespace pomuru::platform
