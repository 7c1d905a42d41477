// Which language the program speaks, chosen from the environment: gettext's variables, but LANGUAGE
// counts under the C locale too, since the program's own texts are Japanese.
#pragma once

#include <string_view>

#include "platform/shown_text.h"

namespace pomuru::app {

// The variables' values, null when unset.
struct LocaleEnvironment {
    const char* language = nullptr;    // LANGUAGE: a list such as "de:en"
    const char* lcAll = nullptr;       // LC_ALL
    const char* lcMessages = nullptr;  // LC_MESSAGES
    const char* lang = nullptr;        // LANG
};

// The first entry of LANGUAGE that is Japanese or English wins; a LANGUAGE of only other
// languages means English. Without one, the first of LC_ALL, LC_MESSAGES and LANG that is set and
// not empty decides: Japanese for Japanese and for C and POSIX (the program's own language),
// English for every other language. Nothing set at all: Japanese.
platform::Language chooseLanguage(const LocaleEnvironment& env);

// The same from the process's environment.
platform::Language languageFromEnvironment();

}  // namespace pomuru::app
