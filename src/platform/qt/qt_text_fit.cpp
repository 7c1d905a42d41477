// Fitting a label's text into its box.
#include "platform/qt/qt_text_fit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QRectF>

namespace pomuru::platform {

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
           metrics.ascent() + ink.bottom() <= box.height();
}

QFont fittingFont(const QFont& font, const QString& text, QSize box, bool wrap) {
    if (text.isEmpty() || textFits(font, text, box, wrap)) {
        return font;
    }
    const int pixels = QFontInfo(font).pixelSize();
    QFont smaller = font;
    for (int size = pixels - 1; size >= pixels * 6 / 10 && size > 0; --size) {
        smaller.setPixelSize(size);
        if (textFits(smaller, text, box, wrap)) {
            return smaller;
        }
    }
    return smaller;
}

}  // namespace pomuru::platform
