// What a screen reader and a resting pointer learn of each control, in both languages: every
// toolbar button's tooltip and accessible name, and the names of the views, bars, labels, menus and
// the mini window.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QToolButton>
#include <QToolTip>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "language/language_fixture.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_surface.h"
#include "support/form1_probe.h"
#include "ui/form2.h"
#include "ui/form4.h"
#include "ui/frm_about.h"

namespace pomuru::testing {
namespace {

using platform::Language;

// Builds the program's windows in Japanese and in English and compares what their Qt widgets tell
// a screen reader with tables of expected words. Each toolbar or control row pairs the two texts
// with a function that fetches the control from a form, so one table serves the fresh windows of
// each run. The helpers here cast the platform's controls to their Qt classes to reach the
// widgets. The tests walk the tables row by row, naming the row in a failure, and also check that
// descriptions and menu items are in the run's language.
QToolButton* toolButtonOf(platform::PictureButton* button) {
    return dynamic_cast<platform::QtPictureButton&>(*button).widget();
}

// A QtSurface is itself a QWidget, so the cast alone is enough, where a button's wrapper has to be
// asked for its widget. Casting to a reference throws std::bad_cast for another kind of surface
// instead of giving a null pointer.
QWidget* widgetOf(platform::Surface* surface) {
    return &dynamic_cast<platform::QtSurface&>(*surface);
}

// The button is held as a function because the table outlives the windows: each test builds its
// own, and a stored pointer would refer to those of an earlier run.
struct ButtonRow {
    const char* control;
    std::function<platform::PictureButton*(ui::Form1&)> button;
    const char* japanese;
    const char* english;
};

// Built at the first call and shared by the runs in both languages. The toolbar test also takes
// the size of this table as the number of buttons, so a new toolbar button needs a row here.
const std::vector<ButtonRow>& toolbarRows() {
    static const std::vector<ButtonRow> rows = {
        {"hiryobutton", [](ui::Form1& f) { return ui::Form1Probe(f).hiryobutton; }, "肥料をやる",
         "Add fertilizer"},
        {"mizukaebutton", [](ui::Form1& f) { return ui::Form1Probe(f).mizukaebutton; },
         "水を換える", "Change the water"},
        {"suiryuki0", [](ui::Form1& f) { return ui::Form1Probe(f).suiryuki[0]; },
         "右へ流す水流機を置く", "Place a flow machine pushing right"},
        {"suiryuki1", [](ui::Form1& f) { return ui::Form1Probe(f).suiryuki[1]; },
         "下へ流す水流機を置く", "Place a flow machine pushing down"},
        {"suiryuki2", [](ui::Form1& f) { return ui::Form1Probe(f).suiryuki[2]; },
         "左へ流す水流機を置く", "Place a flow machine pushing left"},
        {"suiryuki3", [](ui::Form1& f) { return ui::Form1Probe(f).suiryuki[3]; },
         "上へ流す水流機を置く", "Place a flow machine pushing up"},
        {"suiryuki4", [](ui::Form1& f) { return ui::Form1Probe(f).suiryuki[4]; }, "緑の水草を置く",
         "Place a green water plant"},
        {"suiryuki5", [](ui::Form1& f) { return ui::Form1Probe(f).suiryuki[5]; }, "赤の水草を置く",
         "Place a red water plant"},
        {"suiryuki6", [](ui::Form1& f) { return ui::Form1Probe(f).suiryuki[6]; }, "水平台を置く",
         "Place a platform"},
        {"suiryuki7", [](ui::Form1& f) { return ui::Form1Probe(f).suiryuki[7]; }, "石を置く",
         "Place a stone"},
        {"suiryuon", [](ui::Form1& f) { return ui::Form1Probe(f).suiryuon; },
         "水流機とアイテムアイコンの表示を切り替える",
         "Show or hide the flow machines and item icons"},
    };
    return rows;
}

// The table's texts are UTF-8 bytes, so they are converted explicitly. A language other than
// Japanese gets the English text.
QString expected(Language language, const char* japanese, const char* english) {
    return QString::fromUtf8(language == Language::Japanese ? japanese : english);
}

// True where the text holds kana or kanji: an English name left untranslated shows them.
bool hasJapanese(const QString& text) {
    for (const QChar c : text) {
        // One such character is enough: 水 is U+6C34 and counts, while the letters of "Tank" lie
        // far below the limit. Empty text gives false, just as English does, which is why callers
        // check for emptiness separately.
        if (c.unicode() >= 0x3000) {
            return true;
        }
    }
    return false;
}

class AccessibleNames : public ::testing::TestWithParam<Language> {};

TEST_P(AccessibleNames, EveryToolbarButtonHasATooltipAndAName) {
    const Language language = GetParam();
    WindowsIn windows(language);
    ui::Form1& form = *windows.form1;

    // Collects the distinct tooltips, so that two buttons with the same words show up as a set
    // smaller than the table.
    QSet<QString> tooltips;
    for (const ButtonRow& row : toolbarRows()) {
        SCOPED_TRACE(row.control);
        QToolButton* button = toolButtonOf(row.button(form));
        const QString name = expected(language, row.japanese, row.english);
        EXPECT_EQ(button->toolTip(), name);
        EXPECT_EQ(button->accessibleName(), name);
        // Each says what pressing it does, in the same language.
        EXPECT_FALSE(button->accessibleDescription().isEmpty());
        // Compares two yes-or-no values, so it fails both ways: Japanese characters in the English
        // run, or none in the Japanese run.
        EXPECT_EQ(hasJapanese(button->accessibleDescription()), language == Language::Japanese)
            << button->accessibleDescription().toStdString();
        tooltips.insert(button->toolTip());
        // The pointer resting on it asks Qt for the tooltip, which Qt shows itself.
        const QPoint middle = button->rect().center();
        QHelpEvent rest(QEvent::ToolTip, middle, button->mapToGlobal(middle));
        // sendEvent returns after the button has handled the event, so the tooltip can be checked
        // straight away.
        QCoreApplication::sendEvent(button, &rest);
        EXPECT_TRUE(QToolTip::isVisible());
        // Visibility alone could come from the button before; the text ties the tooltip to this
        // one.
        EXPECT_EQ(QToolTip::text(), name);
        QToolTip::hideText();
    }
    // Eleven rows have to leave eleven entries; one shared tooltip would leave ten.
    EXPECT_EQ(tooltips.size(), static_cast<qsizetype>(toolbarRows().size()))
        << "two buttons share a tooltip";

    // No picture button of the tank window's client area is left without one (the menu bar's
    // overflow arrow is Qt's own).
    const QList<QToolButton*> all = toolButtonOf(ui::Form1Probe(form).hiryobutton)
                                        ->parentWidget()
                                        ->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    // Catches a button that was added to the window but not to the table, which the loop over the
    // rows cannot notice.
    EXPECT_EQ(all.size(), static_cast<qsizetype>(toolbarRows().size()));
    for (const QToolButton* button : all) {
        // These buttons come from the widget tree without a row name, so a failure prints the
        // button's x position to identify it.
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->geometry().x();
        EXPECT_FALSE(button->accessibleName().isEmpty()) << button->geometry().x();
    }
}

// Like ButtonRow, but fetching a plain QWidget, so that views, labels, the icon and a whole window
// fit in one table.
struct ControlRow {
    const char* control;
    std::function<QWidget*(ui::Form1&)> widget;
    const char* japanese;
    const char* english;
    bool described;  // has a description beside its name
};

// Names may repeat here, unlike the toolbar's tooltips: the main and the mini view are both called
// "Tank".
const std::vector<ControlRow>& controlRows() {
    static const std::vector<ControlRow> rows = {
        {"Form1.Picture1", [](ui::Form1& f) { return widgetOf(ui::Form1Probe(f).Picture1); },
         "水槽", "Tank", true},
        {"Form2.Picture1", [](ui::Form1& f) { return widgetOf(f.form2().Picture1); }, "肥料の量",
         "Fertilizer level", true},
        {"Form2.Picture2", [](ui::Form1& f) { return widgetOf(f.form2().Picture2); }, "汚れの量",
         "Dirt level", true},
        {"Form2.Picture3", [](ui::Form1& f) { return widgetOf(f.form2().Picture3); }, "成長の速さ",
         "Growth speed", true},
        {"Form2.Label4",
         [](ui::Form1& f) { return dynamic_cast<platform::QtLabel&>(*f.form2().Label4).widget(); },
         "肥料", "Fertilizer", false},
        {"Form2.Label5",
         [](ui::Form1& f) { return dynamic_cast<platform::QtLabel&>(*f.form2().Label5).widget(); },
         "汚れ", "Dirt", false},
        {"Form2.Label6",
         [](ui::Form1& f) { return dynamic_cast<platform::QtLabel&>(*f.form2().Label6).widget(); },
         "成長速度", "Growth", false},
        {"Form4.window", [](ui::Form1& f) { return WindowsIn::widgetOf(*f.form4().window); },
         "ぽむるのミニウィンドウ", "pomuru mini window", false},
        {"Form4.Picture1", [](ui::Form1& f) { return widgetOf(f.form4().Picture1); }, "水槽",
         "Tank", true},
        {"frmAbout.picIcon",
         [](ui::Form1& f) {
             return dynamic_cast<platform::QtImageBox&>(*f.frmAbout()->picIcon).widget();
         },
         "ぽむるのアイコン", "pomuru icon", false},
    };
    return rows;
}

TEST_P(AccessibleNames, EveryViewBarLabelAndTheMiniWindowHasAName) {
    const Language language = GetParam();
    WindowsIn windows(language);
    for (const ControlRow& row : controlRows()) {
        SCOPED_TRACE(row.control);
        QWidget* widget = row.widget(*windows.form1);
        EXPECT_EQ(widget->accessibleName(), expected(language, row.japanese, row.english));
        const QString description = widget->accessibleDescription();
        // Checked in both directions: a view or bar without a description fails, and so does a
        // label that has gained one.
        EXPECT_EQ(!description.isEmpty(), row.described) << description.toStdString();
        // An empty description holds no Japanese, so without this condition the undescribed rows
        // would fail the language check in the Japanese run.
        if (row.described) {
            EXPECT_EQ(hasJapanese(description), language == Language::Japanese)
                << description.toStdString();
        }
    }
}

// Every submenu, the mini window's pop-up too, is named after its title, and every item has words.
TEST_P(AccessibleNames, EveryMenuIsNamedAfterItsTitle) {
    const Language language = GetParam();
    WindowsIn windows(language);
    // Holds the item itself rather than a function, because these rows are made inside the test,
    // after its windows, and go away with them.
    struct MenuRow {
        const char* title;
        platform::MenuItem* item;
        const char* japanese;
        const char* english;
    };
    ui::Form1& form = *windows.form1;
    ui::Form4& mini = form.form4();
    const MenuRow rows[] = {
        {"Form1.config", ui::Form1Probe(form).menu.config, "設定", "Settings"},
        {"Form1.disp", ui::Form1Probe(form).menu.disp, "表示", "View"},
        {"Form1.sewa", ui::Form1Probe(form).menu.sewa, "世話", "Care"},
        {"Form4.pomupop", mini.menu.pomupop, "ポップアップ", "Pop-up"},
        {"Form4.settei", mini.menu.settei, "設定", "Settings"},
        {"Form4.hyoji", mini.menu.hyoji, "表示", "View"},
        {"Form4.sewa", mini.menu.sewa, "世話", "Care"},
    };
    for (const MenuRow& row : rows) {
        SCOPED_TRACE(row.title);
        QMenu* submenu = dynamic_cast<platform::QtMenuItem&>(*row.item).submenu();
        // Stops the test at an item that has no submenu, since the lines below use the pointer.
        ASSERT_NE(submenu, nullptr);
        EXPECT_EQ(submenu->accessibleName(), expected(language, row.japanese, row.english));
        for (const QAction* action : submenu->actions()) {
            // Applies to each action in the submenu, so one without text, as a plain separator is,
            // would fail here too.
            EXPECT_FALSE(action->text().isEmpty());
            EXPECT_EQ(hasJapanese(action->text()), language == Language::Japanese)
                << action->text().toStdString();
        }
    }
}

// Runs the three tests above once per language, six in all, with the language as the suffix of the
// test's name.
INSTANTIATE_TEST_SUITE_P(BothLanguages, AccessibleNames,
                         ::testing::Values(Language::Japanese, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return info.param == Language::Japanese ? std::string("Japanese")
                                                                     : std::string("English");
                         });

}  // namespace
}  // namespace pomuru::testing
