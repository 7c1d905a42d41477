// What a screen reader says a control is, for the controls whose face has no words of their own.
#pragma once

#include <string_view>

namespace pomuru::platform {

class Described {
  public:
    virtual ~Described() = default;
    // `name` is what the control is called, `description` (empty: none) what it does where the
    // name alone leaves a newcomer guessing; both source texts, shown in the user's language. A
    // picture button shows its name as its tooltip too, as the picture alone does not say it.
    virtual void describe(std::string_view name, std::string_view description) = 0;
};

}  // namespace pomuru::platform
