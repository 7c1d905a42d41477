// Modal message boxes on QMessageBox.
#include "platform/qt/qt_message_service.h"

#include <QPointer>

#include "platform/qt/qt_text.h"

namespace pomuru::platform {

QString messageText(std::string_view prompt) {
    return withLineFeeds(prompt);
}

std::unique_ptr<QMessageBox> buildMessageBox(std::string_view prompt, MessageButtons buttons,
                                             std::optional<std::string_view> title) {
    auto box = std::make_unique<QMessageBox>();
    const std::string_view shownTitle = title.value_or(kDefaultMessageTitle);
    box->setWindowTitle(qtText(shownTitle));
    box->setTextFormat(Qt::PlainText);
    box->setText(messageText(prompt));
    box->setWindowModality(Qt::ApplicationModal);
    if (buttons == MessageButtons::YesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
    }
    return box;
}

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
    auto box = buildMessageBox(prompt, buttons, title);
    // A box of the window it belongs to stays above it (a transient for it) and shows over it.
    if (QWidget* owner = program_->messageOwner()) {
        box->setParent(owner, box->windowFlags());
    }
    const QPointer<QMessageBox> alive(box.get());
    // While the box waits, its event loop must not run the program's timers inside the handler
    // that asked.
    program_->enterModal();
    const int clicked = box->exec();
    program_->leaveModal();
    if (!alive) {
        (void)box.release();  // its owner, gone meanwhile, took it along
    }
    return answerCode(clicked, buttons);
}

}  // namespace pomuru::platform
