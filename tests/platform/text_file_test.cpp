// The tank file on disk: read without ever blocking, replaced so that a failed write never loses
// the old one, never replacing anything but a regular file, an unreadable one kept whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "platform/file_error_words.h"
#include "platform/text_file.h"
#include "temp_dir.h"
#include "unprivileged.h"

namespace pomuru::testing {
namespace {

namespace fs = std::filesystem;
using platform::FileCause;
using platform::FileError;

using Names = std::vector<std::string>;

// What failed, for a check's message: the action, the names and the reason, as the file layer
// reports them.
std::string told(const FileError& e) {
    // The enums go out as bare numbers and each name after a space, so a failure on one path reads
    // like "action 2 on /tmp/x/pomuru.dat, reason 3 " and then the system's words. With no names
    // the text runs straight on as "on, reason".
    std::string said = "action " + std::to_string(static_cast<int>(e.action)) + " on";
    for (const std::string& name : e.names) {
        said += " " + name;
    }
    return said + ", reason " + std::to_string(static_cast<int>(e.reason)) + " " +
           platform::systemReason(e);
}

// A socket file bound at `path`; the descriptor stays open for the test's life.
class SocketFile {
  public:
    // Binding is what makes the node on disk. makeNode then asks fs::is_socket about the path, so
    // a socket that did not come to be there ends as a skipped test.
    explicit SocketFile(const std::string& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // std::string::copy adds no terminator. The address is zeroed above and the copy stops one
        // byte short of the array, so the path stays terminated; a path longer than that would be
        // cut.
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    // Closing the descriptor does not remove the node that bind made, so the path stays in the
    // folder.
    ~SocketFile() { ::close(fd_); }
    // A copy would close the same descriptor a second time.
    SocketFile(const SocketFile&) = delete;
    SocketFile& operator=(const SocketFile&) = delete;

  private:
    int fd_;
};

// The kinds of node that are not a tank file, made in `dir` under `name`. Devices only where
// the test may make one.
enum class Node { Folder, Fifo, Socket, LinkToFifo, Device, LinkToDevice };

// One row of the NotAFile tests: the node to stand at the tank's name and the cause that both
// reading it and replacing it must report.
struct NodeCase {
    const char* name;
    Node node;
    FileCause cause;
    // GoogleTest finds this by argument lookup and prints the row's name in its messages instead
    // of the raw bytes of the struct.
    friend void PrintTo(const NodeCase& c, std::ostream* os) { *os << c.name; }
};

// A link is judged by what it leads to, so LinkToFifo and LinkToDevice expect the same cause as
// the bare node. A folder is the one kind with a cause of its own.
const NodeCase kNodeCases[] = {
    {"Folder", Node::Folder, FileCause::FolderInTheWay},
    {"Fifo", Node::Fifo, FileCause::NotRegularFile},
    {"Socket", Node::Socket, FileCause::NotRegularFile},
    {"LinkToFifo", Node::LinkToFifo, FileCause::NotRegularFile},
    {"Device", Node::Device, FileCause::NotRegularFile},
    {"LinkToDevice", Node::LinkToDevice, FileCause::NotRegularFile},
};

// Makes the node; false when this test may not make it.
bool makeNode(const TempDir& dir, Node node, std::unique_ptr<SocketFile>& socket) {
    // Whatever the kind, the node under test stands at this one name. The two link kinds put their
    // target beside it, as "fifo" or "null".
    const std::string path = dir.file("pomuru.dat");
    switch (node) {
        case Node::Folder:
            return fs::create_directory(path);
        case Node::Fifo:
            return ::mkfifo(path.c_str(), 0644) == 0;
        case Node::Socket:
            // The caller's pointer takes the socket over, so its descriptor outlives this call and
            // is closed with the fixture.
            socket = std::make_unique<SocketFile>(path);
            return fs::is_socket(path);
        case Node::LinkToFifo:
            // The link's text is relative and is resolved from the folder the link lies in, so it
            // leads to the FIFO made just before it.
            return ::mkfifo(dir.file("fifo").c_str(), 0644) == 0 &&
                   ::symlink("fifo", path.c_str()) == 0;
        case Node::Device:
            // A null device of the test's own, so nothing outside the folder is at stake.
            return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
        case Node::LinkToDevice:
            return ::mknod(dir.file("null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0 &&
                   ::symlink("null", path.c_str()) == 0;
    }
    // Each enumerator returns from the switch; this line is for a value outside them.
    return false;
}

fs::file_type typeOf(const std::string& path) {
    // symlink_status does not follow links, so a link is reported as a link. Had a save put a
    // plain file in its place, the type would change from symlink to regular and the comparison
    // with `before` would fail.
    return fs::symlink_status(path).type();
}

// Puts one kind of node at the tank's name before each test and remembers its type, so a test can
// show that the refused action left the node standing.
class NotAFile : public ::testing::TestWithParam<NodeCase> {
  protected:
    void SetUp() override {
        if (!makeNode(dir, GetParam().node, socket)) {
            // A skip in SetUp also keeps the test's body from running, so no test goes on without
            // its node.
            GTEST_SKIP() << "this test may not make a " << GetParam().name << " (mknod needs root)";
        }
        before = typeOf(path());
    }
    std::string path() const { return dir.file("pomuru.dat"); }

    // Declared before the socket, so it is destroyed after it: the descriptor is closed while the
    // folder object still lives.
    TempDir dir;
    std::unique_ptr<SocketFile> socket;
    fs::file_type before{};
};

TEST_P(NotAFile, IsRefusedAtOnceWhenRead) {
    // A plain open of a FIFO for reading waits for a writer, so the read runs on a thread of its
    // own and the test can time it. launch::async is needed: a deferred call would not start, and
    // wait_for would report deferred, not ready.
    auto reading = std::async(std::launch::async, [this] {
        FileError error;
        const bool read = platform::readFileHead(path(), 1024, error).has_value();
        return std::make_pair(read, error);
    });
    if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // A writer opening the FIFO lets the stuck reader go, so the test can end.
        ::close(::open(path().c_str(), O_WRONLY | O_NONBLOCK));
        ::close(::open(dir.file("fifo").c_str(), O_WRONLY | O_NONBLOCK));
        // FAIL returns from the test, and the destructor of a future from std::async waits for its
        // thread, which is why the reader has to be let go first. O_NONBLOCK keeps those two opens
        // from waiting in their turn; where a name does not exist, the open just fails.
        FAIL() << "reading blocked";
    }
    const auto [read, error] = reading.get();
    EXPECT_FALSE(read);
    EXPECT_EQ(error.cause, GetParam().cause) << told(error);
    // The error names the path the caller gave, for a link too, not the FIFO or device it leads
    // to.
    EXPECT_EQ(error.names, Names{path()}) << told(error);
}

TEST_P(NotAFile, IsNeverReplaced) {
    FileError error;
    EXPECT_FALSE(platform::replaceFileSafely(path(), "200,0\r\n", error));
    EXPECT_EQ(error.cause, GetParam().cause) << told(error);
    EXPECT_EQ(typeOf(path()), before);
    // A save's own file carries ".saving-" in its name. The link kinds have their target in this
    // same folder, so one listing would show a leftover beside the link or beside the target.
    for (const std::string& name : sortedEntries(dir.path())) {
        EXPECT_EQ(name.find(".saving-"), std::string::npos) << name;
    }
}

TEST_P(NotAFile, IsNeverKeptOrMoved) {
    FileError error;
    EXPECT_FALSE(platform::keepFileAs(path(), dir.file("pomuru.dat.broken"), error));
    EXPECT_EQ(typeOf(path()), before);
    // Asking through symlink_status makes a link at the kept name count as present even if it
    // leads nowhere.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.file("pomuru.dat.broken"))));
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotAFile, ::testing::ValuesIn(kNodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadFileHead, KeepsEveryByte) {
    TempDir dir;
    // The length is given because a string built from the literal alone would end at its zero
    // byte. Besides that byte the contents hold a CRLF and 0xff, which is not valid UTF-8, so a
    // reader that converted text or stopped at a zero would be found out.
    const std::string bytes = std::string("200,0\r\n\0\xff\xe3\x81\xbd\n", 12) + "end";
    dir.write("pomuru.dat", bytes);
    FileError error;
    const auto head = platform::readFileHead(dir.file("pomuru.dat"), 1024, error);
    ASSERT_TRUE(head) << told(error);
    EXPECT_EQ(head->bytes, bytes);
    EXPECT_FALSE(head->cut);
}

TEST(ReadFileHead, StopsAtTheLimitAndSaysSo) {
    TempDir dir;
    const std::string bytes = "0123456789";
    dir.write("pomuru.dat", bytes);
    struct Case {
        std::size_t limit;
        std::string bytes;
        bool cut;
    };
    // The limit of 10 equals the file's size and must not count as cut, while 9 gives nine bytes
    // and cut. A full buffer is therefore not enough to report a cut; there must be more in the
    // file behind it.
    for (const Case& c : {Case{9, "012345678", true}, Case{10, bytes, false},
                          Case{11, bytes, false}, Case{1, "0", true}}) {
        FileError error;
        const auto head = platform::readFileHead(dir.file("pomuru.dat"), c.limit, error);
        ASSERT_TRUE(head) << told(error);
        EXPECT_EQ(head->bytes, c.bytes) << c.limit;
        EXPECT_EQ(head->cut, c.cut) << c.limit;
    }
}

TEST(ReadFileHead, ReadsOnPastTheSizeAFileTells) {
    // The kernel's files say they are empty and are not.
    const std::string path = "/proc/self/cmdline";
    // The expected bytes are read through a plain stream, independently of the function under
    // test.
    std::ifstream in(path, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The second row cuts at 10 bytes and expects `cut`, which holds only if the command line is
    // longer than that.
    ASSERT_GT(whole.size(), 10u);
    struct Case {
        std::size_t limit;
        std::string bytes;
        bool cut;
    };
    for (const Case& c : {Case{1024 * 1024, whole, false}, Case{10, whole.substr(0, 10), true}}) {
        FileError error;
        const auto head = platform::readFileHead(path, c.limit, error);
        ASSERT_TRUE(head) << told(error);
        EXPECT_EQ(head->bytes, c.bytes) << c.limit;
        EXPECT_EQ(head->cut, c.cut) << c.limit;
    }
}

TEST(ReadFileHead, MissingFileSaysMissing) {
    TempDir dir;
    FileError error;
    EXPECT_FALSE(platform::readFileHead(dir.file("pomuru.dat"), 1024, error));
    EXPECT_EQ(error.cause, FileCause::Missing);
    // The error names the file asked for, so a message can tell the user which one is missing.
    EXPECT_EQ(error.names, Names{dir.file("pomuru.dat")}) << told(error);
}

TEST(ReplaceFileSafely, CreatesAndReplacesKeepingThePermissions) {
    TempDir dir;
    const std::string path = dir.file("pomuru.dat");
    FileError error;
    // The first contents are longer than the second, so a save that wrote over the old bytes
    // without shortening the file would leave a tail for the second read to show.
    ASSERT_TRUE(platform::replaceFileSafely(path, "first, and longer\r\n", error)) << told(error);
    EXPECT_EQ(dir.read("pomuru.dat"), "first, and longer\r\n");
    // This sets mode 0640. The replacement is a new file, so it has these bits after the next save
    // only if they are carried over from the old one.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(platform::replaceFileSafely(path, "second\r\n", error)) << told(error);
    EXPECT_EQ(dir.read("pomuru.dat"), "second\r\n");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(sortedEntries(dir.path()), Names{"pomuru.dat"});  // nothing left beside it
}

TEST(ReplaceFileSafely, ALinkToAFileStaysALinkAndItsTargetChanges) {
    TempDir dir;
    fs::create_directory(dir.path() / "elsewhere");
    dir.write("elsewhere/tank.dat", "old\r\n");
    fs::create_symlink("elsewhere/tank.dat", dir.path() / "pomuru.dat");
    FileError error;
    ASSERT_TRUE(platform::replaceFileSafely(dir.file("pomuru.dat"), "new\r\n", error))
        << told(error);
    EXPECT_TRUE(fs::is_symlink(dir.path() / "pomuru.dat"));
    EXPECT_EQ(dir.read("elsewhere/tank.dat"), "new\r\n");
    EXPECT_EQ(sortedEntries(dir.path()), (Names{"elsewhere", "pomuru.dat"}));
    // With the link followed, a leftover of the save could lie beside the target as well as beside
    // the link, so both folders are listed.
    EXPECT_EQ(sortedEntries(dir.path() / "elsewhere"), Names{"tank.dat"});
}

TEST(ReplaceFileSafely, ALinkToAFileNotYetMadeMakesIt) {
    TempDir dir;
    // The target does not exist yet. Its relative name counts from the link's folder, so the save
    // has to make tank.dat there and leave the link in place.
    fs::create_symlink("tank.dat", dir.path() / "pomuru.dat");
    FileError error;
    ASSERT_TRUE(platform::replaceFileSafely(dir.file("pomuru.dat"), "new\r\n", error))
        << told(error);
    EXPECT_TRUE(fs::is_symlink(dir.path() / "pomuru.dat"));
    EXPECT_EQ(dir.read("tank.dat"), "new\r\n");
}

TEST(ReplaceFileSafely, MissingFolderSaysMissing) {
    TempDir dir;
    FileError error;
    EXPECT_FALSE(platform::replaceFileSafely(dir.file("no/pomuru.dat"), "new\r\n", error));
    EXPECT_EQ(error.cause, FileCause::Missing);
    // The folder "no" is what is missing, yet the error names the whole path the caller gave. The
    // empty listing below shows that the save did not make the folder either.
    EXPECT_EQ(error.names, Names{dir.file("no/pomuru.dat")}) << told(error);
    EXPECT_TRUE(sortedEntries(dir.path()).empty());
}

// Lowers the largest file this process may write, which holds for root too, so a write fails
// part-way as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // a plain write error instead of a signal
        // Only the soft limit is lowered. The hard one stays as it was, so the destructor may
        // raise the soft limit again without any privilege.
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Limit and signal handler belong to the whole process, so both are put back. The limit goes
    // first, while the signal is still ignored, so at no point does the low limit meet the old
    // handler.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(ReplaceFileSafely, FailedWriteKeepsTheOldFile) {
    TempDir dir;
    const std::string old = "200,0,0,1560,1560,,,,#TRUE#,#TRUE#,0\r\n";
    dir.write("pomuru.dat", old);
    FileError error;
    // Starts as true so that the check below passes only if the call really returned false.
    bool replaced = true;
    {
        // Of 5000 bytes the first 100 can be written; the next write then fails with EFBIG, which
        // the test expects to be reported as DiskFull. The inner block ends the limit before the
        // checks, so it does not bear on anything they write.
        FileSizeLimit limit(100);
        replaced =
            platform::replaceFileSafely(dir.file("pomuru.dat"), std::string(5000, '1'), error);
    }
    EXPECT_FALSE(replaced);
    EXPECT_EQ(error.cause, FileCause::DiskFull) << told(error);
    EXPECT_EQ(error.names, Names{dir.file("pomuru.dat")}) << told(error);
    EXPECT_EQ(dir.read("pomuru.dat"), old);
    EXPECT_EQ(sortedEntries(dir.path()), Names{"pomuru.dat"});  // the half-written file is gone
}

// A folder that takes no new file, holding a tank file that `writable` says may be written.
struct LockedFolder {
    // The order matters: the file is written while its folder still takes new entries, and only
    // then do both lose their bits. The result is mode 0666 or 0404 for the file and 0505 for the
    // folder. Root passes such bits by, so the tests act through asUnprivileged.
    explicit LockedFolder(bool writable) {
        // The test's own folder must be passable for the user without rights.
        fs::permissions(dir.path(),
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        fs::create_directory(folder());
        dir.write("locked/pomuru.dat", "old\r\n");
        fs::permissions(file(), writable ? fs::perms::all & ~fs::perms::owner_exec &
                                               ~fs::perms::group_exec & ~fs::perms::others_exec
                                         : fs::perms::owner_read | fs::perms::others_read);
        fs::permissions(folder(), fs::perms::owner_read | fs::perms::owner_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
    }
    std::string folder() const { return dir.file("locked"); }
    std::string file() const { return dir.file("locked/pomuru.dat"); }
    // This body runs before `dir` is destroyed, so the folder is writable again by then; without
    // the write bit an owner other than root could not remove the file in it.
    ~LockedFolder() { fs::permissions(folder(), fs::perms::owner_all); }

    TempDir dir;
};

TEST(ReplaceFileSafely, AFolderThatTakesNoNewFileGetsTheFileWrittenInPlace) {
    LockedFolder locked(true);
    // The error stays inside the callback and only an int comes back, so success is passed out as
    // 0 and failure as 1.
    const int result = asUnprivileged([&] {
        FileError error;
        return platform::replaceFileSafely(locked.file(), "new, and longer\r\n", error) ? 0 : 1;
    });
    ASSERT_EQ(result, 0);
    EXPECT_EQ(locked.dir.read("locked/pomuru.dat"), "new, and longer\r\n");
    // The second save puts 3 bytes over 17. Written in place without shortening the file, it would
    // leave "s\r\n, and longer\r\n".
    EXPECT_EQ(asUnprivileged([&] {
                  FileError error;
                  return platform::replaceFileSafely(locked.file(), "s\r\n", error) ? 0 : 1;
              }),
              0);
    EXPECT_EQ(locked.dir.read("locked/pomuru.dat"), "s\r\n");  // shorter: the rest is cut off
    EXPECT_EQ(sortedEntries(locked.folder()), Names{"pomuru.dat"});
}

TEST(ReplaceFileSafely, AFolderAndFileThatTakeNothingSayNoPermission) {
    LockedFolder locked(false);
    const int cause = asUnprivileged([&] {
        FileError error;
        if (platform::replaceFileSafely(locked.file(), "new\r\n", error)) {
            // Marks a save that went through although it should have been refused; otherwise the
            // int is the cause itself.
            return 100;
        }
        return static_cast<int>(error.cause);
    });
    EXPECT_EQ(cause, static_cast<int>(FileCause::NoPermission));
    EXPECT_EQ(locked.dir.read("locked/pomuru.dat"), "old\r\n");
}

TEST(ReplaceFileSafely, AReadOnlyFileInAWritableFolderStaysAsItWas) {
    TempDir dir;
    // With the folder open to all, the system would let this user rename a new file over the tank,
    // since a rename asks for write permission on the folder and not on the file. The refusal must
    // therefore come from looking at the file's own permissions.
    fs::permissions(dir.path(), fs::perms::all);
    dir.write("pomuru.dat", "old\r\n");
    giveToUnprivileged(dir.path() / "pomuru.dat");
    fs::permissions(dir.file("pomuru.dat"), fs::perms::owner_read | fs::perms::others_read);
    const int cause = asUnprivileged([&] {
        FileError error;
        if (platform::replaceFileSafely(dir.file("pomuru.dat"), "new\r\n", error)) {
            return 100;
        }
        return static_cast<int>(error.cause);
    });
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(cause, static_cast<int>(FileCause::NoPermission));
    EXPECT_EQ(dir.read("pomuru.dat"), "old\r\n");
    EXPECT_EQ(sortedEntries(dir.path()), Names{"pomuru.dat"});
}

// Even root, whom the access check lets write anything, keeps a file without write bits as it is.
TEST(ReplaceFileSafely, AFileWithoutWriteBitsStaysForAnyUser) {
    TempDir dir;
    dir.write("pomuru.dat", "old\r\n");
    fs::permissions(dir.file("pomuru.dat"), fs::perms::owner_read | fs::perms::others_read);
    FileError error;
    EXPECT_FALSE(platform::replaceFileSafely(dir.file("pomuru.dat"), "new\r\n", error));
    EXPECT_EQ(error.cause, FileCause::NoPermission) << told(error);
    EXPECT_EQ(dir.read("pomuru.dat"), "old\r\n");
    EXPECT_EQ(sortedEntries(dir.path()), Names{"pomuru.dat"});
}

TEST(ReplaceFileSafely, NeverOverwritingMakesAMissingFileButLeavesOneThatIsThere) {
    TempDir dir;
    FileError error;
    ASSERT_TRUE(platform::replaceFileSafely(dir.file("pomuru.dat"), "new\r\n", error,
                                            platform::Overwrite::Never))
        << told(error);
    EXPECT_EQ(dir.read("pomuru.dat"), "new\r\n");
    // The file now exists, so the same call that made it must fail with Occupied and leave the
    // first contents.
    EXPECT_FALSE(platform::replaceFileSafely(dir.file("pomuru.dat"), "newer\r\n", error,
                                             platform::Overwrite::Never));
    EXPECT_EQ(error.cause, FileCause::Occupied) << told(error);
    EXPECT_EQ(dir.read("pomuru.dat"), "new\r\n");
    EXPECT_EQ(sortedEntries(dir.path()), Names{"pomuru.dat"});
}

// A write given what a link must lead to goes through a link only to a file that passes, or to
// none yet behind a link of the user's own; anything else stays as it was, link and file.
TEST(ReplaceFileSafely, GoesThroughALinkOnlyToWhatTheCallerTakes) {
    // The predicate sees only the first 4 bytes of the file behind the link. "tank 1\r\n" gives
    // "tank" and passes, the passwd-like line gives "root" and fails, and an empty file gives an
    // empty head, which fails too.
    const platform::ThroughLinks tanksOnly{
        4, [](const platform::FileHead& head) { return head.bytes == "tank"; }};
    struct Case {
        const char* name;
        const char* behind;  // what the link leads to; null: nothing yet
        bool written;
    };
    const Case cases[] = {
        {"ATank", "tank 1\r\n", true},
        {"AnotherFile", "root:x:0:0:root:/root:/bin/bash\n", false},
        {"AnEmptyFile", "", false},
        {"NothingYet", nullptr, true},
    };
    for (const Case& c : cases) {
        TempDir dir;
        fs::create_directory(dir.path() / "elsewhere");
        if (c.behind != nullptr) {
            dir.write("elsewhere/file", c.behind);
        }
        fs::create_symlink(dir.file("elsewhere/file"), dir.path() / "pomuru.dat");
        FileError error;
        const bool stored = platform::replaceFileSafely(dir.file("pomuru.dat"), "tank 2\r\n", error,
                                                        platform::Overwrite::Allowed, tanksOnly);
        EXPECT_EQ(stored, c.written) << c.name << ": " << told(error);
        // The link's text is compared, not just its presence, so a link made anew with another
        // target would fail as well.
        EXPECT_EQ(fs::read_symlink(dir.path() / "pomuru.dat"), dir.path() / "elsewhere/file")
            << c.name;
        if (c.written) {
            EXPECT_EQ(dir.read("elsewhere/file"), "tank 2\r\n") << c.name;
        } else {
            EXPECT_EQ(error.cause, FileCause::LinkNotFollowed) << c.name;
            EXPECT_EQ(error.reason, platform::FileReason::LinkToNonTank) << told(error);
            // `behind` is not null here: the one row without a file expects the write to succeed
            // and takes the other branch.
            EXPECT_EQ(dir.read("elsewhere/file"), c.behind) << c.name;
        }
        EXPECT_EQ(sortedEntries(dir.path() / "elsewhere"), Names{"file"}) << c.name;
        EXPECT_EQ(sortedEntries(dir.path()), (Names{"elsewhere", "pomuru.dat"})) << c.name;
    }
    // A plain file is no link: it is replaced whatever it holds.
    TempDir dir;
    dir.write("pomuru.dat", "no tank\r\n");
    FileError error;
    EXPECT_TRUE(platform::replaceFileSafely(dir.file("pomuru.dat"), "tank 2\r\n", error,
                                            platform::Overwrite::Allowed, tanksOnly))
        << told(error);
    EXPECT_EQ(dir.read("pomuru.dat"), "tank 2\r\n");
}

// Root follows a link only where root or the owner of the folder it lies in owns it, in the
// file's name and in the folders on the way; a link it does not follow is neither read, kept,
// nor written through, and what it leads to stays as it was.
TEST(RootsLinks, AreFollowedOnlyWhereRootOrTheFoldersOwnerMadeThem) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root's reading of links is asked about";
    }
    struct Case {
        const char* name;
        bool linkIsOthers;    // the link belongs to the user without rights
        bool folderIsOthers;  // so does the folder it lies in
        bool folderLink;      // the link is a folder on the way, not the file's own name
        // One expectation for all three actions below: reading, keeping and writing through the
        // name must agree.
        bool followed;
    };
    // The rule traced: another user's link in root's folder belongs neither to root nor to the
    // folder's owner, so it is refused. Once the folder is theirs too, link and folder have the
    // same owner and it is followed. The last row repeats the refused pairing with the link one
    // step earlier in the path.
    const Case cases[] = {
        {"RootsOwnLink", false, false, false, true},
        {"AnotherUsersLinkInRootsFolder", true, false, false, false},
        {"AnotherUsersLinkInTheirOwnFolder", true, true, false, true},
        {"RootsLinkInAnotherUsersFolder", false, true, false, true},
        {"AnotherUsersFolderLinkInRootsFolder", true, false, true, false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        fs::create_directory(dir.path() / "here");
        fs::create_directory(dir.path() / "secret");
        dir.write("secret/pomuru.dat", "tank 1\r\n");
        const fs::path here = dir.path() / "here";
        std::string name;
        if (c.folderLink) {
            // Here the file's own name is a plain file and the link is the folder "sub" before it,
            // so a check of the last name alone would miss it.
            fs::create_directory_symlink(dir.path() / "secret", here / "sub");
            name = (here / "sub" / "pomuru.dat").string();
        } else {
            fs::create_symlink(dir.path() / "secret/pomuru.dat", here / "pomuru.dat");
            name = (here / "pomuru.dat").string();
        }
        if (c.linkIsOthers) {
            giveToUnprivileged(c.folderLink ? here / "sub" : here / "pomuru.dat");
        }
        if (c.folderIsOthers) {
            giveToUnprivileged(here);
        }
        FileError error;
        const auto head = platform::readFileHead(name, 1024, error);
        EXPECT_EQ(head.has_value(), c.followed) << c.name << ": " << told(error);
        if (head) {
            EXPECT_EQ(head->bytes, "tank 1\r\n") << c.name;
        } else {
            EXPECT_EQ(error.cause, FileCause::LinkNotFollowed) << c.name;
        }
        // Keeping comes before replacing, so the file behind the link must survive it. A kept link
        // stays and its target is copied, so the save below still finds "tank 1" behind the name.
        // The copy goes outside `secret`, whose listing is checked afterwards.
        EXPECT_EQ(platform::keepFileAs(name, dir.file("kept"), error), c.followed) << c.name;
        EXPECT_EQ(fs::exists(dir.file("kept")), c.followed) << c.name;
        EXPECT_EQ(platform::replaceFileSafely(name, "tank 2\r\n", error), c.followed)
            << c.name << ": " << told(error);
        EXPECT_EQ(dir.read("secret/pomuru.dat"), c.followed ? "tank 2\r\n" : "tank 1\r\n")
            << c.name;
        EXPECT_EQ(sortedEntries(dir.path() / "secret"), Names{"pomuru.dat"}) << c.name;
        EXPECT_TRUE(fs::is_symlink(c.folderLink ? here / "sub" : here / "pomuru.dat")) << c.name;
    }
}

// A link to nothing made by another user is no way to have root make a file anywhere.
TEST(RootsLinks, ToNothingAreWrittenThroughOnlyWhereTheyAreRootsOwn) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root's writing through links is asked about";
    }
    // The predicate takes whatever it is shown, so a refusal below can come only from who owns the
    // link.
    const platform::ThroughLinks anything{4, [](const platform::FileHead&) { return true; }};
    for (const bool others : {false, true}) {
        TempDir dir;
        fs::create_directory(dir.path() / "here");
        fs::create_directory(dir.path() / "elsewhere");
        fs::create_symlink(dir.path() / "elsewhere/made", dir.path() / "here/pomuru.dat");
        if (others) {
            // Folder and link both go to the other user. For a link to an existing file that
            // pairing is followed, as the test above shows; for a link to nothing it must be
            // refused.
            giveToUnprivileged(dir.path() / "here");
            giveToUnprivileged(dir.path() / "here/pomuru.dat");
        }
        FileError error;
        EXPECT_EQ(platform::replaceFileSafely(dir.file("here/pomuru.dat"), "tank\r\n", error,
                                              platform::Overwrite::Allowed, anything),
                  !others)
            << told(error);
        EXPECT_EQ(fs::exists(dir.path() / "elsewhere/made"), !others);
        if (others) {
            EXPECT_EQ(error.cause, FileCause::LinkNotFollowed) << told(error);
        }
    }
}

TEST(KeepFileAs, AFileIsMovedWholeWhateverItsSize) {
    TempDir dir;
    // The last byte differs from the rest, so the comparison covers the very end of the 3 MiB and
    // not only the length.
    std::string big(3 * 1024 * 1024, 'x');
    big[big.size() - 1] = 'z';
    dir.write("pomuru.dat", big);
    FileError error;
    ASSERT_TRUE(platform::keepFileAs(dir.file("pomuru.dat"), dir.file("pomuru.dat.broken"), error))
        << told(error);
    EXPECT_EQ(dir.read("pomuru.dat.broken"), big);
    // The old name is gone: a plain file is moved, where a link would stay and have its target
    // copied.
    EXPECT_EQ(sortedEntries(dir.path()), Names{"pomuru.dat.broken"});
}

// Whatever stands at the kept name, a file, a link or a folder, stays; so does the tank file.
TEST(KeepFileAs, NeverReplacesWhatIsAtTheKeptName) {
    struct Case {
        const char* name;
        bool tankIsALink;
        // A plain function pointer, so the lambdas capture nothing and are handed the folder of
        // the row being run.
        void (*make)(const TempDir& dir);
    };
    const Case cases[] = {
        {"OlderKeptFile", false,
         [](const TempDir& dir) { dir.write("pomuru.dat.broken", "an older broken file"); }},
        {"OlderKeptFileBesideALink", true,
         [](const TempDir& dir) { dir.write("pomuru.dat.broken", "an older broken file"); }},
        {"Link", false,
         [](const TempDir& dir) {
             // This link leads nowhere. A check that follows links would take the name for free,
             // so the row shows that the name itself is what counts.
             fs::create_symlink("elsewhere", dir.file("pomuru.dat.broken"));
         }},
        {"Folder", false,
         [](const TempDir& dir) { fs::create_directory(dir.file("pomuru.dat.broken")); }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write(c.tankIsALink ? "tank.dat" : "pomuru.dat", "unreadable");
        if (c.tankIsALink) {
            fs::create_symlink("tank.dat", dir.file("pomuru.dat"));
        }
        c.make(dir);
        // Taken after the row has put its obstacle in place, so the comparison below covers the
        // tank, its link target and the obstacle alike.
        const Names before = sortedEntries(dir.path());
        FileError error;
        EXPECT_FALSE(
            platform::keepFileAs(dir.file("pomuru.dat"), dir.file("pomuru.dat.broken"), error))
            << c.name;
        EXPECT_EQ(error.cause, FileCause::Occupied) << c.name << ": " << told(error);
        EXPECT_EQ(sortedEntries(dir.path()), before) << c.name;
        EXPECT_EQ(dir.read("pomuru.dat"), "unreadable") << c.name;
        // Only a regular file has contents to compare. For the dangling link and the folder the
        // listing above has to do.
        if (fs::is_regular_file(fs::symlink_status(dir.file("pomuru.dat.broken")))) {
            EXPECT_EQ(dir.read("pomuru.dat.broken"), "an older broken file") << c.name;
        }
    }
}

TEST(KeepFileAside, TakesTheDatedNameWhereThePlainOneIsTakenAndANumberAfterThat) {
    TempDir dir;
    dir.write("pomuru.dat.broken", "the oldest");
    std::vector<std::string> kept;
    // The plain name is already taken, so "second" goes to the dated name. "third" follows at once
    // and usually meets that name in the same second, which calls for the number.
    for (const char* contents : {"second", "third"}) {
        dir.write("pomuru.dat", contents);
        FileError error;
        const auto name = platform::keepFileAside(dir.file("pomuru.dat"), ".broken", error);
        ASSERT_TRUE(name) << told(error);
        kept.push_back(fs::path(*name).filename().string());
        EXPECT_EQ(dir.read(kept.back()), contents);
    }
    EXPECT_EQ(dir.read("pomuru.dat.broken"), "the oldest");
    // "-YYYYMMDD-HHMMSS": within the same second the second one gets "-2".
    ASSERT_EQ(kept[0].size(), std::string("pomuru.dat.broken-20261225-034500").size()) << kept[0];
    // 18 characters are "pomuru.dat" (10), ".broken" (7) and the dash. The size check before it,
    // 33 with the 16 of the date part, also keeps substr within the string.
    EXPECT_EQ(kept[0].substr(0, 18), "pomuru.dat.broken-");
    // The clock may tick between the two calls. Then the second name has a later time and the same
    // length instead of the "-2", so both outcomes are accepted.
    EXPECT_TRUE(kept[1] == kept[0] + "-2" ||
                (kept[1].size() == kept[0].size() && kept[1] != kept[0]))
        << kept[0] << " " << kept[1];
    EXPECT_FALSE(fs::exists(dir.file("pomuru.dat")));
}

TEST(KeepFileAs, ALinkIsKeptAndItsTargetCopied) {
    TempDir dir;
    const std::string contents(200000, 'y');
    dir.write("tank.dat", contents);
    fs::create_symlink("tank.dat", dir.path() / "pomuru.dat");
    FileError error;
    ASSERT_TRUE(platform::keepFileAs(dir.file("pomuru.dat"), dir.file("pomuru.dat.broken"), error))
        << told(error);
    EXPECT_EQ(dir.read("pomuru.dat.broken"), contents);
    EXPECT_TRUE(fs::is_symlink(dir.path() / "pomuru.dat"));
    EXPECT_EQ(dir.read("tank.dat"), contents);
    // Unlike a plain file, the tank's name remains: the folder now holds the link, its target and
    // the copy.
    EXPECT_EQ(sortedEntries(dir.path()), (Names{"pomuru.dat", "pomuru.dat.broken", "tank.dat"}));
}

TEST(RemoveUnfinishedReplacements, RemovesOnlyWhatASaveLeaves) {
    TempDir dir;
    // Each name misses the pattern, which is the tank's name, ".saving-" and six letters or
    // digits, in one way: another tank, nothing after the name, another ending, five characters,
    // seven, an underscore, or an X for the dot. Dir123 does fit but is a folder. The list is in
    // sorted order because it is compared with sortedEntries at the end.
    const Names kept = {"other.dat.saving-Ab3dE9",   "pomuru.dat",
                        "pomuru.dat.broken",         "pomuru.dat.saving-Ab3dE",
                        "pomuru.dat.saving-Ab3dE9x", "pomuru.dat.saving-Ab_dE9",
                        "pomuru.dat.saving-Dir123",  "pomuru.datXsaving-Ab3dE9"};
    for (const std::string& name : kept) {
        if (name == "pomuru.dat.saving-Dir123") {
            fs::create_directory(dir.path() / name);
        } else {
            dir.write(name, "x");
        }
    }
    // These two fit the pattern in full, one with mixed characters and one with digits alone, and
    // are the two that must go.
    dir.write("pomuru.dat.saving-Ab3dE9", "x");
    dir.write("pomuru.dat.saving-000000", "x");
    const auto removed = platform::removeUnfinishedReplacements(dir.file("pomuru.dat"));
    EXPECT_EQ(removed.size(), 2u);
    EXPECT_EQ(sortedEntries(dir.path()), kept);
}

TEST(RemoveUnfinishedReplacements, ClearsWhatASaveKilledMidWayLeft) {
    TempDir dir;
    dir.write("pomuru.dat", "old\r\n");
    // The save runs in a child, so the lowered limit and the signal that ends it do not touch the
    // test's own process.
    const pid_t child = ::fork();
    if (child == 0) {
        // SIGXFSZ at its default kills the save in the middle of its write.
        rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        FileError error;
        // The call is not expected to return: the first 100 bytes go through and the write past
        // them raises the signal. If it did return, the exit below would end the child normally
        // and WIFSIGNALED would fail the test.
        platform::replaceFileSafely(dir.file("pomuru.dat"), std::string(5000, '1'), error);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // The tank and one unfinished file. Without this check the removal below might have had
    // nothing to remove.
    ASSERT_EQ(sortedEntries(dir.path()).size(), 2u) << "the killed save left its file";
    EXPECT_EQ(platform::removeUnfinishedReplacements(dir.file("pomuru.dat")).size(), 1u);
    EXPECT_EQ(sortedEntries(dir.path()), Names{"pomuru.dat"});
    EXPECT_EQ(dir.read("pomuru.dat"), "old\r\n");
}

}  // namespace
}  // namespace pomuru::testing
