// Without any font that can show Japanese, the program says so once on standard error, where a
// Japanese window would show boxes only.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "app/program_fixture.h"
#include "app/program_texts.h"
#include "support/child_process.h"

namespace pomuru::testing {
namespace {

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

TEST(FontNotice, OnceWhereJapaneseWouldBeBoxes) {
    struct Case {
        const char* fonts;     // a FONTCONFIG_FILE of tests/language/fonts, or "" for the system's
        const char* language;  // LANGUAGE
        std::size_t notices;
    };
    const Case cases[] = {
        {"no-japanese.conf", "ja", 1},
        {"", "ja", 0},
        {"no-japanese.conf", "en", 0},  // the English texts need no Japanese font
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("pomuru.dat", tankWithBallAt(400));
        std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen",
                                     std::string("LANGUAGE=") + c.language};
        if (*c.fonts != '\0') {
            env.push_back(std::string("FONTCONFIG_FILE=") + POMURU_FONT_CONFIGS + "/" + c.fonts);
        }
        ChildProcess program(programPath(), {}, dir, env);
        ASSERT_TRUE(program.started());
        // The notice comes before the windows; the lock is taken as the tank is read.
        ASSERT_TRUE(waitForTankLock(dir.path().string()))
            << c.fonts << " " << c.language << ": " << program.err();
        program.signal(SIGTERM);
        EXPECT_EQ(program.wait(20), 0) << program.err();
        EXPECT_EQ(occurrences(program.err(), "pomuru: " + std::string(app::text::kNoJapaneseFont)),
                  c.language == std::string("ja") ? c.notices : 0u)
            << c.fonts << " " << c.language << ": " << program.err();
        if (c.language == std::string("en") && c.notices == 0) {
            EXPECT_EQ(program.err().find("Japanese font"), std::string::npos) << program.err();
        }
    }
}

}  // namespace
}  // namespace pomuru::testing
