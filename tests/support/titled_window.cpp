// A dialog window for desktop tests that shows how a window manager draws a title when it has all
// the room it wants: a wide window titled with nothing, then with TITLE, then with nothing again,
// at each SIGUSR1, until it is ended.
//   pomuru_titled_window TITLE
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/x_managed_map.h"

namespace {

using pomuru::testing::internAtom;

void setTitle(xcb_connection_t* c, xcb_window_t window, const std::string& title) {
    const auto length = static_cast<uint32_t>(title.size());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, internAtom(c, "_NET_WM_NAME"),
                        internAtom(c, "UTF8_STRING"), 8, length, title.data());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
                        internAtom(c, "UTF8_STRING"), 8, length, title.data());
    xcb_flush(c);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TITLE\n", argv[0]);
        return 2;
    }
    sigset_t retitle;
    sigemptyset(&retitle);
    sigaddset(&retitle, SIGUSR1);
    sigprocmask(SIG_BLOCK, &retitle, nullptr);
    const int signals = signalfd(-1, &retitle, SFD_CLOEXEC);

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (signals < 0 || xcb_connection_has_error(c) != 0) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    constexpr uint16_t kWidth = 600, kHeight = 60;
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t white = 0xffffff;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 40, 40, kWidth, kHeight, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                      &white);
    const xcb_atom_t dialog = internAtom(c, "_NET_WM_WINDOW_TYPE_DIALOG");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, internAtom(c, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &dialog);
    const auto pid = static_cast<uint32_t>(::getpid());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, internAtom(c, "_NET_WM_PID"),
                        XCB_ATOM_CARDINAL, 32, 1, &pid);
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLIENT_MACHINE,
                        XCB_ATOM_STRING, 8, static_cast<uint32_t>(std::strlen(host)), host);
    // A fixed size, as a message box has (WM_NORMAL_HINTS: flags, x, y, width, height, then the
    // least and the most size).
    constexpr uint32_t kMinSize = 16, kMaxSize = 32;
    const uint32_t hints[18] = {kMinSize | kMaxSize, 0, 0, 0, 0, kWidth, kHeight, kWidth, kHeight};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
    setTitle(c, window, "");
    if (!pomuru::testing::mapManaged(c, window)) {
        return 1;
    }

    const std::string title = argv[1];
    bool titled = false;
    pollfd waits[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {signals, POLLIN, 0}};
    // Stays until the test ends it; the server going away ends it too.
    while (::poll(waits, 2, -1) >= 0 || errno == EINTR) {
        if ((waits[1].revents & POLLIN) != 0) {
            signalfd_siginfo info;
            if (::read(signals, &info, sizeof info) == sizeof info) {
                titled = !titled;
                setTitle(c, window, titled ? title : "");
            }
        }
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            std::free(event);
        }
        if (xcb_connection_has_error(c) != 0) {
            break;
        }
    }
    xcb_disconnect(c);
    return 0;
}
