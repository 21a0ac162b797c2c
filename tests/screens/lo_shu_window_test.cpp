/*
 * Tests the Lo Shu grid window for a person built by hand, in English and Hindi and with either
 * letter table. Open constructs the window over fake services and an empty letterhead, then waits
 * until the window is active so that clicks land on it. The helpers read grid cells, labels and
 * the reading list by object name, and read the single recorded printout line by line. Screenshots
 * are written only when ORI9_SCREENSHOT_DIR is set.
 */
#include "numbers/ui/lo_shu_window.h"
#include "print/recording_device.h"
#include "support/qt_app.h"
#include "support/test_services.h"
#include "support/widgets.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ori9 {
namespace {

class LoShuWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    // ReadDate's result is dereferenced without a check, so birth must be a valid date. A failed
    // ASSERT here leaves only Open, not the calling test.
    void Open(const char* birth, Language language, LetterTable table = LetterTable::Chaldean) {
        CurrentPerson person;
        person.accepted = true;
        person.nameOk = "RAM";
        person.luckyNumber = table == LetterTable::Chaldean ? 7 : 14;
        person.dateOfBirth = *ReadDate(birth);
        person.language = language;
        window = std::make_unique<LoShuWindow>(fakes.services(), person, table, letterhead);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Cells are named by their number, so 5 reads the label cell5.
    QString Cell(int number) {
        return Child<QLabel>(*window, QStringLiteral("cell%1").arg(number).toUtf8())->text();
    }
    QString Label(const char* name) { return Child<QLabel>(*window, name)->text(); }
    QStringList Readings() {
        QStringList items;
        auto* list = Child<QListWidget>(*window, "readingList");
        for (int row = 0; row < list->count(); ++row) {
            items << list->item(row)->text();
        }
        return items;
    }
    void SaveScreenshot(const QString& name) {
        const QString folder = qEnvironmentVariable("ORI9_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            window->grab().save(QDir(folder).filePath(name));
        }
    }

    // The texts of every line of the one printout that ran.
    std::vector<std::string> PrintedLines() {
        // The job count is only EXPECTed, but at(0) throws when no job ran.
        std::vector<std::string> lines;
        EXPECT_EQ(fakes.printouts.jobs.size(), 1u);
        for (const auto& page : fakes.printouts.jobs.at(0).pages()) {
            for (const RecordedLine& line : page.lines) {
                lines.push_back(line.Text());
            }
        }
        return lines;
    }

    TestServices fakes;
    EmptyLetterhead letterhead;
    std::unique_ptr<LoShuWindow> window;
};

TEST_F(LoShuWindowTest, DrawsTheCountsAndAddsDriverAndConductorWhenTicked) {
    // Worked numbers: the date's digits without zeros are 2 4 5 1 9 8, leaving 3, 6 and 7 missing
    // and none repeated. The driver is 2+4 = 6. The conductor comes from 2+4+5+1+9+8 = 29, then
    // 2+9 = 11, then 1+1 = 2. The complete planes are 492, 951 and 258, which makes six readings:
    // three missing numbers and three planes.
    Open("24/05/1980", Language::English); // 2 4 5 1 9 8; driver 6, conductor 2
    EXPECT_EQ(Cell(2), "2");
    EXPECT_EQ(Cell(6), "-");
    EXPECT_EQ(Cell(3), "-");
    EXPECT_EQ(Label("missingLabel"), "Missing numbers: 3, 6, 7");
    EXPECT_EQ(Label("repeatedLabel"), "Repeated numbers: none");
    EXPECT_EQ(Label("planesLabel"), "Complete planes: 492, 951, 258");
    EXPECT_EQ(Readings().size(), 6);

    auto* withBoth = Child<QCheckBox>(*window, "withDriverConductor");
    QTest::mouseClick(withBoth, Qt::LeftButton, {}, QPoint(8, withBoth->height() / 2));
    ASSERT_TRUE(withBoth->isChecked());
    // Ticking adds 6 and a second 2. Only 3 and 7 stay missing, 2 repeats, and 816 and 456 become
    // complete, giving 2 + 1 + 5 = 8 readings.
    EXPECT_EQ(Cell(2), "2 2");
    EXPECT_EQ(Cell(6), "6");
    EXPECT_EQ(Label("missingLabel"), "Missing numbers: 3, 7");
    EXPECT_EQ(Label("repeatedLabel"), "Repeated numbers: 2");
    EXPECT_EQ(Label("planesLabel"), "Complete planes: 492, 816, 951, 456, 258");
    ASSERT_EQ(Readings().size(), 8);
    EXPECT_TRUE(Readings()[0].startsWith("Tradition reads a missing 3"));
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
    SaveScreenshot(QStringLiteral("lo-shu-english.png"));

    // The window fits the program's 800 x 600 screen, every reading wrapped inside it.
    EXPECT_LE(window->width(), 800);
    EXPECT_LE(window->height(), 600);
    EXPECT_LE(window->minimumSizeHint().width(), 800);
    EXPECT_LE(window->minimumSizeHint().height(), 600);
}

TEST_F(LoShuWindowTest, ReadsTheMissingNumbersInHindi) {
    // 15/08/1975 gives the digits 1 5 8 1 9 7 5. That leaves 2, 3, 4 and 6 missing, repeats 1 and
    // 5, and makes 951 the one plane.
    Open("15/08/1975", Language::Hindi);
    EXPECT_EQ(Label("missingLabel"), QString::fromUtf8("अनुपस्थित अंक: 2, 3, 4, 6"));
    const QStringList readings = Readings();
    ASSERT_EQ(readings.size(), 7); // four missing, two repeated, one plane
    EXPECT_TRUE(readings[0].startsWith(QString::fromUtf8("अंक 2 न हो तो परंपरा")));
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("लो शू ग्रिड"));
    EXPECT_LE(window->minimumSizeHint().width(), 800);
    SaveScreenshot(QStringLiteral("lo-shu-hindi.png"));
    QTest::mouseClick(Child<QPushButton>(*window, "closeButton"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(LoShuWindowTest, PrintsTheGridAsShownWithTheLetterTable) {
    // The Pythagorean table opens with lucky number 14, and the printout carries the grid as it is
    // ticked on screen.
    Open("24/05/1980", Language::English, LetterTable::Pythagorean);
    auto* withBoth = Child<QCheckBox>(*window, "withDriverConductor");
    QTest::mouseClick(withBoth, Qt::LeftButton, {}, QPoint(8, withBoth->height() / 2));
    QTest::mouseClick(Child<QPushButton>(*window, "previewButton"), Qt::LeftButton);
    EXPECT_EQ(fakes.printouts.kinds, QStringList{"preview"});
    const std::vector<std::string> lines = PrintedLines();
    const auto has = [&lines](const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    EXPECT_TRUE(has("DESTINY NUMBER AND LO SHU GRID"));
    // The destiny number is shown with its unreduced total, 29, from the digits of the birth date.
    EXPECT_TRUE(has("Birth number 6    Destiny number 2 (29)    Name total 14"));
    EXPECT_TRUE(has("4 9 2 2")); // the ticked grid: driver 6 and conductor 2 added
    EXPECT_TRUE(has("8 1 6"));
    // Wrapped where the printed width says: read as one text.
    std::string all;
    // Joining the lines with spaces lets a sentence split over printed lines be found as one, as
    // long as the breaks fall at spaces.
    for (const std::string& line : lines) {
        all += line + " ";
    }
    EXPECT_NE(all.find("Letter table: Pythagorean. The bad numbers and the readings of the name "
                       "were written for the program's own (Chaldean) table."),
              std::string::npos);
    QTest::mouseClick(Child<QPushButton>(*window, "pdfButton"), Qt::LeftButton);
    // The PDF takes its file name from the person's name.
    EXPECT_EQ(fakes.printouts.fileNames.back(), "RAM - Lo Shu grid.pdf");
}

} // namespace
} // namespace ori9
