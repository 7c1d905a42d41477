// Reading the screen and covering it, through the Qt application's X connection.
#include "x_screen.h"

#include <xcb/xcb.h>

#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/qt/qt_x11.h"

namespace pomuru::testing::x11 {

namespace {

using platform::x11::connection;

// Reads pixels off the root window and lays plain windows over it, with xcb requests on the
// connection that connection() returns. Each public function fetches that connection again and,
// when it is null, returns an empty result or does nothing. Functions that need an answer block on
// its reply; those that only send requests end with xcb_flush, since xcb would otherwise keep them
// queued. Positions are relative to the root of the first screen in the setup data.
xcb_screen_t* screen(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

// xcb allocates replies with malloc and leaves them to the caller, hence std::free; a failed
// request gives a null reply and so an empty pointer to test for.
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> owned(Reply* reply) {
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, &std::free);
}

}  // namespace

bool readable() {
    xcb_connection_t* c = connection();
    if (c == nullptr || screen(c)->root_depth != 24 ||
        xcb_get_setup(c)->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        return false;
    }
    for (auto it = xcb_setup_pixmap_formats_iterator(xcb_get_setup(c)); it.rem > 0;
         xcb_format_next(&it)) {
        // Depth alone does not give the storage size, and screenPixels counts on four bytes a
        // pixel.
        if (it.data->depth == 24) {
            return it.data->bits_per_pixel == 32;
        }
    }
    return false;
}

QRect rootArea() {
    xcb_connection_t* c = connection();
    if (c == nullptr) {
        return QRect();
    }
    const xcb_screen_t* s = screen(c);
    return QRect(0, 0, s->width_in_pixels, s->height_in_pixels);
}

std::optional<QRect> clientArea(const QWindow& window) {
    xcb_connection_t* c = connection();
    // handle() is tested first because winId() would create the native window if there were none.
    if (c == nullptr || window.handle() == nullptr) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto attributes =
        owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
    const auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    // The geometry's own x and y are relative to the parent, which may be a window manager's
    // frame, so the window's origin is translated to the root instead.
    const auto at = owned(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, id, screen(c)->root, 0, 0), nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !geometry || !at) {
        return std::nullopt;
    }
    return QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
}

QImage screenPixels(const QRect& area) {
    xcb_connection_t* c = connection();
    if (c == nullptr || area.isEmpty() || !readable()) {
        return QImage();
    }
    // The server refuses an area that reaches outside the screen; the reply is then null and so is
    // the image.
    const auto reply = owned(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen(c)->root, static_cast<int16_t>(area.x()),
                      static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                      static_cast<uint16_t>(area.height()), ~0u),
        nullptr));
    // Rows of 32-bit pixels need no padding, so width times 4 is also the stride: 100 x 50 pixels
    // need 400 * 50 = 20000 bytes.
    const auto bytes = static_cast<std::size_t>(area.width()) * 4;
    if (!reply || static_cast<std::size_t>(xcb_get_image_data_length(reply.get())) <
                      bytes * static_cast<std::size_t>(area.height())) {
        return QImage();
    }
    // 32-bit pixels in the server's low-byte-first order are Qt's RGB32 on this machine.
    QImage image(area.size(), QImage::Format_RGB32);
    const uint8_t* data = xcb_get_image_data(reply.get());
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
        std::memcpy(line, data + bytes * static_cast<std::size_t>(y), bytes);
        // Depth 24 leaves the top byte undefined, while RGB32 expects 0xff there: 0x00336699
        // becomes 0xff336699.
        for (int x = 0; x < area.width(); ++x) {
            line[x] |= 0xff000000u;
        }
    }
    return image;
}

void warpPointer(QPoint at) {
    xcb_connection_t* c = connection();
    if (c == nullptr) {
        return;
    }
    xcb_warp_pointer(c, XCB_NONE, screen(c)->root, 0, 0, 0, 0, static_cast<int16_t>(at.x()),
                     static_cast<int16_t>(at.y()));
    xcb_flush(c);
}

CoverWindow::CoverWindow(const QRect& area, QRgb colour) {
    xcb_connection_t* c = connection();
    if (c == nullptr) {
        return;
    }
    id_ = xcb_generate_id(c);
    // Values must follow the order of their mask bits, background pixel before override-redirect.
    // The colour loses its alpha byte: 0xff336699 is sent as 0x336699.
    const uint32_t values[] = {colour & 0xffffffu, 1};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, id_, screen(c)->root, static_cast<int16_t>(area.x()),
                      static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                      static_cast<uint16_t>(area.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_flush(c);
}

CoverWindow::~CoverWindow() {
    xcb_connection_t* c = connection();
    // id_ is still 0 if the constructor had no connection, so there is nothing to destroy.
    if (c != nullptr && id_ != 0) {
        xcb_destroy_window(c, id_);
        xcb_flush(c);
    }
}

void CoverWindow::map() {
    if (xcb_connection_t* c = connection(); c != nullptr && id_ != 0) {
        xcb_map_window(c, id_);
        xcb_flush(c);
    }
}

void CoverWindow::unmap() {
    if (xcb_connection_t* c = connection(); c != nullptr && id_ != 0) {
        // The window keeps its id, so map() can show it again.
        xcb_unmap_window(c, id_);
        xcb_flush(c);
    }
}

}  // namespace pomuru::testing::x11
