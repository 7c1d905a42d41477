// Picture buttons, push buttons, labels and picture boxes on Qt widgets.
#include "platform/qt/qt_controls.h"

#include <QKeySequence>
#include <QPixmap>
#include <QShortcut>
#include <vector>

#include "platform/qt/qt_crisp_pixmap.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_text_fit.h"
#include "platform/qt/qt_translation.h"
#include "platform/qt/qt_widget_state.h"
#include "platform/units.h"

namespace pomuru::platform {

// Wraps Qt child widgets as the program's controls: construction places a widget in the client
// area in pixels and shows it, and later calls forward to it. Button clicks reach the program
// through QtProgram::dispatch, which drops them while a message box waits, after the end, or when
// onClick is empty. The click lambdas capture this while their connections last as long as the
// widget, so a control object must outlive the clicks its widget can send. Labels and command
// buttons show translated text but store the source caption.
QtPictureButton::QtPictureButton(std::shared_ptr<QtProgram> program, QWidget* client,
                                 const QRect& pixels, const QtPicture& picture)
    : program_(std::move(program)), button_(new QToolButton(client)) {
    button_->setGeometry(pixels);
    button_->setIcon(crispIcon(picture.image(), button_->devicePixelRatioF()));
    button_->setIconSize(picture.image().size());
    button_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // A flat face of the grey the pictures are drawn on, under a raised edge, so each picture sits
    // on it without a seam whatever the style's own shading.
    const QString grey =
        QStringLiteral("rgb(%1, %2, %3)").arg(kButtonFace.r).arg(kButtonFace.g).arg(kButtonFace.b);
    // Border colours run top, right, bottom, left: white above and left looks raised, and the
    // pressed rule swaps them to look sunken.
    button_->setStyleSheet(
        QStringLiteral("QToolButton { background-color: %1; border: 1px solid;"
                       " border-color: white rgb(128, 128, 128) rgb(128, 128, 128) white; }"
                       "QToolButton:pressed {"
                       " border-color: rgb(128, 128, 128) white white rgb(128, 128, 128); }")
            .arg(grey));
    // Toolbar buttons do not take the keyboard from the tank.
    button_->setFocusPolicy(Qt::NoFocus);
    button_->show();
    QObject::connect(button_, &QToolButton::clicked, button_,
                     [this] { program_->dispatch(onClick); });
}

bool QtPictureButton::Enabled() const {
    return enabledSetting(*button_);
}

void QtPictureButton::setEnabled(bool enabled) {
    button_->setEnabled(enabled);
}

QtCommandButton::QtCommandButton(std::shared_ptr<QtProgram> program, QWidget* window,
                                 QWidget* client, const QRect& pixels, std::string_view caption,
                                 bool isDefault, bool isCancel)
    : program_(std::move(program)),
      button_(new QPushButton(shownText(caption), client)),
      caption_(caption) {
    button_->setGeometry(pixels);
    button_->setDefault(isDefault);
    button_->show();
    QObject::connect(button_, &QPushButton::clicked, button_,
                     [this] { program_->dispatch(onClick); });
    // Window-wide shortcuts, so the keys press the button wherever the focus is.
    std::vector<QKeySequence> keys;
    if (isDefault) {
        keys.emplace_back(Qt::Key_Return);
        keys.emplace_back(Qt::Key_Enter);
    }
    if (isCancel) {
        keys.emplace_back(Qt::Key_Escape);
    }
    for (const QKeySequence& key : keys) {
        // The window owns the shortcut, but the connection's context is the button, so once the
        // button is destroyed the key no longer reaches this object.
        auto* shortcut = new QShortcut(key, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, button_, [this] { pressByKey(); });
    }
}

void QtCommandButton::click() {
    button_->click();
}

void QtCommandButton::pressByKey() {
    // The shortcut stays active when the button is disabled or hidden, and QPushButton::click() by
    // itself refuses only the disabled case.
    if (button_->isEnabled() && button_->isVisible()) {
        button_->click();
    }
}

QtLabel::QtLabel(QWidget* client, const QRect& pixels, std::string_view caption,
                 const FontSpec& font, bool wordWrap)
    : label_(new QLabel(client)), font_(qtFont(font)), caption_(caption) {
    // Size and word wrap must be set before show(), which reads both from the label to fit the
    // text.
    label_->setGeometry(pixels);
    label_->setWordWrap(wordWrap);
    show(shownText(caption));
    // Transparent: whatever lies under the label shows around its text.
    label_->setAutoFillBackground(false);
    label_->show();
}

void QtLabel::setCaption(std::string_view caption) {
    caption_ = std::string(caption);
    show(shownText(caption));
}

void QtLabel::setCaption(const Sentence& caption) {
    caption_ = filled(caption.pattern, caption.args);
    show(shownText(caption));
}

// Fitting starts from font_, not the label's current font, so a caption shrunk to fit does not
// leave the next one small.
void QtLabel::show(const QString& text) {
    // The words as they read, whatever markup spaces their lines.
    label_->setAccessibleName(text);
    const FittedText fitted =
        fittingText(font_, text, label_->contentsRect().size(), label_->wordWrap());
    label_->setFont(fitted.font);
    label_->setAlignment(Qt::AlignLeft | (fitted.centred ? Qt::AlignVCenter : Qt::AlignTop));
    // A line height of 90 needs rich text to close up the lines; at 100 the text stays plain, so a
    // caption containing "<" shows it literally.
    if (fitted.lineHeight < 100) {
        label_->setTextFormat(Qt::RichText);
        label_->setText(lineSpaced(text, fitted.lineHeight));
    } else {
        label_->setTextFormat(Qt::PlainText);
        label_->setText(text);
    }
}

bool QtLabel::Visible() const {
    return visibleSetting(*label_);
}

void QtLabel::setVisible(bool visible) {
    label_->setVisible(visible);
}

// repaint() draws at once, so a caption changed inside a running handler appears before that
// handler returns to the event loop.
void QtLabel::Refresh() {
    label_->repaint();
}

QtImageBox::QtImageBox(std::shared_ptr<QtProgram> program, QWidget* client, QPoint topLeft,
                       const QtPicture& picture)
    : program_(std::move(program)), label_(new QLabel(client)) {
    label_->setPixmap(crispPixmap(picture.image(), label_->devicePixelRatioF()));
    // The size is the picture's own, not the pixmap's: at ratio 2 a 32x32 picture has 64x64 device
    // pixels but still fills a 32x32 label.
    label_->setGeometry(QRect(topLeft, picture.image().size()));
    label_->show();
}

// Computed from the widget's whole-pixel position, so the value last set may not read back
// exactly; at 15 twips per pixel, y = 20 gives 300.
double QtImageBox::Top() const {
    return label_->y() * program_->twipsPerPixelY();
}
void QtImageBox::setTop(double twips) {
    label_->move(label_->x(), toPixels(twips, program_->twipsPerPixelY()));
}

}  // namespace pomuru::platform
