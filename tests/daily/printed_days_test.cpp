/*
 * Tests PrintDays, which lays selected days out on the pages of a RecordingDevice. Each page opens
 * with a bold, underlined person heading. Days then follow, each with its heading and its text
 * lines, and the page is padded down to kFooterLine before a five-line footer that ends with the
 * page number. SetUp writes a made-up daily file with 12 lines in every section and a short share
 * file. Day and Days build SelectedDay values for one fixed birth date, and LineIndexOf finds a
 * line by substring. Print keeps the PrintDays outcome in m_outcome, so a test reads the outcome
 * of its latest Print call.
 */
#include "support/temp_folder.h"

#include "daily/printed_days.h"
#include "print/recording_device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ori9 {
namespace {

// A daily file whose every section holds `lines` lines; every third line begins with a
// blank (a bold line in English).
std::string DailyFile(int lines) {
    // Writes 54 sections: numbers 1 to 9, times the verdicts F, N and U, times the languages E and
    // H. Each section is its key line, then `lines` text lines, then the key again and an empty
    // line.
    std::string file;
    for (int number = 1; number <= 9; ++number) {
        for (const char* verdict : {"F", "N", "U"}) {
            for (const char* code : {"E", "H"}) {
                const std::string key = std::to_string(number) + "-" + verdict + code;
                file += key + "\n";
                for (int i = 1; i <= lines; ++i) {
                    file += (i % 3 == 0 ? " " : "") + std::string("line ") + std::to_string(i) +
                            " of " + key + "\n";
                }
                file += key + "\n\n";
            }
        }
    }
    return file;
}

// A share file with a short list for every number and a section of each "cancel" key.
std::string ShareFile() {
    std::string file;
    for (int number = 1; number <= 9; ++number) {
        for (const char* code : {"E", "H"}) {
            const std::string key = "NO_" + std::to_string(number) + code;
            // Each list holds a plain line and a blank-first line, so a share list mixes plain and
            // bold text.
            file += key + "\nshares of " + key + "\n bold note of " + key + "\n" + key + "\n\n";
        }
    }
    // Only the lower-case "cancel" section exists. A day that asks for upper-case "CANCEL" finds
    // no section, which the Hindi Sunday test relies on.
    file += "cancel\nfrom the cancel section\ncancel\n";
    return file;
}

// Three filled letterhead lines and three empty ones; the footer checks expect exactly the three
// filled lines, just above the last two lines of the page.
const Letterhead kLetterhead{"SHARMA NUMEROLOGY CENTRE", "12 Mall Road", "Shimla", "", "", ""};
const PersonBlockTexts kPerson{"RAM KUMAR", "15/08/1975"};
const Date kBirth{15, 8, 1975};

SelectedDay Day(DailyKind kind, Date date, Language language = Language::English) {
    // The heading date comes from FormatDate, and the reading always uses kBirth.
    return {kind, language, FormatDate(date), ReadDay(kBirth, date), kPerson};
}

std::vector<SelectedDay> Days(DailyKind kind, Date from, int count,
                              Language language = Language::English) {
    std::vector<SelectedDay> days;
    for (int i = 0; i < count; ++i) {
        // Consecutive calendar days, stepped with AddDays from the first date.
        days.push_back(Day(kind, AddDays(from, i), language));
    }
    return days;
}

// Returns the index of the first line whose text contains `text`, or -1. Because it matches a
// substring, a short search string can also hit a longer line.
int LineIndexOf(const RecordedPage& page, const std::string& text) {
    for (std::size_t i = 0; i < page.lines.size(); ++i) {
        if (page.lines[i].Text().find(text) != std::string::npos) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

class PrintedDaysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_folder.Write("dmy.txt", DailyFile(12));
        m_folder.Write("dls.txt", ShareFile());
    }

    RecordingDevice Print(const std::vector<SelectedDay>& days) {
        RecordingDevice device;
        // Each call overwrites m_outcome, so a test that prints twice sees only the second job's
        // outcome.
        m_outcome = PrintDays(days, m_data, kLetterhead, device);
        return device;
    }

    TempFolder m_folder;
    DataFolder m_data{m_folder.path()};
    PrintedDaysOutcome m_outcome;
};

TEST_F(PrintedDaysTest, FortyDaysRunOnNumberedPagesEachUnderThePersonAndOverTheFooter) {
    // Forty 12-line sections cannot fit on two pages, so the page-break logic and the page
    // numbering get exercised.
    const RecordingDevice device = Print(Days(DailyKind::General, {1, 3, 2024}, 40));
    ASSERT_TRUE(device.ended());
    const auto& pages = device.pages();
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(m_outcome.lastPage, static_cast<int>(pages.size()));
    int headings = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const RecordedPage& page = pages[p];
        SCOPED_TRACE("page " + std::to_string(p + 1));
        // The person heading after three empty lines, bold and underlined.
        ASSERT_GE(page.lines.size(), 8u);
        // Index 3, because three empty lines come before the person heading.
        EXPECT_EQ(page.lines[3].Text(), "Name:  RAM KUMAR Date of Birth:  15/08/1975");
        EXPECT_TRUE(page.lines[3].items[0].font.bold);
        EXPECT_TRUE(page.lines[3].items[0].font.underline);
        // The footer closes the page: letterhead, rule, notice and the page number.
        const auto& last = page.lines.back();
        EXPECT_EQ(last.items.back().text, "Page - " + std::to_string(p + 1));
        EXPECT_EQ(last.items.back().column, kPageNumberColumn);
        // Counted from the end of the page, the last five lines are the three letterhead lines, a
        // 9-point line and the page-number line.
        const std::size_t n = page.lines.size();
        EXPECT_EQ(page.lines[n - 5].Text(), "SHARMA NUMEROLOGY CENTRE");
        EXPECT_EQ(page.lines[n - 4].Text(), "12 Mall Road");
        EXPECT_EQ(page.lines[n - 3].Text(), "Shimla");
        EXPECT_EQ(page.lines[n - 5].items[0].font.points, 10);
        EXPECT_EQ(page.lines[n - 2].items[0].font.points, 9);
        // Every page is filled to the same depth: no page runs past its footer line.
        EXPECT_LE(n, static_cast<std::size_t>(kFooterLine + 1 + 5));
        for (const RecordedLine& line : page.lines) {
            // rfind with position 0 only tests whether the line starts with the heading text, so
            // every day's heading is counted once.
            headings += line.Text().rfind("Daily Prediction Dated:  ", 0) == 0;
        }
    }
    EXPECT_EQ(headings, 40);
    EXPECT_NE(LineIndexOf(pages.front(), "Daily Prediction Dated:  01/03/2024"), -1);
    // 1 March plus 39 days is 9 April (30 days to 31 March, then 9 more), so the last page holds
    // the last day.
    EXPECT_NE(LineIndexOf(pages.back(), "Daily Prediction Dated:  09/04/2024"), -1);
}

