/*
 * Tests the print options dialog by running its blocking Choose while a zero-delay timer acts on
 * the open window, then checking the returned Choice and the boxes left behind. Boxes Check1 to
 * Check11 are the readings and Check12 is "All Predictions"; a separate loShuBox sits among them.
 * Buttons and Ctrl+S, Ctrl+R, Ctrl+M and Ctrl+P each map to an action or to clearing. The fixture
 * keeps one window per test, so ticks and the starting page carry from one Choose call to the next
 * unless Reset or Main Menu clears them.
 */
#include "support/qt_app.h"
#include "support/test_services.h"
#include "support/widgets.h"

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
        // Clicks 8 pixels in from the left at mid-height, near the box's left edge instead of the
        // widget's centre.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
    }

    // Opens the window modally, lets `act` work on it while it is open, returns the choice.
    PrintOptionsWindow::Choice ChooseWhile(const std::function<void()>& act) {
        // Choose blocks in its own modal loop, so the zero-delay timer is what lets `act` run
        // while the window is open. Choose returns only after the window closes, which keeps the
        // by-reference capture valid.
        QTimer::singleShot(0, &m_window, [&] {
            act();
            if (m_window.isVisible()) {
                m_window.reject(); // a test that leaves the window open closes it here
            }
        });
        return m_window.Choose();
    }

    // Tick box 1 to 11 (the readings in print order) or 12, "All Predictions".
    QCheckBox* Box(int number) const {
        // Box names are built as "Check" plus the number, so Box(12) finds "Check12".
        return Child<QCheckBox>(m_window, QStringLiteral("Check%1").arg(number).toLatin1());
    }
    QLineEdit* StartingPage() const { return Child<QLineEdit>(m_window, "Text1"); }
    QPushButton* Button(const char* name) const { return Child<QPushButton>(m_window, name); }

    // Reads only Check1 to Check12; the Lo Shu box is checked separately.
    std::vector<bool> Ticks() const {
        std::vector<bool> ticks;
        for (int box = 1; box <= 12; ++box) {
            ticks.push_back(Box(box)->isChecked());
        }
        return ticks;
    }

    ScriptedMessages m_messages;
    // m_window is declared after m_messages, so the messages it is given exist before it is
    // constructed.
    PrintOptionsWindow m_window{m_messages};
};

// All Predictions ticks the eleven readings and unticks itself, hence false in the last place.
const std::vector<bool> kElevenTicked = {true, true, true, true, true, true,
                                         true, true, true, true, true, false};
const std::vector<bool> kNoneTicked(12, false);

TEST_F(PrintOptionsWindowTest, AllPredictionsTicksTheElevenBoxesAndClearsItself) {
    ChooseWhile([&] {
        QTest::keyClicks(StartingPage(), "4");
        Click(Box(12));
    });
    EXPECT_EQ(Ticks(), kElevenTicked);
    // Clicking All Predictions also puts the starting page back to "1", whatever "4" had made it.
    EXPECT_EQ(StartingPage()->text(), "1");
}

TEST_F(PrintOptionsWindowTest, TheLoShuBoxAddsTheDestinyNumberAndGridAndAllPredictionsTicksIt) {
    auto* loShu = Child<QCheckBox>(m_window, "loShuBox");
    EXPECT_TRUE(loShu->text().contains(QStringLiteral("Lo Shu")));
    // In print order it stands after the repetition of numbers.
    auto boxes = m_window.findChildren<QCheckBox*>();
    // findChildren lists the boxes in child order, where the Lo Shu box comes straight after
    // Check8.
    EXPECT_EQ(boxes.indexOf(loShu), boxes.indexOf(Box(8)) + 1);

    auto choice = ChooseWhile([&] {
        Click(loShu);
        Click(Button("printButton"));
    });
    EXPECT_TRUE(choice.options.Ticked(ReportItem::LoShu));
    // Ticking Lo Shu does not tick the repetition reading along with it.
    EXPECT_FALSE(choice.options.Ticked(ReportItem::Rep));
    choice = ChooseWhile([&] {
        Click(loShu);
        // The box kept its tick from the first call, so clicking it again unticks it.
        Click(Button("printButton"));
    });
    EXPECT_FALSE(choice.options.Ticked(ReportItem::LoShu));

    // All Predictions does not close the window; the timer's reject does, and the tick survives
    // that reject.
    ChooseWhile([&] { Click(Box(12)); });
    EXPECT_TRUE(loShu->isChecked());
    EXPECT_TRUE(m_window.options().Ticked(ReportItem::LoShu));
    ChooseWhile([&] { Click(Button("resetButton")); });
    EXPECT_FALSE(loShu->isChecked());
}

