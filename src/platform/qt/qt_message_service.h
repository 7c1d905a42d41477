// Modal message boxes on QMessageBox.
#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>

#include "platform/message_service.h"
#include "platform/qt/qt_program.h"

namespace pomuru::platform {

// The prompt as Qt shows it, translated: a carriage return (alone or before a line feed) breaks
// the line.
QString messageText(std::string_view prompt);
QString messageText(const Sentence& prompt);
QString messageText(const std::vector<Sentence>& lines);

// How wide a message box must be for a window manager to draw `title` on it whole, in pixels.
inline constexpr double kTitleFaceScale = 1.25;
inline constexpr int kTitleButtonRoom = 6;  // in lines of the title face
int titleRoom(const QString& title);

// The box MsgBox shows, built but not yet shown; `prompt` and `title` are shown translated.
std::unique_ptr<QMessageBox> buildMessageBox(const QString& prompt, MessageButtons buttons,
                                             std::string_view title);

// The answer as the message service numbers it (1 OK, 6 Yes, 7 No); closing a Yes/No box counts
// as No, the safe answer to every question pomuru asks.
int answerCode(int clickedButton, MessageButtons buttons);

class QtMessageService : public MessageService {
  public:
    explicit QtMessageService(std::shared_ptr<QtProgram> program);
    int MsgBox(std::string_view prompt, MessageButtons buttons,
               std::optional<std::string_view> title = std::nullopt) override;
    int MsgBoxSentence(const Sentence& prompt, MessageButtons buttons) override;
    int MsgBoxLines(const std::vector<Sentence>& lines, MessageButtons buttons) override;

  private:
    int ask(const QString& prompt, MessageButtons buttons, std::string_view title);

    std::shared_ptr<QtProgram> program_;
};

}  // namespace pomuru::platform
