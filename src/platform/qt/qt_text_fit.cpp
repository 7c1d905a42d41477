// Fitting a label's text into its box.
#include "platform/qt/qt_text_fit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QRectF>
#include <QTextDocument>

namespace pomuru::platform {

namespace {

// Ink this little past the box's top is the edge of a glyph's smoothing, not a part cut off.
constexpr double kInkSlack = 0.5;

// Closest the lines may come: a little more than the font's size, so that no two lines' glyphs
// touch.
int tightestLineHeight(const QFont& font) {
    const QFontMetricsF metrics(font);
    const double least = QFontInfo(font).pixelSize() * 1.15;
    return static_cast<int>(100.0 * least / metrics.lineSpacing()) + 1;
}

// The tightest line height at which the wrapped text fits at this font, or 0.
int fittingLineHeight(const QFont& font, const QString& text, QSize box) {
    for (int percent = 95; percent >= tightestLineHeight(font); percent -= 5) {
        if (lineSpacedHeight(font, lineSpaced(text, percent), box.width()) <= box.height()) {
            return percent;
        }
    }
    return 0;
}

}  // namespace

bool textFits(const QFont& font, const QString& text, QSize box, bool wrap) {
    const QFontMetricsF metrics(font);
    if (wrap) {
        const QRectF needed =
            metrics.boundingRect(QRectF(0, 0, box.width(), box.height()),
                                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        return needed.width() <= box.width() && needed.height() <= box.height();
    }
    const QRectF ink = metrics.tightBoundingRect(text);
    return metrics.horizontalAdvance(text) <= box.width() &&
           metrics.ascent() + ink.top() >= -kInkSlack &&
           metrics.ascent() + ink.bottom() <= box.height();
}

bool centredLineFits(const QFont& font, const QString& text, QSize box) {
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(text);
    const double baseline = (box.height() - metrics.height()) / 2 + metrics.ascent();
    return metrics.horizontalAdvance(text) <= box.width() && baseline + ink.top() >= -kInkSlack &&
           baseline + ink.bottom() <= box.height();
}

double lineSpacedHeight(const QFont& font, const QString& richText, int boxWidth) {
    // As a label lays out rich text: no margin around it.
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    document.setHtml(richText);
    document.setTextWidth(boxWidth);
    return document.size().height();
}

QString lineSpaced(const QString& text, int lineHeight) {
    return QStringLiteral("<p style=\"line-height:%1%\">%2</p>")
        .arg(lineHeight)
        .arg(text.toHtmlEscaped());
}

FittedText fittingText(const QFont& font, const QString& text, QSize box, bool wrap) {
    if (text.isEmpty() || textFits(font, text, box, wrap)) {
        return {font, 100};
    }
    const int pixels = QFontInfo(font).pixelSize();
    QFont smaller = font;
    for (int size = pixels; size >= pixels * 6 / 10 && size > 0; --size) {
        if (size < pixels) {
            smaller.setPixelSize(size);
            if (textFits(smaller, text, box, wrap)) {
                return {smaller, 100};
            }
        }
        if (wrap) {
            if (const int lineHeight = fittingLineHeight(smaller, text, box); lineHeight > 0) {
                return {smaller, lineHeight};
            }
        } else if (centredLineFits(smaller, text, box)) {
            return {smaller, 100, true};
        }
    }
    return {smaller, 100};
}

}  // namespace pomuru::platform
