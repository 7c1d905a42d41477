// Waiting for the event a test needs (a file changed, the tank's lock taken, a tick logged, a
// line written), with a deadline, instead of sleeping a fixed time.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace pomuru::testing {

// Polls `done` every 10 ms until it holds or `timeout` passes; whether it held.
bool waitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(5));

// Polls `holds` for `period`; whether it held at every poll (false at the first that it did not):
// for what must stay as it is, a window where it stands, not a wait for something to happen.
bool holdsFor(const std::function<bool()>& holds, std::chrono::milliseconds period);

// Whether some program holds the tank lock on `folder` now (the test's own try is let go at once).
bool tankLockHeld(const std::string& folder);

// Until some program holds the lock on `folder`.
bool waitForTankLock(const std::string& folder,
                     std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Until the file at `path` is there and holds something other than `before`.
bool waitForFileChange(const std::string& path, const std::string& before,
                       std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Until a new file has taken the place of the one at `path` now (a save renamed over it), even
// with the same contents.
bool waitForFileReplaced(const std::string& path,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Until the program writing the tick log at `path` (POMURU_TICK_LOG) has run its first tick.
bool waitForFirstTick(const std::string& path,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Until what `read` returns holds `part`.
bool waitForText(const std::function<std::string()>& read, const std::string& part,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace pomuru::testing
