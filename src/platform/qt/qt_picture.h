// A picture held as a QImage, and the image behind any picture of this toolkit.
#pragma once

#include <QImage>

#include "platform/picture.h"

namespace pomuru::platform {

class QtPicture : public Picture {
  public:
    explicit QtPicture(QImage image);

    // As loaded, alpha and all: for icons and picture boxes.
    const QImage& image() const { return image_; }
    // Opaque RGB32, transparent parts made white: the source of the AND copy, where white leaves
    // the destination unchanged.
    const QImage& opaque() const { return opaque_; }

  private:
    QImage image_;
    QImage opaque_;
};

// The picture's QtPicture; every Picture the program holds comes from this toolkit.
const QtPicture& qtPicture(const Picture& picture);

}  // namespace pomuru::platform
