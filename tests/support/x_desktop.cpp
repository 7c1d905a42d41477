// Starting Xvfb, a session bus and a window manager for a test, and running the X tools against
// them.
#include "support/x_desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <random>
#include <regex>
#include <sstream>

extern char** environ;

namespace pomuru::testing {

namespace {

using Clock = std::chrono::steady_clock;

// The test's environment with `overrides` ("NAME=value") put in place of entries of the same name;
// an override without "=" (just "NAME") takes the entry away.
std::vector<std::string> environmentWith(const std::vector<std::string>& overrides) {
    std::vector<std::string> entries;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const std::string& o : overrides) {
            replaced = replaced || o.substr(0, o.find('=')) == name;
        }
        if (!replaced) {
            entries.push_back(entry);
        }
    }
    for (const std::string& o : overrides) {
        if (o.find('=') != std::string::npos) {
            entries.push_back(o);
        }
    }
    return entries;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) {
        result.push_back(s.data());
    }
    result.push_back(nullptr);
    return result;
}

// Starts `argv` with the environment `env`; stdout goes to `outFd` (or a file / /dev/null), an
// extra descriptor `passFd` is handed on as descriptor 3. With `ownGroup` the process leads a new
// process group, whose id is its pid. The pid, or -1.
pid_t spawn(std::vector<std::string> argv, std::vector<std::string> env, int outFd,
            const std::string& logPath, int passFd = -1, bool ownGroup = false) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (ownGroup) {
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const char* log = logPath.empty() ? "/dev/null" : logPath.c_str();
    if (outFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, log, O_WRONLY | O_CREAT | O_APPEND, 0644);
    }
    posix_spawn_file_actions_addopen(&actions, 2, log, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (passFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, passFd, 3);
    }
    std::vector<char*> args = pointers(argv);
    std::vector<char*> envp = pointers(env);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), envp.data()) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return pid;
}

// Reads from `fd` until end of file, `stopAt` is seen, or the deadline passes.
std::string readUntil(int fd, Clock::time_point deadline, char stopAt = '\0') {
    std::string text;
    char buffer[65536];
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            break;
        }
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        text.append(buffer, static_cast<size_t>(n));
        if (stopAt != '\0' && text.find(stopAt) != std::string::npos) {
            break;
        }
    }
    return text;
}

// A program that reports something on its descriptor 3 once it is ready: its pid (-1 when it did
// not start) and the first line it wrote there, without its end ("" when none came in time).
struct Reported {
    pid_t pid = -1;
    std::string line;
};

Reported spawnReporting(const std::vector<std::string>& argv, const std::string& logPath,
                        bool ownGroup, std::chrono::seconds timeout) {
    Reported reported;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        return reported;
    }
    reported.pid = spawn(argv, environmentWith({}), -1, logPath, fds[1], ownGroup);
    ::close(fds[1]);
    if (reported.pid >= 0) {
        const std::string text = readUntil(fds[0], Clock::now() + timeout, '\n');
        if (text.find('\n') != std::string::npos) {
            reported.line = text.substr(0, text.find('\n'));
        }
    }
    ::close(fds[0]);
    return reported;
}

