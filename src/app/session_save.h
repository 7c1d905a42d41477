// The desktop session's request to save before a logout stores the tank.
#pragma once

#include <functional>

namespace pomuru::app {

// `store` runs whenever the session manager asks the program to save its state.
void storeOnSessionRequest(std::function<void()> store);

}  // namespace pomuru::app
