// One program per tank: the lock is refused to a second holder whatever stands in the folder and
// however the tank is reached, with a runtime folder and without, holds across every replace of
// the file, leaves no file behind, dies with its holder however that one ends, and is kept from
// its user by no other user but where that one may write the tank's folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <sys/file.h>

#include <algorithm>
#include <filesystem>
#include <functional>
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

// Where the lock files go: a runtime folder of the test's own, or none ($XDG_RUNTIME_DIR unset).
struct Runtime {
    const char* name;
    bool given;
    friend void PrintTo(const Runtime& r, std::ostream* os) { *os << r.name; }
};

const Runtime kRuntimes[] = {{"WithARuntimeFolder", true}, {"WithoutARuntimeFolder", false}};

class TankLockEither : public ::testing::TestWithParam<Runtime> {
  protected:
    // The runtime folder the rows take the lock with; null for none.
    const char* runtime() const { return GetParam().given ? runtimeDir_.path().c_str() : nullptr; }
    // The same for the user without rights, whose runtime folder is that user's alone.
    const char* unprivilegedRuntime() {
        if (!GetParam().given) {
            return nullptr;
        }
        pomuru::testing::giveToUnprivileged(runtimeDir_.path());
        fs::permissions(runtimeDir_.path(), fs::perms::owner_all);
        return runtimeDir_.path().c_str();
    }
    TankLock take(const std::string& tank) const { return TankLock::take(tank, runtime()); }

    TempDir runtimeDir_;
};

TEST_P(TankLockEither, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempDir dir;
    const std::string tank = dir.file("pomuru.dat");
    TankLock first = take(tank);
    ASSERT_EQ(first.state(), State::Held) << first.problem();
    EXPECT_EQ(take(tank).state(), State::HeldElsewhere);
    TempDir elsewhere;
    EXPECT_EQ(take(elsewhere.file("pomuru.dat")).state(), State::Held);  // another tank
    first.release();
    EXPECT_EQ(first.state(), State::Free);
    EXPECT_EQ(take(tank).state(), State::Held);
}

TEST_P(TankLockEither, DiesWithAHolderThatIsKilled) {
    TempDir dir;
    const std::string tank = dir.file("pomuru.dat");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        TankLock lock = take(tank);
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
    EXPECT_EQ(take(tank).state(), State::HeldElsewhere);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(take(tank).state(), State::Held);
}

TEST_P(TankLockEither, AFolderThatTakesNoNewFileLocksTheTankFileItself) {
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
    const char* runtime = unprivilegedRuntime();
    const int outcome = pomuru::testing::asUnprivileged([&] {
        TankLock first = TankLock::take(tank, runtime);
        TankLock second = TankLock::take(tank, runtime);
        return first.state() == State::Held && second.state() == State::HeldElsewhere ? 0 : 1;
    });
    fs::permissions(dir.path() / "locked", fs::perms::owner_all);
    EXPECT_EQ(outcome, 0);
    EXPECT_FALSE(fs::exists(dir.path() / "locked/pomuru.dat.lock"));
}

TEST(TankLock, NoFolderMeansNoLockAndSaysWhy) {
    TempDir dir;
    const TankLock lock = TankLock::take(dir.file("missing/pomuru.dat"), nullptr);
    EXPECT_EQ(lock.state(), State::NotPossible);
    EXPECT_NE(lock.problem().find(dir.file("missing")), std::string::npos) << lock.problem();
}

