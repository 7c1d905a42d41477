// The desktop session: its request to save before a logout stores the tank, and its end is an
// ending nobody watches.
#pragma once

#include <functional>

namespace pomuru::app {

// `store` runs whenever the session manager asks the program to save its state; `end` runs when
// the session ends the program, instead of the windows being closed one by one as if by a person.
void followSession(std::function<void()> store, std::function<void()> end);

}  // namespace pomuru::app