TEST_F(PrintedDaysTest, ADayThatWouldStartBelowTheLastTextLineMovesToTheNextPage) {
    // 41 lines fill the first page from the heading down to the last text line, so the
    // second day's heading opens page 2 after the page has been padded to its footer.
    m_folder.Write("dmy.txt", DailyFile(41));
    // With 41-line sections the first day fills page 1, so the second day's heading must not
    // appear there.
    const RecordingDevice device = Print(Days(DailyKind::General, {1, 3, 2024}, 2));
    const auto& pages = device.pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(LineIndexOf(pages[0], "Daily Prediction Dated:  02/03/2024"), -1);
    EXPECT_EQ(pages[0].lines.back().items.back().text, "Page - 1");
    // Person heading (lines 0-4), then the empty line of the day, then its heading.
    EXPECT_EQ(LineIndexOf(pages[1], "Name:  RAM KUMAR"), 3);
    EXPECT_EQ(LineIndexOf(pages[1], "Daily Prediction Dated:  02/03/2024"), 5);
    EXPECT_EQ(pages[1].lines.back().items.back().text, "Page - 2");
    // Page 1: 5 lines of the person heading, the empty line and heading, 41 text lines,
    // the day's empty line, the closing (two empty lines and one line of padding) and
    // the five footer lines.
    EXPECT_EQ(pages[0].lines.size(), 5u + 2u + 41u + 1u + 3u + 5u);
}

