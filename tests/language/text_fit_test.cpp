// Every text of every window and message box against its control, in both languages, under the
// Japanese gothic the test runs with (the default fonts, or a FONTCONFIG_FILE that leaves only one
// gothic), and every text set in that gothic's proportional face.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMenu>
#include <QMessageBox>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "language_fixture.h"
#include "platform/qt/qt_message_service.h"
#include "support/form1_probe.h"
#include "ui/form2.h"
#include "ui/form4.h"
#include "ui/frm_about.h"
#include "ui/texts.h"

namespace pomuru::testing {
namespace {

using platform::Language;

const char* nameOf(Language language) {
    return language == Language::Japanese ? "Japanese" : "English";
}

// The proportional gothic this run must be using, from the font configuration it was started with.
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
// `slack`: how far below the box a glyph's smoothing may reach (a message box makes its label just
// the font's height, which some faces' lowest ink passes by a fraction of a pixel).
std::string overflowOf(const QLabel& label, double slack = 0) {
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
    if (label.wordWrap() || text.contains(QLatin1Char('\n'))) {
        const int wrap = label.wordWrap() ? Qt::TextWordWrap : 0;
        const QRectF needed = metrics.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | wrap, text);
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
    if (width > box.width() || baseline + ink.bottom() > box.height() + slack ||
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

// `ours`: laid out by the program, which sets each label in the size, format and alignment asked
// for wherever the face allows; a message box lays out its own.
void expectLabelsAndButtonsFit(QWidget* window, Language language, bool ours = true) {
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
        EXPECT_EQ(overflowOf(*label, ours ? 0 : 0.5), "") << where(*label, label->text());
        // Under the gothic the layout was made for, every text fits at the size asked for; only
        // other fonts may need a smaller one.
        if (ours && expectedGothic() == QStringLiteral("IPAPGothic")) {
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

// The face every text shows in, Latin letters too: the proportional gothic, never a fixed-pitch
// one nor a Latin face that the locale's defaults would give.
TEST_P(TextFit, EveryTextIsSetInTheProportionalGothic) {
    WindowsIn windows(GetParam());
    windows.form1->Show();
    const auto faceOf = [](const QWidget& w) { return QFontInfo(w.font()).family(); };
    for (platform::Window* window :
         {ui::Form1Probe(*windows.form1).window.get(), windows.form1->form2().window.get(),
          windows.form1->frmAbout()->window.get(), windows.form1->form4().window.get()}) {
        QWidget* widget = WindowsIn::widgetOf(*window);
        int texts = 0;
        for (const QWidget* w : widget->findChildren<QWidget*>()) {
            const auto* label = qobject_cast<const QLabel*>(w);
            const auto* button = qobject_cast<const QAbstractButton*>(w);
            const bool showsText = (label != nullptr && !label->text().isEmpty()) ||
                                   (button != nullptr && !button->text().isEmpty()) ||
                                   qobject_cast<const QMenuBar*>(w) != nullptr ||
                                   qobject_cast<const QMenu*>(w) != nullptr;
            if (showsText) {
                ++texts;
                EXPECT_EQ(faceOf(*w).toStdString(), expectedGothic().toStdString())
                    << widget->windowTitle().toStdString() << ": " << w->metaObject()->className()
                    << " " << w->objectName().toStdString();
            }
        }
        EXPECT_GT(texts, 1) << widget->windowTitle().toStdString();
    }
    EXPECT_EQ(QFontInfo(QApplication::font("QTipLabel")).family().toStdString(),
              expectedGothic().toStdString())
        << "tool tips";
}

// Each message box, shown: its text, its buttons and its title, which the box leaves room for.
TEST_P(TextFit, MessageBoxes) {
    WindowsIn windows(GetParam());
    struct Box {
        std::string_view prompt;
        platform::MessageButtons buttons;
        std::string_view title;
    };
    namespace text = ui::text;
    const Box boxes[] = {
        {text::kResetQuestion, platform::MessageButtons::YesNo, text::kResetTitle},
        {text::kSpecialQuestion, platform::MessageButtons::YesNo, text::kMessageTitle},
        {text::kTooManyItems, platform::MessageButtons::Ok, text::kMessageTitle},
        {text::kAlreadyRunning, platform::MessageButtons::Ok, text::kMessageTitle},
        {text::kLockNotPossible, platform::MessageButtons::Ok, text::kMessageTitle},
    };
    for (const Box& b : boxes) {
        const auto box =
            platform::buildMessageBox(platform::messageText(b.prompt), b.buttons, b.title);
        box->show();
        QApplication::processEvents();  // the layout takes the size the box gave itself
        expectLabelsAndButtonsFit(box.get(), GetParam(), false);
        for (const QWidget* w : box->findChildren<QWidget*>()) {
            if (qobject_cast<const QLabel*>(w) != nullptr ||
                qobject_cast<const QAbstractButton*>(w) != nullptr) {
                EXPECT_EQ(QFontInfo(w->font()).family().toStdString(),
                          expectedGothic().toStdString())
                    << box->windowTitle().toStdString();
            }
        }
        EXPECT_GE(box->width(), platform::titleRoom(box->windowTitle()))
            << box->windowTitle().toStdString();
        box->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit,
                         ::testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

}  // namespace
}  // namespace pomuru::testing
