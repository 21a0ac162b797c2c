#include "support/qt_app.h"
#include "support/test_services.h"

#include "reports/ui/print_options_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace ori9 {
namespace {

class PrintOptionsWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    void Click(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
    }

    // Opens the window modally, lets `act` work on it while it is open, returns the choice.
    PrintOptionsWindow::Choice ChooseWhile(const std::function<void()>& act) {
        QTimer::singleShot(0, &m_window, [&] {
            act();
            if (m_window.isVisible()) {
                m_window.reject(); // a test that leaves the window open closes it here
            }
        });
        return m_window.Choose();
    }

    std::vector<bool> Ticks() const {
        std::vector<bool> ticks;
        for (QCheckBox* box : m_window.Check) {
            ticks.push_back(box->isChecked());
        }
        return ticks;
    }

    ScriptedMessages m_messages;
    PrintOptionsWindow m_window{m_messages};
};

const std::vector<bool> kElevenTicked = {true, true, true, true, true, true,
                                         true, true, true, true, true, false};
const std::vector<bool> kNoneTicked(12, false);

TEST_F(PrintOptionsWindowTest, AllPredictionsTicksTheElevenBoxesAndClearsItself) {
    ChooseWhile([&] {
        QTest::keyClicks(m_window.Text1, "4");
        Click(m_window.Check[11]);
    });
    EXPECT_EQ(Ticks(), kElevenTicked);
    EXPECT_EQ(m_window.Text1->text(), "1");
}

TEST_F(PrintOptionsWindowTest, ControlKeysSelectAllAndReset) {
    ChooseWhile([&] {
        QTest::keyClick(&m_window, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(Ticks(), kElevenTicked);
        m_window.Text1->setFocus();
        m_window.Text1->selectAll();
        QTest::keyClicks(m_window.Text1, "9");
        QTest::keyClick(&m_window, Qt::Key_R, Qt::ControlModifier);
    });
    EXPECT_EQ(Ticks(), kNoneTicked);
    EXPECT_EQ(m_window.Text1->text(), "1");
}

TEST_F(PrintOptionsWindowTest, PrintReturnsTheTickedBoxesAndTheStartingPageAndKeepsThem) {
    const auto choice = ChooseWhile([&] {
        Click(m_window.Check[1]);
        Click(m_window.Check[6]);
        m_window.Text1->setFocus();
        m_window.Text1->selectAll();
        QTest::keyClicks(m_window.Text1, "5");
        Click(m_window.printButton);
    });
    EXPECT_EQ(choice.action, PrintOptionsWindow::Action::Print);
    EXPECT_TRUE(choice.options.Ticked(PrintItem::Lucky));
    EXPECT_TRUE(choice.options.Ticked(PrintItem::Sun));
    EXPECT_FALSE(choice.options.Ticked(PrintItem::Title));
    EXPECT_EQ(choice.options.startingPage, 5);
    EXPECT_FALSE(m_window.isVisible());
    // Hidden, not cleared: the Print menu's jobs still see the ticks.
    EXPECT_TRUE(m_window.options().Ticked(PrintItem::Sun));
    EXPECT_EQ(m_window.options().startingPage, 5);
}

TEST_F(PrintOptionsWindowTest, PreviewAndPdfButtonsAndControlPReturnTheirAction) {
    const struct {
        std::function<void()> act;
        PrintOptionsWindow::Action action;
    } cases[] = {
        {[&] { Click(m_window.previewButton); }, PrintOptionsWindow::Action::Preview},
        {[&] { Click(m_window.pdfButton); }, PrintOptionsWindow::Action::Pdf},
        {[&] { Click(m_window.shareButton); }, PrintOptionsWindow::Action::Share},
        {[&] { QTest::keyClick(&m_window, Qt::Key_P, Qt::ControlModifier); },
         PrintOptionsWindow::Action::Print},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseWhile(c.act).action, c.action);
    }
}

TEST_F(PrintOptionsWindowTest, MainMenuAndControlMClearTheBoxesAndPrintNothing) {
    for (bool useKey : {false, true}) {
        const auto choice = ChooseWhile([&] {
            Click(m_window.Check[0]);
            if (useKey) {
                QTest::keyClick(&m_window, Qt::Key_M, Qt::ControlModifier);
            } else {
                Click(m_window.mainMenuButton);
            }
        });
        EXPECT_EQ(choice.action, PrintOptionsWindow::Action::None);
        EXPECT_EQ(Ticks(), kNoneTicked);
        EXPECT_FALSE(m_window.isVisible());
    }
}

TEST_F(PrintOptionsWindowTest, AStartingPageThatIsNoNumberIsRefusedAndTheWindowStays) {
    bool stayedOpen = false;
    const auto choice = ChooseWhile([&] {
        m_window.Text1->setFocus();
        m_window.Text1->selectAll();
        QTest::keyClicks(m_window.Text1, "0");
        Click(m_window.printButton);
        stayedOpen = m_window.isVisible();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(choice.action, PrintOptionsWindow::Action::None);
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_TRUE(m_messages.shown()[0].text.startsWith("Please enter the starting page number"));
}

} // namespace
} // namespace ori9
