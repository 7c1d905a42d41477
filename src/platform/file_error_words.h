// A file error worded: the words for each action and each of the file layer's own reasons are the
// reader's (the windows' source texts, which the toolkit translates, or pomuru-sim's English);
// the sentence they make is the same for both.
#pragma once

#include <string>
#include <string_view>

#include "platform/shown_text.h"
#include "platform/text_file.h"

namespace pomuru::platform {

struct FileErrorWords {
    // What was being done: the names as %1 (and %2), the reason last.
    std::string_view reading, writing, replacing, keeping, keepingAs, notWritingOver;
    // The file layer's own reasons (FileReason), but System, which the system words.
    std::string_view isFolder, isFifo, isSocket, isDevice, isBrokenLink, isNotRegular,
        othersLinkToNothingYet, linkToNonTank, readOnly, rootSkipsOthersLink;
};

// The system's own words for `error`'s error number, in the locale's language; empty where the
// reason is the file layer's own.
std::string systemReason(const FileError& error);

// The action's words with the error's names and its reason: the system's own words for its error
// number, else the reason's words.
Sentence fileErrorSentence(const FileError& error, const FileErrorWords& words);

}  // namespace pomuru::platform
