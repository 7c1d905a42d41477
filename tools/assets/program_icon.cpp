// Draws the program icon at any of its sizes.
#include "program_icon.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRawFont>

#include <algorithm>
#include <stdexcept>

namespace pomuru::assets {
namespace {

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
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(64);
    font.setStyleStrategy(QFont::NoFontMerging);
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

QImage programIcon(int size, const QFont& font) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);

    const double s = size;
    const double rim = std::max(1.6, s / 17.0);
    const QRectF disc(rim / 2.0, rim / 2.0, s - rim, s - rim);
    QRadialGradient body(QPointF(s * 0.4, s * 0.35), s * 0.62);
    body.setColorAt(0.0, QColor(0, 135, 20));
    body.setColorAt(1.0, QColor(0, 70, 10));
    painter.setPen(QPen(QColor(0, 255, 0), rim));
    painter.setBrush(body);
    painter.drawEllipse(disc);

    const QColor yellow(255, 235, 0);
    const double inner = s - 2.0 * rim;
    // The name's outline fitted to the disc's inner width. Small icons set the kana closer, fill
    // the width and thicken the strokes, since a dark edge would eat the few pixels each stroke
    // has.
    const bool small = size <= 32;
    QFont face(font);
    if (small) {
        face.setLetterSpacing(QFont::PercentageSpacing, 93.0);
    }
    QPainterPath name;
    name.addText(0.0, 0.0, face, programName());
    const QRectF bounds = name.boundingRect();
    const double scale = inner * (small ? 1.0 : 0.84) / bounds.width();
    QTransform place;
    place.translate(s / 2.0, s / 2.0);
    place.scale(scale, scale);
    place.translate(-bounds.center().x(), -bounds.center().y());
    const QPainterPath text = place.map(name);
    if (small) {
        painter.setPen(QPen(yellow, 0.85, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        painter.strokePath(
            text, QPen(QColor(0, 45, 5), s / 40.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setPen(QPen(yellow, s / 160.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.setBrush(yellow);
    painter.drawPath(text);
    return icon;
}

}  // namespace pomuru::assets
