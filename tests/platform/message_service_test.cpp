// Message boxes: the scripted service tests answer, and the Qt one's text, title and answers.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/qt/qt_message_service.h"
#include "platform/qt/qt_window.h"
#include "platform_fixture.h"

namespace pomuru::platform::testing {
namespace {

// Covers the two ways a message box gets its answer. ScriptedMessages replies from a queue, falls
// back to a default per button set, and records what it was asked. For Qt, the text conversion,
// the box's make-up and the answer codes are checked separately without showing anything, and the
// last test then opens a real modal box through the toolkit and clicks it from a timer.
TEST(ScriptedMessages, AnswersFromTheQueueThenByDefault) {
    ScriptedMessages script;
    // One answer is queued for three questions, so the second and third must get defaults: vbYes
    // for YesNo, although the answer before it was vbNo, and vbOK for Ok.
    script.queueAnswer(vbNo);
    struct Case {
        MessageButtons buttons;
        std::optional<std::string_view> title;
        int answer;
    } cases[] = {
        {MessageButtons::YesNo, "ぽむるの初期化", vbNo},  // from the queue
        {MessageButtons::YesNo, std::nullopt, vbYes},     // queue empty
        {MessageButtons::Ok, std::nullopt, vbOK},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(script.MsgBox("本当に初期化しますか？", c.buttons, c.title), c.answer);
    }
    ASSERT_EQ(script.asked().size(), 3u);
    EXPECT_EQ(script.asked()[0].prompt, "本当に初期化しますか？");
    EXPECT_EQ(script.asked()[0].title, std::optional<std::string>("ぽむるの初期化"));
    // A missing title is recorded as missing, not as an empty or default one.
    EXPECT_EQ(script.asked()[1].title, std::nullopt);
    EXPECT_EQ(script.asked()[2].buttons, MessageButtons::Ok);
    EXPECT_EQ(script.pendingAnswers(), 0u);
}

TEST(QtMessages, CarriageReturnsBreakLines) {
    struct Case {
        std::string_view prompt;
        const char16_t* shown;
    } cases[] = {
        {"よろしいですか？", u"よろしいですか？"},
        {"一\r二", u"一\n二"},
        {"一\r\n二\r\r三", u"一\n二\n\n三"},
    };
    // A "\r\n" pair counts as one break and a lone "\r" as one, so "\r\n" followed later by "\r\r"
    // gives one line break and then two.
    for (const Case& c : cases) {
        EXPECT_EQ(messageText(c.prompt), QString::fromUtf16(c.shown));
    }
}

TEST(QtMessages, BoxHasTitleButtonsAndAnswers) {
    struct Case {
        MessageButtons buttons;
        std::string_view title;
        const char16_t* shownTitle;
        QMessageBox::StandardButtons standard;
    } cases[] = {
        {MessageButtons::YesNo, "ぽむる", u"ぽむる", QMessageBox::Yes | QMessageBox::No},
        {MessageButtons::Ok, "ぽむるの初期化", u"ぽむるの初期化", QMessageBox::Ok},
    };
    for (const Case& c : cases) {
        const auto box = buildMessageBox(messageText("a\rb"), c.buttons, c.title);
        EXPECT_EQ(box->windowTitle(), QString::fromUtf16(c.shownTitle));
        EXPECT_EQ(box->text(), QStringLiteral("a\nb"));
        // Compares the whole button set, so an extra button fails as well as a missing one.
        EXPECT_EQ(box->standardButtons(), c.standard);
    }
    EXPECT_EQ(answerCode(QMessageBox::Yes, MessageButtons::YesNo), vbYes);
    EXPECT_EQ(answerCode(QMessageBox::No, MessageButtons::YesNo), vbNo);
    EXPECT_EQ(answerCode(QMessageBox::Cancel, MessageButtons::YesNo), vbNo);  // closed
    EXPECT_EQ(answerCode(QMessageBox::Ok, MessageButtons::Ok), vbOK);
}

// The real box, answered by a click once it shows; the program's timers wait meanwhile.
TEST(QtMessages, ModalBoxHoldsTimersAndReturnsTheClickedAnswer) {
    QtToolkit toolkit;
    auto timer = toolkit.createTimer(5, true);
    int ticks = 0;
    timer->onTimer = [&] { ++ticks; };
    toolkit.messages().setDefaultTitle("ぽむる");
    auto window = toolkit.createWindow(WindowStyle{});
    window->Show();
    const QWidget* owner = nullptr;
    QString shownText;
    QString shownTitle;
    // Starts at -1 so that the check for 0 fails if the box was never seen.
    int ticksWhileOpen = -1;
    // A plain QTimer, because the toolkit's own timers are held while the box is open and could
    // not click it.
    QTimer answerer;
    answerer.setInterval(100);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No message box is up yet, so the repeating timer looks again at its next timeout.
        if (box == nullptr) {
            return;
        }
        answerer.stop();
        // Text, title and owner are taken before the click, since the click closes the box.
        shownText = box->text();
        shownTitle = box->windowTitle();
        owner = box->parentWidget();
        ticksWhileOpen = ticks;
        box->button(QMessageBox::No)->click();
    });
    answerer.start();
    // This call blocks until the box is answered, so the answering timer must already be running.
    // Passing no title makes the box use the default set above.
    const int answer = toolkit.messages().MsgBox("一\r二", MessageButtons::YesNo, std::nullopt);
    EXPECT_EQ(answer, vbNo);
    EXPECT_EQ(shownText, QStringLiteral("一\n二"));
    EXPECT_EQ(shownTitle, QStringLiteral("ぽむる")) << "a box without a title of its own";
    EXPECT_EQ(ticksWhileOpen, 0);
    // The box belongs to the shown window, so a manager keeps it above that window.
    EXPECT_EQ(owner, dynamic_cast<QtWindow&>(*window).widget());
    // Ticks need the event loop, so the test waits for one instead of reading the count at once.
    EXPECT_TRUE(processEventsUntil([&] { return ticks > 0; })) << "ticks resume afterwards";
}

}  // namespace
}  // namespace pomuru::platform::testing
