// One program per tank: the lock is refused to a second holder whatever stands in the folder and
// however the tank is reached, holds across every replace of the file, leaves no file behind, and
// dies with its holder however that one ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/tank_lock.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace pomuru::platform::testing {
namespace {

namespace fs = std::filesystem;
using pomuru::testing::sortedEntries;
using pomuru::testing::TempDir;
using State = TankLock::State;

// A lock handed back by take() and not stored is a temporary that dies at the end of its
// statement. The refused attempt and the lock on the other tank are therefore gone before the next
// line runs.
TEST(TankLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempDir dir;
    const std::string tank = dir.file("pomuru.dat");
    TankLock first = TankLock::take(tank);
    ASSERT_EQ(first.state(), State::Held) << first.problem();
    // Both attempts come from one process, so the lock has to tell holders apart within it; a
    // classic fcntl record lock, owned by the whole process, would grant the second one.
    EXPECT_EQ(TankLock::take(tank).state(), State::HeldElsewhere);
    TempDir elsewhere;
    EXPECT_EQ(TankLock::take(elsewhere.file("pomuru.dat")).state(), State::Held);  // another tank
    // `first` stays in scope to the end of the test, so the take that follows succeeds through
    // release() itself and not through a destructor.
    first.release();
    EXPECT_EQ(first.state(), State::Free);
    EXPECT_EQ(TankLock::take(tank).state(), State::Held);
}

TEST(TankLock, DiesWithAHolderThatIsKilled) {
    TempDir dir;
    const std::string tank = dir.file("pomuru.dat");
    // The pipe orders the two processes: the parent's read blocks until the child has tried the
    // lock and sent one byte, so the parent cannot try the tank first.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        TankLock lock = TankLock::take(tank);
        // The child sends its result as a byte, because a gtest failure noted in a forked copy
        // would not reach the parent's results. It then sleeps until killed, and SIGKILL runs no
        // destructor, so the kernel alone gives the lock back.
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
    // The waitpid before this matters: once the child is reaped its descriptors are closed.
    // Without it this attempt could race with a holder still dying.
    EXPECT_EQ(TankLock::take(tank).state(), State::Held);
}

TEST(TankLock, AFolderThatTakesNoNewFileLocksTheTankFileItself) {
    TempDir dir;
    fs::permissions(dir.path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::create_directory(dir.path() / "locked");
    dir.write("locked/pomuru.dat", "tank");
    // Mode 0404: the user without rights can open the tank for reading but not for writing, and
    // the folder around it, at 0505, takes no new entry. The lock has to work from read access
    // alone.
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
    // A folder without owner write would keep an owner other than root from removing the file in
    // it later.
    fs::permissions(dir.path() / "locked", fs::perms::owner_all);
    EXPECT_EQ(outcome, 0);
    EXPECT_FALSE(fs::exists(dir.path() / "locked/pomuru.dat.lock"));
}

TEST(TankLock, NoFolderMeansNoLockAndSaysWhy) {
    TempDir dir;
    const TankLock lock = TankLock::take(dir.file("missing/pomuru.dat"));
    EXPECT_EQ(lock.state(), State::NotPossible);
    EXPECT_NE(lock.problem().find(dir.file("missing")), std::string::npos) << lock.problem();
}

TEST(TankLock, AFolderThatCannotBeReadMeansNoLockAndSaysWhy) {
    TempDir dir;
    fs::permissions(dir.path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::create_directory(dir.path() / "closed");
    // Mode 0703 lets the other user enter the folder and make files there but not open the folder
    // for reading. Being able to write is thus not enough for a lock.
    fs::permissions(dir.path() / "closed",
                    fs::perms::owner_all | fs::perms::others_write | fs::perms::others_exec);
    const std::string tank = dir.file("closed/pomuru.dat");
    const int outcome = pomuru::testing::asUnprivileged([&] {
        const TankLock lock = TankLock::take(tank);
        return lock.state() == State::NotPossible &&
                       lock.problem().find("closed") != std::string::npos
                   ? 0
                   : 1;
    });
    EXPECT_EQ(outcome, 0);
}

// A save renames a new file over the tank; the lock is on the folder, so it stays.
TEST(TankLock, HoldsAcrossEveryReplaceOfTheFile) {
    TempDir dir;
    const std::string tank = dir.file("pomuru.dat");
    TankLock first = TankLock::take(tank);
    ASSERT_EQ(first.state(), State::Held) << first.problem();
    // Each replace puts a new inode under the name. A lock tied to the file would stay with the
    // old inode, and the attempt after the save would succeed. The first pass creates the file, as
    // none was written before.
    for (int save = 0; save < 3; ++save) {
        FileError error;
        ASSERT_TRUE(platform::replaceFileSafely(tank, "tank " + std::to_string(save), error))
            << error.message;
        EXPECT_EQ(TankLock::take(tank).state(), State::HeldElsewhere) << "after save " << save;
    }
    EXPECT_EQ(sortedEntries(dir.path()), std::vector<std::string>{"pomuru.dat"});
}

// The tank in real/ reached as real/pomuru.dat, through a link in link/, and through a link in
// other/: one tank, one holder, one name.
TEST(TankLock, TheSameTankThroughLinksHasOneHolder) {
    TempDir dir;
    fs::create_directory(dir.path() / "real");
    fs::create_directory(dir.path() / "link");
    fs::create_directory(dir.path() / "other");
    dir.write("real/pomuru.dat", "tank");
    // This link is relative and resolves from link/, while the next one is absolute, so both forms
    // are followed.
    fs::create_symlink("../real/pomuru.dat", dir.path() / "link/pomuru.dat");
    fs::create_symlink(dir.file("real/pomuru.dat"), dir.path() / "other/pomuru.dat");
    const std::string ways[] = {dir.file("real/pomuru.dat"), dir.file("link/pomuru.dat"),
                                dir.file("other/pomuru.dat")};
    // Three ways in for the holder times three for the second make nine pairs. `holder` dies at
    // the end of its pass, which frees the tank for the next.
    for (const std::string& holderWay : ways) {
        TankLock holder = TankLock::take(holderWay);
        ASSERT_EQ(holder.state(), State::Held) << holderWay << ": " << holder.problem();
        for (const std::string& way : ways) {
            const TankLock second = TankLock::take(way);
            EXPECT_EQ(second.state(), State::HeldElsewhere) << holderWay << " then " << way;
            EXPECT_EQ(second.tankFolderId(), holder.tankFolderId()) << way;
        }
    }
    // Two empty ids would also compare equal above, so one is checked to hold something.
    EXPECT_FALSE(TankLock::take(dir.file("real/pomuru.dat")).tankFolderId().empty());
}

// What an earlier lock file's name may hold, even one only root may open: none of it matters.
TEST(TankLock, HoldsWhateverStandsAtAnOldLockFilesName) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"RootsFile",
         [](const std::string& path) { ::close(::open(path.c_str(), O_CREAT | O_WRONLY, 0600)); }},
        {"LinkToNothing", [](const std::string& path) { fs::create_symlink("nowhere", path); }},
        {"Folder", [](const std::string& path) { fs::create_directory(path); }},
        {"Fifo", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        fs::permissions(dir.path(), fs::perms::all);
        dir.write("pomuru.dat", "tank");
        c.make(dir.file("pomuru.dat.lock"));
        // Taken after the odd entry is made and before any lock, so the comparison at the end
        // catches an entry added as well as one removed.
        const auto before = sortedEntries(dir.path());
        const std::string tank = dir.file("pomuru.dat");
        // The entry was made by the test's own user, so under root its 0600 mode shuts this user
        // out. A plain open of the FIFO would also block with nobody at its other end.
        const int outcome = pomuru::testing::asUnprivileged([&] {
            TankLock first = TankLock::take(tank);
            TankLock second = TankLock::take(tank);
            return first.state() == State::Held && second.state() == State::HeldElsewhere ? 0 : 1;
        });
        EXPECT_EQ(outcome, 0) << c.name;
        EXPECT_EQ(sortedEntries(dir.path()), before) << c.name;
    }
}

}  // namespace
}  // namespace pomuru::platform::testing
