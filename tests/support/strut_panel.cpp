// A panel for desktop tests: a dock window along one edge of the X screen that reserves its
// thickness there (_NET_WM_STRUT_PARTIAL), as a desktop's panel does, until it is ended; along
// the whole edge, or from pixel FROM of it for LENGTH pixels (one monitor's part of the edge).
//   pomuru_strut_panel top|bottom|left|right THICKNESS [FROM LENGTH]
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/x_managed_map.h"

using pomuru::testing::internAtom;

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: %s top|bottom|left|right THICKNESS [FROM LENGTH]\n", argv[0]);
        return 2;
    }
    const std::string edge = argv[1];
    const int thickness = std::atoi(argv[2]);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const int width = screen->width_in_pixels;
    const int height = screen->height_in_pixels;

    // _NET_WM_STRUT_PARTIAL holds left, right, top, bottom, then the start and end of each along
    // its edge: edge i's start and end are at 4 + 2 i and 5 + 2 i.
    const char* const edges[] = {"left", "right", "top", "bottom"};
    int e = 0;
    while (e < 4 && edge != edges[e]) {
        ++e;
    }
    if (e == 4) {
        std::fprintf(stderr, "unknown edge %s\n", edge.c_str());
        return 2;
    }
    const bool across = e >= 2;  // top and bottom span the width
    const int from = argc == 5 ? std::atoi(argv[3]) : 0;
    const int length = argc == 5 ? std::atoi(argv[4]) : (across ? width : height);
    uint32_t strut[12] = {};
    strut[e] = static_cast<uint32_t>(thickness);
    strut[4 + 2 * e] = static_cast<uint32_t>(from);
    strut[5 + 2 * e] = static_cast<uint32_t>(from + length - 1);
    const int w = across ? length : thickness;
    const int h = across ? thickness : length;
    const int x = e == 1 ? width - thickness : (across ? from : 0);
    const int y = e == 3 ? height - thickness : (across ? 0 : from);

    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t grey = 0x404040;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, static_cast<int16_t>(x),
                      static_cast<int16_t>(y), static_cast<uint16_t>(w), static_cast<uint16_t>(h),
                      0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                      &grey);
    const xcb_atom_t type = internAtom(c, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t dock = internAtom(c, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, type, XCB_ATOM_ATOM, 32, 1, &dock);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, internAtom(c, "_NET_WM_STRUT_PARTIAL"),
                        XCB_ATOM_CARDINAL, 32, 12, strut);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, internAtom(c, "_NET_WM_STRUT"),
                        XCB_ATOM_CARDINAL, 32, 4, strut);
    // Where it asks to be, which managers honour for a position the user gave (WM_NORMAL_HINTS:
    // flags, x, y, width, height, then sizes the manager may not change).
    constexpr uint32_t kUserPosition = 1, kUserSize = 2, kMinSize = 16, kMaxSize = 32;
    uint32_t hints[18] = {kUserPosition | kUserSize | kMinSize | kMaxSize,
                          static_cast<uint32_t>(x),
                          static_cast<uint32_t>(y),
                          static_cast<uint32_t>(w),
                          static_cast<uint32_t>(h),
                          static_cast<uint32_t>(w),
                          static_cast<uint32_t>(h),
                          static_cast<uint32_t>(w),
                          static_cast<uint32_t>(h)};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
    const char title[] = "pomuru test panel";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        sizeof title - 1, title);
    if (!pomuru::testing::mapManaged(c, window)) {
        return 1;
    }
    // Stays until the test ends it; the server going away ends it too.
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        std::free(event);
    }
    xcb_disconnect(c);
    return 0;
}
