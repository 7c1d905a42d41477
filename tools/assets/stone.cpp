// The stone: a shaded, speckled boulder resting on the bottom of its 60 x 60 box.
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "item_art.h"

namespace pomuru::assets {
namespace {

constexpr int kSize = 60;
// The boulder's half-widths: it spans nearly the whole box and rises 40 pixels, which is where
// a ball falling onto it comes to rest.
constexpr double kCentreX = 29.0;
constexpr double kBase = 60.0;
constexpr double kHalfWidth = 28.6;
constexpr double kHeight = 40.5;

// Repeatable pseudo-random value in 0..1 for a lattice point.
double hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<double>((h ^ (h >> 16)) & 0xffffu) / 65535.0;
}

double smoothNoise(double x, double y, int seed) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    const double sx = fx * fx * (3.0 - 2.0 * fx);
    const double sy = fy * fy * (3.0 - 2.0 * fy);
    const double top = hash(x0, y0, seed) + (hash(x0 + 1, y0, seed) - hash(x0, y0, seed)) * sx;
    const double bottom =
        hash(x0, y0 + 1, seed) + (hash(x0 + 1, y0 + 1, seed) - hash(x0, y0 + 1, seed)) * sx;
    return top + (bottom - top) * sy;
}

// Radius scale by direction, so the outline is a little lumpy rather than a perfect dome.
double lumpiness(double angle) {
    return 1.0 + 0.035 * std::sin(3.0 * angle + 1.1) + 0.025 * std::cos(5.0 * angle + 0.4);
}

QPainterPath outline() {
    QPainterPath path;
    constexpr int kSteps = 120;
    for (int i = 0; i <= kSteps; ++i) {
        // From the right end of the base over the top to the left end.
        const double angle = std::numbers::pi * i / kSteps;
        const double r = lumpiness(angle);
        // Exponents below 1 give fuller flanks than an ellipse, more boulder than egg.
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        const double x = kCentreX + kHalfWidth * r * std::copysign(std::pow(std::abs(c), 0.9), c);
        const double y = kBase - kHeight * r * std::pow(s, 0.85);
        if (i == 0) {
            path.moveTo(x - 2.5, kBase);
            path.lineTo(x, y - 3.0);
        } else if (i == kSteps) {
            path.lineTo(x, y - 3.0);
            path.lineTo(x + 2.5, kBase);
        } else {
            path.lineTo(x, std::min(y, kBase - 3.0));
        }
    }
    path.closeSubpath();
    return path;
}

}  // namespace

QImage stonePicture() {
    // Coverage of the outline, antialiased, so the edge blends into the white around it.
    QImage mask(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(outline(), Qt::black);
    }
    auto coverage = [&mask](int x, int y) {
        if (x < 0 || y < 0 || x >= kSize || y >= kSize) {
            return 0.0;
        }
        return qAlpha(mask.pixel(x, y)) / 255.0;
    };

    const double light[3] = {-0.62, -0.68, 0.40};
    QImage stone(kSize, kSize, QImage::Format_RGB32);
    stone.fill(Qt::white);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double cover = coverage(x, y);
            if (cover <= 0.0) {
                continue;
            }
            // Normal of a half-ellipsoid standing on the base, flattened front to back.
            const double nx = (x + 0.5 - kCentreX) / kHalfWidth;
            const double ny = (y + 0.5 - kBase) / kHeight;
            const double z = std::sqrt(std::max(0.02, 1.0 - nx * nx - ny * ny));
            double normal[3] = {nx / kHalfWidth, ny / kHeight, z / 24.0};
            const double length =
                std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
            double lit = 0.0;
            for (int i = 0; i < 3; ++i) {
                lit += normal[i] / length * light[i];
            }
            double shade = 0.18 + 0.82 * std::max(0.0, lit);
            // Mottling at two scales, then granite speckles.
            shade *= 0.90 + 0.14 * smoothNoise(x / 7.0, y / 5.0, 1) +
                     0.06 * smoothNoise(x / 2.5, y / 2.5, 2);
            const double speck = hash(x, y, 3);
            if (speck < 0.05) {
                shade *= 0.72;
            } else if (speck > 0.97) {
                shade *= 1.15;
            }
            // Darker rim where the surface turns away, and a contact shadow at the base.
            const double outside =
                std::min({coverage(x - 1, y), coverage(x + 1, y), coverage(x, y - 1),
                          coverage(x - 1, y - 1), coverage(x + 1, y - 1)});
            if (outside < 0.5) {
                shade *= 0.5;
            } else if (std::min({coverage(x - 2, y), coverage(x + 2, y), coverage(x, y - 2)}) <
                       0.5) {
                shade *= 0.8;
            }
            if (y >= kSize - 3) {
                shade *= 0.75 - 0.08 * (y - (kSize - 3));
            }
            const double tone = 28.0 + 172.0 * std::clamp(shade, 0.0, 1.0);
            const double blended = tone * cover + 255.0 * (1.0 - cover);
            stone.setPixelColor(x, y, waterSafeGrey(blended, ditherThreshold(x, y), 6));
        }
    }
    return stone;
}

}  // namespace pomuru::assets
