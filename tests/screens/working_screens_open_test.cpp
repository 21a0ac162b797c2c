#include "matching/ui/match_making_window.h"
#include "numbers/ui/number_matching_window.h"
#include "shell/ui/main_screen.h"
#include "shell/ui/main_window.h"
#include "support/qt_app.h"
#include "support/test_services.h"
#include "support/widgets.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace ori9 {
namespace {

class WorkingScreensOpenTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    void SetUp() override {
        window = std::make_unique<MainWindow>(fakes.services());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        fakes.messages.Clear();
    }
    QWidget* NameField() { return Child<QWidget>(window->Screen(), "Text1"); }

    TestServices fakes;
    std::unique_ptr<MainWindow> window;
};

TEST_F(WorkingScreensOpenTest, ControlCOpensMatchMakingAndItsMenuItemToo) {
    NameField()->setFocus();
    QTest::keyClick(NameField(), Qt::Key_C, Qt::ControlModifier);
    auto* screen = window->findChild<MatchMakingWindow*>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->windowTitle(), "Match Making");
    screen->close(); // deletes itself
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->findChild<MatchMakingWindow*>(), nullptr);

    QAction* item = window->Action("Matchmnu1");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_NE(window->findChild<MatchMakingWindow*>(), nullptr);
}

TEST_F(WorkingScreensOpenTest, ControlUOpensNumberMatchingWithTheMainScreensDate) {
    // A date of birth other than the sample person's, typed and left with Tab.
    auto* date = Child<QLineEdit>(window->Screen(), "Text2");
    date->setFocus(Qt::MouseFocusReason);
    date->selectAll();
    QTest::keyClicks(date, "24/07/1983");
    QTest::keyClick(date, Qt::Key_Tab);
    ASSERT_TRUE(fakes.messages.shown().empty());

    NameField()->setFocus();
    QTest::keyClick(NameField(), Qt::Key_U, Qt::ControlModifier);
    auto* screen = window->findChild<NumberMatchingWindow*>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(Child<QLineEdit>(*screen, "Text2")->text(), "24/07/1983");
    EXPECT_TRUE(fakes.messages.shown().empty());
}

TEST_F(WorkingScreensOpenTest, TheBirthdayScreensMenuItemIsEnabled) {
    QAction* item = window->Action("Querrymnu2");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
}

} // namespace
} // namespace ori9
