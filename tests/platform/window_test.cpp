// Windows: client and outer size, border styles, the title-bar close, and the controls they hold.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <iterator>

#include "platform/qt/qt_window.h"
#include "platform_fixture.h"

namespace pomuru::platform::testing {
namespace {

// Fixture for the window tests. The window and toolkit come from PlatformTest; these helpers reach
// behind the platform interface, so a test can set something through Window and check the effect
// on the Qt widget, or the other way round.
class WindowTest : public PlatformTest {
  protected:
    // Builds a separate window for tests that need a particular style. The caller owns it, and it
    // is destroyed at the end of the caller's scope.
    std::unique_ptr<Window> make(const WindowStyle& style) { return toolkit.createWindow(style); }
    // A reference dynamic_cast throws std::bad_cast on a mismatch, so a window of another
    // implementation fails the test instead of being misread.
    static QtWindow& qt(Window& w) { return dynamic_cast<QtWindow&>(w); }
    // In pixels, while the Window interface measures in twips; compare it with plain QSize values,
    // not with px() or py() results.
    static QSize client(Window& w) { return qt(w).clientArea()->size(); }
};

// Follows the sum outer = client + menu bar + frame in both directions: first the client size is
// set and the outer size read, then the outer size is set and the client size read.
TEST_F(WindowTest, OuterSizeAddsMenuBarAndFrameToTheClientArea) {
    Window& w = *window;
    w.setClientSize(px(271), py(296));
    EXPECT_EQ(client(w), QSize(271, 296));
    EXPECT_DOUBLE_EQ(w.Width(), px(271));  // no frame before the window is shown
    EXPECT_DOUBLE_EQ(w.Height(), py(296));

    MenuItem& title = w.addMenu("設定");
    // The bar's height depends on the font and style, so it is taken from the widget instead of
    // being a fixed number. The assertion after it keeps the later sums from passing trivially
    // with a bar of 0.
    const int bar = qt(w).menuBar()->sizeHint().height();
    ASSERT_GT(bar, 0);
    EXPECT_EQ(client(w), QSize(271, 296)) << "the menu bar does not eat the client area";
    EXPECT_DOUBLE_EQ(w.Height(), py(296 + bar));
    // The height must drop back by exactly the bar. Showing the title again restores the bar that
    // the sums below count on.
    title.setVisible(false);  // no visible title: no bar
    EXPECT_DOUBLE_EQ(w.Height(), py(296));
    title.setVisible(true);

    w.Show();
    ASSERT_TRUE(processEventsUntil([&] { return qt(w).widget()->isVisible(); }));
    QWidget& widget = *qt(w).widget();
    // The platform adds its frame once the window shows, hence the wait above. The difference
    // covers both opposite edges together, and the checks below hold even where it is 0.
    const int frameW = widget.frameGeometry().width() - widget.width();
    const int frameH = widget.frameGeometry().height() - widget.height();
    EXPECT_DOUBLE_EQ(w.Width(), px(271 + frameW));
    EXPECT_DOUBLE_EQ(w.Height(), py(296 + bar + frameH));
    // The client area starts directly under the bar, in the widget's own coordinates, which leave
    // out the frame.
    EXPECT_EQ(qt(w).clientArea()->geometry(), QRect(0, bar, 271, 296));

    // Setting the outer size sizes the client area to match it.
    w.setWidth(px(400));
    // Height loses both the frame and the bar, width only the frame. With a frame of 4 by 30 and a
    // bar of 20, an outer 400 by 300 leaves a client area of 396 by 250.
    w.setHeight(py(300));
    EXPECT_DOUBLE_EQ(w.Width(), px(400));
    EXPECT_DOUBLE_EQ(w.Height(), py(300));
    EXPECT_EQ(client(w), QSize(400 - frameW, 300 - frameH - bar));

    w.setLeft(px(30));
    w.setTop(py(40));
    EXPECT_DOUBLE_EQ(w.Left(), px(30));
    EXPECT_DOUBLE_EQ(w.Top(), py(40));
    w.Hide();
    EXPECT_FALSE(w.Visible());
}

// Checks each style through the Qt window type, the title-bar hints and the size limits. The two
// FixedDialog rows differ only in the last style flag, which turns Qt::Tool into Qt::Dialog.
TEST_F(WindowTest, BorderStylesSetTitleBarButtonsSizeAndTaskbar) {
    struct Case {
        WindowStyle style;
        Qt::WindowType type;
        bool close, minimize, fixed;
    } cases[] = {
        {{BorderStyle::FixedSingle, true, true, true}, Qt::Window, true, true, true},
        {{BorderStyle::FixedSingle, false, false, true}, Qt::Window, false, false, true},
        {{BorderStyle::FixedToolWindow, false, false, false}, Qt::Tool, false, false, true},
        {{BorderStyle::FixedDialog, false, false, false}, Qt::Tool, false, false, true},
        {{BorderStyle::FixedDialog, false, false, true}, Qt::Dialog, false, false, true},
        {{BorderStyle::SizableNoControlBox, false, false, true}, Qt::Window, false, false, false},
    };
    for (const Case& c : cases) {
        auto w = make(c.style);
        w->setClientSize(px(100), py(80));
        const QWidget& widget = *qt(*w).widget();
        const Qt::WindowFlags flags = widget.windowFlags();
        // The row number for failure messages, from pointer subtraction. It works because c is a
        // reference into the array; a loop over copies would break it.
        const int index = static_cast<int>(&c - cases);
        EXPECT_EQ(widget.windowType(), c.type) << index;
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.close) << index;
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimize) << index;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << index;
        // A fixed size shows as equal minimum and maximum sizes, which leave the user nothing to
        // drag. The sizable style must keep them apart.
        EXPECT_EQ(widget.minimumSize() == widget.maximumSize(), c.fixed) << index;
        EXPECT_EQ(widget.size(), QSize(100, 80)) << index;
    }
}