TEST(TankLock, AFolderThatCannotBeReadMeansNoLockAndSaysWhy) {
    TempDir dir;
    fs::permissions(dir.path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::create_directory(dir.path() / "closed");
    fs::permissions(dir.path() / "closed",
                    fs::perms::owner_all | fs::perms::others_write | fs::perms::others_exec);
    const std::string tank = dir.file("closed/pomuru.dat");
    const int outcome = pomuru::testing::asUnprivileged([&] {
        const TankLock lock = TankLock::take(tank, nullptr);
        return lock.state() == State::NotPossible &&
                       lock.problem().find("closed") != std::string::npos
                   ? 0
                   : 1;
    });
    EXPECT_EQ(outcome, 0);
}

// A save renames a new file over the tank; the lock is on the folder, so it stays.
TEST_P(TankLockEither, HoldsAcrossEveryReplaceOfTheFile) {
    TempDir dir;
    const std::string tank = dir.file("pomuru.dat");
    TankLock first = take(tank);
    ASSERT_EQ(first.state(), State::Held) << first.problem();
    for (int save = 0; save < 3; ++save) {
        FileError error;
        ASSERT_TRUE(platform::replaceFileSafely(tank, "tank " + std::to_string(save), error))
            << static_cast<int>(error.reason) << " " << error.systemError;
        EXPECT_EQ(take(tank).state(), State::HeldElsewhere) << "after save " << save;
    }
    EXPECT_EQ(sortedEntries(dir.path()), std::vector<std::string>{"pomuru.dat"});
}

// The tank in real/ reached as real/pomuru.dat, through a link in link/, through a link in
// other/, and through a link to the folder itself: one tank, one holder, one name.
TEST_P(TankLockEither, TheSameTankThroughLinksHasOneHolder) {
    TempDir dir;
    fs::create_directory(dir.path() / "real");
    fs::create_directory(dir.path() / "link");
    fs::create_directory(dir.path() / "other");
    dir.write("real/pomuru.dat", "tank");
    fs::create_symlink("../real/pomuru.dat", dir.path() / "link/pomuru.dat");
    fs::create_symlink(dir.file("real/pomuru.dat"), dir.path() / "other/pomuru.dat");
    fs::create_directory_symlink("real", dir.path() / "linked");
    const std::string ways[] = {dir.file("real/pomuru.dat"), dir.file("link/pomuru.dat"),
                                dir.file("other/pomuru.dat"), dir.file("linked/pomuru.dat")};
    for (const std::string& holderWay : ways) {
        TankLock holder = take(holderWay);
        ASSERT_EQ(holder.state(), State::Held) << holderWay << ": " << holder.problem();
        for (const std::string& way : ways) {
            const TankLock second = take(way);
            EXPECT_EQ(second.state(), State::HeldElsewhere) << holderWay << " then " << way;
            EXPECT_EQ(second.tankFolderId(), holder.tankFolderId()) << way;
        }
    }
    EXPECT_FALSE(take(dir.file("real/pomuru.dat")).tankFolderId().empty());
}

// What an earlier lock file's name may hold, even one only root may open: none of it matters.
TEST_P(TankLockEither, HoldsWhateverStandsAtAnOldLockFilesName) {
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
        const auto before = sortedEntries(dir.path());
        const std::string tank = dir.file("pomuru.dat");
        const char* runtime = unprivilegedRuntime();
        const int outcome = pomuru::testing::asUnprivileged([&] {
            TankLock first = TankLock::take(tank, runtime);
            TankLock second = TankLock::take(tank, runtime);
            return first.state() == State::Held && second.state() == State::HeldElsewhere ? 0 : 1;
        });
        EXPECT_EQ(outcome, 0) << c.name;
        EXPECT_EQ(sortedEntries(dir.path()), before) << c.name;
    }
}

// A holder in a process of its own, as the user without rights or as this one, until the test
// kills it.
class Holder {
  public:
    // Runs `hold` in the child, which says whether it holds and then waits to be killed.
    Holder(bool unprivileged, const std::function<bool()>& hold) {
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            const char held =
                (!unprivileged || pomuru::testing::becomeUnprivileged()) && hold() ? 'y' : 'n';
            [[maybe_unused]] const ssize_t written = ::write(ready[1], &held, 1);
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char held = 0;
        holds_ = pid_ > 0 && ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
    }
    ~Holder() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    bool holds() const { return holds_; }

  private:
    pid_t pid_ = -1;
    bool holds_ = false;
};

