// One program per tank: the lock is refused to a second holder, and dies with its holder however
// that one ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/tank_lock.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace pomuru::platform::testing {
namespace {

namespace fs = std::filesystem;
using pomuru::testing::TempDir;
using State = TankLock::State;

TEST(TankLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempDir dir;
    const std::string tank = dir.file("pomuru.dat");
    TankLock first = TankLock::take(tank);
    ASSERT_EQ(first.state(), State::Held) << first.problem();
    EXPECT_EQ(TankLock::take(tank).state(), State::HeldElsewhere);
    EXPECT_EQ(TankLock::take(dir.file("other.dat")).state(), State::Held);  // another tank
    first.release();
    EXPECT_EQ(first.state(), State::Free);
    EXPECT_EQ(TankLock::take(tank).state(), State::Held);
}

TEST(TankLock, DiesWithAHolderThatIsKilled) {
    TempDir dir;
    const std::string tank = dir.file("pomuru.dat");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        TankLock lock = TankLock::take(tank);
        const char held = lock.state() == State::Held ? 'y' : 'n';
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(held, 'y');
    EXPECT_EQ(TankLock::take(tank).state(), State::HeldElsewhere);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(TankLock::take(tank).state(), State::Held);
}

TEST(TankLock, AFolderThatTakesNoNewFileLocksTheTankFileItself) {
    TempDir dir;
    fs::permissions(dir.path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::create_directory(dir.path() / "locked");
    dir.write("locked/pomuru.dat", "tank");
    fs::permissions(dir.path() / "locked/pomuru.dat",
                    fs::perms::owner_read | fs::perms::others_read);
    fs::permissions(dir.path() / "locked", fs::perms::owner_read | fs::perms::owner_exec |
                                               fs::perms::others_read | fs::perms::others_exec);
    const std::string tank = dir.file("locked/pomuru.dat");
    const int outcome = pomuru::testing::asUnprivileged([&] {
        TankLock first = TankLock::take(tank);
        TankLock second = TankLock::take(tank);
        return first.state() == State::Held && second.state() == State::HeldElsewhere ? 0 : 1;
    });
    fs::permissions(dir.path() / "locked", fs::perms::owner_all);
    EXPECT_EQ(outcome, 0);
    EXPECT_FALSE(fs::exists(dir.path() / "locked/pomuru.dat.lock"));
}

TEST(TankLock, NoFolderMeansNoLockAndSaysWhy) {
    TempDir dir;
    const TankLock lock = TankLock::take(dir.file("missing/pomuru.dat"));
    EXPECT_EQ(lock.state(), State::NotPossible);
    EXPECT_NE(lock.problem().find(dir.file("missing/pomuru.dat.lock")), std::string::npos)
        << lock.problem();
}

}  // namespace
}  // namespace pomuru::platform::testing
