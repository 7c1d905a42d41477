// The tank window's side of keeping the tank: one window per tank file, endings nobody watches
// never ask, a failed store is told in Japanese, and the autosave changes nothing.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "persist/datafile.h"
#include "support/fake_tank_window.h"
#include "support/hooked_messages.h"
#include "support/unprivileged.h"
#include "ui/exit_status.h"
#include "ui/file_failure_text.h"
#include "ui/texts.h"

namespace pomuru::testing {
namespace {

namespace fs = std::filesystem;
using TankSafety = TankWindowTest;

// A tank with a little fertilizer, its ball away from the fresh place and the icons hidden, so a
// store that wrote a fresh tank instead shows.
const TankFile kSafetyTank{
    .ballsize = 321, .fertilizer = 5, .ballLeft = 1000, .ballTop = 900, .iconsShown = false};

// What the file would hold if the tank were stored now.
std::string tankNow(ui::Form1& form) {
    // Ball position and the two check marks live in the window and not in the tank state, so they
    // are handed to the writer separately. Comparing with the writer's own output keeps the tests
    // free of the file format. It describes the moment of the call, so a test that changes the
    // tank or ends the window has to call it at the right time.
    const ShapeBox ball = ui::Form1Probe(form).pomuru->box();
    return persist::writeTankFile(
        form.state(),
        persist::HeldView{ball.Left, ball.Top, ui::Form1Probe(form).menu.suiryu->Checked(),
                          ui::Form1Probe(form).menu.Item->Checked()});
}

TEST_F(TankSafety, ASecondWindowOnTheSameTankIsRefusedAndReadsNothing) {
    const std::string file = kSafetyTank.text();
    startWithFile(file);
    messages.clear();
    // The second window gets a toolkit of its own but shares the messages: its end request can be
    // told from the first window's, and its boxes land in the same list.
    FakeToolkit otherToolkit(&messages);
    ui::Form1 second(otherToolkit, dataFile());
    second.Form_Load();
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_EQ(messages.asked()[0].prompt, ui::text::kAlreadyRunning);
    EXPECT_TRUE(otherToolkit.endRequested());
    // 321 is the size in the file, so another value shows that the refusal came before the read.
    EXPECT_NE(second.state().ballsize, 321) << "the refused window read the tank";
    // The caller may go on after a refused start, so each entry point is tried: showing must not
    // bring up the window, and neither the end command nor the autosave may store. The refused
    // window holds other values than the file, so a store would change the text compared below.
    second.Show();
    EXPECT_FALSE(ui::Form1Probe(second).window->Visible());
    second.finish_Click();
    second.autosave();
    EXPECT_EQ(dir.read("pomuru.dat"), file) << "the refused window wrote";

    // The first one's end lets the next start.
    form().finish_Click();
    // The first form object still exists here. It is the end command that frees the tank, not the
    // form's destruction.
    FakeToolkit nextToolkit(&messages);
    ui::Form1 next(nextToolkit, dataFile());
    // Drops the refusal's box, so the empty list below speaks for the new start alone.
    messages.clear();
    next.Form_Load();
    EXPECT_TRUE(messages.asked().empty());
    EXPECT_EQ(next.state().ballsize, 321);
}

TEST_F(TankSafety, AnEndNobodyWatchesStoresAndAsksNothing) {
    startWithFile(kSafetyTank.text());
    messages.clear();
    // Changed in memory only: the file still says 5, so the comparison at the end fails if nothing
    // was stored.
    state().fertilizer = 42;
    // Taken before the end, while the window is still running.
    const std::string expected = tankNow(form());
    form().finishUnattended();
    EXPECT_TRUE(messages.asked().empty());
    EXPECT_TRUE(toolkit.endRequested());
    EXPECT_EQ(dir.read("pomuru.dat"), expected);
}

TEST_F(TankSafety, AFailedEndNobodyWatchesAsksNothing) {
    // Replaces the fixture's window with one whose folder does not exist, so the store at the end
    // has nowhere to go. The end has to be requested all the same.
    form1 = std::make_unique<ui::Form1>(toolkit, dir.file("missing-folder/pomuru.dat"));
    form1->Form_Load();
    messages.clear();
    form().finishUnattended();
    EXPECT_TRUE(messages.asked().empty());
    EXPECT_TRUE(toolkit.endRequested());
}

// A person's end whose store failed waits in its box; an end signal then ends at once instead
// of storing again or waiting.
TEST(TankSafetyHooked, AnEndDuringAFailedEndsBoxEndsAtOnce) {
    TempDir dir;
    HookedMessages messages;
    FakeToolkit toolkit(&messages);
    ui::Form1 form(toolkit, dir.file("missing-folder/pomuru.dat"));
    form.Form_Load();
    // Counts the failed store's boxes during which the end was already requested, that is, before
    // the box returned.
    int endsInsideTheBox = 0;
    messages.whileAsked = [&](std::string_view prompt) {
        // Compared by its start, because the cause follows on a second line. The hook calls into
        // the form while finish_Click is still waiting in the box, so the two ends are nested.
        if (prompt.starts_with(ui::text::kSaveFailed)) {
            form.finishUnattended();
            endsInsideTheBox += toolkit.endRequested() ? 1 : 0;
        }
    };
    // Removes the boxes of start-up, so the count below covers the end alone.
    messages.asked.clear();
    form.finish_Click();
    EXPECT_EQ(endsInsideTheBox, 1);
    // A nested end that stored again would fail again and bring a second box.
    EXPECT_EQ(messages.asked.size(), 1u);
}

// An end signal while start-up waits in its box ends without storing the half-read tank.
TEST(TankSafetyHooked, AnEndDuringStartUpsBoxStoresNothing) {
    TempDir dir;
    // The size 777 can be read and the ball's position cannot, so the form holds a half-read tank
    // when the box opens.
    const std::string broken = TankFile{.ballsize = 777}.textWith(TankField::ballLeft, "abc");
    dir.write("pomuru.dat", broken);
    HookedMessages messages;
    FakeToolkit toolkit(&messages);
    ui::Form1 form(toolkit, dir.file("pomuru.dat"));
    // Set before Form_Load, since the box it waits for opens inside that call.
    messages.whileAsked = [&](std::string_view prompt) {
        if (prompt.starts_with(ui::text::kReadFailed)) {
            form.finishUnattended();
        }
    };
    form.Form_Load();
    EXPECT_TRUE(toolkit.endRequested());
    // Showing the window after start-up must have no effect once the end has been requested.
    form.Show();
    EXPECT_FALSE(ui::Form1Probe(form).window->Visible());
    // The broken file now has its kept name and nothing took its old place. A store of the
    // half-read or a fresh tank would have created the file again.
    EXPECT_FALSE(fs::exists(dir.file("pomuru.dat")));
    EXPECT_EQ(dir.read("pomuru.dat.broken"), broken);
}

// Each case makes the store fail in its own way; the box's second line names the cause.
struct FailedStore {
    const char* name;
    // A plain function pointer is enough, as the rows' lambdas capture nothing. It sets up the
    // obstacle in the folder and returns the path the window is to use.
    std::string (*prepare)(const TempDir& dir);  // the tank file's path
    std::string_view reason;
    friend void PrintTo(const FailedStore& c, std::ostream* os) { *os << c.name; }
};

const FailedStore kFailedStores[] = {
    {"NoFolder", [](const TempDir& dir) { return dir.file("missing/pomuru.dat"); },
     ui::text::kCauseMissing},
    {"FolderInTheWay",
     [](const TempDir& dir) {
         // A folder under the tank's name can be neither read as a tank nor replaced by a file.
         fs::create_directory(dir.file("pomuru.dat"));
         return dir.file("pomuru.dat");
     },
     ui::text::kCauseFolderInTheWay},
    {"Fifo",
     [](const TempDir& dir) {
         ::mkfifo(dir.file("pomuru.dat").c_str(), 0644);
         // An ordinary open of a pipe waits until someone opens its other end, so this row would
         // hang, not just fail, if the window opened it that way.
         return dir.file("pomuru.dat");
     },
     ui::text::kCauseNotRegular},
};

class FailedStoreBox : public ::testing::TestWithParam<FailedStore> {};

TEST_P(FailedStoreBox, NamesTheCauseInJapanese) {
    TempDir dir;
    platform::ScriptedMessages messages;
    FakeToolkit toolkit(&messages);
    // The row's preparation runs while the arguments are worked out, so the obstacle is there
    // before the form exists.
    ui::Form1 form(toolkit, GetParam().prepare(dir));
    form.Form_Load();
    // Start-up could not read the tank either; what it asked is dropped so that the end's box is
    // the first one.
    messages.clear();
    form.finish_Click();
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_EQ(messages.asked()[0].prompt,
              std::string(ui::text::kSaveFailed) + "\r" + std::string(GetParam().reason));
    // Failing to store does not keep the program open: after the box the end goes ahead.
    EXPECT_TRUE(toolkit.endRequested());
}

INSTANTIATE_TEST_SUITE_P(Causes, FailedStoreBox, ::testing::ValuesIn(kFailedStores),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FailureReason, EveryCommonCauseHasJapaneseWordsAndTheRestTheSystemsText) {
    using platform::FileCause;
    // The causes that have words of their own. Other is left out here and checked after the loop,
    // as it falls back to the system's text.
    for (const FileCause cause :
         {FileCause::Missing, FileCause::NoPermission, FileCause::ReadOnlyFileSystem,
          FileCause::DiskFull, FileCause::FolderInTheWay, FileCause::NotRegularFile,
          FileCause::LinkNotFollowed}) {
        // The same system error goes with each cause, though it does not fit them. If the system's
        // text were used, its Latin letters would fail the check below, so the cause has to win
        // over the error number.
        const std::string reason = ui::failureReason(
            {cause, platform::FileAction::Writing, {"x"}, platform::FileReason::System, EIO});
        // A Japanese character usually takes three bytes in UTF-8, so this asks for more than a
        // single one.
        EXPECT_GT(reason.size(), 3u) << static_cast<int>(cause);
        EXPECT_EQ(reason.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
                  std::string::npos)
            << reason;
    }
    EXPECT_EQ(ui::failureReason({FileCause::Other,
                                 platform::FileAction::Writing,
                                 {"x"},
                                 platform::FileReason::System,
                                 EIO}),
              std::strerror(EIO));
}

// What the start-up box and the end made of an unreadable tank file, seen from outside.
struct UnreadableOutcome {
    std::vector<std::string> prompts;  // every box, in order
    // Whether the end was requested, as opposed to the window still running after the end command.
    bool ended = false;
};

// An unreadable tank file in a folder made some way: the start-up box's lines, then the end
// command, and what the folder holds afterwards.
struct UnreadableCase {
    const char* name;
    // Fills the folder before the window starts. It runs in the test's own process, also when the
    // window then runs as another user.
    void (*prepare)(const TempDir& dir);
    bool asUnprivileged;         // as a user for whom permissions hold
    rlim_t fileSizeLimit;        // 0: none; else writes past it fail as on a full disk
    bool movedAwayBeforeTheEnd;  // the user moves the file away while the tank runs
    // Runs after the window is gone and sees just the folder and the recorded boxes.
    void (*check)(const TempDir& dir, const UnreadableOutcome& outcome);
    // Has a default so that the rows which do not need root can leave it out.
    bool needsRoot = false;  // the row is about what root does
    friend void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }
};

constexpr const char* kUnreadable = "not a tank, but someone's only copy\r\n";
// Lines of a password file, which a link could lead a save of root's to.
constexpr const char* kPasswd =
    "root:x:0:0:root:/root:/bin/bash\nnobody:x:65534:65534:nobody:/nonexistent:/bin/false\n";

// Expected text of the start-up box: the failure line, a carriage return, then what became of the
// file.
std::string startPrompt(std::string_view line) {
    return std::string(ui::text::kReadFailed) + "\r" + std::string(line);
}

// Expected text when no copy could be made. It has four lines: the read failed, the file was not
// kept, the cause, and the advice.
std::string notKeptPrompt(std::string_view reason) {
    return startPrompt(std::string(ui::text::kNotKept) + "\r" + std::string(reason) + "\r" +
                       std::string(ui::text::kNotKeptAdvice));
}

// Finds copies that had to take a longer name because the plain one was taken. The dash in the
// prefix leaves out pomuru.dat.broken itself. The folder's order is not defined, so callers check
// that there is exactly one before they use the first.
std::vector<std::string> keptNames(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("pomuru.dat.broken-")) {
            names.push_back(name);
        }
    }
    return names;
}