// A window with an owner is a transient for it, which every manager keeps above the owner; one
// without keeps its type and has none.
TEST_F(WindowTest, OwnedWindowsAreTransientsOfTheirOwner) {
    // An owner turns a plain Qt::Window into Qt::Dialog, while a Qt::Tool stays a tool. The first
    // two rows share one style, so the owner alone accounts for their different types.
    struct Case {
        WindowStyle style;
        bool owned;
        Qt::WindowType type;
    } cases[] = {
        {{BorderStyle::SizableNoControlBox, false, false, true}, true, Qt::Dialog},
        {{BorderStyle::SizableNoControlBox, false, false, true}, false, Qt::Window},
        {{BorderStyle::FixedDialog, false, false, false}, true, Qt::Tool},
        {{BorderStyle::FixedSingle, true, true, true}, true, Qt::Dialog},
    };
    window->setClientSize(px(200), py(150));
    // The owner is shown first so that its windowHandle() exists. With a null handle, the
    // comparison below could match null with null and prove nothing.
    window->Show();
    for (const Case& c : cases) {
        auto w = make(c.style);
        w->setClientSize(px(100), py(80));
        if (c.owned) {
            // The owner is set before the window first shows, so type and transient parent are
            // both read from a window that was shown as an owned one.
            w->setOwner(*window);
        }
        w->Show();
        const int index = static_cast<int>(&c - cases);
        ASSERT_TRUE(processEventsUntil([&] { return w->Visible(); })) << index;
        const QWidget& widget = *qt(*w).widget();
        EXPECT_EQ(widget.windowType(), c.type) << index;
        const QWindow* parent = widget.windowHandle()->transientParent();
        EXPECT_EQ(parent, c.owned ? qt(*window).widget()->windowHandle() : nullptr) << index;
        w->Hide();
    }
    window->Hide();
}

