// A font request: a family (with fallbacks chosen by the toolkit) and a size in points.
#pragma once

#include <string>

namespace pomuru::platform {

struct FontSpec {
    std::string family;  // empty: the toolkit's default
    double points = 9.0;
};

}  // namespace pomuru::platform
