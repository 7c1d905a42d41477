// The program's options and the folder it keeps its tank in, decided before any window exists.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/shown_text.h"

namespace pomuru::app {

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    // Set by --dir DIR.
    std::optional<std::filesystem::path> dir;
    // Set by --data-home: the tank lives under the user's data folder.
    bool dataHome = false;
    // What was wrong, for Action::Error: a text of program_texts.h with its arguments.
    platform::Sentence error;
    // Arguments that are not ours, in order, for the toolkit (its own -platform, -display, ...).
    std::vector<std::string> rest;
};

// `args` without the program name.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The source text of --help; the version line, the same in every language.
std::string_view usageText();
std::string versionText();

// $XDG_DATA_HOME/pomuru, or ~/.local/share/pomuru when it is unset, empty or not absolute
// (such a value is to be ignored); nullopt when neither variable helps. The arguments are the
// variables' values, null when unset.
std::optional<std::filesystem::path> dataHomeFolder(const char* xdgDataHome, const char* home);

// The folder the options ask for, made if --data-home and missing, and made the working
// directory. Returns nothing on success, else a sentence saying what failed. Without --dir or
// --data-home nothing changes.
std::optional<platform::Sentence> enterTankFolder(const CommandLine& line, const char* xdgDataHome,
                                                  const char* home);

}  // namespace pomuru::app
