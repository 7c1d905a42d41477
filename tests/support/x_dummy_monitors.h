// Monitors side by side on one X server, as RandR reports them to programs: Xorg on the dummy
// video driver, each monitor one of its outputs. Xvfb's own monitors change nothing that Qt sees.
#pragma once

#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/x_desktop.h"

namespace pomuru::testing {

class DummyMonitors {
  public:
    // `monitors` in pixels on the X screen, which is made just large enough to hold them; the
    // one at `primary` is the primary monitor.
    DummyMonitors(std::vector<ScreenRect> monitors, size_t primary);

    // The server to give an XDesktop; its set-up turns the outputs on where the monitors lie.
    XServer server() const;

  private:
    std::string setUp(const XDesktop& desktop) const;

    std::vector<ScreenRect> monitors_;
    size_t primary_;
    TempDir dir_;  // the server's configuration and log
};

}  // namespace pomuru::testing
