// The program's options and the folder it keeps its tank in.
#include "command_line.h"

#include <system_error>

#include "platform/version.h"

namespace pomuru::app {

namespace {

CommandLine failed(std::string why) {
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = std::move(why);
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
                    return failed("--dir needs a folder");
                }
                value = args[++i];
            } else {
                value = arg.substr(6);
            }
            if (value.empty()) {
                return failed("--dir needs a folder");
            }
            if (line.dir) {
                return failed("--dir given twice");
            }
            line.dir = value;
        } else if (arg.starts_with("--") && arg.size() > 2) {
            return failed("unknown option " + arg);
        } else {
            line.rest.push_back(arg);
        }
    }
    if (line.dir && line.dataHome) {
        return failed("--dir and --data-home cannot be used together");
    }
    return line;
}

std::string usageText() {
    return "Usage: pomuru [--dir DIR | --data-home]\n"
           "A small aquarium toy: raise a green water ball in a tank window.\n"
           "\n"
           "The tank is kept in the file pomuru.dat in the working directory.\n"
           "\n"
           "  --dir DIR     keep the tank in DIR (which must exist)\n"
           "  --data-home   keep the tank in $XDG_DATA_HOME/pomuru\n"
           "                (~/.local/share/pomuru when unset), made if missing\n"
           "  --help        show this text and end\n"
           "  --version     show the version and end\n";
}

std::string versionText() {
    return "pomuru " + std::string(platform::kProgramVersionText) + "\n";
}

std::optional<std::filesystem::path> dataHomeFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / "pomuru";
    }
    if (home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "pomuru";
    }
    return std::nullopt;
}

std::string enterTankFolder(const CommandLine& line, const char* xdgDataHome, const char* home) {
    std::filesystem::path folder;
    std::error_code error;
    if (line.dir) {
        folder = *line.dir;
    } else if (line.dataHome) {
        const auto found = dataHomeFolder(xdgDataHome, home);
        if (!found) {
            return "cannot find the data folder: neither XDG_DATA_HOME nor HOME is set";
        }
        folder = *found;
        std::filesystem::create_directories(folder, error);
        if (error) {
            return "cannot make the folder " + folder.string() + ": " + error.message();
        }
    } else {
        return {};
    }
    std::filesystem::current_path(folder, error);
    if (error) {
        return "cannot enter the folder " + folder.string() + ": " + error.message();
    }
    return {};
}

}  // namespace pomuru::app