// Restoring takes away a minimised state and nothing else: a window shown as it was stays so, a
// hidden one hidden.
TEST_F(WindowTest, RestoreBringsBackOnlyAMinimisedWindow) {
    window->setClientSize(px(200), py(150));
    window->Show();
    QWidget& widget = *qt(*window).widget();
    // Minimises through Qt directly, as a change coming from outside the Window interface, so
    // restore() has to go by the widget's real state.
    widget.setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(widget.isMinimized());
    window->restore();
    EXPECT_FALSE(widget.isMinimized()) << "still minimised";
    EXPECT_TRUE(window->Visible());
    window->restore();
    EXPECT_EQ(widget.windowState(), Qt::WindowNoState) << "a shown window changed";
    window->Hide();
    window->restore();
    EXPECT_FALSE(window->Visible()) << "a hidden window showed";
}

TEST_F(WindowTest, SizableWindowFollowsTheUsersResize) {
    auto w = make({BorderStyle::SizableNoControlBox, false, false, true});
    w->setClientSize(px(100), py(80));
    // Goes past setClientSize to the widget itself. The window has no menu bar, so the client area
    // must take the whole 150 by 90.
    qt(*w).widget()->resize(150, 90);  // as the user would drag the frame
    w->Show();
    ASSERT_TRUE(processEventsUntil([&] { return w->Visible(); }));
    EXPECT_EQ(client(*w), QSize(150, 90));
    w->Hide();
}

TEST_F(WindowTest, TitleBarCloseAsksTheProgramAndStaysOpen) {
    int unloads = 0;
    window->onUnload = [&] { ++unloads; };
    window->Show();
    QWidget& widget = *qt(*window).widget();
    // QWidget::close() sends a close event and hides the widget if the event is accepted. Staying
    // visible therefore means that the event was refused and onUnload was left to decide.
    widget.close();
    EXPECT_EQ(unloads, 1);
    EXPECT_TRUE(window->Visible());
    window->setEnabled(false);  // a disabled window takes no input
    // The count stays at 1: while the window is disabled, the close request does not even reach
    // onUnload.
    widget.close();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(window->Enabled());
    window->Hide();
}

TEST_F(WindowTest, CaptionIconAndEnabled) {
    // Non-ASCII text checks both ways across the string boundary: the caption reads back unchanged
    // and the Qt title holds the same characters.
    window->setCaption("ぽむる");
    EXPECT_EQ(window->Caption(), "ぽむる");
    EXPECT_EQ(qt(*window).widget()->windowTitle(), QStringLiteral("ぽむる"));
    const QtPicture icon = makePicture(32, 32, [](int, int) { return RGB(0, 128, 0); });
    window->setIcon(icon);
    EXPECT_FALSE(qt(*window).widget()->windowIcon().isNull());
    EXPECT_TRUE(window->Enabled());
}

// Presses a key at the focused widget; Qt offers it to the window's shortcuts first, as it does
// with keys from the keyboard.
void pressKey(QWidget& focus, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&focus, &release);
    // Delivers whatever the key press queued, so the caller can count clicks as soon as this
    // returns.
    QCoreApplication::processEvents();
}

