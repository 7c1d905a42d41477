// The program icon: a dark-green disc with a bright-green rim and the name in yellow kana.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

namespace pomuru::assets {

// The sizes a desktop asks for, and the one size the icon is designed at; every other size takes
// the design pixel nearest to each of its pixels' centres, so no size is blurred.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
inline constexpr int kIconDesignSize = 256;

QString programName();

// The Japanese font the name is set in. Needs a QGuiApplication; throws when the font is not
// installed or lacks one of the kana, so the icon never shows substitute glyphs.
QFont kanaFont();

// The icon at its design size, a square picture transparent outside the disc.
QImage programIconDesign(const QFont& font);

// `design` at `size` x `size`: pixel (x, y) is the design's pixel under its centre.
QImage nearestNeighbour(const QImage& design, int size);

}  // namespace pomuru::assets
