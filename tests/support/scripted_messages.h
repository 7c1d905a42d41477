// A message service for tests: records every message box and answers from a queue.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message_service.h"

namespace pomuru::platform {

class ScriptedMessages : public MessageService {
  public:
    struct Asked {
        std::string prompt;
        MessageButtons buttons;
        std::optional<std::string> title;
    };

    // Answers are used in order; with none left, Yes/No boxes get vbYes and OK boxes vbOK.
    void queueAnswer(int answer) { answers_.push_back(answer); }

    int MsgBox(std::string_view prompt, MessageButtons buttons,
               std::optional<std::string_view> title = std::nullopt) override {
        asked_.push_back(
            Asked{std::string(prompt), buttons,
                  title ? std::optional<std::string>(std::string(*title)) : std::nullopt});
        if (!answers_.empty()) {
            const int answer = answers_.front();
            answers_.pop_front();
            return answer;
        }
        return buttons == MessageButtons::YesNo ? vbYes : vbOK;
    }

    const std::vector<Asked>& asked() const { return asked_; }
    std::size_t pendingAnswers() const { return answers_.size(); }
    void clear() {
        asked_.clear();
        answers_.clear();
    }

  private:
    std::vector<Asked> asked_;
    std::deque<int> answers_;
};

}  // namespace pomuru::platform