TEST_F(WindowTest, DefaultAndCancelButtonsAnswerEnterAndEscapeWithoutFocus) {
    // The by... columns hold the clicks that each key adds, not running totals. For {true, false}
    // the count goes 1 after Return, 2 after Enter, still 2 after Escape, and 3 after the direct
    // click.
    struct Case {
        bool isDefault, isCancel;
        int byReturn, byEnter, byEscape;
    } cases[] = {{true, true, 1, 1, 1},
                 {true, false, 1, 1, 0},
                 {false, true, 0, 0, 1},
                 {false, false, 0, 0, 0}};
    for (const Case& c : cases) {
        auto w = make({BorderStyle::FixedDialog, false, false, false});
        w->setClientSize(px(200), py(100));
        CommandButton& ok =
            w->addCommandButton(px(10), py(60), px(80), py(25), "OK", c.isDefault, c.isCancel);
        // This button only holds the focus. It is neither default nor cancel, so any click on it
        // would mean that a key went to the focused button.
        CommandButton& other =
            w->addCommandButton(px(100), py(60), px(80), py(25), "戻る", false, false);
        int presses = 0;
        int otherPresses = 0;
        ok.onClick = [&] { ++presses; };
        other.onClick = [&] { ++otherPresses; };
        w->Show();
        QWidget& widget = *qt(*w).widget();
        ASSERT_TRUE(processEventsUntil([&] { return widget.windowHandle() != nullptr; }));
        // Showing a window does not by itself make it active, and without activation the keys
        // would miss the shortcuts for a reason unrelated to the buttons.
        widget.activateWindow();
        // Window shortcuts work in the active window.
        ASSERT_TRUE(processEventsUntil([&] { return QApplication::activeWindow() == &widget; }));
        QWidget& focus = *dynamic_cast<QtCommandButton&>(other).widget();
        focus.setFocus();
        const int index = static_cast<int>(&c - cases);
        pressKey(focus, Qt::Key_Return);
        EXPECT_EQ(presses, c.byReturn) << index;
        pressKey(focus, Qt::Key_Enter);
        EXPECT_EQ(presses, c.byReturn + c.byEnter) << index;
        pressKey(focus, Qt::Key_Escape);
        EXPECT_EQ(presses, c.byReturn + c.byEnter + c.byEscape) << index;
        EXPECT_EQ(dynamic_cast<QtCommandButton&>(ok).widget()->text(), QStringLiteral("OK"));
        // A click from code counts in every row, including the one where no key reaches the
        // button.
        ok.click();
        EXPECT_EQ(presses, c.byReturn + c.byEnter + c.byEscape + 1) << index;
        EXPECT_EQ(otherPresses, 0) << index << ": the focused button is not the one pressed";
        w->Hide();
    }
}

TEST_F(WindowTest, PictureButtonShowsItsPictureAndRaisesClick) {
    const QtPicture picture = makePicture(16, 16, [](int, int) { return RGB(192, 192, 192); });
    // The button's size is in twips and independent of the picture: at 15 twips per pixel, 375 by
    // 345 gives 25 by 23 pixels, while the icon keeps its own 16 by 16.
    PictureButton& button = window->addPictureButton(px(0), py(0), 375, 345, picture);
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    QToolButton& widget = *dynamic_cast<QtPictureButton&>(button).widget();
    EXPECT_EQ(widget.iconSize(), QSize(16, 16));
    EXPECT_EQ(widget.geometry(), QRect(0, 0, qRound(375 / tppX), qRound(345 / tppY)));
    widget.click();
    EXPECT_EQ(clicks, 1);
    button.setEnabled(false);
    EXPECT_FALSE(button.Enabled());
    // Qt ignores click() on a disabled button, so the count must still be 1.
    widget.click();
    EXPECT_EQ(clicks, 1);
    button.setEnabled(true);
    // QWidget::isEnabled() is false for a child of a disabled parent, so Enabled() cannot simply
    // pass that value on.
    window->setEnabled(false);
    EXPECT_TRUE(button.Enabled()) << "its own setting, not its window's";
}

// The pictures are drawn on the button-face grey, so the button's own face must be that grey too
// or each picture shows as a square on it.
TEST_F(WindowTest, PictureButtonFaceIsTheGreyItsPictureIsDrawnOn) {
    const QtPicture picture = makePicture(16, 16, [](int, int) { return kButtonFace; });
    PictureButton& button = window->addPictureButton(px(0), py(0), 375, 345, picture);
    QToolButton& widget = *dynamic_cast<QtPictureButton&>(button).widget();
    window->Show();
    const QImage face = widget.grab().toImage();
    // The grabbed image is in device pixels, so logical offsets have to be scaled by this ratio on
    // a high-density screen.
    const qreal r = face.devicePixelRatio();
    // Beside the centred picture, inside the button's edge.
    const QColor beside(face.pixel(static_cast<int>(2 * r), static_cast<int>(face.height() / 2)));
    // The centre lies within the picture and the other sample, two logical pixels from the left
    // edge, lies on the bare face. Both must be the same grey.
    const QColor picturePixel(
        face.pixel(static_cast<int>(face.width() / 2), static_cast<int>(face.height() / 2)));
    EXPECT_EQ(picturePixel, QColor(192, 192, 192));
    EXPECT_EQ(beside, QColor(192, 192, 192)) << beside.name().toStdString();
    window->Hide();
}

