// Modal message boxes on QMessageBox.
#include "platform/qt/qt_message_service.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QPointer>
#include <QSpacerItem>
#include <QStringList>

#include "platform/qt/qt_text.h"
#include "platform/qt/qt_translation.h"

namespace pomuru::platform {

// Turns a prompt into translated text, shows it in an application-modal box and returns the button
// as a vb code. The MsgBox variants differ only in how they obtain text and title; each ends in
// ask, which blocks in exec() until the box closes.
QString messageText(std::string_view prompt) {
    return withLineFeeds(shownText(prompt));
}

QString messageText(const Sentence& prompt) {
    return withLineFeeds(shownText(prompt));
}

// Each sentence is translated on its own before joining, so an empty vector gives an empty prompt.
QString messageText(const std::vector<Sentence>& lines) {
    QStringList shown;
    for (const Sentence& line : lines) {
        shown.append(messageText(line));
    }
    return shown.join(QLatin1Char('\n'));
}

int titleRoom(const QString& title) {
    // A manager's title face may be larger and bolder than the box's own, and beside the title it
    // may draw an icon and four buttons (openbox and kwin_x11 add minimise and maximise to a box
    // that asks for neither), some of them balanced on the other side of a centred title.
    QFont face = QApplication::font("QMdiSubWindowTitleBar");
    face.setBold(true);
    face.setPointSizeF(face.pointSizeF() * kTitleFaceScale);
    const QFontMetrics metrics(face);
    return metrics.horizontalAdvance(title) + kTitleButtonRoom * metrics.height();
}

std::unique_ptr<QMessageBox> buildMessageBox(const QString& prompt, MessageButtons buttons,
                                             std::string_view title) {
    auto box = std::make_unique<QMessageBox>();
    box->setWindowTitle(shownText(title));
    box->setTextFormat(Qt::PlainText);
    box->setText(prompt);
    box->setWindowModality(Qt::ApplicationModal);
    // The box sizes itself to its layout's minimum each time it shows: a row of the title's room
    // holds it wide enough for the manager to draw the whole title.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(titleRoom(box->windowTitle()), 0), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    if (buttons == MessageButtons::YesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
    }
    return box;
}

// With MessageButtons::Ok the clicked value is ignored, so closing the box also gives vbOK.
int answerCode(int clickedButton, MessageButtons buttons) {
    if (buttons == MessageButtons::Ok) {
        return vbOK;
    }
    return clickedButton == QMessageBox::Yes ? vbYes : vbNo;
}

QtMessageService::QtMessageService(std::shared_ptr<QtProgram> program)
    : program_(std::move(program)) {}

int QtMessageService::MsgBox(std::string_view prompt, MessageButtons buttons,
                             std::optional<std::string_view> title) {
    // Only an absent title falls back to the default; an empty one that was passed is kept.
    return ask(messageText(prompt), buttons, title.value_or(defaultTitle()));
}

int QtMessageService::MsgBoxSentence(const Sentence& prompt, MessageButtons buttons) {
    return ask(messageText(prompt), buttons, defaultTitle());
}

int QtMessageService::MsgBoxLines(const std::vector<Sentence>& lines, MessageButtons buttons) {
    return ask(messageText(lines), buttons, defaultTitle());
}

int QtMessageService::ask(const QString& prompt, MessageButtons buttons, std::string_view title) {
    auto box = buildMessageBox(prompt, buttons, title);
    // A box of the window it belongs to stays above it (a transient for it) and shows over it.
    if (QWidget* owner = program_->messageOwner()) {
        // The one-argument setParent clears the window flags, which would embed the box in the
        // owner as a child widget.
        box->setParent(owner, box->windowFlags());
    }
    const QPointer<QMessageBox> alive(box.get());
    // While the box waits, its event loop must not run the program's timers inside the handler
    // that asked.
    program_->enterModal();
    const int clicked = box->exec();
    program_->leaveModal();
    // As a child the box is deleted with its owner; without the release, the unique_ptr would
    // delete it a second time.
    if (!alive) {
        (void)box.release();  // its owner, gone meanwhile, took it along
    }
    return answerCode(clicked, buttons);
}

}  // namespace pomuru::platform
