// Turns SIGTERM, SIGINT and SIGHUP into the end command, so a logout or shutdown stores the tank.
#pragma once

#include <functional>

namespace pomuru::app {

// Installs the handlers; `end` then runs on the event loop's thread when a signal arrives. A
// second signal ends the program at once, whatever the first ending is doing.
void runOnEndSignals(std::function<void()> end);

}  // namespace pomuru::app
