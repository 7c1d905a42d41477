// Runs the built pomuru-sim as a child process with its output caught in files, ended by pid.
#include "sim_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/child_process.h"

namespace pomuru::testing {

namespace {

// POMURU_SIM, or else the simulator of the build tree these tests were built in.
std::string simulatorPath() {
    namespace fs = std::filesystem;
    if (const char* variable = std::getenv("POMURU_SIM")) {
        // The child starts in its own directory, so a relative path would no longer lead to it.
        return fs::absolute(variable).string();
    }
    std::error_code error;
    const fs::path beside =
        fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "tools/pomuru-sim";
    return !error && fs::exists(beside) ? beside.string() : std::string();
}

}  // namespace

SimRun runSim(const TempDir& dir, const std::vector<std::string>& args, int seconds) {
    SimRun run;
    const std::string simPath = simulatorPath();
    if (simPath.empty()) {
        ADD_FAILURE()
            << "POMURU_SIM does not name the simulator and none is built beside the tests";
        return run;
    }
    ChildProcess sim(simPath, args, dir);
    if (!sim.started()) {
        ADD_FAILURE() << "cannot start " << simPath;
        return run;
    }
    run.status = sim.wait(seconds);
    if (sim.timedOut()) {
        ADD_FAILURE() << "pomuru-sim ran longer than " << seconds << " s and was killed";
    }
    run.out = sim.out();
    run.err = sim.err();
    return run;
}

}  // namespace pomuru::testing
