// The program's texts in the user's language.
#include "platform/qt/qt_translation.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include "platform/qt/qt_text.h"

namespace pomuru::platform {

namespace {

// One set for the whole process. programLoaded decides whether the program's translator is
// consulted at all, and toolkitInstalled whether the application currently holds a pointer to the
// other one.
struct Translations {
    Language language = Language::Japanese;
    QTranslator program;  // pomuru's own texts, when English
    QTranslator toolkit;  // Qt's texts, when Japanese
    bool programLoaded = false;
    bool toolkitInstalled = false;
};

Translations& translations() {
    static Translations t;
    return t;
}

// A null result means there is no translation, and callers test for exactly that. An empty
// translation is turned into null too, so a text never vanishes because its entry is blank.
QString translatedOrNull(const QString& source, const char* sense = nullptr) {
    Translations& t = translations();
    if (!t.programLoaded) {
        return {};
    }
    const QString found = t.program.translate(kTextContext, source.toUtf8().constData(), sense);
    return found.isEmpty() ? QString() : found;
}

// The whole text is looked up first, then each part between carriage returns by itself. Parts
// without a translation stay as they are: of "A\rB" with only "A" known, the second line remains
// "B".
QString shown(const QString& source) {
    if (const QString whole = translatedOrNull(source); !whole.isNull()) {
        return whole;
    }
    if (!source.contains(QLatin1Char('\r'))) {
        return source;
    }
    QStringList lines = source.split(QLatin1Char('\r'));
    for (QString& line : lines) {
        if (const QString found = translatedOrNull(line); !found.isNull()) {
            line = found;
        }
    }
    return lines.join(QLatin1Char('\r'));
}

}  // namespace

bool showTextsIn(Language language) {
    Translations& t = translations();
    t.language = language;
    if (language == Language::Japanese) {
        // Dropping the flag is enough: lookups then return null and the source texts show
        // unchanged. A later switch to English loads the file again.
        t.programLoaded = false;
        return true;
    }
    if (!t.programLoaded) {
        t.programLoaded = t.program.load(QStringLiteral(":/i18n/pomuru_en.qm"));
    }
    // On a failed load the language still reads as English while the texts appear in their source
    // form; the caller learns of it only from this result.
    return t.programLoaded;
}

Language shownLanguage() {
    return translations().language;
}

// Call it after showTextsIn, whose language it reads. The old translator is taken out first, so a
// switch to English leaves no Japanese behind and the reload doesn't touch an installed
// translator.
bool translateToolkitTexts() {
    Translations& t = translations();
    if (t.toolkitInstalled) {
        QApplication::removeTranslator(&t.toolkit);
        t.toolkitInstalled = false;
    }
    // Qt's built-in texts are English already, so there is nothing to install.
    if (t.language == Language::English) {
        return true;
    }
    if (!t.toolkit.load(QStringLiteral("qtbase_ja"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    t.toolkitInstalled = QApplication::installTranslator(&t.toolkit);
    return t.toolkitInstalled;
}

QString shownText(std::string_view source) {
    return shown(qtText(source));
}

// The pattern is translated before its places are filled, so a translation may reorder them: "%2 /
// %1" with "3" and "7" gives "7 / 3". Arguments are translated as well, but a percent sign inside
// one is not expanded again.
QString shownText(const Sentence& sentence) {
    const QString pattern = shownText(sentence.pattern);
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.size()) {
            const int n = pattern.at(i + 1).digitValue();
            // Places are a single digit from 1, so "%10" is the first argument followed by "0". A
            // percent sign before a non-digit, a zero or a number beyond the arguments is copied
            // as it stands.
            if (n >= 1 && static_cast<std::size_t>(n) <= sentence.args.size()) {
                out += shownText(sentence.args[static_cast<std::size_t>(n - 1)]);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString shownMenuText(std::string_view source) {
    // The menu sense is tried first, since a menu may need other wording for the same source;
    // without such an entry the general lookup applies, line by line if need be.
    const QString found = translatedOrNull(qtText(source), kMenuSense);
    return found.isNull() ? shownText(source) : found;
}

std::string shownUtf8(std::string_view source) {
    return shownText(source).toStdString();
}

std::string shownUtf8(const Sentence& sentence) {
    return shownText(sentence).toStdString();
}

}  // namespace pomuru::platform
