// The tank data file as text: the tank and its held view values to text and back, no file access.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/num.h"
#include "model/tank_state.h"

namespace pomuru::persist {

// Stored with the tank but held by window objects, not by TankState: the ball shape's corner and
// the check marks of the two display menu items.
struct HeldView {
    float ballLeft = 0;
    float ballTop = 0;
    bool markersShown = false;
    bool iconsShown = false;
};

// 11 values on the tank line, then 3 on each of the item lines.
inline constexpr int kTankLineValues = 11;
inline constexpr int kItemLineValues = 3;
inline constexpr int kFileValues = kTankLineValues + kItemLineValues * kItemSlots;

// How much of a file start-up reads: ten times the longest file writeTankFile can make (about
// 100 KB with every number at its longest), so a tank is whole within it and a tail after the
// last value is never read.
inline constexpr std::size_t kTankFileHead = 1024 * 1024;

// The part of a file's head, cut off mid-file, that holds only whole values: up to its last
// comma or line end, which ends the value before it.
std::string_view wholeValuesOf(std::string_view cutHead);

// The whole file: 102 lines, each ended by CR LF.
std::string writeTankFile(const TankState& state, const HeldView& held);

// Why a read stopped: the 1-based line and value position within that line, and the value as
// found (spaces around it removed).
enum class ReadProblem {
    FileEnds,    // fewer values than kFileValues
    NotANumber,  // a number was wanted
    NotAFlag,    // a flag was wanted: #TRUE#, #FALSE# or a number
    OutOfRange,  // a number too large for its value
};

struct ReadFailure {
    int line = 0;
    int position = 0;
    std::string value;
    ReadProblem problem = ReadProblem::NotANumber;
    int missingValue = 0;  // with FileEnds: the first value not found, counted from 1 in the file
    std::string reason;    // the problem in English, as pomuru-sim says it
    std::string shownValue() const;  // the value with bytes a line cannot show escaped, cut short
    std::string message() const;     // line 5, value 2 ("abc"): not a number
};

// Fills `state` and `held` in file order as values are read, so after a failure the values read
// before it are in place. Returns nothing when all values were read.
std::optional<ReadFailure> readTankFile(std::string_view text, TankState& state, HeldView& held);

// Numbers as the file writes them: unset empty, whole numbers without a point, fractions with the
// fewest digits that read back the same, never an exponent, never "-0".
void appendNumber(std::string& out, const Num& value);
// In single precision, for the toolkit's shape positions.
void appendSingle(std::string& out, float value);
void appendFlag(std::string& out, bool value);

}  // namespace pomuru::persist
