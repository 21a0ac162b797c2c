// The real message boxes: their title is not cut by a short text, and the exit question
// answers to Alt+Y and Alt+N with NO as the answer to Enter.
#include "support/qt_app.h"

#include "core/message_texts.h"
#include "services/messages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace ori9 {
namespace {

// Runs `ask`, and does `answer` to the message box once it is shown. On a loaded machine a
// key can reach a box that was shown but not yet ready for it; the answer is given again
// after a pause while the box stays open, so the test never waits for ever.
void AnswerBox(const std::function<void()>& ask, const std::function<void(QMessageBox&)>& answer) {
    bool answered = false;
    int ticksSinceAnswer = 0;
    QTimer probe;
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        if (!answered || ++ticksSinceAnswer > 50) {
            answered = true;
            ticksSinceAnswer = 0;
            answer(*box);
        }
    });
    probe.start();
    ask();
    EXPECT_TRUE(answered);
}

TEST(MessageBoxes, AShortMessageLeavesRoomForTheWholeTitle) {
    EnsureQtApp();
    BoxMessages messages;
    const struct {
        const char* text;
        const char* title;
    } cases[] = {{"Record Saved", ""}, {"OK", "Invalid Number"}, {"No", "ORI-9 Numerology"}};
    for (const auto& c : cases) {
        AnswerBox([&] { messages.Inform(c.text, c.title); },
                  [&](QMessageBox& box) {
                      // Room for the title beside a window manager's icon and buttons.
                      const int title =
                          QFontMetrics(box.font()).horizontalAdvance(box.windowTitle());
                      EXPECT_GE(box.width(), title + 100) << c.text;
                      QTest::keyClick(&box, Qt::Key_Return);
                  });
    }
}

TEST(MessageBoxes, TheExitQuestionAnswersToAltKeysAndEnterMeansNo) {
    EnsureQtApp();
    BoxMessages messages;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Messages::Answer answer;
    } cases[] = {
        {Qt::Key_Y, Qt::AltModifier, Messages::Answer::Yes},
        {Qt::Key_N, Qt::AltModifier, Messages::Answer::No},
        {Qt::Key_Return, Qt::NoModifier, Messages::Answer::No},
        {Qt::Key_Escape, Qt::NoModifier, Messages::Answer::No},
    };
    for (const auto& c : cases) {
        Messages::Answer got = Messages::Answer::Ok;
        AnswerBox([&] { got = messages.ExitQuestion(); },
                  [&](QMessageBox& box) {
                      EXPECT_EQ(box.text(), "Are You Sure To Exit ?");
                      EXPECT_EQ(box.windowTitle(), "ORI-9 Numerology");
                      QTest::keyClick(&box, c.key, c.modifiers);
                  });
        EXPECT_EQ(got, c.answer) << c.key;
    }
}

// Whether the box's text is shown whole: wrapped at the width its label has, it needs no
// more room than the label gives, and the box stays on the screen.
void ExpectWholeText(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    const QRect room = label->contentsRect();
    const QRect needed = QFontMetrics(label->font())
                             .boundingRect(QRect(0, 0, room.width(), 100000),
                                           Qt::TextWordWrap | Qt::AlignLeft, label->text());
    const std::string text = label->text().toStdString();
    EXPECT_LE(needed.width(), room.width()) << text;
    EXPECT_LE(needed.height(), room.height()) << text;
    const QRect screen = box.screen()->availableGeometry();
    EXPECT_LE(box.width(), screen.width()) << text;
    EXPECT_LE(box.height(), screen.height()) << text;
}

TEST(MessageBoxes, EveryMessageShowsItsWholeText) {
    EnsureQtApp();
    BoxMessages boxes;
    const QString cases[] = {
        QStringLiteral("The client register could not be changed: the register file "
                       "/home/desk/.local/share/ORI-9 Numerology/Base is held by another "
                       "program. Close it there and try again."),
        QString::fromLatin1(messages::kChangeBadName),
        QString::fromLatin1(messages::kNoPrinterSaveLetters),
        QStringLiteral("The file /home/desk/Documents/ORI-9 Reports/2026/December/"
                       "0007-RAGHUNANDAN-PRASAD-SRIVASTAVA-and-family.pdf could not be written."),
        QStringLiteral("First line\nSecond line that is a good deal longer than the first one "
                       "and goes on and on until it has to wrap somewhere on the screen\n\n"
                       "Last line"),
    };
    for (const QString& text : cases) {
        AnswerBox([&] { boxes.Inform(text, QString()); },
                  [&](QMessageBox& box) {
                      ExpectWholeText(box);
                      QTest::keyClick(&box, Qt::Key_Return);
                  });
        AnswerBox([&] { boxes.YesNo(text, QStringLiteral("Bad Lucky Number")); },
                  [&](QMessageBox& box) {
                      ExpectWholeText(box);
                      QTest::keyClick(&box, Qt::Key_Escape);
                  });
    }
}

TEST(MessageBoxes, EnterAndEscapeAnswerNoToAQuestion) {
    EnsureQtApp();
    BoxMessages boxes;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Messages::Answer answer;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, Messages::Answer::No},
        {Qt::Key_Enter, Qt::KeypadModifier, Messages::Answer::No},
        {Qt::Key_Escape, Qt::NoModifier, Messages::Answer::No},
        {Qt::Key_Y, Qt::AltModifier, Messages::Answer::Yes},
    };
    for (const auto& c : cases) {
        Messages::Answer got = Messages::Answer::Ok;
        AnswerBox(
            [&] {
                got = boxes.YesNo(QString::fromLatin1(messages::kChangeBadName),
                                  QString::fromLatin1(messages::kBadNumberTitle));
            },
            [&](QMessageBox& box) { QTest::keyClick(&box, c.key, c.modifiers); });
        EXPECT_EQ(got, c.answer) << c.key;
    }
}

} // namespace
} // namespace ori9
