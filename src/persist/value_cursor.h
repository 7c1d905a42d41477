// Splits the tank file into its values one after another, a line end counting as a comma.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace pomuru::persist {

class ValueCursor {
  public:
    explicit ValueCursor(std::string_view text) : text_(text) {}

    // The next value with the spaces and tabs around it removed, or nothing at the end of the
    // text. Afterwards line() and position() say where that value was, or where it would have
    // been.
    std::optional<std::string_view> next();

    int line() const { return line_; }
    int position() const { return position_; }

  private:
    std::string_view text_;
    std::size_t offset_ = 0;
    bool afterComma_ = false;  // a comma right before the end still leaves an empty value
    int nextLine_ = 1;
    int nextPosition_ = 1;
    int line_ = 1;
    int position_ = 1;
};

}  // namespace pomuru::persist
