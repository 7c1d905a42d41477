// What the file layer reports as data is told in the windows' own words: the action's text with
// the file's names, and the reason in the system's words or in one of the program's own.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_file.h"
#include "ui/file_failure_text.h"
#include "ui/texts.h"

namespace pomuru::testing {
namespace {

using platform::FileAction;
using platform::FileCause;
using platform::FileError;
using platform::FileReason;

// Feeds hand-built FileError values to fileErrorSaid and compares the sentence that comes back,
// its pattern and its arguments, with the expected ones. The action settles the pattern, while the
// file names followed by the reason's text make up the arguments. Nothing touches the disk, so
// each row stands alone.
TEST(FileErrorSaid, EachActionAndReasonHasItsOwnText) {
    struct Case {
        const char* name;
        // In order: cause, action, file names, reason, and the errno value, which is 0 in the rows
        // whose reason is not System.
        FileError error;
        std::string_view pattern;
        std::vector<std::string> args;
    };
    // System rows take their wording from strerror at run time, so they hold whatever the C
    // library's text is. With two names the reason moves to third place. LinkNotFollowed appears
    // with two different reasons and expects a different text for each.
    const Case cases[] = {
        {"the system's reason",
         {FileCause::Missing, FileAction::Reading, {"a/pomuru.dat"}, FileReason::System, ENOENT},
         ui::text::kFileReading,
         {"a/pomuru.dat", std::strerror(ENOENT)}},
        {"two names",
         {FileCause::Occupied,
          FileAction::KeepingAs,
          {"pomuru.dat", "pomuru.dat.broken"},
          FileReason::System,
          EEXIST},
         ui::text::kFileKeepingAs,
         {"pomuru.dat", "pomuru.dat.broken", std::strerror(EEXIST)}},
        {"a FIFO in the way",
         {FileCause::NotRegularFile, FileAction::Writing, {"f"}, FileReason::IsFifo, 0},
         ui::text::kFileWriting,
         {"f", std::string(ui::text::kFileIsFifo)}},
        {"a link to something else",
         {FileCause::LinkNotFollowed,
          FileAction::NotWritingOver,
          {"l"},
          FileReason::LinkToNonTank,
          0},
         ui::text::kFileNotWritingOver,
         {"l", std::string(ui::text::kFileLinkToNonTank)}},
        {"read-only",
         {FileCause::NoPermission, FileAction::Replacing, {"r"}, FileReason::ReadOnly, 0},
         ui::text::kFileReplacing,
         {"r", std::string(ui::text::kFileReadOnly)}},
        {"root and another's link",
         {FileCause::LinkNotFollowed,
          FileAction::Keeping,
          {"k"},
          FileReason::RootSkipsOthersLink,
          0},
         ui::text::kFileKeeping,
         {"k", std::string(ui::text::kFileRootSkipsOthersLink)}},
    };
    for (const Case& c : cases) {
        const platform::Sentence said = ui::fileErrorSaid(c.error);
        // The row's name is printed on failure, and the loop goes on to the remaining rows.
        EXPECT_EQ(said.pattern, c.pattern) << c.name;
        EXPECT_EQ(said.args, c.args) << c.name;
    }
}

}  // namespace
}  // namespace pomuru::testing
