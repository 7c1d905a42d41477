// How the program's texts reach the toolkit: each is written once in Japanese, the program's own
// language, and the toolkit shows it in the user's language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Marks a source text for lupdate, which reads this as QT_TRANSLATE_NOOP (scripts/translations.sh
// passes the alias); to the compiler it is the text itself.
#define POMURU_TEXT(context, text) text
// A menu item's caption whose words, as a command, read differently in translation from the same
// words elsewhere ("肥料" is the amount on a label and "Add fertilizer" in a menu): lupdate reads
// this as QT_TRANSLATE_NOOP3, filing the text under `sense`, which is always kMenuSense.
#define POMURU_MENU_TEXT(context, text, sense) text

namespace pomuru::platform {

// The one context every marked text is written in and looked up in.
inline constexpr const char* kTextContext = "pomuru";
// What a menu item's caption is looked up under first (POMURU_MENU_TEXT).
inline constexpr const char* kMenuSense = "menu";

// The language the program speaks to the user.
enum class Language { Japanese, English };

// A sentence with numbered places (%1, %2, ...) and what fills them, so that a translation can
// order its words; each argument that is itself a source text is shown translated.
struct Sentence {
    std::string_view pattern;
    std::vector<std::string> args;
};

// The sentence in the source language: each %n (1 to 9) replaced by args[n-1]; a %n without an
// argument stays as written.
inline std::string filled(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace pomuru::platform
