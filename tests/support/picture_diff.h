// Comparing pictures pixel for pixel, and keeping them as PNG files when they differ, for the
// tests that look at what a view shows.
#pragma once

#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace pomuru::testing {

// Whether `a` and `b` have the same size and colours; alpha is not looked at.
inline bool samePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return false;
    }
    const QImage rgbA = a.convertToFormat(QImage::Format_RGB32);
    const QImage rgbB = b.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgbA.height(); ++y) {
        const auto* lineA = reinterpret_cast<const std::uint32_t*>(rgbA.constScanLine(y));
        const auto* lineB = reinterpret_cast<const std::uint32_t*>(rgbB.constScanLine(y));
        for (int x = 0; x < rgbA.width(); ++x) {
            if (((lineA[x] ^ lineB[x]) & 0xffffffu) != 0) {
                return false;
            }
        }
    }
    return true;
}

// The pixels where `a` and `b` differ in red over a faint copy of `b`.
inline QImage differenceOf(const QImage& a, const QImage& b) {
    QImage out(b.size(), QImage::Format_RGB32);
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const QRgb expected = b.pixel(x, y);
            const bool differs = !a.valid(x, y) || ((a.pixel(x, y) ^ expected) & 0xffffffu) != 0;
            const int faint = 192 + qGray(expected) / 4;
            out.setPixel(x, y, differs ? qRgb(255, 0, 0) : qRgb(faint, faint, faint));
        }
    }
    return out;
}

// A file name for a step: "tick 12" gives "tick-12".
inline std::string fileNameOf(std::string step) {
    for (char& c : step) {
        c = c == ' ' ? '-' : c;
    }
    return step;
}

// Writes `pictures` as PNG files named after them into `folder`; what a failure message says of
// them.
inline std::string keepPictures(const std::filesystem::path& folder,
                                const std::vector<std::pair<std::string, QImage>>& pictures) {
    std::filesystem::create_directories(folder);
    for (const auto& [name, picture] : pictures) {
        const std::filesystem::path file = folder / (name + ".png");
        if (!picture.save(QString::fromStdString(file.string()), "PNG")) {
            return "the pictures could not be written to " + folder.string();
        }
    }
    std::string names = pictures.front().first + ".png";
    if (pictures.size() > 3) {
        names += " to " + pictures.back().first + ".png";
    } else {
        for (std::size_t i = 1; i < pictures.size(); ++i) {
            names += ", " + pictures[i].first + ".png";
        }
    }
    return "the pictures are in " + folder.string() + ": " + names;
}

}  // namespace pomuru::testing
