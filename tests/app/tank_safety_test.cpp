// The real program never loses a tank: not to a second program in the folder however the folder
// is made, a file that is not a file, an oversized or unreadable file, a folder it may not write,
// a read-only tank, a standard error nobody reads or closed standard streams, a crash in a save,
// or a SIGKILL.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "persist/datafile.h"
#include "program_fixture.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace pomuru::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOffscreen = "QT_QPA_PLATFORM=offscreen";
// The lines on standard error are read in English.
constexpr const char* kEnglish = "LANGUAGE=en";
constexpr const char* kSetpriv = "/usr/bin/setpriv";
constexpr const char* kFlock = "/usr/bin/flock";
constexpr std::size_t kHugeTail = 20 * 1024 * 1024;
// The line of a store as the display goes away.
constexpr const char* kDisplayGone = "connection to the display";

// Without a line end, find gives npos and substr returns the whole text, so an empty or cut file
// fails a comparison and does not throw.
std::string tankLineOf(const std::string& file) {
    return file.substr(0, file.find("\r\n"));
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// How a second program is started while the first runs, and how it must end.
struct SecondStart {
    // Relative to the test's folder: "." is the folder the first program runs in, "real" or
    // "other" one that reaches the same tank by another path.
    const char* folder = nullptr;  // where it starts, inside the test's folder; null: none
    // Decides the second program's XDG_RUNTIME_DIR: the first one's folder, or an empty value.
    bool forwarding = false;       // whether it may reach the first to bring it forward
    // With 0 the second program is expected to end by itself after bringing the first forward.
    // With another value it waits in its message box, and the test ends it with SIGTERM.
    int status = 0;
};

// One way a tank could be lost: how the folder is made, what the program is then seen to do
// before the end signal, a second program, how the first ends, and what the folder holds
// afterwards.
struct TankCase {
    const char* name;
    std::function<std::string(const TempDir&)> prepare;  // why the row is skipped, or ""
    bool asUnprivileged;       // run the program as a user for whom permissions hold
    const char* shownOnStart;  // on standard error before the end signal; null: wait for a tick
    int status;
    std::function<void(const TempDir&, const std::string& err)> check;
    SecondStart second = {};
    bool errorToAGonePipe = false;  // standard error a pipe nobody reads
    // Started by the shell with these of its standard streams closed ("2>&-"); null: none.
    const char* closedStreams = nullptr;
    friend void PrintTo(const TankCase& c, std::ostream* os) { *os << c.name; }
};

// A folder of the test's own that the user without rights may enter and write.
void openToUnprivileged(const fs::path& path) {
    giveToUnprivileged(path);
    // Mode 0711: the owner may do everything, others may pass through to a name they know but not
    // list the folder.
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
}

bool startsWith(const std::string& text, const std::string& start) {
    // compare clamps to the length of the text, so a text shorter than `start` is simply unequal.
    return text.compare(0, start.size(), start) == 0;
}

// The names in `folder` that start with `start`.
std::vector<std::string> namesStartingWith(const fs::path& folder, const std::string& start) {
    // The directory's order is unspecified, so callers check that there is exactly one name before
    // they use the first.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (startsWith(entry.path().filename().string(), start)) {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}

// A valid tank with the ball at 400, and nothing else in the folder.
std::string plainTank(const TempDir& dir) {
    dir.write("pomuru.dat", tankWithBallAt(400));
    return "";
}

// A valid tank with the ball at 400 and what an interrupted save left beside it, whose removal is
// said on standard error at start-up.
std::string tankAndLeftover(const TempDir& dir) {
    dir.write("pomuru.dat", tankWithBallAt(400));
    dir.write("pomuru.dat.saving-Ab3dE9", tankWithBallAt(300));
    return "";
}

// A lock file that an earlier pomuru left, owned by root and closed to everyone else.
std::string rootsLockFile(const TempDir& dir) {
    // Both conditions are needed: root to own the lock file, and setpriv to run the program as
    // somebody else.
    if (::geteuid() != 0) {
        return "making a file of root's needs root";
    }
    if (::access(kSetpriv, X_OK) != 0) {
        return "no setpriv to run the program without root's rights";
    }
    dir.write("pomuru.dat", tankWithBallAt(400));
    dir.write("pomuru.dat.lock", "");
    // Mode 0600 under root's ownership. Just the tank and the folder are handed over below, so the
    // program can neither read nor write this file.
    fs::permissions(dir.file("pomuru.dat.lock"), fs::perms::owner_read | fs::perms::owner_write);
    giveToUnprivileged(dir.file("pomuru.dat"));
    openToUnprivileged(dir.path());
    return "";
}

// The program ran, stored a ticked tank and made no lock file.
void storedTickedTankAndNoLockFile(const TempDir& dir, const std::string& err) {
    const std::string stored = tankLineOf(dir.read("pomuru.dat"));
    EXPECT_EQ(stored.substr(0, 9), "321,0,0,1") << err;
    // The tank starts with its top at 400, so that number still standing there means that no
    // ticked state reached the file.
    EXPECT_FALSE(has(stored, ",400,")) << "not the first one's ticked tank: " << stored;
    EXPECT_FALSE(fs::exists(dir.file("pomuru.dat.lock")));
}

// As above, and the leftover of an interrupted save (tankAndLeftover) is gone.
void storedWithTheLeftoverRemoved(const TempDir& dir, const std::string&) {
    storedTickedTankAndNoLockFile(dir, "");
    EXPECT_FALSE(fs::exists(dir.file("pomuru.dat.saving-Ab3dE9")));
}

// Lines of a password file, which no tank is.
std::string passwdLike() {
    return "root:x:0:0:root:/root:/bin/bash\nnobody:x:65534:65534:nobody:/nonexistent:"
           "/usr/sbin/nologin\n";
}

// Built once: the row compares the kept file with it too.
const std::string& garbage() {
    // A static local, so the 20 MiB are put together on the first call and both uses share one
    // string.
    static const std::string text = [] {
        std::string lines;
        // A line is 13 characters, a number and a line end, so the 64 spare bytes hold the last
        // line's overshoot without another allocation.
        lines.reserve(kHugeTail + 64);
        for (std::size_t i = 0; lines.size() < kHugeTail; ++i) {
            lines += "no tank here " + std::to_string(i) + "\r\n";
        }
        return lines;
    }();
    return text;
}

const TankCase kCases[] = {
    {"Fifo",
     [](const TempDir& dir) {
         // Opening a FIFO to read blocks until a writer comes, so a program that simply opened its
         // tank would hang here and the expected line would not appear.
         return ::mkfifo(dir.file("pomuru.dat").c_str(), 0644) == 0 ? "" : "no FIFO here";
     },
     false, "it is a FIFO", 1,
     [](const TempDir& dir, const std::string&) {
         EXPECT_TRUE(fs::is_fifo(dir.file("pomuru.dat")));
         EXPECT_FALSE(fs::exists(dir.file("pomuru.dat.broken")));
     }},
    {"Folder",
     [](const TempDir& dir) {
         fs::create_directory(dir.file("pomuru.dat"));
         // A file inside shows whether the folder was moved or emptied, which its mere existence
         // would not.
         dir.write("pomuru.dat/inside", "kept");
         return "";
     },
     false, "it is a folder", 1,
     [](const TempDir& dir, const std::string&) {
         EXPECT_EQ(dir.read("pomuru.dat/inside"), "kept");
         EXPECT_FALSE(fs::exists(dir.file("pomuru.dat.broken")));
     }},
    {"LinkToDevice",
     [](const TempDir& dir) -> std::string {
         // A null device of the test's own: nothing outside the folder is at stake.
         if (::geteuid() != 0 ||
             ::mknod(dir.file("null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
             return "making a device node needs root";
         }
         // A relative target is resolved from the link's own folder, so this reaches the node just
         // made and not the system's null device.
         fs::create_symlink("null", dir.file("pomuru.dat"));
         return "";
     },
     false, "it is a device", 1,
     [](const TempDir& dir, const std::string&) {
         // Renaming a new file over the name would leave a regular file in place of the link, so
         // the link and the node are checked apart.
         EXPECT_TRUE(fs::is_symlink(dir.file("pomuru.dat")));
         EXPECT_TRUE(fs::is_character_file(fs::symlink_status(dir.file("null"))));
         EXPECT_FALSE(fs::exists(dir.file("pomuru.dat.broken")));
     }},
    {"HugeTailAfterATank",
     [](const TempDir& dir) {
         // A complete tank comes first and the tail has no line end. The program has to load the
         // front, tick, and store a tank again.
         dir.write("pomuru.dat", tankWithBallAt(400) + std::string(kHugeTail, 'x'));
         return "";
     },
     false, nullptr, 0,
     [](const TempDir& dir, const std::string& err) {
         const std::string stored = dir.read("pomuru.dat");
         EXPECT_EQ(tankLineOf(stored).substr(0, 9), "321,0,0,1") << err;
         EXPECT_FALSE(has(tankLineOf(stored), ",400,")) << "the ball did not sink";
         EXPECT_EQ(stored.substr(stored.find("\r\n") + 2, 12), "900,2000,7\r\n");
         EXPECT_FALSE(fs::exists(dir.file("pomuru.dat.broken")));
     }},
    {"HugeGarbage",
     [](const TempDir& dir) {
         // Ordinary lines, none of them a tank, so the file is unreadable from its first line on.
         dir.write("pomuru.dat", garbage());
         return "";
     },
     false, "kept as", 1,
     [](const TempDir& dir, const std::string&) {
         // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both 20 MiB texts on a
         // failure.
         EXPECT_TRUE(dir.read("pomuru.dat.broken") == garbage()) << "not kept whole";
         EXPECT_FALSE(fs::exists(dir.file("pomuru.dat")));
     }},
    {"FolderItMayNotWrite",
     [](const TempDir& dir) -> std::string {
         // Root would write in spite of the permission bits, so under root this row means nothing
         // without setpriv.
         if (::geteuid() == 0 && ::access(kSetpriv, X_OK) != 0) {
             return "no setpriv to run the program without root's rights";
         }
         dir.write("pomuru.dat", tankWithBallAt(400));
         fs::permissions(dir.file("pomuru.dat"),
                         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         // Mode 0555, set after the file is written: the program can enter and read, but not
         // create, rename or remove a name in the folder.
         fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                         fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
         return "";
     },
     true, nullptr, 1,
     [](const TempDir& dir, const std::string& err) {
         fs::permissions(dir.path(), fs::perms::owner_all);
         EXPECT_TRUE(has(err, "could not save the tank")) << err;
         EXPECT_TRUE(has(err, "cannot write pomuru.dat: ")) << err;
         EXPECT_EQ(dir.read("pomuru.dat"), tankWithBallAt(400));
     }},
    {"OlderKeptCopyStays",
     [](const TempDir& dir) {
         dir.write("pomuru.dat", "no tank here\r\n");
         // With this name taken, the newly broken tank has to be kept under another one, and
         // neither copy may replace the other.
         dir.write("pomuru.dat.broken", "an older broken tank\r\n");
         return "";
     },
     false, "kept as", 1,
     [](const TempDir& dir, const std::string& err) {
         EXPECT_EQ(dir.read("pomuru.dat.broken"), "an older broken tank\r\n");
         // The hyphen at the end of the prefix leaves out the older "pomuru.dat.broken" itself.
         const auto dated = namesStartingWith(dir.path(), "pomuru.dat.broken-");
         // ASSERT, because the lines below take the first element.
         ASSERT_EQ(dated.size(), 1u) << err;
         EXPECT_EQ(dir.read(dated[0]), "no tank here\r\n");
         EXPECT_TRUE(has(err, dated[0])) << err;
     }},
    {"KeptNameTakenByAFolder",
     [](const TempDir& dir) {
         dir.write("pomuru.dat", "no tank here\r\n");
         // A file cannot be renamed over a folder, so here too the tank has to go to a dated name.
         fs::create_directory(dir.file("pomuru.dat.broken"));
         return "";
     },
     false, "kept as", 1,
     [](const TempDir& dir, const std::string& err) {
         EXPECT_TRUE(fs::is_directory(dir.file("pomuru.dat.broken")));
         const auto dated = namesStartingWith(dir.path(), "pomuru.dat.broken-");
         ASSERT_EQ(dated.size(), 1u) << err;
         EXPECT_EQ(dir.read(dated[0]), "no tank here\r\n");
     }},
    {"UnreadableTankThatCannotBeSetAside",
     [](const TempDir& dir) -> std::string {
         if (::geteuid() == 0 && ::access(kSetpriv, X_OK) != 0) {
             return "no setpriv to run the program without root's rights";
         }
         dir.write("pomuru.dat", "no tank here\r\n");
         giveToUnprivileged(dir.file("pomuru.dat"));
         // 0777 without the three execute bits is 0666: the file itself is writable by everyone.
         // What prevents setting it aside is the folder's 0555 below, as a rename needs write
         // permission on the folder.
         fs::permissions(dir.file("pomuru.dat"), fs::perms::all & ~fs::perms::owner_exec &
                                                     ~fs::perms::group_exec &
                                                     ~fs::perms::others_exec);
         fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                         fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
         return "";
     },
     true, "is left as it is", 1,
     [](const TempDir& dir, const std::string&) {
         fs::permissions(dir.path(), fs::perms::owner_all);
         EXPECT_EQ(dir.read("pomuru.dat"), "no tank here\r\n");
         EXPECT_TRUE(namesStartingWith(dir.path(), "pomuru.dat.broken").empty());
     }},
    {"ReadOnlyTank",
     [](const TempDir& dir) {
         dir.write("pomuru.dat", tankWithBallAt(400));
         // The folder stays writable, so a save that renames a new file over this one would
         // succeed. The row expects the tank's own mode to be respected all the same.
         fs::permissions(dir.file("pomuru.dat"),
                         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         return "";
     },
     false, nullptr, 1,
     [](const TempDir& dir, const std::string& err) {
         EXPECT_TRUE(has(err, "read-only")) << err;
         EXPECT_EQ(dir.read("pomuru.dat"), tankWithBallAt(400));
     }},
    {"StandardErrorNobodyReads",
     [](const TempDir& dir) {
         dir.write("pomuru.dat", tankWithBallAt(400));
         // Its removal is said on standard error at start-up.
         dir.write("pomuru.dat.saving-Ab3dE9", tankWithBallAt(300));
         return "";
     },
     false,
     nullptr,
     0,
     storedWithTheLeftoverRemoved,
     {},
     true},
    // The first line on standard error, the leftover's removal, comes before the first tick.
    {"StandardErrorClosed",
     tankAndLeftover,
     false,
     nullptr,
     0,
     storedWithTheLeftoverRemoved,
     {},
     false,
     "2>&-"},
    {"AllStandardStreamsClosed",
     tankAndLeftover,
     false,
     nullptr,
     0,
     storedWithTheLeftoverRemoved,
     {},
     false,
     "<&- >&- 2>&-"},
    {"SecondProgramRefused",
     plainTank,
     false,
     nullptr,
     0,
     storedTickedTankAndNoLockFile,
     {".", false, 2}},
    {"SecondProgramBringsTheFirstForward",
     plainTank,
     false,
     nullptr,
     0,
     storedTickedTankAndNoLockFile,
     {".", true, 0}},
    {"RootsLockFileInTheFolder",
     rootsLockFile,
     true,
     nullptr,
     0,
     [](const TempDir& dir, const std::string& err) {
         const std::string stored = tankLineOf(dir.read("pomuru.dat"));
         EXPECT_FALSE(has(stored, ",400,")) << err;
         // The test can read this file although the program cannot: the row is skipped unless the
         // tests run as root.
         EXPECT_EQ(dir.read("pomuru.dat.lock"), "") << "the old lock file is left as it was";
     },
     {".", false, 2}},
    {"LockFileNameTakenByALinkAFolderAndAFifo",
     [](const TempDir& dir) {
         dir.write("pomuru.dat", tankWithBallAt(400));
         // The lock file's name is a folder here, and its two entries keep a plain rmdir from
         // clearing it away.
         fs::create_directory(dir.file("pomuru.dat.lock"));
         fs::create_symlink("nowhere", dir.file("pomuru.dat.lock/link"));
         ::mkfifo(dir.file("pomuru.dat.lock/fifo").c_str(), 0644);
         return "";
     },
     false,
     nullptr,
     0,
     [](const TempDir& dir, const std::string& err) {
         EXPECT_FALSE(has(err, "would go unnoticed")) << err;
         EXPECT_TRUE(fs::is_directory(dir.file("pomuru.dat.lock")));
     },
     {".", false, 2}},
    {"SameTankThroughALinkFromAnotherFolder",
     [](const TempDir& dir) {
         fs::create_directory(dir.file("real"));
         dir.write("real/pomuru.dat", tankWithBallAt(400));
         // The first program reaches the tank through this link and the second starts in "real"
         // itself. Their folders differ and the tank is one, so comparing folders would not be
         // enough.
         fs::create_symlink("real/pomuru.dat", dir.file("pomuru.dat"));
         return "";
     },
     false,
     nullptr,
     0,
     [](const TempDir& dir, const std::string&) {
         // The link is still a link and the ticked tank is behind it: the save went to the target
         // and did not replace the link.
         EXPECT_TRUE(fs::is_symlink(dir.file("pomuru.dat")));
         EXPECT_FALSE(has(tankLineOf(dir.read("real/pomuru.dat")), ",400,"));
     },
     {"real", false, 2}},
    {"SameTankThroughLinksFromTwoFolders",
     [](const TempDir& dir) {
         fs::create_directory(dir.file("real"));
         fs::create_directory(dir.file("other"));
         dir.write("real/pomuru.dat", tankWithBallAt(400));
         fs::create_symlink("real/pomuru.dat", dir.file("pomuru.dat"));
         // Resolved from "other", hence the step up. Both programs now come through links and
         // neither starts in the tank's own folder.
         fs::create_symlink("../real/pomuru.dat", dir.file("other/pomuru.dat"));
         return "";
     },
     false,
     nullptr,
     0,
     [](const TempDir& dir, const std::string&) {
         EXPECT_FALSE(has(tankLineOf(dir.read("real/pomuru.dat")), ",400,"));
         EXPECT_TRUE(fs::is_symlink(dir.file("other/pomuru.dat")));
     },
     {"other", true, 0}},
    {"LinkToAFileThatIsNotATank",
     [](const TempDir& dir) {
         // A copy of the password file elsewhere: what root's link could aim at.
         fs::create_directory(dir.file("etc"));
         dir.write("etc/passwd", passwdLike());
         fs::create_symlink(dir.file("etc/passwd"), dir.file("pomuru.dat"));
         return "";
     },
     false, "kept as", 1,
     [](const TempDir& dir, const std::string& err) {
         EXPECT_EQ(dir.read("etc/passwd"), passwdLike()) << err;
         EXPECT_EQ(fs::read_symlink(dir.file("pomuru.dat")), dir.file("etc/passwd"));
         EXPECT_EQ(dir.read("pomuru.dat.broken"), passwdLike());
         EXPECT_EQ(sortedEntries(dir.path() / "etc"), std::vector<std::string>{"passwd"});
     }},
    {"AnotherUsersLinkInRootsFolder",
     [](const TempDir& dir) -> std::string {
         if (::geteuid() != 0) {
             return "root's reading of links needs root";
         }
         fs::create_directory(dir.file("theirs"));
         dir.write("theirs/pomuru.dat", tankWithBallAt(400));
         fs::create_symlink(dir.file("theirs/pomuru.dat"), dir.file("pomuru.dat"));
         giveToUnprivileged(dir.file("pomuru.dat"));
         return "";
     },
     false, "does not follow a link that another user owns", 1,
     [](const TempDir& dir, const std::string& err) {
         EXPECT_EQ(dir.read("theirs/pomuru.dat"), tankWithBallAt(400)) << err;
         EXPECT_TRUE(fs::is_symlink(dir.file("pomuru.dat")));
         EXPECT_FALSE(fs::exists(dir.file("pomuru.dat.broken")));
     }},
    {"AnotherUsersLinkInTheirOwnFolder",
     [](const TempDir& dir) -> std::string {
         if (::geteuid() != 0) {
             return "root's reading of links needs root";
         }
         fs::create_directory(dir.file("real"));
         dir.write("real/pomuru.dat", tankWithBallAt(400));
         fs::create_symlink(dir.file("real/pomuru.dat"), dir.file("pomuru.dat"));
         giveToUnprivileged(dir.file("pomuru.dat"));
         giveToUnprivileged(dir.path());
         return "";
     },
     false, nullptr, 0,
     [](const TempDir& dir, const std::string& err) {
         EXPECT_FALSE(has(tankLineOf(dir.read("real/pomuru.dat")), ",400,")) << err;
         EXPECT_TRUE(fs::is_symlink(dir.file("pomuru.dat")));
     }},
    {"LeftoverOfAnInterruptedSave",
     [](const TempDir& dir) {
         dir.write("pomuru.dat", tankWithBallAt(400));
         dir.write("pomuru.dat.saving-Ab3dE9", tankWithBallAt(300));
         // Shares the start of a leftover's name but is not one, so the clean-up must pass it by.
         dir.write("pomuru.dat.saving-notes.txt", "the user's own");
         return "";
     },
     false, "left by an interrupted save", 0,
     [](const TempDir& dir, const std::string&) {
         EXPECT_FALSE(fs::exists(dir.file("pomuru.dat.saving-Ab3dE9")));
         EXPECT_EQ(dir.read("pomuru.dat.saving-notes.txt"), "the user's own");
         // Just the ball size is compared: this row waits for a line on standard error and not for
         // a tick, so the ball may still be at 400.
         EXPECT_EQ(tankLineOf(dir.read("pomuru.dat")).substr(0, 4), "321,");
     }},
};

class TankFile : public ::testing::TestWithParam<TankCase> {};

// How a program of a row is started: as the user without rights where the row says so.
struct Launch {
    std::string program;
    std::vector<std::string> args;
};

Launch launch(bool dropRights, const std::vector<std::string>& programArgs,
              const char* closedStreams = nullptr) {
    Launch l{programPath(), programArgs};
    if (closedStreams != nullptr) {
        l.program = "/bin/sh";
        l.args = {"-c", std::string("exec \"$0\" \"$@\" ") + closedStreams, programPath()};
        l.args.insert(l.args.end(), programArgs.begin(), programArgs.end());
    } else if (dropRights) {
        l.program = kSetpriv;
        l.args = {"--reuid=" + std::to_string(kUnprivilegedUser),
                  "--regid=" + std::to_string(kUnprivilegedGroup), "--clear-groups", programPath()};
        l.args.insert(l.args.end(), programArgs.begin(), programArgs.end());
    }
    return l;
}

TEST_P(TankFile, IsNeverLostAndTheEndNeverHangs) {
    const TankCase& c = GetParam();
    TempDir dir;
    TempDir logs;
    if (const std::string skip = c.prepare(dir); !skip.empty()) {
        GTEST_SKIP() << skip;
    }
    const bool dropRights = c.asUnprivileged && ::geteuid() == 0;
    if (dropRights) {
        openToUnprivileged(logs.path());
    }
    std::vector<std::string> environment = tickedEnvironment(logs);
    // Stored often, so that a second program comes after the first has replaced the file.
    environment.push_back("POMURU_AUTOSAVE_MS=20");
    const Launch first = launch(dropRights, {}, c.closedStreams);
    ChildProcess program(first.program, first.args, dir, environment, c.errorToAGonePipe);
    ASSERT_TRUE(program.started());
    if (c.shownOnStart != nullptr) {
        ASSERT_TRUE(waitForText([&] { return program.err(); }, c.shownOnStart))
            << "start-up is stuck; standard error: " << program.err();
    } else {
        ASSERT_TRUE(waitForFirstTick(tickLogIn(logs)))
            << "no tick; standard error: " << program.err();
    }
    if (c.second.folder != nullptr) {
        const std::string tankFile = dir.file(std::string(c.second.folder) + "/pomuru.dat");
        ASSERT_TRUE(waitForFileChange(tankFile, tankWithBallAt(400))) << "no autosave";
        TempDir secondDir;  // its own standard output and error
        std::vector<std::string> secondEnvironment{kOffscreen, kEnglish};
        // Without a runtime folder there is no running tank to reach.
        secondEnvironment.push_back(c.second.forwarding ? "XDG_RUNTIME_DIR=" + logs.path().string()
                                                        : "XDG_RUNTIME_DIR=");
        const Launch second = launch(dropRights, {"--dir", dir.file(c.second.folder)});
        if (dropRights) {
            openToUnprivileged(secondDir.path());
        }
        ChildProcess other(second.program, second.args, secondDir, secondEnvironment);
        ASSERT_TRUE(waitForText([&] { return other.err(); }, "another pomuru")) << other.err();
        if (c.second.status == 0) {
            EXPECT_EQ(other.wait(5), 0) << other.err();
            EXPECT_TRUE(has(other.err(), "brought the running pomuru to the front")) << other.err();
        } else {
            other.signal(SIGTERM);  // it waits in its box
            EXPECT_EQ(other.wait(5), c.second.status) << other.err();
        }
        EXPECT_FALSE(has(other.err(), kDisplayGone)) << other.err();
        EXPECT_TRUE(program.running()) << "the first one ended: " << program.err();
    }
    program.signal(SIGTERM);
    const int status = program.wait(2);
    EXPECT_FALSE(program.timedOut()) << "still running 2 s after SIGTERM";
    EXPECT_EQ(status, c.status) << program.err();
    // Its own end, however it went, is no lost display: nothing is stored after it.
    EXPECT_FALSE(has(program.err(), kDisplayGone)) << program.err();
    c.check(dir, program.err());
}

// The row's name closes the test's name, as in Cases/TankFile.IsNeverLostAndTheEndNeverHangs/Fifo.
INSTANTIATE_TEST_SUITE_P(Cases, TankFile, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// No short autosave interval is set, and the first program is expected to leave the file alone
// until its end. A tank that changes earlier therefore counts as written by the second.
TEST(TankFolder, ASecondProgramIsRefusedAndTouchesNothing) {
    TempDir dir;
    TempDir logs;
    dir.write("pomuru.dat", tankWithBallAt(400));
    ChildProcess first(programPath(), {}, dir, tickedEnvironment(logs));
    ASSERT_TRUE(waitForTankLock(dir.path().string()));
    ASSERT_TRUE(waitForFirstTick(tickLogIn(logs))) << first.err();

    {
        TempDir secondOut;  // its own standard output and error
        // Both programs run in the same folder, so the shell sends the second one's standard error
        // to a file elsewhere. With exec the program takes over the shell's process id, and
        // SIGTERM reaches it directly.
        ChildProcess second("/bin/sh",
                            {"-c", "exec \"$0\" 2>\"$1\"", programPath(), secondOut.file("err")},
                            dir, {kOffscreen, kEnglish, "XDG_RUNTIME_DIR="});
        ASSERT_TRUE(waitForText([&] { return secondOut.read("err"); }, "another pomuru"))
            << secondOut.read("err");
        EXPECT_EQ(dir.read("pomuru.dat"), tankWithBallAt(400));
        second.signal(SIGTERM);
        EXPECT_EQ(second.wait(2), 2) << secondOut.read("err");
    }
    EXPECT_EQ(dir.read("pomuru.dat"), tankWithBallAt(400)) << "the second one wrote";

    first.signal(SIGTERM);
    EXPECT_EQ(first.wait(5), 0) << first.err();
    storedTickedTankAndNoLockFile(dir, first.err());
}

// Another user who may read the tank's folder holds the folder's own lock, as
// `flock -n folder sleep` run by that user would: the owner's pomuru runs all the same, and a
// second one of the owner's, through a link to the folder, is still refused and brings the first
// forward.
TEST(TankFolder, AnotherUsersLockOnTheFolderKeepsNobodyOut) {
    if (::geteuid() != 0 || ::access(kSetpriv, X_OK) != 0 || ::access(kFlock, X_OK) != 0) {
        GTEST_SKIP() << "another user's lock needs root, setpriv and flock";
    }
    TempDir dir;
    TempDir logs;
    const fs::perms readable = fs::perms::owner_all | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read |
                               fs::perms::others_exec;
    fs::permissions(dir.path(), readable);
    fs::create_directory(dir.file("tank"));
    fs::permissions(dir.file("tank"), readable);
    dir.write("tank/pomuru.dat", tankWithBallAt(400));
    fs::create_directory_symlink("tank", dir.file("linked"));
    // Without forking, so that the one process the test ends holds the lock.
    ChildProcess other(kSetpriv,
                       {"--reuid=" + std::to_string(kUnprivilegedUser),
                        "--regid=" + std::to_string(kUnprivilegedGroup), "--clear-groups", kFlock,
                        "--no-fork", "-n", dir.file("tank"), "sleep", "60"},
                       logs, {});
    ASSERT_TRUE(waitForTankLock(dir.file("tank"))) << other.err();

    TempDir firstOut;
    ChildProcess first(programPath(), {"--dir", dir.file("tank")}, firstOut,
                       tickedEnvironment(logs));
    ASSERT_TRUE(waitForFirstTick(tickLogIn(logs))) << first.err();
    EXPECT_FALSE(has(first.err(), "another pomuru")) << first.err();

    TempDir secondOut;
    ChildProcess second(programPath(), {"--dir", dir.file("linked")}, secondOut,
                        {kOffscreen, kEnglish, "XDG_RUNTIME_DIR=" + logs.path().string()});
    ASSERT_TRUE(waitForText([&] { return second.err(); }, "another pomuru")) << second.err();
    EXPECT_EQ(second.wait(5), 0) << second.err();
    EXPECT_TRUE(has(second.err(), "brought the running pomuru to the front")) << second.err();
    EXPECT_TRUE(first.running()) << first.err();

    first.signal(SIGTERM);
    EXPECT_EQ(first.wait(5), 0) << first.err();
    EXPECT_FALSE(has(tankLineOf(dir.read("tank/pomuru.dat")), ",400,")) << first.err();
    EXPECT_EQ(sortedEntries(dir.file("tank")), std::vector<std::string>{"pomuru.dat"});
    other.signal(SIGKILL);
    other.wait(5);
}

// The changed file is visible before the first program is gone. A second one started in that gap
// must get the tank once it is free and not report another pomuru.
TEST(TankFolder, AStartRightAfterTheSaveOfAnEndIsNotRefused) {
    TempDir dir;
    TempDir logs;
    dir.write("pomuru.dat", tankWithBallAt(400));
    ChildProcess first(programPath(), {}, dir, tickedEnvironment(logs));
    ASSERT_TRUE(waitForFirstTick(tickLogIn(logs))) << first.err();
    first.signal(SIGTERM);
    // Waits for the store and on purpose not for the exit, which is collected after the second
    // program has started.
    ASSERT_TRUE(waitForFileChange(dir.file("pomuru.dat"), tankWithBallAt(400)));

    TempDir secondOut;
    TempDir secondLogs;
    ChildProcess second("/bin/sh",
                        {"-c", "exec \"$0\" 2>\"$1\"", programPath(), secondOut.file("err")}, dir,
                        tickedEnvironment(secondLogs));
    EXPECT_EQ(first.wait(5), 0) << first.err();
    // A tick shows that the second program got past the lock and runs its own tank.
    EXPECT_TRUE(waitForFirstTick(tickLogIn(secondLogs))) << secondOut.read("err");
    EXPECT_FALSE(has(secondOut.read("err"), "another pomuru")) << secondOut.read("err");
    second.signal(SIGTERM);
    EXPECT_EQ(second.wait(5), 0) << secondOut.read("err");
}

// Two programs started together again and again, each storing every few milliseconds: one holds
// the tank, the other is refused, in every round.
TEST(TankFolder, TwoStartedTogetherNeverBothHoldTheTank) {
    constexpr int kRounds = 100;
    TempDir dir;
    dir.write("pomuru.dat", tankWithBallAt(400));
    // The empty runtime folder keeps the refused program from reaching the holder. It then waits
    // in its box, where the test can end it and see status 2.
    const std::vector<std::string> environment{kOffscreen, kEnglish,
                                               "XDG_RUNTIME_DIR=", "POMURU_AUTOSAVE_MS=3"};
    for (int round = 0; round < kRounds; ++round) {
        TempDir aOut;
        TempDir bOut;
        ChildProcess a(programPath(), {"--dir", dir.path().string()}, aOut, environment);
        ChildProcess b(programPath(), {"--dir", dir.path().string()}, bOut, environment);
        ASSERT_TRUE(waitUntil(
            [&] { return has(a.err(), "another pomuru") || has(b.err(), "another pomuru"); },
            std::chrono::seconds(10)))
            << "round " << round << ": neither was refused\n"
            << a.err() << b.err();
        // Whichever program printed the message is the refused one: if a did, b holds the tank.
        // Had both printed it, the check of the holder's output below fails.
        ChildProcess& holder = has(a.err(), "another pomuru") ? b : a;
        ChildProcess& refused = &holder == &a ? b : a;
        // The holder stores on and on; the refused one waits in its box and never stores.
        ASSERT_TRUE(waitForFileReplaced(dir.file("pomuru.dat"))) << "round " << round;
        EXPECT_TRUE(tankLockHeld(dir.path().string())) << "round " << round;
        EXPECT_TRUE(holder.running()) << "round " << round << ": " << holder.err();
        EXPECT_FALSE(has(holder.err(), "another pomuru")) << "round " << round;
        refused.signal(SIGTERM);
        // The refused program ends before the holder, so it gets no chance to take over a tank
        // that has just come free.
        EXPECT_EQ(refused.wait(5), 2) << "round " << round << ": " << refused.err();
        holder.signal(SIGTERM);
        EXPECT_EQ(holder.wait(5), 0) << "round " << round << ": " << holder.err();
        TankState state;
        persist::HeldView held;
        // readTankFile returns something only on failure. The folder is used again in each round,
        // so this also shows that the next round starts from a whole tank.
        ASSERT_FALSE(persist::readTankFile(dir.read("pomuru.dat"), state, held))
            << "round " << round;
        // EXPECT failures do not stop a test, so without this a broken round would be followed by
        // the remaining ones and their messages.
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    EXPECT_FALSE(fs::exists(dir.file("pomuru.dat.lock")));
}

TEST(Autosave, StoresATankThatAKillDoesNotLose) {
    TempDir dir;
    dir.write("pomuru.dat", tankWithBallAt(400));
    ChildProcess program(programPath(), {}, dir, {kOffscreen, kEnglish, "POMURU_AUTOSAVE_MS=300"});
    ASSERT_TRUE(waitForFileChange(dir.file("pomuru.dat"), tankWithBallAt(400)))
        << "nothing stored; standard error: " << program.err();
    // A later save as well.
    ASSERT_TRUE(waitForFileReplaced(dir.file("pomuru.dat")));
    program.signal(SIGKILL);
    EXPECT_EQ(program.wait(5), -1);

    TankState state;
    persist::HeldView held;
    const auto failure = persist::readTankFile(dir.read("pomuru.dat"), state, held);
    ASSERT_FALSE(failure) << failure->message();
    EXPECT_EQ(state.ballsize, 321);
    EXPECT_EQ(state.itemkind[0], 7);
    EXPECT_GT(held.ballTop, 400) << "the ball sank before the kill";
    EXPECT_FALSE(has(program.err(), "could not save")) << program.err();
}

// A logout may send SIGHUP and SIGTERM within a moment; the second must not cut the first
// ending's store short.
TEST(EndSignals, TwoAtOnceStillStoreTheTank) {
    TempDir dir;
    TempDir logs;
    dir.write("pomuru.dat", tankWithBallAt(400));
    ChildProcess program(programPath(), {}, dir, tickedEnvironment(logs));
    ASSERT_TRUE(waitForFirstTick(tickLogIn(logs))) << program.err();
    // The two signals follow each other without a wait, so the second can arrive while the first
    // one's ending is still storing.
    program.signal(SIGHUP);
    program.signal(SIGTERM);
    // Status 0 shows an ordinary exit; a second signal left to its default action would have
    // killed the program.
    EXPECT_EQ(program.wait(5), 0) << program.err();
    const std::string stored = tankLineOf(dir.read("pomuru.dat"));
    EXPECT_EQ(stored.substr(0, 9), "321,0,0,1");
    EXPECT_FALSE(has(stored, ",400,")) << "the ticked tank was not stored: " << stored;
}

}  // namespace
}  // namespace pomuru::testing
