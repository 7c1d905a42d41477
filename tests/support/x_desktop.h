// A real X desktop for a test: Xvfb on a free display with openbox managing its windows, and the
// command-line X tools (xdotool, xwininfo, xprop, import) run against it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/waiting.h"

namespace pomuru::testing {

// A rectangle on the screen, in pixels.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The screen's pixels as a person sees them, 8-bit red, green, blue each.
struct ScreenImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;  // row after row, three bytes a pixel
    bool empty() const { return width == 0 || height == 0; }
    // The pixel at (x, y) as 0xRRGGBB; 0 outside the image.
    unsigned long at(int x, int y) const;
};

// What a command printed and how it ended (-1: killed or not started).
struct CommandResult {
    int status = -1;
    std::string out;
};

class XDesktop;

// The X server under a desktop: the command that starts it, which is told to write its display
// number to descriptor 3, and what to do once it answers, before the manager starts (returns ""
// when done, else why not).
struct XServer {
    std::vector<std::string> command;
    std::function<std::string(const XDesktop&)> setUp;
};

class XDesktop {
  public:
    // Starts Xvfb (a `width` x `height` screen of 24-bit colour) and openbox; when either cannot
    // start, ready() is false and whyNot() says what failed. Nothing started is left running.
    explicit XDesktop(int width = 1280, int height = 1024);
    // The same on another X server.
    explicit XDesktop(const XServer& server);
    // Ends openbox and Xvfb by their process ids.
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    bool ready() const { return ready_; }
    const std::string& whyNot() const { return whyNot_; }
    // ":N", the display the server took.
    const std::string& display() const { return display_; }
    pid_t serverPid() const { return server_; }
    pid_t managerPid() const { return manager_; }
    // Entries for a program run on this desktop through Qt's X11 platform.
    std::vector<std::string> environment() const;

    // Runs a tool on this desktop, bounded in time, and returns what it printed on stdout.
    CommandResult run(const std::vector<std::string>& argv,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    CommandResult xdotool(const std::vector<std::string>& args) const;

    // Visible windows of the process `pid` whose title matches `titleRegex` (xdotool's search).
    std::vector<unsigned long> findWindows(pid_t pid, const std::string& titleRegex = ".*") const;
    // The first such window, waited for up to `timeout`.
    std::optional<unsigned long> waitForWindow(
        pid_t pid, const std::string& titleRegex,
        std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    bool isViewable(unsigned long window) const;

    // The window's own area on the screen, without the manager's frame (xwininfo).
    std::optional<ScreenRect> clientGeometry(unsigned long window) const;
    // The manager's frame widths left, right, top, bottom (_NET_FRAME_EXTENTS); zeros without one.
    std::vector<int> frameExtents(unsigned long window) const;
    // The window with its frame: what a person sees as its outer edge.
    std::optional<ScreenRect> outerGeometry(unsigned long window) const;
    // One property as xprop prints it ("" when it cannot be read).
    std::string property(unsigned long window, const std::string& name) const;

    // Writes the whole screen to a PNG file; false when that failed.
    bool screenshot(const std::string& pngPath) const;
    // The whole screen's pixels; empty when they could not be read.
    ScreenImage grab() const;

  private:
    bool start(const XServer& server);
    bool startServer(const std::vector<std::string>& command);
    bool startManager();
    void stop(pid_t& pid);

    TempDir home_;  // openbox's configuration and cache and the logs, away from the user's
    pid_t server_ = -1;
    pid_t manager_ = -1;
    bool ready_ = false;
    std::string whyNot_;
    std::string display_;
};

}  // namespace pomuru::testing
