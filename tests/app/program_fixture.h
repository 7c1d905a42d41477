// What the tests of the real program share: where it is, a tank to start it with, and the
// environment that lets a test see it tick.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/waiting.h"

namespace pomuru::testing {

// The program of the build tree these tests were built in.
inline std::string programPath() {
    return POMURU_PROGRAM;
}

// A valid tank: ball 321 with its top at `top`, the markers shown, the icons not, one item in
// slot 0.
inline std::string tankWithBallAt(int top) {
    std::string text = "321,0,0,1000," + std::to_string(top) + ",,,,#TRUE#,#FALSE#,0\r\n";
    text += "900,2000,7\r\n";
    for (int i = 1; i < 101; ++i) {
        text += "0,0,0\r\n";
    }
    return text;
}

// An X display name no server has: neither its socket file nor its abstract socket is there.
// Empty when every number looked at is taken.
inline std::string freeXDisplay() {
    std::ifstream sockets("/proc/net/unix");
    const std::string listed((std::istreambuf_iterator<char>(sockets)),
                             std::istreambuf_iterator<char>());
    for (int number = 999; number > 900; --number) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        if (!std::filesystem::exists(socket) && listed.find(socket + "\n") == std::string::npos) {
            return ":" + std::to_string(number);
        }
    }
    return "";
}

// Where a program started with tickedEnvironment(`logs`) notes its ticks.
inline std::string tickLogIn(const TempDir& logs) {
    return logs.file("ticks");
}

// Offscreen, its ticks noted in `logs` (waitForFirstTick), and no running tank to forward to
// but those under `logs`.
// In English, which the tests read the program's lines on standard error in.
inline std::vector<std::string> tickedEnvironment(const TempDir& logs) {
    return {"QT_QPA_PLATFORM=offscreen", "POMURU_TICK_LOG=" + tickLogIn(logs),
            "XDG_RUNTIME_DIR=" + logs.path().string(), "LANGUAGE=en"};
}

}  // namespace pomuru::testing
