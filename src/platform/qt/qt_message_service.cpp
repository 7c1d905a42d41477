// Modal message boxes on QMessageBox.
#include "platform/qt/qt_message_service.h"

namespace pomuru::platform {

QString messageText(std::string_view prompt) {
    QString text = QString::fromUtf8(prompt.data(), static_cast<qsizetype>(prompt.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::unique_ptr<QMessageBox> buildMessageBox(std::string_view prompt, MessageButtons buttons,
                                             std::optional<std::string_view> title) {
    auto box = std::make_unique<QMessageBox>();
    const std::string_view shownTitle = title.value_or(kDefaultMessageTitle);
    box->setWindowTitle(
        QString::fromUtf8(shownTitle.data(), static_cast<qsizetype>(shownTitle.size())));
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
    const auto box = buildMessageBox(prompt, buttons, title);
    // While the box waits, its event loop must not run the program's timers inside the handler
    // that asked.
    program_->enterModal();
    const int clicked = box->exec();
    program_->leaveModal();
    return answerCode(clicked, buttons);
}

}  // namespace pomuru::platform
