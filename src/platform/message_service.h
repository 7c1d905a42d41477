// Modal message boxes behind one service, so that tests can answer them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shown_text.h"

namespace pomuru::platform {

enum class MessageButtons { Ok, YesNo };

// Answers are numbered 1 for OK, 6 for Yes and 7 for No, so that a handler can compare the
// answer with a fixed number.
inline constexpr int vbOK = 1;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

class MessageService {
  public:
    virtual ~MessageService() = default;
    // A carriage return in `prompt` breaks the line. Without a title the default title is shown.
    virtual int MsgBox(std::string_view prompt, MessageButtons buttons,
                       std::optional<std::string_view> title = std::nullopt) = 0;

    // A prompt with numbered places filled by its arguments. A toolkit that translates shows the
    // translated sentence filled with the translated arguments; by default the filled source
    // sentence goes to MsgBox.
    virtual int MsgBoxSentence(const Sentence& prompt, MessageButtons buttons) {
        return MsgBox(filled(prompt.pattern, prompt.args), buttons);
    }

    // A prompt of several lines, each a sentence of its own; by default the filled source lines,
    // joined by carriage returns, go to MsgBox.
    virtual int MsgBoxLines(const std::vector<Sentence>& lines, MessageButtons buttons) {
        std::string prompt;
        for (const Sentence& line : lines) {
            if (!prompt.empty()) {
                prompt += '\r';
            }
            prompt += filled(line.pattern, line.args);
        }
        return MsgBox(prompt, buttons);
    }

    // The title of a box that has none of its own: the program's name.
    void setDefaultTitle(std::string_view title) { defaultTitle_ = std::string(title); }
    const std::string& defaultTitle() const { return defaultTitle_; }

  private:
    std::string defaultTitle_;
};

}  // namespace pomuru::platform