// Runs start-up and the end command, as the row says, and returns the boxes shown. The window
// may run in a child process (another user, a file size limit), so the boxes come back in a file.
UnreadableOutcome runUnreadable(const UnreadableCase& c, const TempDir& dir) {
    // Kept apart from the tank's folder, whose contents the row checks afterwards.
    TempDir results;
    // The child process has to create the result file as the user without rights, so that user
    // must own the folder.
    if (c.asUnprivileged) {
        giveToUnprivileged(results.path());
    }
    const std::string resultFile = results.file("prompts");
    // One body serves both ways of running. It reports through the file and its return value,
    // because memory changed in a child process does not reach the parent.
    const auto body = [&] {
        // Remembered because the body may run in the test process itself, where a limit left
        // behind would hit later tests.
        rlimit before{};
        ::getrlimit(RLIMIT_FSIZE, &before);
        if (c.fileSizeLimit != 0) {
            // By default this signal ends the process when a write passes the limit. Ignored, it
            // lets the write return an error that the window can handle.
            std::signal(SIGXFSZ, SIG_IGN);
            // Lowers just the soft limit. The hard one stays, so a user without rights can raise
            // the soft one again afterwards.
            const rlimit limit{c.fileSizeLimit, before.rlim_max};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        platform::ScriptedMessages messages;
        FakeToolkit toolkit(&messages);
        {
            // The inner scope destroys the form while the limit still holds, so its last actions
            // are under the same conditions as the rest.
            ui::Form1 form(toolkit, dir.file("pomuru.dat"));
            form.Form_Load();
            if (c.movedAwayBeforeTheEnd) {
                // Between start-up and the end command, as a user would do it. Renaming a link
                // moves the link itself and leaves its target alone.
                fs::rename(dir.file("pomuru.dat"), dir.file("moved-away"));
            }
            form.finish_Click();
        }
        ::setrlimit(RLIMIT_FSIZE, &before);
        // Limit and signal are put back before the results are written, so that these do not fall
        // under the limit.
        std::signal(SIGXFSZ, SIG_DFL);
        std::ofstream out(resultFile, std::ios::binary);
        for (const auto& asked : messages.asked()) {
            // Prompts contain carriage returns, so a zero byte ends each of them. Two boxes and an
            // end give "first\0second\0ended".
            out << asked.prompt << '\0';
        }
        out << (toolkit.endRequested() ? "ended" : "running");
        return out ? 0 : 1;
    };
    UnreadableOutcome outcome;
    // A failed run is reported with ADD_FAILURE, since an ASSERT cannot be used in a function that
    // returns a value. The empty outcome then goes on to the row's check.
    if (c.asUnprivileged ? asUnprivileged(body) != 0 : body() != 0) {
        ADD_FAILURE() << "the window did not run";
        return outcome;
    }
    const std::string all = results.read("prompts");
    std::size_t from = 0;
    // Cuts the text at the zero bytes. With "a\0b\0ended" the first zero is at 1 and gives "a",
    // the next at 3 gives "b", and from stops at 4, where the end state begins.
    for (std::size_t zero = all.find('\0'); zero != std::string::npos;
         zero = all.find('\0', from)) {
        outcome.prompts.push_back(all.substr(from, zero - from));
        from = zero + 1;
    }
    outcome.ended = all.substr(from) == "ended";
    return outcome;
}

// The folder where only its owner, the user without rights, may add files.
void folderTakingNoNewFile(const TempDir& dir) {
    // The tank file stays readable and writable for its owner, while the folder loses its write
    // permission. Nothing can then be created, renamed or removed in it, so no copy can be kept,
    // but writing into the existing file would still work. That is the temptation the row tests.
    giveToUnprivileged(dir.file("pomuru.dat"));
    fs::permissions(dir.file("pomuru.dat"), fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
}

// Each row lists the preparation, whether to run without rights, the file size limit, whether the
// file is moved away before the end, the check, and for the last row the need for root.
const UnreadableCase kUnreadableCases[] = {
    {"KeptAsBroken", [](const TempDir& dir) { dir.write("pomuru.dat", kUnreadable); }, false, 0,
     false,
     [](const TempDir& dir, const UnreadableOutcome& o) {
         ASSERT_EQ(o.prompts.size(), 1u);
         EXPECT_EQ(o.prompts[0], startPrompt(ui::withName(ui::text::kKeptAs, "pomuru.dat.broken")));
         EXPECT_EQ(dir.read("pomuru.dat.broken"), kUnreadable);
         // A stored tank begins with its ball size, so "200," means a fresh tank has taken the
         // unreadable file's place.
         EXPECT_EQ(dir.read("pomuru.dat").substr(0, 4), "200,") << "a fresh tank is stored";
     }},
    {"AnOlderKeptCopyStays",
     [](const TempDir& dir) {
         dir.write("pomuru.dat", kUnreadable);
         dir.write("pomuru.dat.broken", "kept from an earlier start");
     },
     false, 0, false,
     [](const TempDir& dir, const UnreadableOutcome& o) {
         // The older copy must not be replaced, so the new one gets a longer name.
         EXPECT_EQ(dir.read("pomuru.dat.broken"), "kept from an earlier start");
         const auto kept = keptNames(dir);
         ASSERT_EQ(kept.size(), 1u);
         EXPECT_EQ(dir.read(kept[0]), kUnreadable);
         ASSERT_EQ(o.prompts.size(), 1u);
         // The box has to tell the name really used, so the expected text is built from what the
         // folder holds.
         EXPECT_EQ(o.prompts[0], startPrompt(ui::withName(ui::text::kKeptAs, kept[0])));
         EXPECT_EQ(dir.read("pomuru.dat").substr(0, 4), "200,");
     }},
    {"KeptNameTakenByAFolder",
     [](const TempDir& dir) {
         dir.write("pomuru.dat", kUnreadable);
         // A folder holds the plain name this time. The copy has to move to a longer name just as
         // it does for a file.
         fs::create_directory(dir.file("pomuru.dat.broken"));
     },
     false, 0, false,
     [](const TempDir& dir, const UnreadableOutcome&) {
         EXPECT_TRUE(fs::is_directory(dir.file("pomuru.dat.broken")));
         const auto kept = keptNames(dir);
         ASSERT_EQ(kept.size(), 1u);
         EXPECT_EQ(dir.read(kept[0]), kUnreadable);
     }},
    {"FolderTakesNoNewFileWhileTheTankIsWritable",
     [](const TempDir& dir) {
         dir.write("pomuru.dat", kUnreadable);
         folderTakingNoNewFile(dir);
     },
     true, 0, false,
     [](const TempDir& dir, const UnreadableOutcome& o) {
         // Opens the folder again first, so that its contents can be listed and the temporary
         // folder removed.
         fs::permissions(dir.path(), fs::perms::owner_all);
         EXPECT_EQ(dir.read("pomuru.dat"), kUnreadable) << "written over";
         // Start-up says that no copy could be kept and why. The end then refuses to store,
         // because the unreadable file still occupies the name.
         ASSERT_EQ(o.prompts.size(), 2u);
         EXPECT_EQ(o.prompts[0], notKeptPrompt(ui::text::kCauseNoPermission));
         EXPECT_EQ(o.prompts[1], std::string(ui::text::kSaveFailed) + "\r" +
                                     std::string(ui::text::kCauseOccupied));
         EXPECT_TRUE(o.ended);
         EXPECT_TRUE(keptNames(dir).empty());
     }},
    {"FullDiskUnderALinkedTarget",
     [](const TempDir& dir) {
         fs::create_directory(dir.file("disk"));
         // The file has 100000 bytes and the limit is 50000, so copying it fails partway, as on a
         // full disk.
         dir.write("disk/tank.dat", std::string(100000, 'x'));
         fs::create_symlink("disk/tank.dat", dir.file("pomuru.dat"));
     },
     false, 50000, false,
     [](const TempDir& dir, const UnreadableOutcome& o) {
         EXPECT_EQ(dir.read("disk/tank.dat"), std::string(100000, 'x')) << "written over";
         EXPECT_TRUE(fs::is_symlink(dir.file("pomuru.dat")));
         ASSERT_FALSE(o.prompts.empty());
         EXPECT_EQ(o.prompts[0], notKeptPrompt(ui::text::kCauseDiskFull));
         // The copy that broke off must not be left behind under the kept name, where it would
         // look complete.
         EXPECT_FALSE(fs::exists(dir.file("pomuru.dat.broken")));
     }},
    {"MovedAwayByTheUserLetsTheTankBeStored",
     [](const TempDir& dir) {
         fs::create_directory(dir.file("disk"));
         dir.write("disk/tank.dat", std::string(100000, 'x'));
         // Set up like the row above, but here the link is moved away before the end. That frees
         // the name, so the store may go ahead.
         fs::create_symlink("disk/tank.dat", dir.file("pomuru.dat"));
     },
     false, 50000, true,
     [](const TempDir& dir, const UnreadableOutcome& o) {
         EXPECT_EQ(dir.read("disk/tank.dat"), std::string(100000, 'x'));
         EXPECT_TRUE(fs::is_symlink(dir.file("moved-away")));
         ASSERT_EQ(o.prompts.size(), 1u) << "the end asked something";
         // The stored tank is a file of its own in the folder. It did not go through the old link,
         // and the target keeps its contents.
         EXPECT_FALSE(fs::is_symlink(dir.file("pomuru.dat")));
         EXPECT_EQ(dir.read("pomuru.dat").substr(0, 4), "200,") << "the fresh tank is stored";
     }},
    {"LinkToAFileThatIsNotATank",
     [](const TempDir& dir) {
         fs::create_directory(dir.file("etc"));
         dir.write("etc/passwd", kPasswd);
         fs::create_symlink(dir.file("etc/passwd"), dir.file("pomuru.dat"));
     },
     false, 0, false,
     [](const TempDir& dir, const UnreadableOutcome& o) {
         // The target could be written, so it stays whole only because the store does not follow
         // the link.
         EXPECT_EQ(dir.read("etc/passwd"), kPasswd) << "written over";
         EXPECT_EQ(fs::read_symlink(dir.file("pomuru.dat")), dir.file("etc/passwd"));
         // The kept copy holds the target's contents, while the link and its target both stay
         // where they were.
         EXPECT_EQ(dir.read("pomuru.dat.broken"), kPasswd);
         ASSERT_EQ(o.prompts.size(), 2u);
         EXPECT_EQ(o.prompts[0], startPrompt(ui::withName(ui::text::kKeptAs, "pomuru.dat.broken")));
         EXPECT_EQ(o.prompts[1], std::string(ui::text::kSaveFailed) + "\r" +
                                     std::string(ui::text::kCauseLinkNotFollowed));
         EXPECT_TRUE(o.ended);
         // Nothing was left next to the target either, neither a kept copy nor a file used on the
         // way to a store.
         EXPECT_EQ(sortedEntries(dir.path() / "etc"), std::vector<std::string>{"passwd"});
     }},
    {"AnotherUsersLinkInRootsFolder",
     [](const TempDir& dir) {
         fs::create_directory(dir.file("theirs"));
         // The contents are a good tank, so the failed read below must come from the link and not
         // from the text.
         dir.write("theirs/pomuru.dat", kSafetyTank.text());
         fs::create_symlink(dir.file("theirs/pomuru.dat"), dir.file("pomuru.dat"));
         giveToUnprivileged(dir.file("pomuru.dat"));
     },
     false, 0, false,
     [](const TempDir& dir, const UnreadableOutcome& o) {
         EXPECT_EQ(dir.read("theirs/pomuru.dat"), kSafetyTank.text()) << "written over";
         EXPECT_EQ(fs::read_symlink(dir.file("pomuru.dat")), dir.file("theirs/pomuru.dat"));
         EXPECT_FALSE(fs::exists(dir.file("pomuru.dat.broken")));
         ASSERT_EQ(o.prompts.size(), 2u);
         // The prompt is the failure line alone, with no word about a copy: the file was not read,
         // and none was kept.
         EXPECT_EQ(o.prompts[0], std::string(ui::text::kReadFailed));
         EXPECT_EQ(o.prompts[1], std::string(ui::text::kSaveFailed) + "\r" +
                                     std::string(ui::text::kCauseLinkNotFollowed));
     },
     true},
};

class UnreadableTank : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableTank, IsNeverWrittenOverNorAKeptCopyReplaced) {
    const UnreadableCase& c = GetParam();
    // Without root the row's expectations do not apply, so it is skipped and not failed.
    if (c.needsRoot && ::geteuid() != 0) {
        GTEST_SKIP() << "only root's reading of links is asked about";
    }
    TempDir dir;
    // Comes before the preparation, which may take the folder's write permission away afterwards.
    if (c.asUnprivileged) {
        giveToUnprivileged(dir.path());
    }
    c.prepare(dir);
    const UnreadableOutcome outcome = runUnreadable(c, dir);
    c.check(dir, outcome);
}

INSTANTIATE_TEST_SUITE_P(Folders, UnreadableTank, ::testing::ValuesIn(kUnreadableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A second start that reaches the running tank ends quietly; one that cannot says the tank is in
// use; a folder that takes no lock is said at start-up and the tank still runs.
TEST_F(TankSafety, ASecondStartForwardsOrIsRefusedAndALockThatCannotBeTakenIsSaid) {
    startWithFile(kSafetyTank.text());
    std::string heldId;
    struct Case {
        const char* name;
        bool reached;
        std::size_t boxes;
    };
    for (const Case c : {Case{"Reached", true, 0}, Case{"NotReached", false, 1}}) {
        messages.clear();
        FakeToolkit otherToolkit(&messages);
        ui::Form1 second(otherToolkit, dataFile());
        std::string askedWith;
        // Both hooks are set before Form_Load, because the decision falls inside it. The id is
        // recorded to show that the running tank was asked for by a name that is not empty.
        second.forwardToRunning = [&](const std::string& id) {
            askedWith = id;
            return c.reached;
        };
        // The tank belongs to the first window, so a call here means the second one took it as
        // well.
        second.onTankHeld = [&](const std::string&) { ADD_FAILURE() << "the second held it"; };
        second.Form_Load();
        EXPECT_EQ(messages.asked().size(), c.boxes) << c.name;
        EXPECT_TRUE(otherToolkit.endRequested()) << c.name;
        EXPECT_FALSE(askedWith.empty()) << c.name;
        second.Show();
        EXPECT_FALSE(ui::Form1Probe(second).window->Visible()) << c.name;
    }
    form().finish_Click();

    TempDir closed;
    // Others may enter the folder and add files but not read it, so opening the folder itself for
    // reading fails for the user without rights, while a tank file could still be made there.
    fs::permissions(closed.path(),
                    fs::perms::owner_all | fs::perms::others_exec | fs::perms::others_write);
    // Failed expectations in the child would not reach this process, so the whole check is folded
    // into its return value: 0 if the lock message came first and no end was requested.
    const int outcome = asUnprivileged([&] {
        platform::ScriptedMessages boxes;
        FakeToolkit unlockedToolkit(&boxes);
        ui::Form1 unlocked(unlockedToolkit, closed.file("pomuru.dat"));
        unlocked.Form_Load();
        return !boxes.asked().empty() && boxes.asked()[0].prompt == ui::text::kLockNotPossible &&
                       !unlockedToolkit.endRequested()
                   ? 0
                   : 1;
    });
    EXPECT_EQ(outcome, 0);
}

TEST_F(TankSafety, AutosaveStoresTheTankAndChangesNothing) {
    startWithFile(kSafetyTank.text());
    // Brings the tank away from what the file says, with a pressed mouse button and five ticks
    // behind it, so that the store has something to write and the window something that could be
    // disturbed.
    form().setsuiryu(3);
    form().Picture1_MouseDown(platform::kLeftButton, 0, 1500, 2000);
    for (int i = 0; i < 5; ++i) {
        form().Timer1_Timer();
    }
    messages.clear();
    // From here on the window is recorded piece by piece: the tank's text, the bubble, both
    // timers, the step count and the picture.
    const std::string before = tankNow(form());
    const ShapeBox bubble = shown().bubble->box();
    const bool timer1 = shown().Timer1->Enabled();
    const bool timer2 = shown().Timer2->Enabled();
    const int stepcount = state().stepcount;
    std::vector<platform::Rgb> pixels;
    // Samples each seventh pixel from 0 to 245, which is 36 per direction and 1296 in all: enough
    // to notice a redraw without comparing the whole picture.
    for (int y = 0; y < 250; y += 7) {
        for (int x = 0; x < 250; x += 7) {
            pixels.push_back(shown().Picture1->shownPixel(x, y));
        }
    }

    form().autosave();

    EXPECT_EQ(dir.read("pomuru.dat"), before);
    // The file matching is not enough: the tank in memory has to be the same after the store too.
    EXPECT_EQ(tankNow(form()), before);
    EXPECT_EQ(shown().bubble->box(), bubble);
    EXPECT_EQ(shown().Timer1->Enabled(), timer1);
    EXPECT_EQ(shown().Timer2->Enabled(), timer2);
    EXPECT_EQ(state().stepcount, stepcount);
    std::size_t i = 0;
    // Walks the same order as the loop that took the samples, as the running index pairs them up.
    // The first different pixel stops the test.
    for (int y = 0; y < 250; y += 7) {
        for (int x = 0; x < 250; x += 7) {
            ASSERT_EQ(shown().Picture1->shownPixel(x, y), pixels[i++]) << x << "," << y;
        }
    }
    EXPECT_TRUE(messages.asked().empty());
    EXPECT_FALSE(toolkit.endRequested());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1)
        << "only the tank: the lock leaves no file";
}

TEST_F(TankSafety, AFailedAutosaveAsksNothingAndTriesAgain) {
    startWithFile(kSafetyTank.text());
    messages.clear();
    fs::remove(dataFile());
    // A folder under the tank's name makes the store fail until it is removed again.
    fs::create_directory(dataFile());  // in the way for now
    form().autosave();
    EXPECT_TRUE(messages.asked().empty());
    EXPECT_FALSE(toolkit.endRequested());
    fs::remove(dataFile());
    // The failure before must not switch the autosave off: with the way clear, the next call
    // stores the tank.
    form().autosave();
    EXPECT_EQ(dir.read("pomuru.dat"), tankNow(form()));
}

}  // namespace
}  // namespace pomuru::testing