// A desktop with a larger menu font (its theme's font for menu bars, or an application style
// sheet) does not widen the titles.
TEST_F(WindowTest, MenuFontHoldsAgainstTheDesktopsMenuFont) {
    // The style sheet and the class font belong to the whole application. They are saved here and
    // put back at the end of each round, so the second desktop is tried without the first and
    // later tests see neither.
    const QString sheetBefore = qApp->styleSheet();
    const QFont barFontBefore = QApplication::font("QMenuBar");
    QFont large = barFontBefore;
    large.setPointSize(16);
    const std::function<void()> desktops[] = {
        [&] { QApplication::setFont(large, "QMenuBar"); },
        [] { qApp->setStyleSheet(QStringLiteral("QMenuBar { font-size: 16pt; }")); },
    };
    for (std::size_t i = 0; i < std::size(desktops); ++i) {
        SCOPED_TRACE(i);
        desktops[i]();
        // Created after the desktop setting is in place, so the window meets the large font from
        // the start, and its own menu font has to win over it.
        std::unique_ptr<Window> fresh = make(WindowStyle{});
        fresh->setMenuFont(FontSpec{"IPAGothic", 9});
        fresh->addMenu("状態を見る");
        QMenuBar& bar = *qt(*fresh).menuBar();
        // The window is never shown, so the bar is polished by hand; until then a style sheet's
        // font may not have been applied, and the check could pass too early.
        bar.ensurePolished();
        EXPECT_DOUBLE_EQ(bar.font().pointSizeF(), 9);
        // QFontInfo names the font that was really matched, not the one asked for, so this check
        // needs IPAGothic to be installed.
        EXPECT_EQ(QFontInfo(bar.font()).family(), QStringLiteral("IPAGothic"));
        qApp->setStyleSheet(sheetBefore);
        QApplication::setFont(barFontBefore, "QMenuBar");
    }
}

// A window shows where the program put it, and shown again after hiding, where it stood.
TEST_F(WindowTest, PlacesReadBackAndHoldAcrossHiding) {
    window->setClientSize(px(100), py(80));
    EXPECT_DOUBLE_EQ(window->Left(), 0) << "a never-shown window stands at the origin";
    window->setLeft(px(40));
    window->setTop(py(30));
    EXPECT_DOUBLE_EQ(window->Left(), px(40)) << "read back before the window shows";
    window->Show();
    QWidget& widget = *qt(*window).widget();
    // The platform may carry out a move later, so the widget's place is waited for, whereas Left()
    // and Top() must answer at once with the place the program set.
    EXPECT_TRUE(
        processEventsUntil([&] { return widget.frameGeometry().topLeft() == QPoint(40, 30); }));
    window->setLeft(px(70));
    EXPECT_DOUBLE_EQ(window->Left(), px(70)) << "read back at once while the window shows";
    EXPECT_TRUE(
        processEventsUntil([&] { return widget.frameGeometry().topLeft() == QPoint(70, 30); }));
    window->Hide();
    EXPECT_DOUBLE_EQ(window->Left(), px(70));
    EXPECT_DOUBLE_EQ(window->Top(), py(30));
    // Only Left changed since the first showing, so the window must come back at 70, 30, with the
    // new left and the old top.
    window->Show();
    EXPECT_TRUE(
        processEventsUntil([&] { return widget.frameGeometry().topLeft() == QPoint(70, 30); }));
    window->Hide();
}

