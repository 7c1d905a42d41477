// The green and the red water plant: wavy stems with leaves, foot at the bottom middle.
#include <QPainterPath>

#include <cmath>
#include <numbers>

#include "item_art.h"

namespace pomuru::assets {
namespace {

// Over the water (192, 255, 255) the AND keeps green and blue and only the top two bits of
// red, so the plants carry their colour in green and blue (green plant) or in strong red.

QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// A stem rising from the foot (8, 80) to top; its sway grows with height.
struct Stem {
    double phase;
    double amplitude;
    double top;
    double footX = 8.0;
    double waves = 2.3;

    double xAt(double y) const {
        const double height = (80.0 - y) / 80.0;
        const double sway =
            amplitude * (0.25 + height) * std::sin(height * waves * std::numbers::pi + phase);
        const double atFoot = amplitude * 0.25 * std::sin(phase);
        return footX + sway - atFoot;
    }

    QPainterPath path() const {
        QPainterPath stem(QPointF(xAt(80.0), 80.0));
        for (double y = 79.0; y >= top; y -= 1.0) {
            stem.lineTo(xAt(y), y);
        }
        return stem;
    }
};

struct Leaf {
    QPointF base;
    double length;
    double width;
    double angleDegrees;  // above the horizontal
    bool left;

    QPointF along() const {
        const double angle = angleDegrees * std::numbers::pi / 180.0;
        return {std::cos(angle) * (left ? -1.0 : 1.0), -std::sin(angle)};
    }
    QPointF tip() const { return base + along() * length; }

    // Widest at roundness of the way out: small for lance leaves, about half for oval ones.
    QPainterPath shape(double roundness) const {
        const QPointF a = along();
        const QPointF across(-a.y(), a.x());
        const QPointF wide = base + a * (length * roundness);
        const QPointF nearTip = tip() - a * (length * 0.22);
        QPainterPath path(base);
        path.cubicTo(wide + across * width, nearTip + across * (width * 0.45), tip());
        path.cubicTo(nearTip - across * (width * 0.45), wide - across * width, base);
        return path;
    }
};

void drawLeaf(QPainter& painter, const Leaf& leaf, double roundness, const QColor& fill,
              const QColor& vein) {
    painter.fillPath(leaf.shape(roundness), fill);
    painter.setPen(QPen(vein, 0.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(leaf.base, leaf.base + (leaf.tip() - leaf.base) * 0.75);
}

void drawStem(QPainter& painter, const Stem& stem, const QColor& colour, double width) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stem.path());
}

// Alternate lance-shaped leaves along one stem, shrinking and turning upward toward the top.
void drawLanceShoot(QPainter& painter, const Stem& stem, double firstLeaf, double spacing,
                    double length, const QColor& dark, const QColor& light, bool startLeft) {
    drawStem(painter, stem, mix(dark, QColor(0, 40, 0), 0.3), 1.3);
    bool left = startLeft;
    for (double y = firstLeaf; y > stem.top + 4.0; y -= spacing, left = !left) {
        const double height = (80.0 - y) / 80.0;
        const double rise = (firstLeaf - y) / (firstLeaf - stem.top);
        const Leaf leaf{QPointF(stem.xAt(y), y), length * (1.0 - 0.35 * rise), 2.6 - 0.7 * rise,
                        28.0 + 30.0 * rise, left};
        drawLeaf(painter, leaf, 0.35, mix(dark, light, 0.2 + 0.7 * height + (left ? 0.0 : 0.1)),
                 mix(dark, QColor(0, 50, 10), 0.5));
    }
    const QPointF crown(stem.xAt(stem.top + 3.0), stem.top + 3.0);
    for (bool side : {true, false}) {
        painter.fillPath(Leaf{crown, 4.0, 1.3, 70.0, side}.shape(0.4), light.lighter(112));
    }
}

}  // namespace

void drawGreenPlant(QPainter& painter) {
    // A shorter shoot behind the main one, darker, for a fuller plant.
    const Stem back{3.4, 1.6, 30.0, 7.0, 1.8};
    drawLanceShoot(painter, back, 70.0, 6.0, 7.0, QColor(10, 75, 35), QColor(30, 130, 70), false);
    const Stem main{0.4, 1.9, 3.0};
    drawLanceShoot(painter, main, 75.0, 4.9, 8.4, QColor(20, 105, 30), QColor(90, 195, 60), true);
}

void drawRedPlant(QPainter& painter) {
    const Stem stem{2.2, 1.6, 4.0};
    const QColor dark(135, 25, 35);
    const QColor bright(230, 60, 55);
    drawStem(painter, stem, QColor(115, 20, 30), 1.3);
    // Opposite pairs of oval leaves, the lower ones spread flat, the upper ones folded up.
    for (double y = 74.0; y > 9.0; y -= 4.6) {
        const double height = (80.0 - y) / 80.0;
        const Leaf pattern{QPointF(stem.xAt(y), y), 6.6 - 2.4 * height, 3.0 - 0.8 * height,
                           14.0 + 55.0 * height * height, false};
        for (bool left : {true, false}) {
            Leaf leaf = pattern;
            leaf.left = left;
            drawLeaf(painter, leaf, 0.5, mix(dark, bright, height + (left ? 0.0 : 0.08)),
                     QColor(100, 10, 30));
        }
    }
    const QPointF crown(stem.xAt(7.0), 7.0);
    for (bool left : {true, false}) {
        painter.fillPath(Leaf{crown, 4.4, 1.7, 72.0, left}.shape(0.5), QColor(240, 100, 90));
    }
}

}  // namespace pomuru::assets
