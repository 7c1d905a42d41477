// The tank data file's layout: which value goes where, written and read in the same order.
#include "persist/datafile.h"

#include <string>

#include "persist/number_parse.h"
#include "persist/value_cursor.h"

namespace pomuru::persist {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Reads values in file order into their targets, stopping at the first that does not fit.
class Reader {
  public:
    explicit Reader(std::string_view text) : cursor_(text) {}

    // An empty field makes the target an unset Num, the counterpart of appendNumber, which writes
    // nothing for one. The target changes only on success, so a bad value leaves it as it was.
    bool number(Num& target) {
        if (!take()) {
            return false;
        }
        if (value_.empty()) {
            target = Num();
            return true;
        }
        double number = 0;
        if (!accept(parseNumber(value_, number))) {
            return false;
        }
        target = number;
        return true;
    }

    // A float has no unset state, so an empty field reads as 0. Infinity and NaN, which
    // appendSingle writes as an empty field, therefore come back as 0.
    bool single(float& target) {
        if (!take()) {
            return false;
        }
        float number = 0;
        // The empty check must come first: the parser requires text that is not empty.
        if (!value_.empty() && !accept(parseSingle(value_, number))) {
            return false;
        }
        target = number;
        return true;
    }

    // An empty field reads as false. A number is taken too, so 0 gives false and -1 gives true.
    bool flag(bool& target) {
        if (!take()) {
            return false;
        }
        bool flag = false;
        if (!value_.empty() && !accept(parseFlag(value_, flag))) {
            return false;
        }
        target = flag;
        return true;
    }

    std::optional<ReadFailure> failure() const { return failure_; }

  private:
    // Moves the cursor on by one value and leaves it in value_ for the caller to parse. Running
    // out of text is recorded here, so callers only pass the false on.
    bool take() {
        const std::optional<std::string_view> value = cursor_.next();
        if (!value) {
            // taken_ has not been raised yet, so the missing value is one further on: a text
            // holding just the tank line gives 11 values, and the message names value 12.
            fail({}, ReadProblem::FileEnds,
                 "the file ends before value " + std::to_string(taken_ + 1) + " of " +
                     std::to_string(kFileValues));
            return false;
        }
        value_ = *value;
        ++taken_;
        return true;
    }

    bool accept(ValueError error) {
        switch (error) {
            case ValueError::None:
                return true;
            case ValueError::NotANumber:
                fail(value_, ReadProblem::NotANumber, "not a number");
                break;
            case ValueError::NotAFlag:
                fail(value_, ReadProblem::NotAFlag, "neither #TRUE#, #FALSE# nor a number");
                break;
            case ValueError::OutOfRange:
                fail(value_, ReadProblem::OutOfRange, "out of range");
                break;
        }
        return false;
    }

    // The cursor still stands at the value last asked for, so its line and position fit both a bad
    // value and a missing one. The value is copied because the failure is returned to a caller who
    // may keep it longer than the text.
    void fail(std::string_view value, ReadProblem problem, std::string reason) {
        failure_ = ReadFailure{cursor_.line(),
                               cursor_.position(),
                               std::string(value),
                               problem,
                               problem == ReadProblem::FileEnds ? taken_ + 1 : 0,
                               std::move(reason)};
    }

    ValueCursor cursor_;
    // A view into the text given to the constructor, which must outlive the reader.
    std::string_view value_;
    int taken_ = 0;
    std::optional<ReadFailure> failure_;
};

// Shown bytes of a value in a message; a broken file may hold anything.
constexpr std::size_t kShownValueBytes = 40;

// The quote and the backslash are escaped as well, because message() puts the result between
// quotes and a backslash starts an escape. A tab becomes \x09. The limit counts bytes of the
// value, so 40 of them can take up to 160 characters.
std::string printable(std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    for (std::size_t i = 0; i < value.size() && i < kShownValueBytes; ++i) {
        // Where char is signed, a byte from 0x80 up would be negative and the shift below would
        // index outside kHex.
        const auto c = static_cast<unsigned char>(value[i]);
        if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') {
            shown += "\\x";
            shown += kHex[c >> 4];
            shown += kHex[c & 0xf];
        } else {
            shown += static_cast<char>(c);
        }
    }
    if (value.size() > kShownValueBytes) {
        shown += "...";
    }
    return shown;
}

}  // namespace

// The order must match readTankFile exactly, as the fields carry no names. An unset number still
// gets its comma, which keeps later values in place. No comma goes before a line end: the cursor
// would count an extra empty value there.
std::string writeTankFile(const TankState& state, const HeldView& held) {
    std::string out;
    out.reserve(64 + kItemSlots * 24);
    const auto comma = [&out] { out += ','; };
    appendNumber(out, state.ballsize);
    comma();
    appendNumber(out, state.fertilizer);
    comma();
    appendNumber(out, state.dirt);
    comma();
    appendSingle(out, held.ballLeft);
    comma();
    appendSingle(out, held.ballTop);
    comma();
    appendNumber(out, state.speedx);
    comma();
    appendNumber(out, state.speedy);
    comma();
    appendNumber(out, state.growth);
    comma();
    appendFlag(out, held.markersShown);
    comma();
    appendFlag(out, held.iconsShown);
    comma();
    appendNumber(out, state.viewmode);
    out += kLineEnd;
    for (int i = 0; i < kItemSlots; ++i) {
        appendNumber(out, state.itemx[i]);
        comma();
        appendNumber(out, state.itemy[i]);
        comma();
        appendNumber(out, state.itemkind[i]);
        out += kLineEnd;
    }
    return out;
}

std::optional<ReadFailure> readTankFile(std::string_view text, TankState& state, HeldView& held) {
    Reader in(text);
    // && runs from left to right and stops at the first false, which gives the file order and
    // keeps the first failure from being overwritten by a later one.
    bool ok = in.number(state.ballsize) && in.number(state.fertilizer) && in.number(state.dirt) &&
              in.single(held.ballLeft) && in.single(held.ballTop) && in.number(state.speedx) &&
              in.number(state.speedy) && in.number(state.growth) && in.flag(held.markersShown) &&
              in.flag(held.iconsShown) && in.number(state.viewmode);
    for (int i = 0; ok && i < kItemSlots; ++i) {
        ok = in.number(state.itemx[i]) && in.number(state.itemy[i]) && in.number(state.itemkind[i]);
    }
    // Whatever follows the last value is not looked at.
    return in.failure();
}

// The last piece may be cut short: in "12,34,5" the 5 could be the start of 56, so "12,34" is
// returned. The separator goes too, since a comma at the end would read as one more, empty value.
// A carriage return left before a dropped line feed is removed by the cursor.
std::string_view wholeValuesOf(std::string_view cutHead) {
    const std::size_t last = cutHead.find_last_of(",\n");
    return last == std::string_view::npos ? std::string_view() : cutHead.substr(0, last);
}

std::string ReadFailure::shownValue() const {
    return printable(value);
}

std::string ReadFailure::message() const {
    std::string text = "line " + std::to_string(line) + ", value " + std::to_string(position);
    if (!value.empty()) {
        text += " (\"" + shownValue() + "\")";
    }
    return text + ": " + reason;
}

}  // namespace pomuru::persist
