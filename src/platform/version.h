// The program's version number.
#pragma once

namespace pomuru::platform {

struct ProgramVersion {
    int Major = 1;
    int Minor = 80;
};

inline constexpr ProgramVersion kProgramVersion{1, 80};

}  // namespace pomuru::platform
