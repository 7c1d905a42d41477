// Fonts: the program's font requests as QFonts.
#include "platform/qt/qt_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace pomuru::platform {

void installFontSubstitutions() {
    // The proportional and the fixed-pitch Japanese gothic of Windows, then what Debian and other
    // desktops are likely to have in their place.
    const QStringList proportional{"IPAPGothic",         "IPAexGothic",      "VL PGothic",
                                   "TakaoPGothic",       "Noto Sans CJK JP", "Noto Sans JP",
                                   "Droid Sans Fallback"};
    const QStringList fixed{"IPAGothic",        "VL Gothic",
                            "TakaoGothic",      "Noto Sans Mono CJK JP",
                            "Noto Sans CJK JP", "Droid Sans Fallback"};
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), proportional);
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), fixed);
    QFont::insertSubstitutions(QStringLiteral("IPAPGothic"), proportional.mid(1));
    QFont::insertSubstitutions(QStringLiteral("IPAGothic"), fixed.mid(1));
}

bool japaneseFontAvailable() {
    return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty();
}

QFont qtFont(const FontSpec& font) {
    QFont result = QApplication::font();
    if (!font.family.empty()) {
        result.setFamilies({QString::fromStdString(font.family)});
        // Whatever is missing, a sans-serif face that can show kana.
        result.setStyleHint(QFont::SansSerif);
    }
    if (font.points > 0) {
        result.setPointSizeF(font.points);
    }
    return result;
}

}  // namespace pomuru::platform
