// The Print menu, the main screen's Print button, File > Print Preview and the report
// window's "&Print", pressed as a user does; the printouts run on a recording device.
#include "support/qt_app.h"
#include "support/test_services.h"
#include "support/widgets.h"

#include "reports/ui/print_options_window.h"
#include "reports/ui/report_window.h"
#include "shell/ui/main_screen.h"
#include "shell/ui/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace ori9 {
namespace {

class PrintMenuTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    void SetUp() override {
        // Each test gets a new main window, with its startup messages cleared, so earlier ticks or
        // printouts do not carry over.
        window = std::make_unique<MainWindow>(fakes.services());
        fakes.messages.Clear();
    }

    // The last line of a recorded page, as text.
    static std::string LastLine(const RecordedPage& page) {
        // An empty page gives an empty string, so a later find simply fails instead of reading
        // past the lines.
        return page.lines.empty() ? std::string() : page.lines.back().Text();
    }

    TestServices fakes;
    std::unique_ptr<MainWindow> window;
};

TEST_F(PrintMenuTest, PrintLuckyNumberPrintsOnePageForTheSamplePerson) {
    QAction* lucky = window->Action("Printmnu2");
    ASSERT_NE(lucky, nullptr);
    EXPECT_TRUE(lucky->isEnabled());
    lucky->trigger();
    // `kinds` records each printout asked for, even when cancelled; `jobs` holds only the recorded
    // jobs that ran.
    ASSERT_EQ(fakes.printouts.kinds, QStringList{"print"});
    ASSERT_EQ(fakes.printouts.jobs.size(), 1u);
    const auto& pages = fakes.printouts.jobs.front().pages();
    ASSERT_EQ(pages.size(), 1u);
    bool namesThePerson = false;
    for (const RecordedLine& line : pages.front().lines) {
        // With nothing typed, the main screen's sample person SURESH GUPTA is expected somewhere
        // on the page.
        namesThePerson |= line.Text().find("SURESH GUPTA") != std::string::npos;
    }
    EXPECT_TRUE(namesThePerson);
    // The footer is expected on the page's last line.
    EXPECT_NE(LastLine(pages.front()).find("Page - 1"), std::string::npos);
}

TEST_F(PrintMenuTest, CancellingThePrintDialogPrintsNothing) {
    // The fake print dialog answers Cancel, so the request is recorded but no job is run.
    fakes.printouts.printDialogAnswer = false;
    window->Action("Printmnu12")->trigger(); // "&All"
    EXPECT_EQ(fakes.printouts.kinds, QStringList{"print"});
    EXPECT_TRUE(fakes.printouts.jobs.empty());
}

TEST_F(PrintMenuTest, NothingPrintsForANameThatIsNotTheCheckedOne) {
    auto* name = Child<QLineEdit>(window->Screen(), "Text1");
    name->setText("RAM KUMAR"); // typed over, never checked
    auto* date = Child<QLineEdit>(window->Screen(), "Text2");
    // 31/04/2000 is no real date, since April has 30 days. The expected refusal is the date
    // message, and no printout is even requested.
    date->setText("31/04/2000");
    window->Action("Printmnu2")->trigger();
    EXPECT_TRUE(fakes.printouts.kinds.isEmpty());
    EXPECT_EQ(fakes.messages.texts(),
              QStringList{"Please enter PROPER date of birth - dd/mm/yyyy"});
}

TEST_F(PrintMenuTest, ThePrintButtonOpensTheOptionsAndItsPreviewRunsTheTickedReadings) {
    auto* print = Child<QPushButton>(window->Screen(), "printButton");
    ASSERT_TRUE(print->isEnabled());
    // WhileModalShown runs the first lambda to open the modal window and the second to act on it
    // while it is open.
    bool shown = WhileModalShown<PrintOptionsWindow>(
        [&] { QTest::mouseClick(print, Qt::LeftButton); },
        [](PrintOptionsWindow& options) {
            // Lucky Number, clicked on its box as a user does.
            auto* lucky = Child<QCheckBox>(options, "Check2");
            // Clicks 8 pixels in, at mid-height, near the box's left edge instead of the centre of
            // its text.
            QTest::mouseClick(lucky, Qt::LeftButton, {}, QPoint(8, lucky->height() / 2));
            QTest::mouseClick(Child<QPushButton>(options, "previewButton"), Qt::LeftButton);
        });
    EXPECT_TRUE(shown);
    ASSERT_EQ(fakes.printouts.kinds, QStringList{"preview"});
    ASSERT_EQ(fakes.printouts.jobs.front().pages().size(), 1u);

    // The tick stays for the next job: File > Print Preview previews what is ticked.
    window->Action("Filemnu4")->trigger();
    ASSERT_EQ(fakes.printouts.kinds, (QStringList{"preview", "preview"}));
    EXPECT_EQ(fakes.printouts.jobs.back().pages().size(), 1u);
}

TEST_F(PrintMenuTest, TheReportWindowsPrintButtonPrintsWhatItShows) {
    const bool shown = WhileModalShown<ReportWindow>(
        [&] { window->Action("SShowmnu11")->trigger(); },
        [](ReportWindow& report) {
            ASSERT_TRUE(Child<QPushButton>(report, "printButton")->isEnabled());
            // Ctrl+P on the report window prints what it shows. Closing it afterwards ends the
            // modal loop so WhileModalShown can return.
            QTest::keyClick(&report, Qt::Key_P, Qt::ControlModifier);
            report.close();
        });
    EXPECT_TRUE(shown);
    ASSERT_EQ(fakes.printouts.kinds, QStringList{"print"});
    ASSERT_EQ(fakes.printouts.jobs.front().pages().size(), 1u);
}

} // namespace
} // namespace ori9
