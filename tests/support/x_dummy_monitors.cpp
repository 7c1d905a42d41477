// Xorg with the dummy video driver and its outputs placed with xrandr.
#include "support/x_dummy_monitors.h"

#include <algorithm>

namespace pomuru::testing {

namespace {

// A mode of exactly `width` x `height` at 60 Hz, with blanking the dummy driver accepts.
std::vector<std::string> modeLine(const std::string& name, int width, int height) {
    // The blanking is fixed, 160 pixels a line and 30 lines a frame, so the clock follows from the
    // size alone: 1280 x 1024 gives 1440 x 1054 x 60 / 1e6 = 91.0656 MHz.
    const int hTotal = width + 160;
    const int vTotal = height + 30;
    const double clockMHz = hTotal * vTotal * 60 / 1e6;
    // xrandr --newmode reads these by position: name, clock, then visible size, sync start, sync
    // end and total, first across and then down. For 1280 x 1024 that is 1280 1328 1360 1440 and
    // 1024 1027 1032 1054.
    return {name,
            std::to_string(clockMHz),
            std::to_string(width),
            std::to_string(width + 48),
            std::to_string(width + 80),
            std::to_string(hTotal),
            std::to_string(height),
            std::to_string(height + 3),
            std::to_string(height + 8),
            std::to_string(vTotal),
            "-hsync",
            "+vsync"};
}

// Counted from 0, so the monitor at index i of the list always lands on output DUMMYi.
std::string outputName(size_t index) {
    return "DUMMY" + std::to_string(index);
}

}  // namespace

// Only writes the configuration; no server runs until an XDesktop starts the one from server().
// The loop reads the member because the parameter has been moved from.
DummyMonitors::DummyMonitors(std::vector<ScreenRect> monitors, size_t primary)
    : monitors_(std::move(monitors)), primary_(primary) {
    // The far edges, measured from the origin, become the Virtual size: 1280 x 1024 monitors at x
    // = 0 and x = 1280 give 2560 1024.
    int right = 0;
    int bottom = 0;
    for (const ScreenRect& m : monitors_) {
        right = std::max(right, m.x + m.width);
        bottom = std::max(bottom, m.y + m.height);
    }
    // No input devices of the machine's own: the tests press keys and buttons through XTEST.
    dir_.write("xorg.conf",
               "Section \"ServerFlags\"\n"
               "    Option \"AutoAddDevices\" \"false\"\n"
               "    Option \"AutoEnableDevices\" \"false\"\n"
               "EndSection\n"
               "Section \"Device\"\n"
               "    Identifier \"card\"\n"
               "    Driver \"dummy\"\n"
               "    VideoRam 256000\n"
               "EndSection\n"
               "Section \"Monitor\"\n"
               "    Identifier \"monitor\"\n"
               "    HorizSync 5.0 - 1000.0\n"
               "    VertRefresh 5.0 - 200.0\n"
               "EndSection\n"
               "Section \"Screen\"\n"
               "    Identifier \"screen\"\n"
               "    Device \"card\"\n"
               "    Monitor \"monitor\"\n"
               "    DefaultDepth 24\n"
               "    SubSection \"Display\"\n"
               "        Depth 24\n"
               "        Virtual " +
                   std::to_string(right) + " " + std::to_string(bottom) +
                   "\n"
                   "    EndSubSection\n"
                   "EndSection\n");
}

// The set-up function keeps a pointer to this object and the command names files in its directory,
// so the object must stay alive and in place while a desktop starts from it.
XServer DummyMonitors::server() const {
    return XServer{
        {"Xorg", "-displayfd", "3", "-config", dir_.file("xorg.conf"), "-logfile",
         dir_.file("xorg.log"), "-nolisten", "tcp", "-noreset", "-sharevts", "-novtswitch"},
        [this](const XDesktop& desktop) { return setUp(desktop); }};
}

// Gives each output its mode first, then places all of them with a single xrandr call, and at last
// asks RandR what came of it. Any text returned is the reason for failure.
std::string DummyMonitors::setUp(const XDesktop& desktop) const {
    std::vector<std::string> place{"xrandr"};
    for (size_t i = 0; i < monitors_.size(); ++i) {
        const ScreenRect& m = monitors_[i];
        // Named by size alone, so monitors of equal size share one mode.
        const std::string mode =
            "pomuru" + std::to_string(m.width) + "x" + std::to_string(m.height);
        std::vector<std::string> newMode{"xrandr", "--newmode"};
        const std::vector<std::string> line = modeLine(mode, m.width, m.height);
        newMode.insert(newMode.end(), line.begin(), line.end());
        desktop.run(newMode);  // fails harmlessly when an earlier monitor made the same mode
        // A mode that could not be made shows up here, since the result of --newmode is ignored.
        if (desktop.run({"xrandr", "--addmode", outputName(i), mode}).status != 0) {
            return "the dummy driver has no output " + outputName(i);
        }
        place.insert(place.end(), {"--output", outputName(i), "--mode", mode, "--pos",
                                   std::to_string(m.x) + "x" + std::to_string(m.y)});
        // xrandr applies --primary to the output named last before it, so it has to follow this
        // output's own arguments.
        if (i == primary_) {
            place.emplace_back("--primary");
        }
    }
    if (desktop.run(place).status != 0) {
        return "xrandr could not place the monitors";
    }
    // A successful exit does not prove the layout, so the count RandR reports is compared too.
    const std::string listed = desktop.run({"xrandr", "--listmonitors"}).out;
    if (listed.find("Monitors: " + std::to_string(monitors_.size())) == std::string::npos) {
        return "RandR reports other monitors than asked: " + listed;
    }
    return {};
}

}  // namespace pomuru::testing
