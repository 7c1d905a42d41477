// Form1's autosave: storing the tank while it runs, so a crash loses minutes, not weeks.
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "platform/problem_log.h"
#include "ui/file_failure_text.h"
#include "ui/form1.h"
#include "ui/texts.h"

namespace pomuru::ui {

namespace {

constexpr int kAutosaveMs = 5 * 60 * 1000;
// Lets tests store within their time: a whole number of milliseconds.
constexpr const char* kAutosaveOverride = "POMURU_AUTOSAVE_MS";

int autosaveInterval() {
    const char* text = std::getenv(kAutosaveOverride);
    if (text == nullptr) {
        return kAutosaveMs;
    }
    const std::string_view value = text;
    int ms = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), ms);
    if (error != std::errc() || end != value.data() + value.size() || ms <= 0) {
        platform::logProblem(platform::Sentence{
            text::kLogNotAPositiveNumber, {std::string(kAutosaveOverride), std::string(value)}});
        return kAutosaveMs;
    }
    return ms;
}

}  // namespace

void Form1::startAutosave() {
    autosaveTimer_ = toolkit_.createTimer(autosaveInterval(), true);
    autosaveTimer_->onTimer = [this] { autosave(); };
}

void Form1::autosave() {
    if (ending_ || !loaded_) {
        return;
    }
    platform::FileError error;
    if (!storeTank(error)) {
        // Said once per turn; the next turn tries again.
        platform::logProblem(
            platform::Sentence{text::kLogNotStoredNow, {platform::worded(fileErrorSaid(error))}});
    }
}

}  // namespace pomuru::ui
