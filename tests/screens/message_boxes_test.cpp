// The real message boxes: their title is not cut by a short text, and the exit question
// answers to Alt+Y and Alt+N with NO as the answer to Enter.
#include "support/qt_app.h"

#include "services/messages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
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

} // namespace
} // namespace ori9
