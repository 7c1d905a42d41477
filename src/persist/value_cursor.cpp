// Splits the tank file into its values one after another, a line end counting as a comma.
#include "persist/value_cursor.h"

namespace pomuru::persist {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view value) {
    while (!value.empty() && isBlank(value.front())) {
        value.remove_prefix(1);
    }
    while (!value.empty() && isBlank(value.back())) {
        value.remove_suffix(1);
    }
    return value;
}

}  // namespace

std::optional<std::string_view> ValueCursor::next() {
    line_ = nextLine_;
    position_ = nextPosition_;
    if (offset_ >= text_.size() && !afterComma_) {
        return std::nullopt;
    }
    const std::size_t end = text_.find_first_of(",\n", offset_);
    std::string_view value =
        text_.substr(offset_, end == std::string_view::npos ? end : end - offset_);
    afterComma_ = false;
    if (end == std::string_view::npos) {
        offset_ = text_.size();
        ++nextPosition_;  // where a further value would have been
        // The last line may end with a carriage return and no line feed.
        if (!value.empty() && value.back() == '\r') {
            value.remove_suffix(1);
        }
    } else if (text_[end] == ',') {
        offset_ = end + 1;
        afterComma_ = true;
        ++nextPosition_;
    } else {
        offset_ = end + 1;
        if (!value.empty() && value.back() == '\r') {  // CR LF as well as LF alone
            value.remove_suffix(1);
        }
        ++nextLine_;
        nextPosition_ = 1;
    }
    return trimmed(value);
}

}  // namespace pomuru::persist
