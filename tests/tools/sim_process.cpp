// Runs the built pomuru-sim as a child process with its output caught in files, ended by pid.
#include "sim_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

extern char** environ;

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
    const char* sim = simPath.c_str();
    std::vector<char*> argv{const_cast<char*>(sim)};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);

    const std::string outPath = dir.file(".sim-stdout");
    const std::string errPath = dir.file(".sim-stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.path().c_str());
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, sim, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << sim;
        return run;
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << "pomuru-sim ran longer than " << seconds << " s and was killed";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = dir.read(".sim-stdout");
    run.err = dir.read(".sim-stderr");
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}

}  // namespace pomuru::testing
