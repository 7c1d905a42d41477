// Pixels put straight into an X window through the Qt application's own X connection, past Qt's
// backing store: one request for a ball-sized place, and no second full-size copy of a large view.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

namespace pomuru::platform::x11 {

// Whether an RGB32 image can go to the program's windows as it is held in memory: on an X server
// whose default visual is 24-bit true colour with 32-bit pixels in this machine's byte order.
// False off X11 (Wayland, offscreen), where Qt's own painting is used.
bool canPutRgb32();

// An RGB32 image in memory the X server shares, so that putting a large part of it sends no pixels
// through the socket; null where the server cannot share memory with the program (it runs on
// another machine, or lacks the extension), where QT_XCB_NO_MITSHM is set, or where the memory
// cannot be had.
QImage sharedImage(QSize size);

// Puts `source` of `image` (RGB32, in its own pixels) into `window` with its top-left at `target`
// (the window's device pixels). A large part of a shared image goes as one request that names the
// shared memory; otherwise whole rows go from the image as it is, and part rows through a small
// buffer, a band of rows at a time. The request is queued: `flush` sends what is queued.
class ImagePutter {
  public:
    ImagePutter() = default;
    ImagePutter(const ImagePutter&) = delete;
    ImagePutter& operator=(const ImagePutter&) = delete;
    ~ImagePutter();

    void put(unsigned long window, const QImage& image, const QRect& source, QPoint target);
    void flush();

  private:
    unsigned int gc_ = 0;
    std::vector<unsigned char> band_;
};

}  // namespace pomuru::platform::x11