TEST_F(PrintedDaysTest, BothLanguagesBoldOnlyLinesBeginningWithABlank) {
    for (const Language language : {Language::English, Language::Hindi}) {
        const RecordingDevice device =
            Print({Day(DailyKind::General, {10, 3, 2024}, language)}); // key 1-F
        int textLines = 0;
        for (const RecordedLine& line : device.pages().front().lines) {
            // Text lines: not underlined like the headings, at the language's column.
            if (line.items.empty() || line.items[0].font.underline ||
                line.items[0].column != (language == Language::English ? 15 : 20)) {
                continue;
            }
            ++textLines;
            // Text lines are counted in file order, so the count matches the index i that
            // DailyFile used; for example, the 3rd line, which begins with a blank, must be bold.
            const bool blankFirst = (textLines % 3) == 0;
            EXPECT_EQ(line.items[0].font.bold, blankFirst) << line.Text();
        }
        EXPECT_EQ(textLines, 12);
    }
}

TEST_F(PrintedDaysTest, TheHeadingOfADayIsUnderlinedAndInHindiSetAtFourteenPoints) {
    const RecordingDevice english = Print({Day(DailyKind::General, {10, 3, 2024})});
    const RecordedPage& page = english.pages().front();
    const RecordedItem& heading =
        page.lines[LineIndexOf(page, "Daily Prediction Dated:  10/03/2024")].items[0];
    EXPECT_EQ(heading.column, 15);
    EXPECT_EQ(heading.font.points, 12);
    EXPECT_TRUE(heading.font.underline);
    EXPECT_TRUE(heading.font.bold);

    for (const DailyKind kind : {DailyKind::General, DailyKind::Share}) {
        const RecordingDevice hindi = Print({Day(kind, {10, 3, 2024}, Language::Hindi)});
        const RecordedPage& hindiPage = hindi.pages().front();
        // The Hindi heading writes the date with dashes, so it is searched for in that form rather
        // than with slashes.
        const int at = LineIndexOf(hindiPage, "10-03-2024");
        ASSERT_NE(at, -1) << hindiPage.lines[5].Text() << hindiPage.lines[6].Text();
        const RecordedItem& hindiHeading = hindiPage.lines[at].items[0];
        EXPECT_EQ(hindiHeading.column, 17);
        EXPECT_EQ(hindiHeading.font.points, 14);
        EXPECT_EQ(hindiHeading.font.face, faces::kBhasha);
        EXPECT_TRUE(hindiHeading.font.underline);
        // The text below it is back at 12 points.
        EXPECT_EQ(hindiPage.lines[at + 1].font.points, 12);
    }
}

// A share file whose every list holds `lines` lines "900 <list> <k>", in digits, which
// read alike in both languages' bytes.
std::string LongShareFile(int lines) {
    // The list id is the number followed by 1 for English or 2 for Hindi; number 3 in Hindi, say,
    // gives the lines "900 32 1" to "900 32 7". That makes every list's lines unique across the
    // file.
    std::string file;
    for (int number = 1; number <= 9; ++number) {
        for (const char* code : {"E", "H"}) {
            const std::string key = "NO_" + std::to_string(number) + code;
            const std::string list = std::to_string(number) + (code[0] == 'E' ? "1" : "2");
            file += key + "\n";
            for (int i = 1; i <= lines; ++i) {
                file += "900 " + list + " " + std::to_string(i) + "\n";
            }
            file += key + "\n\n";
        }
    }
    return file;
}

TEST_F(PrintedDaysTest, AListOfSharesIsNeverSplitAcrossAPageBreak) {
    m_folder.Write("dls.txt", LongShareFile(7));
    for (const Language language : {Language::English, Language::Hindi}) {
        // Thirty share days in a row produce many 7-line lists, enough to land some of them on
        // page breaks.
        const RecordingDevice device = Print(Days(DailyKind::Share, {11, 3, 2024}, 30, language));
        ASSERT_GE(device.pages().size(), 3u);
        int lists = 0;
        for (const RecordedPage& page : device.pages()) {
            for (const RecordedLine& line : page.lines) {
                const std::string text = line.Text();
                // The line ending in " 1" starts a list. Dropping that suffix and searching the
                // same page for " 7" checks that the list's last line is there too.
                if (text.rfind("900 ", 0) == 0 && text.ends_with(" 1")) {
                    ++lists;
                    const std::string list = text.substr(0, text.size() - 2);
                    EXPECT_NE(LineIndexOf(page, list + " 7"), -1)
                        << "the list begun with '" << text << "' ends on another page";
                }
            }
        }
        // At least 15 lists must have been printed, so Sundays and unfavourable days cannot leave
        // the check with nothing to test.
        EXPECT_GE(lists, 15);
    }
}