// flock on the folder, as `flock -n folder sleep` would hold it.
bool lockFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// Who can keep whom from a tank: a user who may only read the folder never can, but for the
// folder's own lock where there is no runtime folder to hold the tank by; one who may write it
// can; and the owner's own programs, with a runtime folder or without, keep each other out.
TEST(TankLock, WhoMayKeepWhomFromATank) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "another user's lock needs root to run as that user";
    }
    enum class Folder { Owners, WritableByAll, TheOthers };
    enum class First { OthersFolderLock, OthersTank, OwnersTank, OwnersTankWithoutRuntime };
    struct Case {
        const char* name;
        Folder folder;
        First first;
        bool secondHasRuntime;
        State second;
    };
    const Case cases[] = {
        {"AReadersLockOnTheOwnersFolderKeepsNobodyOut", Folder::Owners, First::OthersFolderLock,
         true, State::Held},
        {"WithoutARuntimeFolderTheFolderLockIsAllThereIs", Folder::Owners, First::OthersFolderLock,
         false, State::HeldElsewhere},
        {"AUserWhoMayWriteTheFolderKeepsOthersOut", Folder::WritableByAll, First::OthersFolderLock,
         true, State::HeldElsewhere},
        {"TheFolderOwnersTankKeepsRootOut", Folder::TheOthers, First::OthersTank, true,
         State::HeldElsewhere},
        {"TheOwnersTankKeepsTheOwnerOut", Folder::Owners, First::OwnersTank, true,
         State::HeldElsewhere},
        {"TheOwnersTankKeepsOutOneWithoutARuntimeFolder", Folder::Owners, First::OwnersTank, false,
         State::HeldElsewhere},
        {"WithoutARuntimeFolderTheOwnerKeepsTheOwnerOut", Folder::Owners,
         First::OwnersTankWithoutRuntime, false, State::HeldElsewhere},
        {"OneWithoutARuntimeFolderKeepsTheOwnerOut", Folder::Owners,
         First::OwnersTankWithoutRuntime, true, State::HeldElsewhere},
    };
    for (const Case& c : cases) {
        TempDir dir;
        TempDir ownersRuntime;
        TempDir othersRuntime;
        pomuru::testing::giveToUnprivileged(othersRuntime.path());
        fs::create_directory(dir.path() / "tank");
        const fs::path folder = dir.path() / "tank";
        const std::string tank = (folder / "pomuru.dat").string();
        fs::permissions(dir.path(),
                        fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
        fs::permissions(
            folder, c.folder == Folder::WritableByAll
                        ? fs::perms::all
                        : fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
        if (c.folder == Folder::TheOthers) {
            pomuru::testing::giveToUnprivileged(folder);
        }
        dir.write("tank/pomuru.dat", "tank");
        const bool other = c.first == First::OthersFolderLock || c.first == First::OthersTank;
        const std::string othersRuntimePath = othersRuntime.path().string();
        const std::string ownersRuntimePath = ownersRuntime.path().string();
        // In a process of its own, as a second program would be; its lock goes when it is killed.
        const Holder first(other, [&] {
            if (c.first == First::OthersFolderLock) {
                return lockFolder(folder.string());
            }
            const char* runtime = c.first == First::OthersTank   ? othersRuntimePath.c_str()
                                  : c.first == First::OwnersTank ? ownersRuntimePath.c_str()
                                                                 : nullptr;
            const auto* lock = new TankLock(TankLock::take(tank, runtime));
            return lock->state() == State::Held;
        });
        ASSERT_TRUE(first.holds()) << c.name;
        const TankLock second =
            TankLock::take(tank, c.secondHasRuntime ? ownersRuntimePath.c_str() : nullptr);
        EXPECT_EQ(second.state(), c.second) << c.name << ": " << second.problem();
        EXPECT_EQ(sortedEntries(folder), std::vector<std::string>{"pomuru.dat"}) << c.name;
    }
}

// The lock file of a held tank is in the user's own folder under the runtime folder, named after
// the tank's folder, open to the user alone; it goes when the tank is let go.
TEST(TankLock, ItsFileIsTheUsersAloneAndGoesWithTheLock) {
    TempDir dir;
    TempDir runtime;
    const std::string tank = dir.file("pomuru.dat");
    TankLock lock = TankLock::take(tank, runtime.path().c_str());
    ASSERT_EQ(lock.state(), State::Held) << lock.problem();
    const fs::path own = runtime.path() / "pomuru";
    EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_all);
    const std::string name = "lock-" + lock.tankFolderId();
    EXPECT_EQ(sortedEntries(own), std::vector<std::string>{name});
    EXPECT_EQ(fs::status(own / name).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(sortedEntries(dir.path()), std::vector<std::string>{});
    lock.release();
    EXPECT_EQ(sortedEntries(own), std::vector<std::string>{});
}

// A runtime folder whose pomuru folder is not the user's alone holds no lock file: the tank is
// held by the folder's own lock, as without a runtime folder.
TEST(TankLock, ARuntimeFolderOthersMayEnterIsNotUsed) {
    TempDir dir;
    TempDir runtime;
    fs::create_directory(runtime.path() / "pomuru");
    fs::permissions(runtime.path() / "pomuru", fs::perms::all);
    const std::string tank = dir.file("pomuru.dat");
    const TankLock lock = TankLock::take(tank, runtime.path().c_str());
    ASSERT_EQ(lock.state(), State::Held) << lock.problem();
    EXPECT_TRUE(sortedEntries(runtime.path() / "pomuru").empty());
    EXPECT_EQ(TankLock::take(tank, nullptr).state(), State::HeldElsewhere);
}

INSTANTIATE_TEST_SUITE_P(Runtimes, TankLockEither, ::testing::ValuesIn(kRuntimes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomuru::platform::testing
