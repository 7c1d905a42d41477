// Mapping a test's own X window so that the window manager takes it, for the helper programs.
#pragma once

#include <poll.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace pomuru::testing {

inline xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

// Maps `window` until the manager marks it as managed (WM_STATE): a manager still starting up can
// miss a map, so without that for a while the window maps itself again. False when the
// connection broke.
inline bool mapManaged(xcb_connection_t* c, xcb_window_t window) {
    const uint32_t watch = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &watch);
    xcb_map_window(c, window);
    xcb_flush(c);
    const xcb_atom_t wmState = internAtom(c, "WM_STATE");
    bool managed = false;
    pollfd connection{xcb_get_file_descriptor(c), POLLIN, 0};
    for (int tries = 0; !managed && tries < 20; ++tries) {
        while (!managed && ::poll(&connection, 1, 500) > 0) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
                const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
                managed = managed || ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                                      change->atom == wmState);
                std::free(event);
            }
            if (xcb_connection_has_error(c) != 0) {
                return false;
            }
        }
        if (!managed) {
            xcb_unmap_window(c, window);
            xcb_map_window(c, window);
            xcb_flush(c);
        }
    }
    return true;
}

}  // namespace pomuru::testing
