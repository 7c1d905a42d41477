// The program icon: a dark-green disc with a bright-green rim and the name in yellow kana.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

namespace pomuru::assets {

inline constexpr int kIconSizes[] = {32, 64, 128, 256};

QString programName();

// The Japanese font the name is set in. Needs a QGuiApplication; throws when the font is not
// installed or lacks one of the kana, so the icon never shows substitute glyphs.
QFont kanaFont();

// A square picture, transparent outside the disc.
QImage programIcon(int size, const QFont& font);

}  // namespace pomuru::assets
