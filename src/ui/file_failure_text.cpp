// What a person is told about a tank file that could not be stored or read: the cause in the
// program's own words.
#include "ui/file_failure_text.h"

#include "platform/file_error_words.h"
#include "platform/problem_log.h"
#include "ui/texts.h"

namespace pomuru::ui {

namespace {

// Turns failures of the tank file into text and returns it; nothing is logged or displayed here. A
// file error becomes either a full sentence, worded from this table, or just its cause, while
// contents that could not be read give a sentence with the path, line, position and reason. The
// functions share no changing state, so they can be called in any order. The table's entries must
// follow the member order of the struct they fill, as C++ requires of designated initializers.
constexpr platform::FileErrorWords kFileErrorWords{
    .reading = text::kFileReading,
    .writing = text::kFileWriting,
    .replacing = text::kFileReplacing,
    .keeping = text::kFileKeeping,
    .keepingAs = text::kFileKeepingAs,
    .notWritingOver = text::kFileNotWritingOver,
    .isFolder = text::kFileIsFolder,
    .isFifo = text::kFileIsFifo,
    .isSocket = text::kFileIsSocket,
    .isDevice = text::kFileIsDevice,
    .isBrokenLink = text::kFileIsBrokenLink,
    .isNotRegular = text::kFileIsNotRegular,
    .othersLinkToNothingYet = text::kFileOthersLinkToNothingYet,
    .linkToNonTank = text::kFileLinkToNonTank,
    .readOnly = text::kFileReadOnly,
    .rootSkipsOthersLink = text::kFileRootSkipsOthersLink,
};

}  // namespace

platform::Sentence fileErrorSaid(const platform::FileError& error) {
    return platform::fileErrorSentence(error, kFileErrorWords);
}

std::string failureReason(const platform::FileError& error) {
    switch (error.cause) {
        case platform::FileCause::Missing:
            return std::string(text::kCauseMissing);
        case platform::FileCause::NoPermission:
            return std::string(text::kCauseNoPermission);
        case platform::FileCause::ReadOnlyFileSystem:
            return std::string(text::kCauseReadOnly);
        case platform::FileCause::DiskFull:
            return std::string(text::kCauseDiskFull);
        case platform::FileCause::FolderInTheWay:
            return std::string(text::kCauseFolderInTheWay);
        case platform::FileCause::NotRegularFile:
            return std::string(text::kCauseNotRegular);
        case platform::FileCause::Occupied:
            return std::string(text::kCauseOccupied);
        case platform::FileCause::LinkNotFollowed:
            return std::string(text::kCauseLinkNotFollowed);
        // Leaves the switch for the system's own text below, which a cause value without a case
        // would reach too.
        case platform::FileCause::Other:
            break;
    }
    return platform::systemReason(error);
}

platform::Sentence readFailureSaid(const std::string& path, const persist::ReadFailure& failure,
                                   bool cut) {
    // Built from the inside out: the problem picks the wording, a cut read may wrap it, and the
    // result becomes one argument of the final sentence. A problem without a case would leave it
    // empty.
    std::string reason;
    switch (failure.problem) {
        case persist::ReadProblem::FileEnds:
            // Worded into plain text at once, because the sentences further down take their
            // arguments as strings.
            reason = platform::worded(platform::Sentence{
                text::kReadFileEnds,
                {std::to_string(failure.missingValue), std::to_string(persist::kFileValues)}});
            break;
        case persist::ReadProblem::NotANumber:
            reason = std::string(text::kReadNotANumber);
            break;
        case persist::ReadProblem::NotAFlag:
            reason = std::string(text::kReadNotAFlag);
            break;
        case persist::ReadProblem::OutOfRange:
            reason = std::string(text::kReadOutOfRange);
            break;
    }
    // Wraps whichever reason was chosen instead of replacing it, so the message keeps the problem
    // and adds how many bytes were looked at.
    if (cut) {
        reason = platform::worded(platform::Sentence{
            text::kReadWithinHead, {reason, std::to_string(persist::kTankFileHead)}});
    }
    const std::string line = std::to_string(failure.line);
    const std::string position = std::to_string(failure.position);
    // With no value to quote, the shorter sentence is used. The reason is its fourth argument but
    // the fifth of the longer one, so the two texts cannot be swapped.
    if (failure.value.empty()) {
        return platform::Sentence{text::kLogUnreadableAt, {path, line, position, reason}};
    }
    return platform::Sentence{text::kLogUnreadableValue,
                              {path, line, position, failure.shownValue(), reason}};
}

std::string withName(std::string_view text, std::string_view name) {
    std::string filled(text);
    // Only the first "%1" is filled, and the inserted name is not searched again: "Keep %1?" with
    // the name "a%1b" gives "Keep a%1b?". A text without the mark comes back unchanged.
    if (const std::size_t at = filled.find("%1"); at != std::string::npos) {
        filled.replace(at, 2, name);
    }
    return filled;
}

}  // namespace pomuru::ui