// A place the program asks for that would take the window off the work area is moved in by the
// least amount, before the window shows and while it does.
TEST_F(WindowTest, PlacesAreKeptInsideTheWorkArea) {
    window->setClientSize(px(100), py(80));
    const ScreenMetrics screen = toolkit.screen();
    // A marker rather than a position: rows with this value have their real numbers worked out in
    // the loop, because they depend on the window's outer size.
    const double far = 1e9;  // where the window's far edges stand at the work area's
    struct Case {
        const char* name;
        double left, top;          // asked for, past the far edges by that much for `far`
        double keptLeft, keptTop;  // where the window stands
    } cases[] = {
        {"inside", px(40), py(30), px(40), py(30)},
        {"left of the screen", px(-13), py(30), screen.Left, py(30)},
        {"above the screen", px(40), py(-5), px(40), screen.Top},
        {"past the right and bottom edges", px(50), py(9), far, far},
    };
    QWidget& widget = *qt(*window).widget();
    // Before the window shows, and while it shows with the frame the platform gives it.
    for (const bool shown : {false, true}) {
        for (const Case& c : cases) {
            // Worked out anew for each case because Width() and Height() grow by the frame once
            // the window shows. With a work area from 0 to 1920 pixels and a width of 100, right
            // is 1820; asking for 50 more, 1870, must give 1820 again.
            const double right = screen.Left + screen.Width - window->Width();
            const double bottom = screen.Top + screen.Height - window->Height();
            const bool atFar = c.keptLeft == far;
            window->setLeft(atFar ? right + c.left : c.left);
            window->setTop(atFar ? bottom + c.top : c.top);
            const double left = atFar ? right : c.keptLeft;
            const double top = atFar ? bottom : c.keptTop;
            EXPECT_DOUBLE_EQ(window->Left(), left) << c.name << (shown ? ", shown" : "");
            EXPECT_DOUBLE_EQ(window->Top(), top) << c.name << (shown ? ", shown" : "");
            if (shown) {
                const QPoint kept(static_cast<int>(left / tppX), static_cast<int>(top / tppY));
                EXPECT_TRUE(processEventsUntil([&] {
                    return widget.frameGeometry().topLeft() == kept;
                })) << c.name;
            }
        }
        // Comes after the cases, so the first pass runs on a window that has not been shown and
        // the second on a visible one.
        window->Show();
    }
    window->Hide();
}

TEST_F(WindowTest, LabelKeepsCaptionFontWrapAndVisibility) {
    // The last argument turns on word wrap, and the fractional 11.25 points would expose any
    // rounding of the font size to whole points.
    Label& label =
        window->addLabel(px(8), py(8), px(60), py(17), "肥料", FontSpec{"IPAPGothic", 11.25}, true);
    QLabel& widget = *dynamic_cast<QtLabel&>(label).widget();
    EXPECT_EQ(label.Caption(), "肥料");
    EXPECT_EQ(widget.text(), QStringLiteral("肥料"));
    EXPECT_TRUE(widget.wordWrap());
    EXPECT_DOUBLE_EQ(widget.font().pointSizeF(), 11.25);
    // With no background fill of its own, the label lets what lies behind it show through.
    EXPECT_FALSE(widget.autoFillBackground());
    label.setCaption("Label1");
    EXPECT_EQ(widget.text(), QStringLiteral("Label1"));
    // QWidget::isVisible() is false until the parent window shows, so Visible() has to report the
    // label's own setting instead.
    EXPECT_TRUE(label.Visible()) << "visible until hidden, even before the window shows";
    label.setVisible(false);
    EXPECT_FALSE(label.Visible());
    label.Refresh();
}

TEST_F(WindowTest, ImageBoxSizesItselfToItsPicture) {
    const QtPicture icon = makePicture(32, 32, [](int, int) { return RGB(0, 128, 0); });
    // No size is passed: the 32 by 32 geometry can only come from the picture.
    ImageBox& box = window->addImageBox(px(16), py(16), icon);
    const QLabel& widget = *dynamic_cast<QtImageBox&>(box).widget();
    EXPECT_EQ(widget.geometry(), QRect(16, 16, 32, 32));
    EXPECT_DOUBLE_EQ(box.Top(), py(16));
    // Moving the box changes its top alone; the left edge and the size taken from the picture stay
    // as they were.
    box.setTop(py(11));
    EXPECT_DOUBLE_EQ(box.Top(), py(11));
    EXPECT_EQ(widget.geometry(), QRect(16, 11, 32, 32));
}

}  // namespace
}  // namespace pomuru::platform::testing
