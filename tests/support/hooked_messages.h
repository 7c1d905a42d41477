// A message service for tests that runs a piece of the test while a box waits for its answer,
// as a signal or a timer would, and records every box.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message_service.h"

namespace pomuru::testing {

class HookedMessages : public platform::MessageService {
  public:
    // Runs while the box with this prompt waits; every box is answered OK or Yes afterwards.
    std::function<void(std::string_view prompt)> whileAsked;

    int MsgBox(std::string_view prompt, platform::MessageButtons buttons,
               std::optional<std::string_view> = std::nullopt) override {
        asked.emplace_back(prompt);
        if (whileAsked) {
            whileAsked(prompt);
        }
        return buttons == platform::MessageButtons::YesNo ? platform::vbYes : platform::vbOK;
    }

    std::vector<std::string> asked;
};

}  // namespace pomuru::testing
