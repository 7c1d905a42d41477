// The program's options and the folder it keeps its tank in.
#include "app/command_line.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "app/program_texts.h"
#include "platform/version.h"

namespace pomuru::app {

namespace {

// The toolkit's own options that take no value: the word after one of them is not its value. Any
// other option of one dash may take the next word (-platform, -display, -style, -qwindowgeometry,
// ...), so that word is left for the toolkit to judge.
bool toolkitFlag(std::string_view arg) {
    for (const std::string_view flag :
         {"-reverse", "-widgetcount", "-sync", "-nograb", "-dograb", "-testability"}) {
        if (arg == flag) {
            return true;
        }
    }
    return false;
}

// Makes `folder` and whichever folders above it are missing, each open to the user alone as the
// base folders of the user's data are (a tank is nobody else's business); a folder that is
// already there keeps its mode.
void makeOwnFolders(const std::filesystem::path& folder, std::error_code& error) {
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            error = std::error_code(errno, std::generic_category());
            return;
        }
    }
    if (!std::filesystem::is_directory(folder, error) && !error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
}

bool mayTakeTheNextWord(std::string_view arg) {
    return arg.size() > 1 && arg[0] == '-' && arg[1] != '-' &&
           arg.find('=') == std::string_view::npos && !toolkitFlag(arg);
}

// Starts from a fresh CommandLine, so the folder and leftover arguments gathered before the
// mistake are dropped. Every caller returns the result at once, which means only the first mistake
// is reported.
CommandLine failed(std::string_view why, std::vector<std::string> args = {}) {
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = platform::Sentence{why, std::move(args)};
    return line;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (arg == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        }
        if (arg == "--data-home") {
            line.dataHome = true;
        } else if (arg == "--dir" || arg.starts_with("--dir=")) {
            std::string value;
            if (arg == "--dir") {
                if (i + 1 == args.size()) {
                    return failed(text::kDirNeedsFolder);
                }
                value = args[++i];
            } else {
                value = arg.substr(6);
            }
            if (value.empty()) {
                return failed(text::kDirNeedsFolder);
            }
            if (line.dir) {
                return failed(text::kDirTwice);
            }
            line.dir = value;
        } else if (arg.starts_with("--") && arg.size() > 2) {
            return failed(text::kUnknownOption, {arg});
        } else if (!arg.starts_with("-") &&
                   (line.rest.empty() || !mayTakeTheNextWord(line.rest.back()))) {
            // pomuru takes no words of its own, and this one is no option's value: refused here,
            // before the display is looked for, rather than after the toolkit has started.
            return failed(text::kUnknownArgument, {arg});
        } else {
            line.rest.push_back(arg);
        }
    }
    if (line.dir && line.dataHome) {
        return failed(text::kDirWithDataHome);
    }
    return line;
}

std::string_view usageText() {
    return text::kUsage;
}

std::string versionText() {
    return "pomuru " + std::string(platform::kProgramVersionText) + "\n";
}

std::optional<std::filesystem::path> dataHomeFolder(const char* xdgDataHome, const char* home) {
    // An empty path is not absolute, so an empty value falls through to the home folder just as a
    // relative one does.
    if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / "pomuru";
    }
    if (home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "pomuru";
    }
    return std::nullopt;
}

std::optional<platform::Sentence> enterTankFolder(const CommandLine& line, const char* xdgDataHome,
                                                  const char* home) {
    std::filesystem::path folder;
    std::error_code error;
    if (line.dir) {
        folder = *line.dir;
    } else if (line.dataHome) {
        const auto found = dataHomeFolder(xdgDataHome, home);
        if (!found) {
            return platform::Sentence{text::kNoDataFolder, {}};
        }
        folder = *found;
        makeOwnFolders(folder, error);
        if (error) {
            return platform::Sentence{text::kCannotMakeFolder, {folder.string(), error.message()}};
        }
    } else {
        return std::nullopt;
    }
    std::filesystem::current_path(folder, error);
    if (error) {
        return platform::Sentence{text::kCannotEnterFolder, {folder.string(), error.message()}};
    }
    return std::nullopt;
}

}  // namespace pomuru::app
