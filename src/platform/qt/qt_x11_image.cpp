// Pixels put straight into an X window through the Qt application's own X connection.
#include "platform/qt/qt_x11_image.h"

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QtEndian>
#include <QtGlobal>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/qt/qt_x11.h"

namespace pomuru::platform::x11 {

namespace {

constexpr int kBytesPerPixel = 4;
// A part-row band is copied through a buffer of at most this size, so that a large partial repaint
// never holds a second copy of the view.
constexpr std::size_t kBandBytes = 256 * 1024;
// PutImage's own header, in bytes.
constexpr std::size_t kPutImageHeader = 24;
// Parts of a shared image from this many pixels on go by reference; smaller ones cost less as
// pixels in the request than a request the server must look up.
constexpr qsizetype kSharedPutPixels = 16 * 1024;

// Memory the X server reads in place. It stays mapped while any copy of its image lives; the
// server lets go of it when told, or when the connection closes.
struct SharedMemory {
    void* base = nullptr;
    std::size_t bytes = 0;
    xcb_shm_seg_t segment = 0;
};

// The shared memory that images now live in, to know an image's memory by its first pixel.
std::vector<SharedMemory*>& sharedMemories() {
    static std::vector<SharedMemory*> memories;
    return memories;
}

void releaseSharedMemory(void* info) {
    auto* memory = static_cast<SharedMemory*>(info);
    std::erase(sharedMemories(), memory);
    if (xcb_connection_t* c = connection()) {
        xcb_shm_detach(c, memory->segment);
    }
    munmap(memory->base, memory->bytes);
    delete memory;
}

const SharedMemory* sharedMemoryOf(const QImage& image) {
    const uchar* first = image.constBits();
    for (const SharedMemory* memory : sharedMemories()) {
        if (memory->base == first) {
            return memory;
        }
    }
    return nullptr;
}

// Memory can be shared only with a server on this machine that takes a file of it (MIT-SHM 1.2).
bool serverSharesMemory(xcb_connection_t* c) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(xcb_get_file_descriptor(c), reinterpret_cast<sockaddr*>(&address), &length) !=
            0 ||
        address.ss_family != AF_UNIX) {
        return false;
    }
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_shm_id);
    if (extension == nullptr || extension->present == 0) {
        return false;
    }
    const std::unique_ptr<xcb_shm_query_version_reply_t, decltype(&std::free)> version(
        xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr), &std::free);
    return version != nullptr && (version->major_version > 1 ||
                                  (version->major_version == 1 && version->minor_version >= 2));
}

const xcb_screen_t* defaultScreen(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

const xcb_visualtype_t* rootVisual(const xcb_screen_t* screen) {
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem != 0;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem != 0;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == screen->root_visual) {
                return visuals.data;
            }
        }
    }
    return nullptr;
}

// The rows of `width` pixels one request may carry.
int rowsPerRequest(xcb_connection_t* c, int width) {
    const std::size_t limit = std::size_t{xcb_get_maximum_request_length(c)} * 4;
    const std::size_t row = std::size_t(width) * kBytesPerPixel;
    // A connection that has broken answers a limit of 0; a request carries at least one row.
    if (limit <= kPutImageHeader + row) {
        return 1;
    }
    return static_cast<int>(
        std::min<std::size_t>((limit - kPutImageHeader) / row, std::size_t{INT_MAX}));
}

}  // namespace

bool canPutRgb32() {
    xcb_connection_t* c = connection();
    if (c == nullptr) {
        return false;
    }
    const xcb_setup_t* setup = xcb_get_setup(c);
    const bool littleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    if ((setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != littleEndian) {
        return false;
    }
    const xcb_screen_t* screen = defaultScreen(c);
    if (screen == nullptr || screen->root_depth != 24) {
        return false;
    }
    bool thirtyTwoBits = false;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem != 0;
         xcb_format_next(&formats)) {
        if (formats.data->depth == 24) {
            thirtyTwoBits = formats.data->bits_per_pixel == 32 && formats.data->scanline_pad == 32;
        }
    }
    const xcb_visualtype_t* visual = rootVisual(screen);
    return thirtyTwoBits && visual != nullptr && visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
           visual->red_mask == 0xff0000u && visual->green_mask == 0xff00u &&
           visual->blue_mask == 0xffu;
}

