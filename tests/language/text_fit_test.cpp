// Every text of every window against its control, in both languages, under the Japanese gothic
// the test runs with (the default fonts, or a FONTCONFIG_FILE that leaves only one gothic).
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "language_fixture.h"
#include "support/form1_probe.h"
#include "ui/form2.h"
#include "ui/frm_about.h"

namespace pomuru::testing {
namespace {

using platform::Language;

const char* nameOf(Language language) {
    return language == Language::Japanese ? "Japanese" : "English";
}

// The gothic this run must be using, from the font configuration it was started with.
QString expectedGothic() {
    const char* config = std::getenv("FONTCONFIG_FILE");
    const std::string name = config == nullptr ? "" : config;
    if (name.ends_with("noto-only.conf")) {
        return QStringLiteral("Noto Sans CJK JP");
    }
    if (name.ends_with("vlgothic-only.conf")) {
        return QStringLiteral("VL PGothic");
    }
    return QStringLiteral("IPAPGothic");
}

// What of the label's text falls outside its box, or empty: each line's width, and the ink of a
// single line (drawn from the top) or the line boxes of wrapped lines.
std::string overflowOf(const QLabel& label) {
    const QFontMetricsF metrics(label.font());
    const QRectF box = label.contentsRect();
    const QString text = label.text();
    if (label.textFormat() == Qt::RichText) {
        // Lines drawn closer than the font's own spacing: laid out as the label lays out rich
        // text, and never so close that one line's glyphs reach into the next.
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(label.font());
        document.setHtml(text);
        document.setTextWidth(box.width());
        const double height = document.size().height();
        const double pitch = height / std::max(1, document.lineCount());
        if (height > box.height() || document.idealWidth() > box.width() ||
            pitch < QFontInfo(label.font()).pixelSize()) {
            return "needs " + std::to_string(document.idealWidth()) + " x " +
                   std::to_string(height) + " px at lines " + std::to_string(pitch) + " px apart";
        }
        return {};
    }
    if (label.wordWrap()) {
        const QRectF needed =
            metrics.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        if (needed.height() > box.height() || needed.width() > box.width()) {
            return "needs " + std::to_string(needed.width()) + " x " +
                   std::to_string(needed.height()) + " px";
        }
        return {};
    }
    // A line drawn from the top, or centred in the box's height (its empty top and bottom cut
    // alike): where its ink begins and ends.
    const double width = metrics.horizontalAdvance(text);
    const double baseline = label.alignment() & Qt::AlignVCenter
                                ? (box.height() - metrics.height()) / 2 + metrics.ascent()
                                : metrics.ascent();
    const QRectF ink = metrics.tightBoundingRect(text);
    // Less than half a pixel past the top is a glyph's smoothing, not a part of it cut off.
    if (width > box.width() || baseline + ink.bottom() > box.height() ||
        baseline + ink.top() < -0.5) {
        return "needs " + std::to_string(width) + " px across, ink from " +
               std::to_string(baseline + ink.top()) + " to " +
               std::to_string(baseline + ink.bottom()) + " px down";
    }
    return {};
}

std::string overflowOf(const QPushButton& button) {
    const QFontMetricsF metrics(button.font());
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    const double width = metrics.horizontalAdvance(button.text()) + 2 * margin;
    if (width > button.width() || metrics.height() > button.height()) {
        return "needs " + std::to_string(width) + " x " + std::to_string(metrics.height()) + " px";
    }
    return {};
}

void expectLabelsAndButtonsFit(QWidget* window, Language language) {
    const auto where = [&](const QWidget& w, const QString& text) {
        return window->windowTitle().toStdString() + " in " + nameOf(language) + ": \"" +
               text.toStdString() + "\" (" + std::to_string(w.width()) + " x " +
               std::to_string(w.height()) + " px, " + QFontInfo(w.font()).family().toStdString() +
               " " + std::to_string(QFontInfo(w.font()).pixelSize()) + " px) ";
    };
    int checked = 0;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->isHidden()) {
            continue;  // the picture box
        }
        ++checked;
        EXPECT_EQ(overflowOf(*label), "") << where(*label, label->text());
        // Under the gothic the layout was made for, every text fits at the size asked for; only
        // other fonts may need a smaller one.
        if (expectedGothic() == QStringLiteral("IPAPGothic")) {
            EXPECT_EQ(label->font().pixelSize(), -1) << where(*label, label->text()) << "shrunk";
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << where(*label, label->text());
            EXPECT_TRUE(label->alignment() & Qt::AlignTop) << where(*label, label->text());
        }
    }
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        ++checked;
        EXPECT_EQ(overflowOf(*button), "") << where(*button, button->text());
    }
    EXPECT_GT(checked, 1) << window->windowTitle().toStdString();
}

class TextFit : public ::testing::TestWithParam<Language> {};

TEST_P(TextFit, StatusWindowLabelsAndButton) {
    WindowsIn windows(GetParam());
    QWidget* status = WindowsIn::widgetOf(*windows.form1->form2().window);
    // The gothic asked for is the one this run has.
    const QLabel* fertilizer = status->findChildren<QLabel*>().first();
    EXPECT_EQ(QFontInfo(fertilizer->font()).family(), expectedGothic());
    expectLabelsAndButtonsFit(status, GetParam());
}

TEST_P(TextFit, AboutWindowLabelsAndButton) {
    WindowsIn windows(GetParam());
    ASSERT_NE(windows.form1->frmAbout(), nullptr);
    expectLabelsAndButtonsFit(WindowsIn::widgetOf(*windows.form1->frmAbout()->window), GetParam());
}

// The tank window's size counts on a menu bar of one row.
TEST_P(TextFit, TankWindowMenuBarIsOneRow) {
    WindowsIn windows(GetParam());
    windows.form1->Show();
    QMenuBar* bar = WindowsIn::menuBarOf(*ui::Form1Probe(*windows.form1).window);
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> items = bar->actions();
    ASSERT_EQ(items.size(), 5);
    const QRect first = bar->actionGeometry(items.first());
    for (QAction* item : items) {
        const QRect place = bar->actionGeometry(item);
        EXPECT_EQ(place.top(), first.top()) << item->text().toStdString() << " wraps";
        EXPECT_LE(place.right(), bar->width()) << item->text().toStdString();
    }
    EXPECT_EQ(bar->heightForWidth(bar->width()), bar->sizeHint().height())
        << "the bar needs more than one row at " << bar->width() << " px";
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit,
                         ::testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

}  // namespace
}  // namespace pomuru::testing
