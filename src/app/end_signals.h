// Turns SIGTERM, SIGINT and SIGHUP into the end command, so a logout or shutdown stores the tank.
#pragma once

#include <functional>

namespace pomuru::app {

// Installs the handlers; `end` then runs on the event loop's thread when a signal arrives. A
// signal that comes while that ending has been stuck for a moment ends the program at once.
void runOnEndSignals(std::function<void()> end);

}  // namespace pomuru::app
