// Reading the environment the program starts in.
#pragma once

namespace pomuru::app {

// Whether an environment variable is set to something: unset and empty mean the same.
inline bool given(const char* value) {
    return value != nullptr && *value != '\0';
}

}  // namespace pomuru::app
