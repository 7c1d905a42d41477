// A real X desktop for a test: Xvfb on a free display with a window manager managing its windows
// (openbox, mutter, kwin_x11 or xfwm4 of the common desktops, or one of the further managers
// marco, muffin, metacity, icewm and fluxbox, with a private D-Bus session bus), and the
// command-line X tools (xdotool, xwininfo, xprop, import) run against it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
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
    // Whether each of `colours` (0xRRGGBB) shows somewhere in the image.
    bool holdsAll(const std::vector<unsigned long>& colours) const;
};

// A window once the screen shows it: where it stands and the pixels it holds itself.
struct ShownWindow {
    ScreenRect client;  // its own area, without the manager's frame
    ScreenRect outer;   // with the frame
    ScreenImage own;    // the part of its own area on the screen, as the window holds it
};

// What a command printed and how it ended (-1: killed or not started).
struct CommandResult {
    int status = -1;
    std::string out;
};

// The window managers of the common desktops: GNOME's, KDE Plasma's, XFCE's, and openbox; then
// MATE's, Cinnamon's, GNOME Flashback's, IceWM and Fluxbox.
enum class WindowManager { Openbox, Mutter, KWin, Xfwm4, Marco, Muffin, Metacity, IceWM, Fluxbox };

// The common desktops' four, for tables of test rows that every test run takes.
const std::vector<WindowManager>& allWindowManagers();
// The further five, for the same tables where asked for (rows named MoreManagers/..., which ctest
// lists only with POMURU_MORE_MANAGERS=1).
const std::vector<WindowManager>& moreWindowManagers();
// "openbox", "mutter", "kwin_x11", "xfwm4", "marco", ...: the program's name, also fit for a
// test's name.
std::string managerName(WindowManager manager);
// Test rows print a manager by its name.
inline void PrintTo(WindowManager manager, std::ostream* os) {
    *os << managerName(manager);
}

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
    // Starts Xvfb (a `width` x `height` screen of 24-bit colour), a session bus where the manager
    // wants one, and the manager; when any cannot start, ready() is false and whyNot() says what
    // failed. Nothing started is left running.
    explicit XDesktop(int width = 1280, int height = 1024,
                      WindowManager manager = WindowManager::Openbox);
    explicit XDesktop(WindowManager manager) : XDesktop(1280, 1024, manager) {}
    // The same on another X server.
    explicit XDesktop(const XServer& server, WindowManager manager = WindowManager::Openbox);
    // Ends the manager (with every process of its group), the bus and the server by their ids.
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    bool ready() const { return ready_; }
    const std::string& whyNot() const { return whyNot_; }
    // ":N", the display the server took.
    const std::string& display() const { return display_; }
    WindowManager manager() const { return manager_; }
    pid_t serverPid() const { return server_; }
    // The manager leads a process group of its own, so that helpers it starts end with it.
    pid_t managerPid() const { return managerPid_; }
    pid_t busPid() const { return bus_; }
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
    // The managed windows from bottom to top as the server stacks their frames, which is what
    // shows on top: a manager's own list of it (_NET_CLIENT_LIST_STACKING) may lag behind a
    // restacking (fluxbox's does).
    std::vector<unsigned long> stackingOrder() const;

    // Writes the whole screen, or the part `area` of it, to a PNG file; false when that failed.
    bool screenshot(const std::string& pngPath) const;
    bool screenshot(const std::string& pngPath, const ScreenRect& area) const;
    // The whole screen's pixels; empty when they could not be read.
    ScreenImage grab() const;
    // The pixels of the window's client area as the window itself holds them, read from the
    // window and not from the screen: under a compositing manager what the program has drawn,
    // whether the screen shows it yet or not; without one, what the screen shows where the window
    // stands. Empty when they could not be read.
    ScreenImage grabWindow(unsigned long window) const;
    // Until the manager has framed `window` (_NET_FRAME_EXTENTS set) and the screen shows, where
    // the window stands, what the window itself holds, and `drawn` (when given) holds for those
    // pixels; nullopt at the deadline. Only what holds still between two reads of the window is
    // compared (not a moving picture), and nothing that a managed window stacked above covers
    // with its frame and shadow.
    std::optional<ShownWindow> waitUntilShown(
        unsigned long window, const std::function<bool(const ScreenImage&)>& drawn = {},
        std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

  private:
    void startAnew(const std::function<XServer()>& server);
    bool start(const XServer& server);
    bool startServer(const std::vector<std::string>& command);
    bool startBus();
    bool startManager();
    void stopAll();

    TempDir
        home_;  // the manager's home, configuration and cache, and the logs, away from the user's
    WindowManager manager_;
    pid_t server_ = -1;
    pid_t bus_ = -1;
    std::string busAddress_;
    pid_t managerPid_ = -1;
    bool ready_ = false;
    std::string whyNot_;
    std::string display_;
};

}  // namespace pomuru::testing
