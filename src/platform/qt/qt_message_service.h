// Modal message boxes on QMessageBox.
#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>

#include "platform/message_service.h"
#include "platform/qt/qt_program.h"

namespace pomuru::platform {

// The title shown when a message box has none of its own: the program's name.
inline constexpr std::string_view kDefaultMessageTitle = "ぽむる";

// The prompt as Qt shows it: a carriage return (alone or before a line feed) breaks the line.
QString messageText(std::string_view prompt);

// The box MsgBox shows, built but not yet shown.
std::unique_ptr<QMessageBox> buildMessageBox(std::string_view prompt, MessageButtons buttons,
                                             std::optional<std::string_view> title);

// The answer as the message service numbers it (1 OK, 6 Yes, 7 No); closing a Yes/No box counts
// as No, the safe answer to every question pomuru asks.
int answerCode(int clickedButton, MessageButtons buttons);

class QtMessageService : public MessageService {
  public:
    explicit QtMessageService(std::shared_ptr<QtProgram> program);
    int MsgBox(std::string_view prompt, MessageButtons buttons,
               std::optional<std::string_view> title = std::nullopt) override;

  private:
    std::shared_ptr<QtProgram> program_;
};

}  // namespace pomuru::platform
