// Whether a label's text shows whole in its box, and how to make it: the layout is made in twips
// for one Japanese gothic, and another (Noto Sans CJK's taller lines, VL Gothic's wider kana) or a
// translation may need more room than the box has.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace pomuru::platform {

// Whether `text` in `font`, drawn from the top left of a box of `box` pixels (wrapped at its width
// when `wrap`), stays inside it: every line's width, and the ink of a single line or the line
// boxes of wrapped lines, within the box.
bool textFits(const QFont& font, const QString& text, QSize box, bool wrap);

// Whether a single line's ink stays inside the box when the line is centred in its height, as a
// line taller than the box is shown (its empty top and bottom cut alike).
bool centredLineFits(const QFont& font, const QString& text, QSize box);

// The height of wrapped `text` drawn as rich text (what `lineSpaced` makes) at `lineHeight`
// percent of the font's own line spacing, `box` wide.
double lineSpacedHeight(const QFont& font, const QString& richText, int boxWidth);

// Rich text of `text` with its lines at `lineHeight` percent of the font's own spacing.
QString lineSpaced(const QString& text, int lineHeight);

struct FittedText {
    QFont font;
    int lineHeight = 100;  // percent; below 100 the text is shown as lineSpaced rich text
    bool centred = false;  // a single line centred in the box's height instead of at its top
};

// `font` itself when the text fits. Else, for wrapped text, the lines drawn closer together, down
// to where they would touch, and for a single line the line centred; then the font a pixel smaller
// at a time until the text fits (never below 60 % of its size).
FittedText fittingText(const QFont& font, const QString& text, QSize box, bool wrap);

}  // namespace pomuru::platform
