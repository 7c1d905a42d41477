// A file error worded in the reader's words.
#include "platform/file_error_words.h"

#include <cstring>

namespace pomuru::platform {

namespace {

// The action picks the whole pattern, not a fragment: the names and the reason are filled into it
// later, so wording and word order stay with the caller's table.
std::string_view actionWords(FileAction action, const FileErrorWords& w) {
    switch (action) {
        case FileAction::Reading:
            return w.reading;
        case FileAction::Writing:
            return w.writing;
        case FileAction::Replacing:
            return w.replacing;
        case FileAction::Keeping:
            return w.keeping;
        case FileAction::KeepingAs:
            return w.keepingAs;
        case FileAction::NotWritingOver:
            return w.notWritingOver;
    }
    // Reached only by a value outside the listed cases; the function must still return a pattern.
    return w.reading;
}

std::string_view reasonWords(FileReason reason, const FileErrorWords& w) {
    switch (reason) {
        case FileReason::System:
            // The words for this one come from the error number through systemReason, so the table
            // has no entry for it and the result here is empty.
            break;
        case FileReason::IsFolder:
            return w.isFolder;
        case FileReason::IsFifo:
            return w.isFifo;
        case FileReason::IsSocket:
            return w.isSocket;
        case FileReason::IsDevice:
            return w.isDevice;
        case FileReason::IsBrokenLink:
            return w.isBrokenLink;
        case FileReason::IsNotRegular:
            return w.isNotRegular;
        case FileReason::OthersLinkToNothingYet:
            return w.othersLinkToNothingYet;
        case FileReason::LinkToNonTank:
            return w.linkToNonTank;
        case FileReason::ReadOnly:
            return w.readOnly;
        case FileReason::RootSkipsOthersLink:
            return w.rootSkipsOthersLink;
    }
    return {};
}

}  // namespace

// strerror may reuse its buffer on a later call, so its text is copied into a string at once.
std::string systemReason(const FileError& error) {
    return error.reason == FileReason::System ? std::strerror(error.systemError) : std::string();
}

Sentence fileErrorSentence(const FileError& error, const FileErrorWords& words) {
    Sentence said{actionWords(error.action, words), error.names};
    // The reason goes in after the names, so its place depends on how many there are: with one
    // name it is %2, with two it is %3.
    said.args.push_back(error.reason == FileReason::System
                            ? systemReason(error)
                            : std::string(reasonWords(error.reason, words)));
    return said;
}

}  // namespace pomuru::platform