// The number after "`label`" in a tool's output, if any.
std::optional<int> numberAfter(const std::string& text, const std::string& label) {
    const size_t at = text.find(label);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    try {
        return std::stoi(text.substr(at + label.size()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<std::string> commandFor(WindowManager manager) {
    switch (manager) {
        case WindowManager::Openbox:
            return {"openbox", "--sm-disable"};
        case WindowManager::Mutter:
            return {"mutter", "--x11", "--replace", "--sm-disable"};
        case WindowManager::KWin:
            return {"kwin_x11"};
        case WindowManager::Xfwm4:
            return {"xfwm4", "--compositor=off"};
        case WindowManager::Marco:
            return {"marco", "--replace", "--sm-disable"};
        case WindowManager::Muffin:
            return {"muffin", "--x11", "--replace", "--sm-disable"};
        case WindowManager::Metacity:
            return {"metacity", "--replace", "--sm-disable"};
        case WindowManager::IceWM:
            return {"icewm"};
        case WindowManager::Fluxbox:
            return {"fluxbox"};
    }
    return {};
}

// A session bus of the desktop's own that starts no services: nothing runs on it but what the
// test started. Every desktop has one, as a person's session does: without it each program's
// toolkit (its accessibility bridge) has dbus-launch start a bus for the display that outlives
// the program, and where HOME is unusable (as on a package builder) every later start waits 3 s
// in dbus-launch before it finds the first one's bus.
constexpr const char* kBusConfig = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=@DIR@</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Whether `pid` has ended, without reaping it: an unreaped process keeps its id (and its group's),
// so no other process can take it meanwhile.
bool hasEnded(pid_t pid) {
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
           info.si_pid == pid;
}

// Ends `pid` and every process of the group it leads (or the process alone), TERM first, then
// reaps it. Signals go only while the process is unreaped, so they cannot reach another's.
void endGroup(pid_t& pid, bool group) {
    if (pid <= 0) {
        return;
    }
    const pid_t target = group ? -pid : pid;
    if (!hasEnded(pid)) {
        ::kill(target, SIGTERM);
    }
    if (!waitUntil([&] { return hasEnded(pid); }, std::chrono::seconds(3))) {
        ::kill(target, SIGKILL);
    }
    // Helpers of the group that outlive their leader go too, while the leader holds the id.
    if (group) {
        ::kill(target, SIGKILL);
    }
    ::waitpid(pid, nullptr, 0);
    pid = -1;
}

// Whether `program` is a file one may run in a folder of PATH.
bool installed(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (!folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

const std::vector<WindowManager>& allWindowManagers() {
    static const std::vector<WindowManager> all{WindowManager::Openbox, WindowManager::Mutter,
                                                WindowManager::KWin, WindowManager::Xfwm4};
    return all;
}

const std::vector<WindowManager>& moreWindowManagers() {
    static const std::vector<WindowManager> more{WindowManager::Marco, WindowManager::Muffin,
                                                 WindowManager::Metacity, WindowManager::IceWM,
                                                 WindowManager::Fluxbox};
    return more;
}

std::string managerName(WindowManager manager) {
    return commandFor(manager).front();
}

// Xvfb on a display number drawn at random rather than the lowest free one: a server ending on a
// number while the next takes it can remove the newcomer's socket as it goes.
static XServer virtualServer(int width, int height) {
    static std::mt19937 draw{std::random_device{}()};
    const std::string number = std::to_string(std::uniform_int_distribution<>(300, 29999)(draw));
    return XServer{
        {"Xvfb", ":" + number, "-displayfd", "3", "-screen", "0",
         std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
        {}};
}

XDesktop::XDesktop(int width, int height, WindowManager manager) : manager_(manager) {
    startAnew([&] { return virtualServer(width, height); });
}

XDesktop::XDesktop(const XServer& server, WindowManager manager) : manager_(manager) {
    startAnew([&] { return server; });
}

// A display number already taken ends the server, and a manager may be turned away by a server
// busy with itself; the desktop is then started anew. Nothing connects before the manager but
// the server's own set-up: a server whose last client leaves resets meanwhile.
void XDesktop::startAnew(const std::function<XServer()>& server) {
    if (!installed(managerName(manager_))) {
        const bool further = std::find(moreWindowManagers().begin(), moreWindowManagers().end(),
                                       manager_) != moreWindowManagers().end();
        whyNot_ = managerName(manager_) + " is not installed (scripts/install-deps.sh " +
                  (further ? "--more-managers" : "--test") + " installs it)";
        return;
    }
    for (int attempt = 0; attempt < 4 && !ready_; ++attempt) {
        ready_ = start(server());
        if (!ready_) {
            stopAll();
        }
    }
}

bool XDesktop::start(const XServer& server) {
    whyNot_.clear();
    if (!startServer(server.command)) {
        return false;
    }
    if (server.setUp) {
        whyNot_ = server.setUp(*this);
        if (!whyNot_.empty()) {
            return false;
        }
    }
    return startBus() && startManager();
}

XDesktop::~XDesktop() {
    stopAll();
}

void XDesktop::stopAll() {
    endGroup(managerPid_, true);
    endGroup(bus_, true);
    endGroup(server_, false);
}

bool XDesktop::startServer(const std::vector<std::string>& command) {
    const std::string& name = command.front();
    // It reports the number once it listens, and ends at once when the number is taken.
    const Reported server =
        spawnReporting(command, home_.file("server.log"), false, std::chrono::seconds(15));
    server_ = server.pid;
    if (server_ < 0) {
        whyNot_ = name + " cannot be started (is it installed?)";
        return false;
    }
    if (server.line.empty()) {
        whyNot_ = name + " did not report a display: " + home_.read("server.log");
        return false;
    }
    display_ = ":" + server.line;
    return true;
}

bool XDesktop::startBus() {
    std::string config = kBusConfig;
    config.replace(config.find("@DIR@"), 5, home_.path().string());
    home_.write("bus.conf", config);
    const Reported bus = spawnReporting(
        {"dbus-daemon", "--nofork", "--config-file=" + home_.file("bus.conf"), "--print-address=3"},
        home_.file("bus.log"), true, std::chrono::seconds(10));
    bus_ = bus.pid;
    if (bus_ < 0) {
        whyNot_ = "dbus-daemon cannot be started (is it installed?)";
        return false;
    }
    if (bus.line.empty()) {
        whyNot_ = "the session bus did not report its address: " + home_.read("bus.log");
        return false;
    }
    busAddress_ = bus.line;
    return true;
}

bool XDesktop::startManager() {
    const std::string name = managerName(manager_);
    std::filesystem::create_directories(home_.file("runtime"));
    std::filesystem::permissions(home_.file("runtime"), std::filesystem::perms::owner_all);
    std::vector<std::string> env = environmentWith({
        "DISPLAY=" + display_,
        "HOME=" + home_.path().string(),
        "XDG_CONFIG_HOME=" + home_.file("config"),
        "XDG_CACHE_HOME=" + home_.file("cache"),
        "XDG_DATA_HOME=" + home_.file("data"),
        "XDG_RUNTIME_DIR=" + home_.file("runtime"),
        busAddress_.empty() ? "DBUS_SESSION_BUS_ADDRESS"
                            : "DBUS_SESSION_BUS_ADDRESS=" + busAddress_,
        "QT_QPA_PLATFORM=xcb",  // kwin_x11 is a Qt program
        "NO_AT_BRIDGE=1",
        "GSETTINGS_BACKEND=memory",
        "WAYLAND_DISPLAY",
        "SESSION_MANAGER",
    });
    if (manager_ == WindowManager::Fluxbox) {
        // Without a picture program its style's wallpaper would open a message window.
        std::filesystem::create_directories(home_.file(".fluxbox"));
        home_.write(".fluxbox/overlay", "background: none\n");
    }
    managerPid_ = spawn(commandFor(manager_), env, -1, home_.file("manager.log"), -1, true);
    if (managerPid_ < 0) {
        whyNot_ = name + " cannot be started (is it installed?)";
        return false;
    }
    // A manager announces itself on the root window once it has taken over the screen.
    const bool managing = waitUntil(
        [&] {
            return run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).out.find("window id") !=
                       std::string::npos ||
                   hasEnded(managerPid_);
        },
        std::chrono::seconds(15));
    if (!managing || run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).out.find("window id") ==
                         std::string::npos) {
        const bool serverRuns = !hasEnded(server_);
        whyNot_ = name + " did not take over the display: " + home_.read("manager.log") +
                  (serverRuns ? "; the server runs: " : "; the server has ended: ") +
                  home_.read("server.log");
        return false;
    }
    return true;
}

std::vector<std::string> XDesktop::environment() const {
    std::vector<std::string> entries{"DISPLAY=" + display_, "QT_QPA_PLATFORM=xcb"};
    if (!busAddress_.empty()) {
        entries.push_back("DBUS_SESSION_BUS_ADDRESS=" + busAddress_);
    }
    return entries;
}

CommandResult XDesktop::run(const std::vector<std::string>& argv,
                            std::chrono::milliseconds timeout) const {
    CommandResult result;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        return result;
    }
    const pid_t pid =
        spawn(argv, environmentWith({"DISPLAY=" + display_}), fds[1], home_.file("tools.log"));
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return result;
    }
    const auto deadline = Clock::now() + timeout;
    result.out = readUntil(fds[0], deadline);
    ::close(fds[0]);
    int status = 0;
    if (!waitUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; },
                   std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()) +
                       std::chrono::milliseconds(100))) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return result;
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

CommandResult XDesktop::xdotool(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return run(argv);
}

std::vector<unsigned long> XDesktop::findWindows(pid_t pid, const std::string& titleRegex) const {
    const CommandResult found = xdotool(
        {"search", "--all", "--onlyvisible", "--pid", std::to_string(pid), "--name", titleRegex});
    std::vector<unsigned long> windows;
    std::istringstream lines(found.out);
    for (std::string line; std::getline(lines, line);) {
        try {
            windows.push_back(std::stoul(line));
        } catch (const std::exception&) {
        }
    }
    return windows;
}

std::optional<unsigned long> XDesktop::waitForWindow(pid_t pid, const std::string& titleRegex,
                                                     std::chrono::milliseconds timeout) const {
    std::optional<unsigned long> window;
    waitUntil(
        [&] {
            const std::vector<unsigned long> found = findWindows(pid, titleRegex);
            if (!found.empty()) {
                window = found.front();
            }
            return window.has_value();
        },
        timeout);
    return window;
}

bool XDesktop::isViewable(unsigned long window) const {
    return run({"xwininfo", "-id", std::to_string(window)}).out.find("IsViewable") !=
           std::string::npos;
}

std::optional<ScreenRect> XDesktop::clientGeometry(unsigned long window) const {
    const std::string info = run({"xwininfo", "-id", std::to_string(window)}).out;
    const auto x = numberAfter(info, "Absolute upper-left X:");
    const auto y = numberAfter(info, "Absolute upper-left Y:");
    const auto w = numberAfter(info, "Width:");
    const auto h = numberAfter(info, "Height:");
    if (!x || !y || !w || !h) {
        return std::nullopt;
    }
    return ScreenRect{*x, *y, *w, *h};
}

std::vector<int> XDesktop::frameExtents(unsigned long window) const {
    const std::string text = property(window, "_NET_FRAME_EXTENTS");
    std::vector<int> extents;
    static const std::regex number("-?[0-9]+");
    const size_t equals = text.find('=');
    if (equals != std::string::npos) {
        const std::string values = text.substr(equals + 1);
        for (auto it = std::sregex_iterator(values.begin(), values.end(), number);
             it != std::sregex_iterator(); ++it) {
            extents.push_back(std::stoi(it->str()));
        }
    }
    if (extents.size() != 4) {
        extents = {0, 0, 0, 0};
    }
    return extents;
}

std::optional<ScreenRect> XDesktop::outerGeometry(unsigned long window) const {
    std::optional<ScreenRect> rect = clientGeometry(window);
    if (!rect) {
        return rect;
    }
    const std::vector<int> e = frameExtents(window);
    return ScreenRect{rect->x - e[0], rect->y - e[2], rect->width + e[0] + e[1],
                      rect->height + e[2] + e[3]};
}

std::string XDesktop::property(unsigned long window, const std::string& name) const {
    const CommandResult r = run({"xprop", "-id", std::to_string(window), name});
    return r.status == 0 ? r.out : std::string();
}

std::vector<unsigned long> XDesktop::stackingOrder() const {
    static const std::regex id("0x[0-9a-fA-F]+");
    std::vector<unsigned long> clients;
    const std::string list = run({"xprop", "-root", "_NET_CLIENT_LIST"}).out;
    for (auto it = std::sregex_iterator(list.begin(), list.end(), id); it != std::sregex_iterator();
         ++it) {
        clients.push_back(std::stoul(it->str(), nullptr, 16));
    }
    // The tree lists the root's children from the top down, each followed by what it holds, one
    // step further in: each managed window is found inside the frame it stands in.
    const std::string tree = run({"xwininfo", "-root", "-tree"}).out;
    std::vector<unsigned long> topDown;
    std::istringstream lines(tree);
    size_t frameIndent = std::string::npos;
    bool frameHoldsOne = false;
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find("0x");
        if (at == std::string::npos || line.find_first_not_of(' ') != at ||
            line.find("Window id:") != std::string::npos) {
            continue;
        }
        const unsigned long window = std::stoul(line.substr(at), nullptr, 16);
        if (frameIndent == std::string::npos) {
            frameIndent = at;
        }
        if (at == frameIndent) {
            frameHoldsOne = false;
        }
        if (!frameHoldsOne && std::find(clients.begin(), clients.end(), window) != clients.end()) {
            topDown.push_back(window);
            frameHoldsOne = true;
        }
    }
    return {topDown.rbegin(), topDown.rend()};
}

unsigned long ScreenImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return 0;
    }
    const size_t i =
        (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return (static_cast<unsigned long>(rgb[i]) << 16) |
           (static_cast<unsigned long>(rgb[i + 1]) << 8) | rgb[i + 2];
}

