// Which language the environment asks for: gettext's variables, LANGUAGE under the C locale too.
#include <gtest/gtest.h>

#include "app/language_choice.h"

namespace pomuru::app {
namespace {

using platform::Language;

TEST(LanguageChoice, LanguageListThenLocaleVariables) {
    struct Case {
        LocaleEnvironment env;
        Language expected;
    };
    const Case cases[] = {
        {{}, Language::Japanese},  // nothing set: the program's own language
        {{nullptr, nullptr, nullptr, "C"}, Language::Japanese},
        {{nullptr, nullptr, nullptr, "POSIX"}, Language::Japanese},
        {{nullptr, nullptr, nullptr, "C.UTF-8"}, Language::Japanese},
        {{nullptr, nullptr, nullptr, "ja_JP.UTF-8"}, Language::Japanese},
        {{nullptr, nullptr, nullptr, "ja_JP.eucJP"}, Language::Japanese},
        {{nullptr, nullptr, nullptr, "en_US.UTF-8"}, Language::English},
        {{nullptr, nullptr, nullptr, "en_GB"}, Language::English},
        {{nullptr, nullptr, nullptr, "de_DE.UTF-8"}, Language::English},
        {{nullptr, nullptr, nullptr, "jv_ID"}, Language::English},  // not "ja"
        // LC_ALL over LC_MESSAGES over LANG; an empty one counts as unset.
        {{nullptr, "en_US.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8"}, Language::English},
        {{nullptr, "", "ja_JP.UTF-8", "en_US.UTF-8"}, Language::Japanese},
        {{nullptr, nullptr, "", "en_US.UTF-8"}, Language::English},
        {{nullptr, "C", nullptr, "en_US.UTF-8"}, Language::Japanese},
        // LANGUAGE wins; its first Japanese or English entry decides.
        {{"ja", nullptr, nullptr, "en_US.UTF-8"}, Language::Japanese},
        {{"en", nullptr, nullptr, "ja_JP.UTF-8"}, Language::English},
        {{"de:en", nullptr, nullptr, "de_DE.UTF-8"}, Language::English},
        {{"de:ja:en", nullptr, nullptr, "en_US.UTF-8"}, Language::Japanese},
        {{"fr_FR:ja_JP", "en_US.UTF-8", nullptr, nullptr}, Language::Japanese},
        {{"de", nullptr, nullptr, "ja_JP.UTF-8"}, Language::English},  // only another language
        {{"", nullptr, nullptr, "en_US.UTF-8"}, Language::English},
        {{":", nullptr, nullptr, "ja_JP.UTF-8"}, Language::Japanese},  // no entry at all
        // Under the C locale as under any other, where gettext would ignore LANGUAGE.
        {{"en", nullptr, nullptr, "C"}, Language::English},
        {{"en", "POSIX", nullptr, nullptr}, Language::English},
    };
    for (const Case& c : cases) {
        const auto shown = [](const char* v) { return v == nullptr ? "(unset)" : v; };
        EXPECT_EQ(chooseLanguage(c.env), c.expected)
            << "LANGUAGE=" << shown(c.env.language) << " LC_ALL=" << shown(c.env.lcAll)
            << " LC_MESSAGES=" << shown(c.env.lcMessages) << " LANG=" << shown(c.env.lang);
    }
}

}  // namespace
}  // namespace pomuru::app
