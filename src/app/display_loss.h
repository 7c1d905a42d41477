// The display connection's loss: Qt's X11 and Wayland platforms end the process by themselves
// when their connection breaks (exit(1) on X11, _exit(1) on Wayland), so the tank is stored on
// the way out, as a logout without a session manager ends the display server before the program.
#pragma once

#include <functional>

namespace pomuru::app {

// From now until endsItsOwnWay, an end the program did not make itself runs `store` once first:
// an exit() during the run, or Qt's word that the X11 or Wayland connection broke (on whichever of
// its threads saw it; another thread than this one waits a moment for this one's store, which Qt
// will also reach, rather than read the tank while this thread may be changing it). `store` is
// to call nothing of the toolkit's: the display is gone and the process is being ended.
void storeWhenTheDisplayGoes(std::function<void()> store);

// The program's own end has come (the event loop returned): `store` is never run after this, so
// that what it uses may go.
void endsItsOwnWay();

}  // namespace pomuru::app
