// The English translation keeps what the program fills in and breaks: every %n of a source text,
// and its line breaks, are in its translation too. The Japanese spells each word one way.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>
#include <string>

namespace pomuru::testing {
namespace {

// One message of the translation file. finished starts as true and is only set from a translation
// element, so a message with no such element stays finished with an empty translation, and it is
// the test's isEmpty check that catches it.
struct Message {
    QString source;
    QString translation;
    bool finished = true;
};

std::vector<Message> readMessages(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty list, which the caller's minimum count turns
    // into a failure.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("message")) {
            // Each message element starts a new entry, and the source and translation elements
            // after it fill the latest one. Any that come before the first message are passed
            // over.
            messages.emplace_back();
        } else if (!messages.empty() && xml.name() == QLatin1String("source")) {
            // A source can hold byte elements, which the default mode of readElementText reports
            // as an error. Including children reads past them, but they add no text.
            messages.back().source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (!messages.empty() && xml.name() == QLatin1String("translation")) {
            // The attributes must be read first, since readElementText moves the reader on to the
            // closing tag. Any type at all marks the message as not finished.
            messages.back().finished = xml.attributes().value("type").isEmpty();
            messages.back().translation =
                xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    // The loop also ends on malformed XML, so a broken file would otherwise pass as a shorter
    // list.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

QSet<QString> placesIn(const QString& text) {
    // A set leaves out order and repeats, so "%1 of %2" and "%2: %1, %1" count as having the same
    // places.
    QSet<QString> places;
    static const QRegularExpression place(QStringLiteral("%[1-9]"));
    for (const auto& match : place.globalMatch(text)) {
        places.insert(match.captured());
    }
    return places;
}

TEST(TranslationFile, EveryTextKeepsItsPlacesAndLines) {
    QFile raw(QStringLiteral(POMURU_TRANSLATION_FILE));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QString whole = QString::fromUtf8(raw.readAll());
    const std::vector<Message> messages = readMessages(QStringLiteral(POMURU_TRANSLATION_FILE));
    // Stops here on a short list, because the loop below would pass with nothing to check.
    ASSERT_GT(messages.size(), 50u);
    for (const Message& m : messages) {
        const std::string shown = m.source.toStdString();
        EXPECT_TRUE(m.finished) << shown;
        EXPECT_FALSE(m.translation.isEmpty()) << shown;
        EXPECT_EQ(placesIn(m.source), placesIn(m.translation))
            << shown << " -> " << m.translation.toStdString();
        EXPECT_EQ(m.source.count(QLatin1Char('\n')), m.translation.count(QLatin1Char('\n')))
            << shown;
    }
    // The carriage returns that break a message box's lines are bytes in the file: as many in
    // each translation as in its source.
    static const QRegularExpression message(
        QStringLiteral("<source>(.*?)</source>\\s*<translation[^>]*>(.*?)</translation>"),
        QRegularExpression::DotMatchesEverythingOption);
    // Searched for in the raw text, because the parsed messages no longer show these elements.
    const QString carriageReturn = QStringLiteral("<byte value=\"xd\"/>");
    int withBreaks = 0;
    for (const auto& match : message.globalMatch(whole)) {
        const int breaks = match.captured(1).count(carriageReturn);
        withBreaks += breaks > 0 ? 1 : 0;
        EXPECT_EQ(breaks, match.captured(2).count(carriageReturn))
            << match.captured(1).toStdString();
    }
    EXPECT_GE(withBreaks, 2);  // the unreadable-file and special-mode messages
}

// Every Japanese text the program and its pages carry writes each of these words one way: the
// long-vowel フォルダー, 読み取り専用, 不明な, and ウィンドウ and メッセージボックス rather than
// the translated-sounding 窓 and 箱; a ball's bubble is 出す, not 吹く (foaming at the mouth).
TEST(JapaneseTexts, SpellEachWordOneWay) {
    struct Refused {
        const char* pattern;
        const char* written;
    };
    const Refused refused[] = {
        {"フォルダ(?!ー)", "フォルダー"}, {"読み込み専用", "読み取り専用"},
        {"知らない", "不明な"},           {"窓", "ウィンドウ"},
        {"箱", "メッセージボックス"},     {"泡を吹", "泡を出"},
    };
    for (const char* name :
         {"translations/pomuru_en.ts", "man/ja/pomuru.6.in", "man/pomuru.6.in",
          "assets/pomuru.desktop.in", "assets/pomuru.metainfo.xml.in", "README.md"}) {
        const std::string path = std::string(POMURU_SOURCE_DIR) + "/" + name;
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const Refused& r : refused) {
            const QRegularExpression pattern(QString::fromUtf8(r.pattern));
            for (qsizetype i = 0; i < lines.size(); ++i) {
                EXPECT_FALSE(lines[i].contains(pattern))
                    << path << ":" << i + 1 << " writes " << r.written
                    << " otherwise: " << lines[i].toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace pomuru::testing