TEST_F(PrintOptionsWindowTest, ControlKeysSelectAllAndReset) {
    ChooseWhile([&] {
        QTest::keyClick(&m_window, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(Ticks(), kElevenTicked);
        StartingPage()->setFocus();
        StartingPage()->selectAll();
        QTest::keyClicks(StartingPage(), "9");
        // Ctrl+R clears every tick and puts the "9" back to "1".
        QTest::keyClick(&m_window, Qt::Key_R, Qt::ControlModifier);
    });
    EXPECT_EQ(Ticks(), kNoneTicked);
    EXPECT_EQ(StartingPage()->text(), "1");
}

TEST_F(PrintOptionsWindowTest, PrintReturnsTheTickedBoxesAndTheStartingPageAndKeepsThem) {
    const auto choice = ChooseWhile([&] {
        Click(Box(2));
        Click(Box(7));
        StartingPage()->setFocus();
        StartingPage()->selectAll();
        QTest::keyClicks(StartingPage(), "5");
        Click(Button("printButton"));
    });
    EXPECT_EQ(choice.action, PrintOptionsWindow::Action::Print);
    EXPECT_TRUE(choice.options.Ticked(ReportItem::Lucky));
    // Box 2 is expected as Lucky and Box 7 as Sun; nothing else, the title included, is ticked.
    EXPECT_TRUE(choice.options.Ticked(ReportItem::Sun));
    EXPECT_FALSE(choice.options.Ticked(ReportItem::Title));
    EXPECT_EQ(choice.options.startingPage, 5);
    EXPECT_FALSE(m_window.isVisible());
    // Hidden, not cleared: the Print menu's jobs still see the ticks.
    EXPECT_TRUE(m_window.options().Ticked(ReportItem::Sun));
    EXPECT_EQ(m_window.options().startingPage, 5);
}

TEST_F(PrintOptionsWindowTest, PreviewAndPdfButtonsAndControlPReturnTheirAction) {
    const struct {
        std::function<void()> act;
        PrintOptionsWindow::Action action;
    } cases[] = {
        {[&] { Click(Button("previewButton")); }, PrintOptionsWindow::Action::Preview},
        {[&] { Click(Button("pdfButton")); }, PrintOptionsWindow::Action::Pdf},
        {[&] { Click(Button("shareButton")); }, PrintOptionsWindow::Action::Share},
        {[&] { QTest::keyClick(&m_window, Qt::Key_P, Qt::ControlModifier); },
         PrintOptionsWindow::Action::Print},
    };
    for (const auto& c : cases) {
        // All four cases run on the same window, one Choose each.
        EXPECT_EQ(ChooseWhile(c.act).action, c.action);
    }
}

TEST_F(PrintOptionsWindowTest, MainMenuAndControlMClearTheBoxesAndPrintNothing) {
    for (bool useKey : {false, true}) {
        const auto choice = ChooseWhile([&] {
            Click(Box(1));
            if (useKey) {
                QTest::keyClick(&m_window, Qt::Key_M, Qt::ControlModifier);
            } else {
                Click(Button("mainMenuButton"));
            }
        });
        // Both paths close with no action and leave every box cleared.
        EXPECT_EQ(choice.action, PrintOptionsWindow::Action::None);
        EXPECT_EQ(Ticks(), kNoneTicked);
        EXPECT_FALSE(m_window.isVisible());
    }
}

TEST_F(PrintOptionsWindowTest, AStartingPageThatIsNoNumberIsRefusedAndTheWindowStays) {
    bool stayedOpen = false;
    const auto choice = ChooseWhile([&] {
        StartingPage()->setFocus();
        StartingPage()->selectAll();
        // "0" is refused as a starting page. The window stays open until the timer rejects it,
        // which is why the action is None.
        QTest::keyClicks(StartingPage(), "0");
        Click(Button("printButton"));
        stayedOpen = m_window.isVisible();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(choice.action, PrintOptionsWindow::Action::None);
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_TRUE(m_messages.shown()[0].text.startsWith("Please enter the starting page number"));
}

} // namespace
} // namespace ori9
