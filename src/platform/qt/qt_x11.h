// The window manager's side of a top-level window on X11, read from and written to the X server
// itself: where the manager really put the window, and which title-bar buttons the window asks
// for. Off X11 every question answers "unknown" and every request does nothing.
#pragma once

#include <QMargins>
#include <QPoint>
#include <optional>

#include "platform/work_area.h"

class QWindow;
struct xcb_connection_t;

namespace pomuru::platform::x11 {

// Whether the program runs on an X server.
bool onX11();

// Qt's own connection to the X server; null off X11.
xcb_connection_t* connection();

// Waits until the X server has carried out every request sent so far (one round trip); returns at
// once off X11. What was sent has then reached the screen.
void waitForServer();

// Positions and sizes are Qt's logical pixels, turned from the server's device pixels.

// The frame's outer top-left on the screen, once the manager has mapped the window.
std::optional<QPoint> mappedFramePosition(const QWindow& window);

// The frame widths the manager announced for the window (_NET_FRAME_EXTENTS).
std::optional<QMargins> frameExtents(const QWindow& window);

// What the desktop's panels reserve on the X screen, in the server's device pixels: the struts of
// every shown window (_NET_WM_STRUT_PARTIAL, else _NET_WM_STRUT) and the work areas the manager
// publishes for each monitor of the current desktop (_GTK_WORKAREAS_Dn).
std::optional<Reservations> reservations();

// The title-bar buttons and frame functions a window asks of the manager (_MOTIF_WM_HINTS).
struct TitleBar {
    bool resizable = false;
    bool minimizeButton = false;
    bool closeButton = false;
};
void askForTitleBar(const QWindow& window, const TitleBar& titleBar);

// Asks the manager to leave a window that is not yet shown out of taskbars and pagers
// (_NET_WM_STATE_SKIP_TASKBAR, _NET_WM_STATE_SKIP_PAGER), beside the states it has.
void leaveOutOfTaskbar(const QWindow& window);

// Asks the manager to stack `window` just below `sibling`, both shown top-level windows of the
// program (_NET_RESTACK_WINDOW). Fluxbox puts the window below the sibling whatever the request
// says, so this is the one way round that every manager takes alike.
void restackBelow(const QWindow& window, const QWindow& sibling);

}  // namespace pomuru::platform::x11
