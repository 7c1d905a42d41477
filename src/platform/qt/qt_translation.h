// The program's texts in the user's language: Japanese as written, English from the translation
// built into the program.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/shown_text.h"

namespace pomuru::platform {

// Chooses the language of every text shown from now on. English loads the built-in translation,
// which needs no QApplication, so the command line's answers can use it too. False when the
// translation could not be loaded (the texts are then shown as written).
bool showTextsIn(Language language);
Language shownLanguage();

// Once the QApplication exists: Qt's own texts (the message boxes' buttons) in the same language.
// Qt speaks English by itself; Japanese takes Qt's translation from the system
// (qt6-translations-l10n). False when that is missing.
bool translateToolkitTexts();

// A source text as shown: its translation; for a text of several lines ("\r") without one, each
// line's; a line that has none as written.
QString shownText(std::string_view source);
// The translated pattern with each %n filled by the shown text of its argument.
QString shownText(const Sentence& sentence);
// A menu item's caption as shown: its translation as a menu item where it has one of its own
// (POMURU_MENU_TEXT), otherwise as any other text.
QString shownMenuText(std::string_view source);
std::string shownUtf8(std::string_view source);
std::string shownUtf8(const Sentence& sentence);

}  // namespace pomuru::platform
