// Runs the built pomuru-sim as a child process with its output caught in files, ended by pid.
#pragma once

#include <string>
#include <vector>

#include "temp_dir.h"

namespace pomuru::testing {

struct SimRun {
    int status = -1;  // exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Runs pomuru-sim (the path in POMURU_SIM) with `args` in `dir`, killing it after `seconds`.
SimRun runSim(const TempDir& dir, const std::vector<std::string>& args, int seconds = 60);

}  // namespace pomuru::testing
