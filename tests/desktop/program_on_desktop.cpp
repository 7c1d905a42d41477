// Driving the real program on a real desktop.
#include "program_on_desktop.h"

#include <algorithm>
#include <csignal>
#include <sstream>

namespace pomuru::testing {

namespace {

// Titles are matched as patterns, so both anchors are needed: without them a search for "pomuru"
// would also find "Reset pomuru". Characters special to a pattern keep their special meaning in a
// title.
std::string anchored(const std::string& title) {
    return "^" + title + "$";
}

}  // namespace

// Builds the save file in the form storedItems() reads back: one tank line of 11 comma-separated
// fields, three of them empty, then the item rows, each line ending in CR LF.
std::string TankFile::text() const {
    std::string t = std::to_string(ballsize) + "," + std::to_string(fertilizer) + "," +
                    std::to_string(dirt) + ",1000,400,,,,#TRUE#,#FALSE#," +
                    std::to_string(viewmode) + "\r\n";
    // The file holds 101 item rows however many items are set: two items give two filled rows and
    // 99 of zeros, and items past the 101st are not written.
    for (int slot = 0; slot < 101; ++slot) {
        if (slot < static_cast<int>(items.size())) {
            const auto& item = items[static_cast<size_t>(slot)];
            t += std::to_string(item[0]) + "," + std::to_string(item[1]) + "," +
                 std::to_string(item[2]) + "\r\n";
        } else {
            t += "0,0,0\r\n";
        }
    }
    return t;
}

std::vector<std::vector<double>> storedItems(const std::string& fileText) {
    std::vector<std::vector<double>> items;
    std::istringstream lines(fileText);
    std::string line;
    std::getline(lines, line);  // the tank line
    while (std::getline(lines, line)) {
        std::vector<double> values;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');) {
            // Lines are split at LF, so the last field still carries its CR; std::stod stops
            // there, and "5\r" reads as 5. An empty field counts as 0, while text that does not
            // begin with a number throws.
            values.push_back(field.empty() ? 0 : std::stod(field));
        }
        items.push_back(values);
    }
    return items;
}

ProgramOnDesktop::ProgramOnDesktop(const XDesktop& desktop, const TankFile& tank,
                                   const std::vector<std::string>& args,
                                   const std::string& language,
                                   const std::vector<std::string>& environment)
    : desktop_(desktop), tankWindow_(language.rfind("en", 0) == 0 ? "pomuru" : kTankWindow) {
    // Written before the process starts, so that the program finds the tank in its folder from the
    // beginning.
    dir_.write("pomuru.dat", tank.text());
    // Pixel positions in these tests count on an unscaled screen unless the test says otherwise;
    // the windows are found by their titles in the language asked for.
    std::vector<std::string> entries = desktop.environment();
    // Each default gives way to the caller's own entry of the same name: with "QT_FONT_DPI=120"
    // passed in, only QT_SCALE_FACTOR=1 is added here. The "=" in the comparison keeps a longer
    // name with the same beginning from counting.
    for (const std::string unscaled : {"QT_SCALE_FACTOR=1", "QT_FONT_DPI=96"}) {
        const std::string name = unscaled.substr(0, unscaled.find('='));
        const bool replaced =
            std::any_of(environment.begin(), environment.end(),
                        [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
        if (!replaced) {
            entries.emplace_back(unscaled);
        }
    }
    entries.push_back("LANGUAGE=" + language);
    entries.insert(entries.end(), environment.begin(), environment.end());
    process_ = std::make_unique<ChildProcess>(POMURU_PROGRAM, args, dir_, entries);
    pid_ = process_->pid();
}

std::optional<unsigned long> ProgramOnDesktop::window(const std::string& title,
                                                      std::chrono::milliseconds timeout) const {
    return desktop_.waitForWindow(pid_, anchored(title), timeout);
}

bool ProgramOnDesktop::shows(const std::string& title) const {
    return countWindows(title) > 0;
}

int ProgramOnDesktop::countWindows(const std::string& title) const {
    return static_cast<int>(desktop_.findWindows(pid_, anchored(title)).size());
}

// Looks once, without waiting as window() does, and takes the first match, so callers that expect
// a window to appear have to poll.
std::optional<ScreenRect> ProgramOnDesktop::outer(const std::string& title) const {
    const auto found = desktop_.findWindows(pid_, anchored(title));
    if (found.empty()) {
        return std::nullopt;
    }
    return desktop_.outerGeometry(found.front());
}

std::optional<ScreenRect> ProgramOnDesktop::client(const std::string& title) const {
    const auto found = desktop_.findWindows(pid_, anchored(title));
    if (found.empty()) {
        return std::nullopt;
    }
    return desktop_.clientGeometry(found.front());
}

// What the client area has beyond the tank view's 4440 twips is the menu bar. Without a tank
// window the result is 0, which menuTitles() takes as no bar to scan.
int ProgramOnDesktop::menuBarHeight() const {
    const auto tank = client(tankWindow_);
    return tank ? tank->height - pixels(4440) : 0;
}

// A window can exist before its contents are painted, so the five menu titles must be readable on
// the screen too. Each of the two waits gets the full timeout.
bool ProgramOnDesktop::waitUntilDrawn(std::chrono::milliseconds timeout) const {
    return window(tankWindow_, timeout) &&
           waitUntil([&] { return menuTitles().size() == 5; }, timeout);
}

// The pointer is where it was sent before the button goes down: --sync waits for the move. A
// pointer that already stands there never moves, and --sync would wait out its own time.
void ProgramOnDesktop::movePointer(int x, int y) const {
    const CommandResult at = desktop_.xdotool({"getmouselocation", "--shell"});
    // The closing newline makes the match exact: "Y=12\n" does not match a pointer at Y=120.
    const std::string there = "X=" + std::to_string(x) + "\nY=" + std::to_string(y) + "\n";
    if (at.status == 0 && at.out.rfind(there, 0) == 0) {
        return;
    }
    desktop_.xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y)});
}

