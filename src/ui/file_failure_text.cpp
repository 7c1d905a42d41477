// What a person is told about a file that could not be stored: the cause in Japanese.
#include "ui/file_failure_text.h"

#include "ui/texts.h"

namespace pomuru::ui {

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
        case platform::FileCause::Other:
            break;
    }
    return error.systemText;
}

std::string withName(std::string_view text, std::string_view name) {
    std::string filled(text);
    if (const std::size_t at = filled.find("%1"); at != std::string::npos) {
        filled.replace(at, 2, name);
    }
    return filled;
}

}  // namespace pomuru::ui
