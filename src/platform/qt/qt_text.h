// The program's UTF-8 texts as Qt strings.
#pragma once

#include <QString>
#include <string_view>

namespace pomuru::platform {

inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A carriage return, a line feed or the pair each end a line: the texts are written with
// CR LF, and a lone CR or LF breaks a line as well.
inline QString withLineFeeds(QString s) {
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

inline QString withLineFeeds(std::string_view text) {
    return withLineFeeds(qtText(text));
}

}  // namespace pomuru::platform
