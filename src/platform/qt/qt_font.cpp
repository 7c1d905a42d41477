// Fonts: the program's font requests as QFonts.
#include "platform/qt/qt_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace pomuru::platform {

void installFonts() {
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

    // Every text without a face of its own (buttons, menus, message boxes, tool tips) in the
    // proportional gothic too, at the size the desktop gives it: a Japanese locale's default face
    // is often a fixed-pitch gothic, and Latin letters in it read like a terminal.
    const QString gothic = QString::fromLatin1(kGothic);
    const auto inGothic = [&](QFont font) {
        font.setFamilies({gothic});
        font.setStyleHint(QFont::SansSerif);
        return font;
    };
    QApplication::setFont(inGothic(QApplication::font()));
    // A desktop's own fonts for these kinds of widget outrank the application's.
    for (const char* kind : {"QMenu", "QMenuBar", "QMessageBox", "QLabel", "QPushButton",
                             "QTipLabel", "QMdiSubWindowTitleBar"}) {
        QApplication::setFont(inGothic(QApplication::font(kind)), kind);
    }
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
