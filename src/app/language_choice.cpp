// Which language the program speaks.
#include "app/language_choice.h"

#include <cstdlib>
#include <optional>

#include "app/environment_value.h"

namespace pomuru::app {

namespace {

using platform::Language;

// The language part of a locale name: "ja" of "ja_JP.UTF-8@x", "C" of "C.UTF-8".
std::string_view languagePart(std::string_view locale) {
    // With none of the three in the name, find_first_of gives npos and substr keeps it whole: "ja"
    // stays "ja".
    return locale.substr(0, locale.find_first_of("_.@"));
}

// Japanese or English as a locale name names them; nullopt for any other language.
std::optional<Language> knownLanguage(std::string_view locale) {
    const std::string_view part = languagePart(locale);
    if (part == "ja") {
        return Language::Japanese;
    }
    if (part == "en") {
        return Language::English;
    }
    return std::nullopt;
}

// Nullopt means the list names nothing, as ":" does, and sends chooseLanguage on to the locale
// variables. "de:en:ja" passes over "de" and gives English; "de:fr" gives English too, through
// anyEntry.
std::optional<Language> fromLanguageList(std::string_view list) {
    bool anyEntry = false;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        // The last entry must empty the list explicitly: npos + 1 wraps to 0, so substr would
        // return the same list and the loop would not end.
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        if (entry.empty()) {
            continue;
        }
        anyEntry = true;
        if (const auto known = knownLanguage(entry)) {
            return known;
        }
    }
    return anyEntry ? std::optional<Language>(Language::English) : std::nullopt;
}

Language fromLocale(std::string_view locale) {
    const std::string_view part = languagePart(locale);
    // Tested here rather than in knownLanguage, so "C.UTF-8" as a locale gives Japanese, while "C"
    // in LANGUAGE counts as another language.
    if (part == "C" || part == "POSIX") {
        return Language::Japanese;
    }
    return knownLanguage(locale).value_or(Language::English);
}

}  // namespace

Language chooseLanguage(const LocaleEnvironment& env) {
    if (given(env.language)) {
        if (const auto chosen = fromLanguageList(env.language)) {
            return *chosen;
        }
    }
    // The first one set decides alone: LC_ALL "de_DE" with LANG "ja_JP" gives English.
    for (const char* locale : {env.lcAll, env.lcMessages, env.lang}) {
        if (given(locale)) {
            return fromLocale(locale);
        }
    }
    return Language::Japanese;
}

Language languageFromEnvironment() {
    return chooseLanguage(LocaleEnvironment{std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                            std::getenv("LC_MESSAGES"), std::getenv("LANG")});
}

}  // namespace pomuru::app