void ProgramOnDesktop::click(int x, int y, int button) const {
    movePointer(x, y);
    desktop_.xdotool({"click", std::to_string(button)});
}

void ProgramOnDesktop::doubleClick(int x, int y) const {
    movePointer(x, y);
    desktop_.xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
}

void ProgramOnDesktop::keys(const std::vector<std::string>& names) const {
    std::vector<std::string> args{"key", "--delay", "60"};
    args.insert(args.end(), names.begin(), names.end());
    desktop_.xdotool(args);
}

// Opens the first menu and presses Down n times, then Return, so 1 sends Down, Return. n must not
// be negative. Without a tank window nothing is sent.
void ProgramOnDesktop::chooseSetupItem(int n) const {
    const auto tank = client(tankWindow_);
    if (!tank) {
        return;
    }
    // The first title sits at the bar's left end; any bar is taller than 16 pixels. The keys go
    // to the menu once it shows: one more window of the program.
    const size_t before = desktop_.findWindows(pid_).size();
    click(tank->x + 12, tank->y + 8);
    waitUntil([&] { return desktop_.findWindows(pid_).size() > before; });
    std::vector<std::string> presses(static_cast<size_t>(n), "Down");
    presses.push_back("Return");
    keys(presses);
}

// index counts from 0, left to right, among the titles read off the screen; false means no click
// was made.
bool ProgramOnDesktop::clickMenuTitle(int index) const {
    const auto titles = menuTitles();
    const auto tank = client(tankWindow_);
    if (!tank || static_cast<int>(titles.size()) <= index) {
        return false;
    }
    click(titles[static_cast<size_t>(index)].first, tank->y + 8);
    return true;
}

// Gives each title's centre x, in screen coordinates, and its width, left to right. It reads
// grabbed pixels, so whatever covers the bar changes the result.
std::vector<std::pair<int, int>> ProgramOnDesktop::menuTitles() const {
    std::vector<std::pair<int, int>> titles;
    const auto tank = client(tankWindow_);
    const int bar = menuBarHeight();
    const ScreenImage screen = desktop_.grab();
    if (!tank || bar <= 4 || screen.empty()) {
        return titles;
    }
    // Columns holding dark text pixels, grouped into titles wherever a gap wider than a glyph's
    // own spacing separates them.
    constexpr int kGap = 5;
    int start = -1;
    int last = -1;
    for (int x = tank->x; x < tank->x + tank->width; ++x) {
        bool ink = false;
        // Two rows at the top and bottom of the bar are left out, which is why a bar of 4 pixels
        // or less is refused above. One dark pixel is enough to mark the column.
        for (int y = tank->y + 2; y < tank->y + bar - 2 && !ink; ++y) {
            const unsigned long c = screen.at(x, y);
            const int luminance =
                static_cast<int>(((c >> 16) & 0xff) + ((c >> 8) & 0xff) + (c & 0xff)) / 3;
            ink = luminance < 110;
        }
        if (ink) {
            // With the last ink at column 40, ink at 45 still belongs to the same title, and ink
            // at 46 closes it and starts another.
            if (start < 0 || x - last > kGap) {
                if (start >= 0) {
                    titles.emplace_back((start + last) / 2, last - start + 1);
                }
                start = x;
            }
            last = x;
        }
    }
    // The loop closes a title only when the next one begins, so the last is added here; with no
    // ink at all, start is still -1.
    if (start >= 0) {
        titles.emplace_back((start + last) / 2, last - start + 1);
    }
    return titles;
}

void ProgramOnDesktop::moveWindow(const std::string& title, int x, int y) const {
    const auto found = desktop_.findWindows(pid_, anchored(title));
    if (!found.empty()) {
        const auto before = desktop_.outerGeometry(found.front());
        desktop_.xdotool(
            {"windowmove", std::to_string(found.front()), std::to_string(x), std::to_string(y)});
        // Waits for any change of the outer rectangle, not for (x, y), since the manager may
        // choose a slightly different place. A move to where the window already stands waits until
        // the time-out.
        waitUntil([&] { return desktop_.outerGeometry(found.front()) != before; });
    }
}

// Ends the program with SIGTERM and waits for it before reading, so that the text returned is what
// the file holds after the shutdown.
std::string ProgramOnDesktop::end() {
    process_->signal(SIGTERM);
    process_->wait(20);
    return dir_.read("pomuru.dat");
}

}  // namespace pomuru::testing
