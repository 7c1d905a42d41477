// A font request: a family (with fallbacks chosen by the toolkit) and a size in points.
#pragma once

#include <string>

namespace pomuru::platform {

// The proportional Japanese gothic every text of the program is set in, Latin letters too; the
// toolkit takes the proportional gothic of VL or Noto CJK in its place where IPA's is missing.
inline constexpr const char* kGothic = "IPAPGothic";

struct FontSpec {
    std::string family;  // empty: the toolkit's default, which is the gothic above
    double points = 9.0;
};

}  // namespace pomuru::platform
