// Modal message boxes behind one service, so that tests can answer them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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
    // A carriage return in `prompt` breaks the line. Without a title the program's name is shown.
    virtual int MsgBox(std::string_view prompt, MessageButtons buttons,
                       std::optional<std::string_view> title = std::nullopt) = 0;
};

}  // namespace pomuru::platform
