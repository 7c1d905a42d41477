// Draws the program icon at any of its sizes.
#include "program_icon.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRawFont>

#include <stdexcept>

namespace pomuru::assets {
namespace {

// Draws the icon once at the design size from vector shapes, then makes other sizes by picking
// single pixels out of it. kanaFont() supplies a font already checked against the characters of
// programName(); programIconDesign() does no such check itself and turns the name into an outline
// over the disc. nearestNeighbour() works on that finished image and needs no font.
const char* const kFamily = "IPAGothic";

}  // namespace

QString programName() {
    return QString::fromUtf8("ぽむる");
}

QFont kanaFont() {
    if (!QFontDatabase::families().contains(QString::fromLatin1(kFamily))) {
        throw std::runtime_error(std::string("font ") + kFamily +
                                 " not installed (Debian: fonts-ipafont-gothic)");
    }
    // The 64 pixels are only a working size, since programIconDesign() scales the outline to fit
    // the disc.
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(64);
    font.setStyleStrategy(QFont::NoFontMerging);
    // Qt answers a request it cannot meet with the closest font and no error, so the family it
    // really chose is compared.
    if (QFontInfo(font).family() != QString::fromLatin1(kFamily)) {
        throw std::runtime_error(std::string("font ") + kFamily + " matched " +
                                 QFontInfo(font).family().toStdString() + " instead");
    }
    const QRawFont raw = QRawFont::fromFont(font);
    for (QChar kana : programName()) {
        if (!raw.supportsCharacter(kana)) {
            throw std::runtime_error(std::string("font ") + kFamily + " has no glyph for " +
                                     QString(kana).toStdString());
        }
    }
    return font;
}

QImage programIconDesign(const QFont& font) {
    const int size = kIconDesignSize;
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);

    const double s = size;
    const double rim = s / 17.0;
    // The pen is centred on the ellipse's edge, so an inset of half a rim keeps the whole stroke
    // inside the image: at 256 the rim is about 15 pixels and the inset about 7.5.
    const QRectF disc(rim / 2.0, rim / 2.0, s - rim, s - rim);
    QRadialGradient body(QPointF(s * 0.4, s * 0.35), s * 0.62);
    body.setColorAt(0.0, QColor(0, 135, 20));
    body.setColorAt(1.0, QColor(0, 70, 10));
    painter.setPen(QPen(QColor(0, 255, 0), rim));
    painter.setBrush(body);
    painter.drawEllipse(disc);

    // The name fitted to the disc's inner width, with strokes bold enough that every size down to
    // 24 pixels, taking one design pixel for each of its own, still keeps each stroke.
    const QColor yellow(255, 235, 0);
    const double inner = s - 2.0 * rim;
    QFont face(font);
    face.setLetterSpacing(QFont::PercentageSpacing, 95.0);
    QPainterPath name;
    name.addText(0.0, 0.0, face, programName());
    const QRectF bounds = name.boundingRect();
    // At 256 the inner width is about 225.9, so the name's outline becomes about 207.8 wide before
    // the strokes widen it.
    const double scale = inner * 0.92 / bounds.width();
    QTransform place;
    // The calls act on a point in reverse order: the name's centre moves to the origin, is scaled
    // there, then goes to the middle of the icon.
    place.translate(s / 2.0, s / 2.0);
    place.scale(scale, scale);
    place.translate(-bounds.center().x(), -bounds.center().y());
    const QPainterPath text = place.map(name);
    // The dark stroke must come first. It is 12.8 wide at 256 and reaches 6.4 beyond the letters;
    // the yellow stroke drawn over it reaches 3.2, which leaves a dark edge of 3.2.
    painter.strokePath(
        text, QPen(QColor(0, 45, 5), s / 20.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setPen(QPen(yellow, s / 40.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(yellow);
    painter.drawPath(text);
    return icon;
}

QImage nearestNeighbour(const QImage& design, int size) {
    QImage icon(size, size, design.format());
    const int from = design.width();
    for (int y = 0; y < size; ++y) {
        // The pixel centre (y + 0.5) * from / size, doubled to stay in whole numbers. From 256 to
        // 16, row 0 takes design row 8 and row 15 takes 248, so the index stays inside. The width
        // serves for rows too, hence the design must be square.
        const int sy = (2 * y + 1) * from / (2 * size);
        for (int x = 0; x < size; ++x) {
            const int sx = (2 * x + 1) * from / (2 * size);
            icon.setPixel(x, y, design.pixel(sx, sy));
        }
    }
    return icon;
}

}  // namespace pomuru::assets
