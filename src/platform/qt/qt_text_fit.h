// Whether a label's text shows whole in its box, and the font that makes it: the layout is made in
// twips for one Japanese gothic, and another (Noto Sans CJK's taller lines, VL Gothic's wider kana)
// or a translation may need more room than the box has.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace pomuru::platform {

// Whether `text` in `font`, drawn from the top left of a box of `box` pixels (wrapped at its width
// when `wrap`), stays inside it: every line's width, and the ink of a single line or the line
// boxes of wrapped lines, within the box.
bool textFits(const QFont& font, const QString& text, QSize box, bool wrap);

// `font` itself when the text fits; else the same font a pixel smaller at a time until it does
// (never below 60 % of its size).
QFont fittingFont(const QFont& font, const QString& text, QSize box, bool wrap);

}  // namespace pomuru::platform
