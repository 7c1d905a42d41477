// Turns character maps into pictures.
#include "pixel_map.h"

#include <QTransform>

#include <stdexcept>
#include <string>

namespace pomuru::assets {

// Builds an RGB32 image from rows of characters by looking each one up in a legend, and turns
// finished images by quarter turns. The first row sets the width and the number of rows the
// height. A row of another length or a character without an ink throws, so a caller gets a
// complete picture or none.
QImage pixelMap(std::initializer_list<std::string_view> rows, std::initializer_list<Ink> legend) {
    if (rows.size() == 0) {
        throw std::invalid_argument("pixel map without rows");
    }
    const auto width = static_cast<int>(rows.begin()->size());
    QImage picture(width, static_cast<int>(rows.size()), QImage::Format_RGB32);
    int y = 0;
    for (std::string_view row : rows) {
        // Checked before the inner loop, which indexes the row up to width. The row number in the
        // message counts from 0.
        if (static_cast<int>(row.size()) != width) {
            throw std::invalid_argument("pixel map row " + std::to_string(y) + " has " +
                                        std::to_string(row.size()) + " characters, not " +
                                        std::to_string(width));
        }
        for (int x = 0; x < width; ++x) {
            const Ink* ink = nullptr;
            // The search runs on after a match, so if a key appears twice in the legend the later
            // ink wins.
            for (const Ink& candidate : legend) {
                if (candidate.key == row[static_cast<std::size_t>(x)]) {
                    ink = &candidate;
                }
            }
            if (ink == nullptr) {
                throw std::invalid_argument(std::string("pixel map key '") +
                                            row[static_cast<std::size_t>(x)] + "' not in legend");
            }
            picture.setPixelColor(x, y, ink->colour);
        }
        ++y;
    }
    return picture;
}

QImage turnedClockwise(const QImage& picture, int quarterTurns) {
    return picture.transformed(QTransform().rotate(90.0 * quarterTurns));
}

}  // namespace pomuru::assets
