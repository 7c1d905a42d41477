// A BMP writer of our own: Qt's leaves row padding uninitialised, so its files differ from run
// to run and the committed pictures could not be checked for staleness byte for byte.
#include "bmp_file.h"

#include <QByteArray>
#include <QSaveFile>

#include <cstdint>
#include <stdexcept>

namespace pomuru::assets {
namespace {

// Builds a whole bitmap file in memory and writes it to disk in one go. The two small helpers
// append integers byte by byte, lowest first, so the result doesn't depend on the machine's byte
// order. saveBmp appends file header, info header, palette and pixel rows strictly in that order,
// because the sizes and offsets in the headers are worked out beforehand from the same layout.
void put16(QByteArray& out, std::uint32_t value) {
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

void put32(QByteArray& out, std::uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

}  // namespace

void saveBmp(const QImage& picture, const QString& path) {
    const bool indexed = picture.format() == QImage::Format_Indexed8;
    const QImage source = indexed ? picture : picture.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::uint32_t>(source.width());
    const auto height = static_cast<std::uint32_t>(source.height());
    const std::uint32_t bits = indexed ? 8 : 24;
    const auto paletteEntries = static_cast<std::uint32_t>(indexed ? source.colorCount() : 0);
    if (indexed && paletteEntries > 256) {
        throw std::invalid_argument("more than 256 colours for " + path.toStdString());
    }
    // Rounds each row up to a multiple of four bytes, as the format requires: 118 indexed pixels
    // give (118 + 3) & ~3 = 120, while 16 pixels at 24 bits are already 48.
    const std::uint32_t stride = (width * bits / 8 + 3) & ~3u;
    const std::uint32_t pixelsAt = 14 + 40 + 4 * paletteEntries;
    const std::uint32_t fileSize = pixelsAt + stride * height;

    QByteArray out;
    out.reserve(static_cast<qsizetype>(fileSize));
    out.append("BM", 2);
    put32(out, fileSize);
    put32(out, 0);  // reserved
    put32(out, pixelsAt);
    put32(out, 40);  // BITMAPINFOHEADER
    put32(out, width);
    put32(out, height);  // positive: rows bottom-up
    put16(out, 1);       // planes
    put16(out, bits);
    put32(out, 0);  // BI_RGB
    put32(out, stride * height);
    put32(out, 3780);  // 96 dots per inch, in dots per metre
    put32(out, 3780);
    put32(out, paletteEntries);
    put32(out, 0);  // all colours important
    for (std::uint32_t i = 0; i < paletteEntries; ++i) {
        const QRgb colour = source.color(static_cast<int>(i));
        out.append(static_cast<char>(qBlue(colour)));
        out.append(static_cast<char>(qGreen(colour)));
        out.append(static_cast<char>(qRed(colour)));
        out.append('\0');
    }
    for (int y = static_cast<int>(height) - 1; y >= 0; --y) {
        const auto rowStart = out.size();
        for (int x = 0; x < static_cast<int>(width); ++x) {
            if (indexed) {
                out.append(static_cast<char>(source.pixelIndex(x, y)));
            } else {
                const QRgb colour = source.pixel(x, y);
                out.append(static_cast<char>(qBlue(colour)));
                out.append(static_cast<char>(qGreen(colour)));
                out.append(static_cast<char>(qRed(colour)));
            }
        }
        // Fills up to stride with explicit zeros, measured from where the row began; an indexed
        // row of 118 pixels gets two.
        out.append(QByteArray(static_cast<qsizetype>(stride) - (out.size() - rowStart), '\0'));
    }

    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed or short write throws and leaves
    // an existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

}  // namespace pomuru::assets
