/*
 * Tests the printing of a lucky-month calendar and of a number screening list onto a
 * RecordingDevice. The device keeps each page's lines as text items with fonts, so the tests
 * search the recorded text rather than printed output. Two helpers flatten a page into line
 * strings and search them for a substring. The checks cover the page count, the heading in English
 * and Hindi, the page footer, the client's name and dates, the colour and class word given to each
 * day, and how a bad screened line is reported on a later page.
 */
#include "tools/printed_tools.h"

#include "print/recording_device.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

const Date kBirth{15, 8, 1975};

// Each recorded line is joined into one string, so searches run over whole lines of text.
std::vector<std::string> PageTexts(const RecordedPage& page) {
    std::vector<std::string> texts;
    for (const RecordedLine& line : page.lines) {
        texts.push_back(line.Text());
    }
    return texts;
}

// The substring search lets a heading match even when other items share its line.
bool HasLineContaining(const RecordedPage& page, const std::string& text) {
    for (const std::string& line : PageTexts(page)) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(PrintLuckyMonth, AMonthIsOnePageInEitherLanguage) {
    // January has 31 days: the longest month must still fit.
    for (const Language language : {Language::English, Language::Hindi}) {
        RecordingDevice device;
        PrintLuckyMonth(MonthCalendar(kBirth, 1, 2027), 1, 2027, language, Letterhead{},
                        {"RAM KUMAR", "15/08/1975"}, device);
        ASSERT_EQ(device.pages().size(), 1u);
        // ended() confirms the document was closed after its page.
        EXPECT_TRUE(device.ended());
        const RecordedPage& page = device.pages()[0];
        EXPECT_TRUE(HasLineContaining(page, "RAM KUMAR"));
        EXPECT_TRUE(HasLineContaining(page, "31/01/2027"));
        EXPECT_TRUE(
            HasLineContaining(page, language == Language::English ? "Page - 1" : "पृष्ठ - 1"));
        if (language == Language::English) {
            EXPECT_TRUE(HasLineContaining(page, "LUCKY DAYS - January 2027"));
        } else {
            EXPECT_TRUE(HasLineContaining(page, "शुभ दिन - जनवरी 2027"));
        }
    }
}

TEST(PrintLuckyMonth, ColoursEachDayByItsClass) {
    RecordingDevice device;
    const std::vector<CalendarDay> days = MonthCalendar(kBirth, 3, 2027);
    PrintLuckyMonth(days, 3, 2027, Language::English, Letterhead{}, {"A", "15/08/1975"}, device);
    int checked = 0;
    for (const RecordedLine& line : device.pages()[0].lines) {
        for (const CalendarDay& day : days) {
            // A day's row is recognised by its first item being the formatted date. Rows that do
            // not start with a date are passed over.
            if (!line.items.empty() && line.items[0].text == FormatDate(day.date)) {
                // Favourable days print in blue, unfavourable days in red and neutral days in
                // black.
                const int expected = day.reading.verdict == Verdict::Favourable ? colours::kBlue
                                     : day.reading.verdict == Verdict::Unfavourable
                                         ? colours::kRed
                                         : colours::kBlack;
                EXPECT_EQ(line.items[0].font.colour, expected) << line.Text();
                EXPECT_EQ(line.items.back().text,
                          DayClassWord(day.reading.verdict, Language::English));
                ++checked;
            }
        }
    }
    // March has 31 days, so 31 matches means a row was found for every day.
    EXPECT_EQ(checked, 31);
}

TEST(PrintScreenedNumbers, ListsTheRankedNumbersAndBadLinesOverPages) {
    std::string list;
    // The 60 numbers 100 to 159 plus the bad line overflow one page. The bad line sorts last, so
    // it lands on page 2.
    for (int i = 0; i < 60; ++i) {
        list += std::to_string(100 + i) + "\n";
    }
    list += "12#4\n";
    const std::vector<ScreenedNumber> screened = ScreenNumbers(list, 6);
    RecordingDevice device;
    PrintScreenedNumbers(screened, Language::English, Letterhead{}, {"CLIENT", "06/05/1990"},
                         device);
    ASSERT_EQ(device.pages().size(), 2u);
    EXPECT_TRUE(HasLineContaining(device.pages()[0], "NUMBER SCREENING"));
    // The message has two spaces before the bracket, and the search matches it exactly.
    EXPECT_TRUE(
        HasLineContaining(device.pages()[1], "12#4 You have entered special character  [ # ]"));
    EXPECT_TRUE(HasLineContaining(device.pages()[1], "Page - 2"));
}

} // namespace
} // namespace ori9

namespace ori9 {
namespace {

TEST(PrintLuckyMonth, EveryHindiMonthNameReachesThePage) {
    // These are the names the Hindi heading must show, read at index month - 1.
    const char* const months[] = {"जनवरी", "फ़रवरी", "मार्च",  "अप्रैल",  "मई",   "जून",
                                  "जुलाई",  "अगस्त",  "सितंबर", "अक्टूबर", "नवंबर", "दिसंबर"};
    for (int month = 1; month <= 12; ++month) {
        RecordingDevice device;
        PrintLuckyMonth(MonthCalendar(kBirth, month, 2027), month, 2027, Language::Hindi,
                        Letterhead{}, {"A", "15/08/1975"}, device);
        ASSERT_EQ(device.pages().size(), 1u);
        EXPECT_TRUE(HasLineContaining(device.pages()[0],
                                      std::string("शुभ दिन - ") + months[month - 1] + " 2027"))
            << month;
    }
}

} // namespace
} // namespace ori9