bool ScreenImage::holdsAll(const std::vector<unsigned long>& colours) const {
    return std::all_of(colours.begin(), colours.end(), [&](unsigned long colour) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (at(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    });
}

namespace {

// Binary PPM (P6) as import writes it: a header of magic, width, height and maximum, then the
// pixels. Empty when the tool failed or wrote something else.
ScreenImage fromPpm(const CommandResult& r) {
    ScreenImage image;
    if (r.status != 0 || r.out.compare(0, 2, "P6") != 0) {
        return image;
    }
    size_t at = 2;
    int fields[3] = {};
    for (int& field : fields) {
        while (at < r.out.size() &&
               (std::isspace(static_cast<unsigned char>(r.out[at])) || r.out[at] == '#')) {
            if (r.out[at] == '#') {
                at = r.out.find('\n', at);
            } else {
                ++at;
            }
        }
        size_t used = 0;
        try {
            field = std::stoi(r.out.substr(at, 12), &used);
        } catch (const std::exception&) {
            return image;
        }
        at += used;
    }
    ++at;  // the single blank after the maximum
    const size_t bytes = static_cast<size_t>(fields[0]) * static_cast<size_t>(fields[1]) * 3;
    if (fields[2] != 255 || r.out.size() < at + bytes) {
        return image;
    }
    image.width = fields[0];
    image.height = fields[1];
    image.rgb.assign(r.out.begin() + static_cast<std::ptrdiff_t>(at),
                     r.out.begin() + static_cast<std::ptrdiff_t>(at + bytes));
    return image;
}

}  // namespace

ScreenImage XDesktop::grab() const {
    return fromPpm(
        run({"import", "-window", "root", "-depth", "8", "ppm:-"}, std::chrono::seconds(30)));
}

// import reads the window itself (GetImage on its id, not on the root): a compositing manager
// keeps a window's pixels apart from the screen, so they are there before it shows them.
ScreenImage XDesktop::grabWindow(unsigned long window) const {
    return fromPpm(run({"import", "-window", std::to_string(window), "-depth", "8", "ppm:-"},
                       std::chrono::seconds(30)));
}

std::optional<ShownWindow> XDesktop::waitUntilShown(
    unsigned long window, const std::function<bool(const ScreenImage&)>& drawn,
    std::chrono::milliseconds timeout) const {
    std::optional<ShownWindow> shown;
    waitUntil(
        [&] {
            const std::vector<int> extents = frameExtents(window);
            if (std::none_of(extents.begin(), extents.end(), [](int e) { return e > 0; })) {
                return false;
            }
            const std::optional<ScreenRect> client = clientGeometry(window);
            if (!client) {
                return false;
            }
            // The window read on either side of the screen: a pixel that changed meanwhile is a
            // moving picture, which the screen may show a frame earlier or later.
            const ScreenImage first = grabWindow(window);
            const ScreenImage screen = grab();
            const ScreenImage second = grabWindow(window);
            if (screen.empty() || clientGeometry(window) != client) {
                return false;  // moved or resized meanwhile: the reads do not line up
            }
            // A read of the window holds only the part of it on the screen.
            const int left = std::max(client->x, 0);
            const int top = std::max(client->y, 0);
            const int width = std::min(client->x + client->width, screen.width) - left;
            const int height = std::min(client->y + client->height, screen.height) - top;
            if (width <= 0 || height <= 0 || first.width != width || first.height != height ||
                second.width != width || second.height != height) {
                return false;
            }
            if (drawn && !drawn(second)) {
                return false;
            }
            std::vector<ScreenRect> above;
            const std::vector<unsigned long> order = stackingOrder();
            const auto at = std::find(order.begin(), order.end(), window);
            for (auto it = at == order.end() ? at : std::next(at); it != order.end(); ++it) {
                // With the shadow a compositing manager draws round it, inside this margin
                // (kwin's reaches 52 pixels to the side and 64 below).
                constexpr int kShadow = 72;
                if (const auto r = outerGeometry(*it)) {
                    above.push_back(ScreenRect{r->x - kShadow, r->y - kShadow,
                                               r->width + 2 * kShadow, r->height + 2 * kShadow});
                }
            }
            long uncovered = 0;
            long compared = 0;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const int sx = left + x;
                    const int sy = top + y;
                    if (std::any_of(above.begin(), above.end(), [&](const ScreenRect& r) {
                            return sx >= r.x && sy >= r.y && sx < r.x + r.width &&
                                   sy < r.y + r.height;
                        })) {
                        continue;
                    }
                    ++uncovered;
                    const unsigned long held = second.at(x, y);
                    if (first.at(x, y) != held) {
                        continue;
                    }
                    if (screen.at(sx, sy) != held) {
                        return false;
                    }
                    ++compared;
                }
            }
            // Most of the window holds still; a window that all moves tells nothing this way.
            if (compared == 0 || compared * 2 < uncovered) {
                return false;
            }
            shown = ShownWindow{*client,
                                ScreenRect{client->x - extents[0], client->y - extents[2],
                                           client->width + extents[0] + extents[1],
                                           client->height + extents[2] + extents[3]},
                                second};
            return true;
        },
        timeout);
    return shown;
}

bool XDesktop::screenshot(const std::string& pngPath) const {
    return run({"import", "-window", "root", pngPath}, std::chrono::seconds(30)).status == 0;
}

bool XDesktop::screenshot(const std::string& pngPath, const ScreenRect& area) const {
    const std::string crop = std::to_string(area.width) + "x" + std::to_string(area.height) + "+" +
                             std::to_string(area.x) + "+" + std::to_string(area.y);
    return run({"import", "-window", "root", "-crop", crop, "+repage", pngPath},
               std::chrono::seconds(30))
               .status == 0;
}

}  // namespace pomuru::testing
