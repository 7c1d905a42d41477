// The tank file reads and writes points, not commas, under a locale with a decimal comma.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <string>

#include "persist/datafile.h"
#include "tank_text.h"
#include "temp_dir.h"
#include "support/waiting.h"

// Checks that numbers in the tank file keep their decimal point while the C locale uses a comma.
// The test builds a German locale in a temporary directory with localedef, switches the process to
// it, then reads and writes a tank; where the locale cannot be built it is skipped. POSIX leaves
// the declaration of environ to the program, and the spawned tool gets its environment through it.
extern char** environ;

namespace pomuru::testing {
namespace {

// Builds a German locale into `dir`; false when the system has no locale sources.
bool buildGermanLocale(const std::string& dir) {
    // The slash makes localedef write to this directory, and its name must match the one given to
    // setlocale, which looks it up below LOCPATH.
    const std::string out = dir + "/de_DE.UTF-8";
    const char* argv[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", out.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned =
        posix_spawnp(&pid, "localedef", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return false;
    }
    // Well under a minute; a hung build is ended rather than waited for.
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs. After a timeout the second,
    // blocking call collects the killed child so that no zombie remains.
    if (!waitUntil([&] { return ::waitpid(pid, &status, WNOHANG) != 0; },
                   std::chrono::minutes(1))) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The locale belongs to the whole process, so the destructor returns to "C" for the tests that
// follow.
class DecimalCommaLocale {
  public:
    explicit DecimalCommaLocale(const std::string& dir) {
        ::setenv("LOCPATH", dir.c_str(), 1);
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr &&
                  std::string(std::localeconv()->decimal_point) == ",";
    }
    ~DecimalCommaLocale() {
        std::setlocale(LC_ALL, "C");
        ::unsetenv("LOCPATH");
    }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;
    bool active() const { return active_; }

  private:
    bool active_ = false;
};

TEST(TankFileLocale, PointsUnderADecimalComma) {
    // Declared before the locale object and so destroyed after it, which keeps the files in place
    // while the locale is active.
    TempDir dir;
    if (!buildGermanLocale(dir.path().string())) {
        GTEST_SKIP() << "no de_DE locale can be built here";
    }
    DecimalCommaLocale locale(dir.path().string());
    ASSERT_TRUE(locale.active());

    TankState state;
    persist::HeldView held;
    const auto failure = persist::readTankFile(withValue(1, 3, "2.5"), state, held);
    ASSERT_FALSE(failure) << failure->message();
    EXPECT_EQ(state.dirt, 2.5);
    held.ballLeft = 1560.5f;
    const std::string text = persist::writeTankFile(state, held);
    // A decimal comma would not just look different: it is also the separator, so 2,5 would count
    // as two values.
    EXPECT_EQ(text.substr(0, text.find('\r')), "250,40,2.5,1560.5,900,3,-4,1234,#FALSE#,#TRUE#,2");
}

}  // namespace
}  // namespace pomuru::testing
