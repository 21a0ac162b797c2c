/*
 * Exercises the match-making window through a fixture that builds it on the fake services, a
 * language callback and a fixed letterhead. As the tests use them, Text1 and Text2 are the man's
 * name and date, and Text3 and Text4 are the woman's. Couple fills only the two dates. A matching
 * runs from the matching button or Ctrl+C. Its report lands in List1 and the couple label, and on
 * print, preview or PDF in recorded jobs on fakes.printouts. The language callback reads the
 * fixture's field on each call, so a test can change the language between matchings without
 * reopening the window.
 */
#include "matching/ui/match_making_window.h"
#include "print/page_writer.h"
#include "support/qt_app.h"
#include "support/test_services.h"
#include "support/widgets.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace ori9 {
namespace {

class MatchMakingWindowTest : public ::testing::Test {
  protected:
    // One QApplication serves the whole suite.
    static void SetUpTestSuite() { EnsureQtApp(); }

    // Replaces any window from an earlier call, and waits until the window is active so that
    // focus-sensitive key presses reach it.
    void Open() {
        window = std::make_unique<MatchMakingWindow>(
            fakes.services(), [this] { return language; }, letterhead);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QLineEdit* Field(const char* name) { return Child<QLineEdit>(*window, name); }
    QPushButton* Button(const char* name) { return Child<QPushButton>(*window, name); }
    QListWidget* List() { return Child<QListWidget>(*window, "List1"); }
    // Clears the field and then types key by key, so the field's own input handling sees each
    // character as it would from the operator.
    void Type(const char* field, const QString& text) {
        Field(field)->clear();
        QTest::keyClicks(Field(field), text);
    }
    void Couple(const QString& male, const QString& female) {
        Type("Text2", male);
        Type("Text4", female);
    }
    void PressMatching() { QTest::mouseClick(Button("matchingButton"), Qt::LeftButton); }
    QStringList Lines() {
        QStringList lines;
        for (int row = 0; row < List()->count(); ++row) {
            lines << List()->item(row)->text();
        }
        return lines;
    }

    TestServices fakes;
    Language language = Language::English;
    // A fixed letterhead; its first line is the one expected at kFooterLine of a printout.
    struct Head : LetterheadSource {
        Letterhead Read() const override {
            return {"SHRI GANESH", "MALL ROAD", "DELHI", "", "", ""};
        }
    } letterhead;
    std::unique_ptr<MatchMakingWindow> window;
};

// A matching has already run on the preset names and dates at opening, so the list holds a report
// and printing is enabled.
TEST_F(MatchMakingWindowTest, OpensWithThePresetsAndTheExcellentReport) {
    Open();
    EXPECT_EQ(window->windowTitle(), "Match Making");
    EXPECT_EQ(Field("Text1")->text(), "Male");
    EXPECT_EQ(Field("Text3")->text(), "Female");
    EXPECT_EQ(Field("Text2")->text(), "12/12/2026");
    EXPECT_EQ(Field("Text4")->text(), "12/12/2026");
    ASSERT_GT(List()->count(), 3);
    // The banner is padded with 39 spaces and underlined with 20 equals signs.
    EXPECT_EQ(List()->item(0)->text(), QString(39, ' ') + "E X C E L L E N T   100 %");
    EXPECT_EQ(List()->item(1)->text(), QString(39, ' ') + QString(20, '='));
    EXPECT_EQ(List()->item(2)->text(), " ");
    EXPECT_TRUE(List()->item(3)->text().startsWith("  "));
    EXPECT_EQ(List()->font().pointSize(), 13);
    EXPECT_TRUE(Button("printButton")->isEnabled());
    EXPECT_TRUE(fakes.messages.shown().empty());
}

// Every field is checked before focus moves: four OK messages appear in field order, focus goes to
// the first field at fault, and the old report is left in place.
TEST_F(MatchMakingWindowTest, AllFourFieldsWrongShowFourMessagesAndFocusTheMansName) {
    Open();
    const QStringList before = Lines();
    Field("Text1")->clear();
    Field("Text3")->clear();
    Couple("31/04/1980", "29/02/1981");
    Field("Text4")->setFocus();
    QTest::keyClick(Field("Text4"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(fakes.messages.texts(),
              QStringList({"Please Type Male's Name",
                           "Please Enter PROPER Date Of Birth (Male's) - dd/mm/yyyy",
                           "Please Type Female's Name",
                           "Please Enter PROPER Date Of Birth (Female's) - dd/mm/yyyy"}));
    for (const auto& shown : fakes.messages.shown()) {
        EXPECT_EQ(shown.kind, "ok");
    }
    EXPECT_EQ(QApplication::focusWidget(), Field("Text1"));
    EXPECT_EQ(Lines(), before) << "the previous report stays";
}

// Each run gives one message and puts focus on the first field at fault, in the order man's date,
// woman's name, woman's date. 1/1/1980 fails the dd/mm/yyyy form, while 00/01, 12/00 and
// 29/02/1900 pass the form but fail as dates.
TEST_F(MatchMakingWindowTest, FocusGoesToTheFirstFieldAtFault) {
    struct Case {
        const char* male;
        const char* female;
        bool femaleName;
        const char* focus;
    };
    const Case cases[] = {
        {"31/04/1980", "01/01/1980", true, "Text2"},
        {"01/01/1980", "01/01/1980", false, "Text3"},
        {"01/01/1980", "1/1/1980", true, "Text4"},
        // Pass the date rule but are no calendar dates: refused with the same message.
        {"00/01/1980", "01/01/1980", true, "Text2"},
        {"01/01/1980", "12/00/1980", true, "Text4"},
        {"01/01/1980", "29/02/1900", true, "Text4"},
    };
    Open();
    for (const Case& c : cases) {
        fakes.messages.Clear();
        // The woman's name is set or cleared for each case, while the man's name keeps its preset.
        Type("Text3", c.femaleName ? "SITA" : "");
        Couple(c.male, c.female);
        PressMatching();
        EXPECT_EQ(fakes.messages.texts().size(), 1) << c.male << " " << c.female;
        EXPECT_EQ(QApplication::focusWidget(), Field(c.focus)) << c.male << " " << c.female;
    }
}

TEST_F(MatchMakingWindowTest, TheNumberTableIsReadInTheMansRowOnly) {
    Open();
    // Swapping the couple gives 50 % instead of 100 %, so the table is not symmetric and the man's
    // number picks the row.
    Couple("14/02/1975", "18/02/1978"); // man 5, woman 9
    PressMatching();
    EXPECT_EQ(Lines().at(0).trimmed(), "E X C E L L E N T   100 %");
    Couple("18/02/1978", "14/02/1975"); // man 9, woman 5
    PressMatching();
    EXPECT_EQ(Lines().at(0).trimmed(), "R E C O M M E N D E D   50 %");
    Couple("21/03/1970", "20/03/1971");
    QTest::keyClick(Field("Text1"), Qt::Key_C, Qt::ControlModifier);
    // The not-recommended banner is padded with 29 spaces instead of 39.
    EXPECT_EQ(Lines().at(0), QString(29, ' ') + "N O T  -  R E C O M M E N D E D   0 %");
    EXPECT_TRUE(fakes.messages.shown().empty());
}

// The Hindi report uses a 14-point font and a banner that differs from the English one.
TEST_F(MatchMakingWindowTest, HindiBannerInTheHindiFont) {
    language = Language::Hindi;
    Open();
    EXPECT_EQ(List()->font().pointSize(), 14);
    EXPECT_NE(List()->item(0)->text(), QString(39, ' ') + "E X C E L L E N T   100 %");
    EXPECT_TRUE(List()->item(0)->text().contains(QString::fromUtf8("100")) ||
                List()->item(0)->text().contains(QString::fromUtf8("\u0967\u0966\u0966")));
    // The language is read again by every matching.
    language = Language::English;
    PressMatching();
    EXPECT_EQ(List()->item(0)->text(), QString(39, ' ') + "E X C E L L E N T   100 %");
}

// Ctrl+R empties the report, disables printing and refocuses the man's name while keeping the
// presets; a Ctrl+P after that records no printout.
TEST_F(MatchMakingWindowTest, ResetClearsTheListAndDisablesPrint) {
    Open();
    Field("Text4")->setFocus();
    QTest::keyClick(Field("Text4"), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(List()->count(), 0);
    EXPECT_FALSE(Button("printButton")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Field("Text1"));
    EXPECT_EQ(Field("Text1")->text(), "Male");
    QTest::keyClick(Field("Text1"), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(fakes.printouts.kinds.isEmpty());
}

// The printout is one page: the couple line at index 3, the verdict at index 6, the letterhead's
// first line at kFooterLine, and the page number as the last item of the last line.
TEST_F(MatchMakingWindowTest, PrintCarriesTheHeadingTheTextAndTheFooter) {
    Open();
    Type("Text1", "RAM");
    Type("Text3", "SITA");
    Couple("05/04/1980", "10/12/1982");
    PressMatching();
    QTest::mouseClick(Button("printButton"), Qt::LeftButton);
    ASSERT_EQ(fakes.printouts.jobs.size(), 1u);
    const RecordingDevice& job = fakes.printouts.jobs[0];
    ASSERT_EQ(job.pages().size(), 1u);
    const auto& lines = job.pages()[0].lines;
    EXPECT_EQ(lines.at(3).Text(), "Male RAM 05/04/1980 ARIES 5");
    EXPECT_EQ(lines.at(6).Text(), "** RECOMMENDED **");
    EXPECT_EQ(lines.at(kFooterLine).Text(), "SHRI GANESH");
    EXPECT_EQ(lines.back().items.back().text, "Page - 1");
    EXPECT_TRUE(job.ended());
}

// Ctrl+M hides the window.
TEST_F(MatchMakingWindowTest, MainMenuClosesTheScreen) {
    Open();
    QTest::keyClick(Field("Text1"), Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

// Lower-case typing becomes capitals. The couple label shows each name with its sign and birth
// number, and the printed couple line carries the full two-word name.
TEST_F(MatchMakingWindowTest, NamesTypeInCapitalsAndTheSignsAndNumbersShowOnScreen) {
    Open();
    Type("Text1", "ram kumar");
    Type("Text3", "sita");
    Couple("05/04/1980", "10/12/1982");
    PressMatching();
    EXPECT_EQ(Field("Text1")->text(), "RAM KUMAR");
    EXPECT_EQ(Field("Text3")->text(), "SITA");
    const QString couple = Child<QLabel>(*window, "coupleLabel")->text();
    for (const char* shown :
         {"RAM KUMAR", "ARIES", "Birth No. 5", "SITA", "SAGITTARIUS", "Birth No. 1"}) {
        EXPECT_TRUE(couple.contains(QString::fromLatin1(shown))) << couple.toStdString();
    }
    QTest::mouseClick(Button("printButton"), Qt::LeftButton);
    ASSERT_EQ(fakes.printouts.jobs.size(), 1u);
    EXPECT_EQ(fakes.printouts.jobs[0].pages()[0].lines.at(3).Text(),
              "Male RAM KUMAR 05/04/1980 ARIES 5");
}

// The couple line on screen and the printed heading in each language, from the same keys.
TEST_F(MatchMakingWindowTest, TheCoupleLineAndThePrintedHeadingFollowTheLanguage) {
    struct Case {
        Language language;
        std::vector<std::string> shown;   // in the couple line on screen
        std::vector<std::string> absent;  // in neither the couple line nor the heading
        std::vector<std::string> heading; // the printout's first five lines
    };
    const Case cases[] = {
        {Language::Hindi,
         {"RAM", "मेष", "जन्मांक 5", "SITA", "धनु", "जन्मांक 1"},
         {"ARIES", "SAGITTARIUS", "Birth No.", "MATCHING", "Name", "Date of Birth", "Sign", "Number",
          "Male", "Female"},
         {"मिलान का फल", "", "नाम जन्म तिथि राशि जन्मांक", "पुरुष RAM 05/04/1980 मेष 5",
          "स्त्री SITA 10/12/1982 धनु 1"}},
        {Language::English,
         {"RAM", "ARIES", "Birth No. 5", "SITA", "SAGITTARIUS", "Birth No. 1"},
         {"मेष", "धनु", "जन्मांक"},
         {"MATCHING REPORT", "", "Name Date of Birth Sign Number", "Male RAM 05/04/1980 ARIES 5",
          "Female SITA 10/12/1982 SAGITTARIUS 1"}},
    };
    Open();
    Type("Text1", "ram");
    Type("Text3", "sita");
    Couple("05/04/1980", "10/12/1982");
    // The same couple is matched and printed once per language without reopening. Each heading
    // line and the couple label must hold none of the other language's words.
    for (const Case& c : cases) {
        language = c.language;
        PressMatching();
        const std::string couple = Child<QLabel>(*window, "coupleLabel")->text().toStdString();
        for (const std::string& shown : c.shown) {
            EXPECT_NE(couple.find(shown), std::string::npos) << shown << " in " << couple;
        }
        QTest::mouseClick(Button("printButton"), Qt::LeftButton);
        ASSERT_FALSE(fakes.printouts.jobs.empty());
        const auto& lines = fakes.printouts.jobs.back().pages().at(0).lines;
        // The page must have more lines than the heading, so indexing the first five lines stays
        // in range.
        ASSERT_GT(lines.size(), c.heading.size());
        for (std::size_t i = 0; i < c.heading.size(); ++i) {
            EXPECT_EQ(lines[i].Text(), c.heading[i]);
            for (const std::string& absent : c.absent) {
                EXPECT_EQ(lines[i].Text().find(absent), std::string::npos) << lines[i].Text();
            }
        }
        for (const std::string& absent : c.absent) {
            EXPECT_EQ(couple.find(absent), std::string::npos) << absent << " in " << couple;
        }
    }
}

// Preview, Alt+D and print each record a job of the same report. The two recorded file names are
// both built from the couple's names, and the preview adds none.
TEST_F(MatchMakingWindowTest, PreviewAndSaveAsPdfRunTheSameReportNamedForTheCouple) {
    Open();
    Type("Text1", "ram");
    Type("Text3", "sita");
    Couple("05/04/1980", "10/12/1982");
    PressMatching();
    QTest::mouseClick(Button("previewButton"), Qt::LeftButton);
    PressAltKey(Field("Text1"), Qt::Key_D); // Save as P&DF
    QTest::mouseClick(Button("printButton"), Qt::LeftButton);
    EXPECT_EQ(fakes.printouts.kinds, (QStringList{"preview", "pdf", "print"}));
    EXPECT_EQ(fakes.printouts.fileNames,
              (QStringList{"RAM and SITA - Match making.pdf", "RAM and SITA - Match making.pdf"}));
    ASSERT_EQ(fakes.printouts.jobs.size(), 3u);
    for (const RecordingDevice& job : fakes.printouts.jobs) {
        EXPECT_EQ(job.pages()[0].lines.at(3).Text(), "Male RAM 05/04/1980 ARIES 5");
    }

    // Reset: nothing to print, preview or save.
    QTest::mouseClick(Button("resetButton"), Qt::LeftButton);
    // After reset every output button is disabled and the couple label is empty.
    for (const char* button : {"printButton", "previewButton", "pdfButton"}) {
        EXPECT_FALSE(Button(button)->isEnabled()) << button;
    }
    EXPECT_TRUE(Child<QLabel>(*window, "coupleLabel")->text().isEmpty());
}

} // namespace
} // namespace ori9