TEST_F(PrintedDaysTest, ShareDaysPrintTheAdviceOfTheirClassAndASundayLine) {
    // 10/03/2024 is a Sunday (number 1, favourable), 11/03 a Monday (3, un-favourable),
    // 12/03 a Tuesday (number 5).
    const RecordingDevice device = Print(Days(DailyKind::Share, {10, 3, 2024}, 3));
    const RecordedPage& page = device.pages().front();
    const int sunday = LineIndexOf(page, "S  U  N  D  A Y");
    ASSERT_NE(sunday, -1);
    // In an English share job the Sunday line sits at column 25.
    EXPECT_EQ(page.lines[sunday].items[0].column, 25);
    EXPECT_EQ(LineIndexOf(page, "shares of NO_1E"), -1); // no share list on a Sunday
    // The printed warning uses different wording from the screen advice, and the next line is the
    // first line of the lower-case cancel section.
    const int monday = LineIndexOf(page, "Don't Sell or Purchase any Share Today.");
    ASSERT_NE(monday, -1);
    EXPECT_EQ(LineIndexOf(page, "from the cancel section"), monday + 1);
    EXPECT_EQ(LineIndexOf(page, "shares of NO_3E"), -1);
    const DailyReading tuesday = ReadDay(kBirth, {12, 3, 2024});
    ASSERT_NE(tuesday.verdict, Verdict::Unfavourable);
    // PrintedShareAdvice gives the expected line for Tuesday's actual verdict, so the test holds
    // whether that verdict is favourable or neutral.
    const int advice = LineIndexOf(page, PrintedShareAdvice(tuesday.verdict, Language::English));
    ASSERT_NE(advice, -1);
    EXPECT_FALSE(page.lines[advice].items[0].font.bold);
    const std::string list = "shares of NO_" + std::to_string(tuesday.dailyNumber) + "E";
    EXPECT_EQ(LineIndexOf(page, list), advice + 1);
    // The heading is two lines above the advice, with one line between them.
    EXPECT_EQ(LineIndexOf(page, "Daily Prediction for Share Market Dated:  12/03/2024"),
              advice - 2);
}

TEST_F(PrintedDaysTest, AHindiSundayPrintsTheLowerCaseCancelSection) {
    const RecordingDevice device = Print({Day(DailyKind::Share, {10, 3, 2024}, Language::Hindi)});
    const RecordedPage& page = device.pages().front();
    int sundayLine = -1;
    for (std::size_t i = 0; i < page.lines.size(); ++i) {
        // Keeps the last line set at column 35, where the Hindi Sunday line is placed.
        if (!page.lines[i].items.empty() && page.lines[i].items[0].column == 35) {
            sundayLine = static_cast<int>(i);
        }
    }
    ASSERT_NE(sundayLine, -1);
    ASSERT_GT(page.lines.size(), static_cast<std::size_t>(sundayLine + 1));
    EXPECT_EQ(page.lines[sundayLine + 1].items.size(), 1u);
    // The line after it is one item at the Hindi text column. It can only come from the lower-case
    // "cancel" section, the only cancel section in the share file.
    EXPECT_EQ(page.lines[sundayLine + 1].items[0].column, 20);
    // The Hindi Sunday key is lower-case while the English one is upper-case, which is why the
    // Hindi job finds a section and the English one does not.
    EXPECT_EQ(PrintedShareKey(ReadDay(kBirth, {10, 3, 2024}), Language::Hindi), "cancel");
    EXPECT_EQ(PrintedShareKey(ReadDay(kBirth, {10, 3, 2024}), Language::English), "CANCEL");
}

TEST_F(PrintedDaysTest, TheLastPageIsPaddedToItsFooterAndAnEmptyJobPrintsNoFooter) {
    const RecordingDevice one = Print({Day(DailyKind::General, {10, 3, 2024})});
    ASSERT_EQ(one.pages().size(), 1u);
    // Padded to line 51, then the five footer lines.
    EXPECT_EQ(one.pages().front().lines.size(), static_cast<std::size_t>(kFooterLine + 5));
    EXPECT_EQ(m_outcome.lastPage, 1);

    // An empty job still ends the device and reports lastPage 0, and whatever pages the device
    // holds carry no text.
    const RecordingDevice none = Print({});
    EXPECT_TRUE(none.ended());
    EXPECT_EQ(m_outcome.lastPage, 0);
    for (const RecordedPage& page : none.pages()) {
        for (const RecordedLine& line : page.lines) {
            EXPECT_TRUE(line.items.empty());
        }
    }
}

} // namespace
} // namespace ori9