ImagePutter::~ImagePutter() {
    xcb_connection_t* c = connection();
    if (c != nullptr && gc_ != 0) {
        xcb_free_gc(c, gc_);
    }
}

QImage sharedImage(QSize size) {
    xcb_connection_t* c = connection();
    // Told not to share memory with the server, Qt does not, and neither does pomuru.
    static const bool shares =
        c != nullptr && !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM") && serverSharesMemory(c);
    if (!shares || size.isEmpty()) {
        return QImage();
    }
    const std::size_t bytes = std::size_t(size.width()) * size.height() * kBytesPerPixel;
    const int file = memfd_create("pomuru-view", MFD_CLOEXEC);
    if (file < 0) {
        return QImage();
    }
    void* base = MAP_FAILED;
    if (ftruncate(file, static_cast<off_t>(bytes)) == 0) {
        base = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    }
    if (base == MAP_FAILED) {
        close(file);
        return QImage();
    }
    const xcb_shm_seg_t segment = xcb_generate_id(c);
    // The connection takes the file and closes it once sent.
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> refused(
        xcb_request_check(c, xcb_shm_attach_fd_checked(c, segment, file, 1)), &std::free);
    if (refused != nullptr) {
        munmap(base, bytes);
        return QImage();
    }
    auto* memory = new SharedMemory{base, bytes, segment};
    sharedMemories().push_back(memory);
    return QImage(static_cast<uchar*>(base), size.width(), size.height(),
                  size.width() * kBytesPerPixel, QImage::Format_RGB32, &releaseSharedMemory,
                  memory);
}

void ImagePutter::put(unsigned long window, const QImage& image, const QRect& source,
                      QPoint target) {
    xcb_connection_t* c = connection();
    const QRect area = source.intersected(image.rect());
    // A server that has gone takes nothing more: the program is ending then.
    if (c == nullptr || area.isEmpty() || window == 0 || xcb_connection_has_error(c) != 0) {
        return;
    }
    target += area.topLeft() - source.topLeft();
    const auto drawable = static_cast<xcb_drawable_t>(window);
    if (gc_ == 0) {
        // A graphics context serves every window of the same depth on the screen.
        gc_ = xcb_generate_id(c);
        xcb_create_gc(c, gc_, defaultScreen(c)->root, 0, nullptr);
    }
    const SharedMemory* shared = sharedMemoryOf(image);
    if (shared != nullptr && area.width() * area.height() >= kSharedPutPixels) {
        xcb_shm_put_image(c, drawable, gc_, static_cast<uint16_t>(image.width()),
                          static_cast<uint16_t>(image.height()), static_cast<uint16_t>(area.left()),
                          static_cast<uint16_t>(area.top()), static_cast<uint16_t>(area.width()),
                          static_cast<uint16_t>(area.height()), static_cast<int16_t>(target.x()),
                          static_cast<int16_t>(target.y()), 24, XCB_IMAGE_FORMAT_Z_PIXMAP, 0,
                          shared->segment, 0);
        return;
    }
    const int width = area.width();
    const std::size_t rowBytes = std::size_t(width) * kBytesPerPixel;
    const bool wholeRows = area.left() == 0 && width == image.width() &&
                           image.bytesPerLine() == static_cast<qsizetype>(rowBytes);
    int rows = rowsPerRequest(c, width);
    if (!wholeRows) {
        rows =
            std::min<int>(rows, static_cast<int>(std::max<std::size_t>(kBandBytes / rowBytes, 1)));
        band_.resize(std::min(std::size_t(rows), std::size_t(area.height())) * rowBytes);
    }
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        const int count = std::min(rows, area.bottom() + 1 - top);
        const std::uint8_t* data = image.constScanLine(top) + area.left() * kBytesPerPixel;
        if (!wholeRows) {
            for (int row = 0; row < count; ++row) {
                std::memcpy(band_.data() + row * rowBytes,
                            image.constScanLine(top + row) + area.left() * kBytesPerPixel,
                            rowBytes);
            }
            data = band_.data();
        }
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, gc_, static_cast<uint16_t>(width),
                      static_cast<uint16_t>(count), static_cast<int16_t>(target.x()),
                      static_cast<int16_t>(target.y() + top - area.top()), 0, 24,
                      static_cast<uint32_t>(count * rowBytes), data);
    }
}

void ImagePutter::flush() {
    if (xcb_connection_t* c = connection()) {
        xcb_flush(c);
    }
}

}  // namespace pomuru::platform::x11
