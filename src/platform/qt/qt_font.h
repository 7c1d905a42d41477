// Fonts: the program's font requests as QFonts, with the Windows Japanese families mapped to fonts
// that Linux desktops have.
#pragma once

#include <QFont>

#include "platform/font.h"

namespace pomuru::platform {

// Registers the substitutions and makes the proportional gothic the application's face; the
// toolkit calls it when it starts.
void installFonts();

// Whether any installed font can show Japanese; without one every Japanese text shows as boxes.
// Needs the QApplication.
bool japaneseFontAvailable();

// The family (or the application's font when empty) at the requested size in points.
QFont qtFont(const FontSpec& font);

}  // namespace pomuru::platform
