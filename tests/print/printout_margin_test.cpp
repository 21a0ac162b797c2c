// Every kind of printout keeps every word inside the right margin: the Tools printouts in
// the PDF as pdftotext reads it, and every printout (of the shipped texts, in both
// languages) in its layout measured with the PDF's fonts; the PDF device would narrow a
// text that passes the margin, which a reader of the PDF cannot see.
#include "support/pdf_words.h"
#include "support/temp_folder.h"

#include "core/name_correction.h"
#include "daily/daily_prediction.h"
#include "daily/printed_days.h"
#include "matching/match.h"
#include "matching/match_texts.h"
#include "matching/printed_match.h"
#include "print/pdf/pdf_device.h"
#include "print/pdf/pdf_file_writer.h"
#include "print/recording_device.h"
#include "records/greeting_letter.h"
#include "reports/printed_name_correction.h"
#include "reports/printed_report.h"
#include "tools/lucky_calendar.h"
#include "tools/number_screening.h"
#include "tools/printed_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace ori9 {
namespace {

using Job = std::function<void(PrintDevice&)>;

// Shared letterhead for the printouts that take one. The report jobs use EmptyLetterhead instead.
const Letterhead kHead{"SHARMA NUMEROLOGY", "12 Mall Road", "Shimla", "h3", "f1", "f2"};
// The birth used for the daily readings, the lucky month and the name correction.
const Date kBirth{15, 8, 1975};
// A client whose name works out to a line wider than the page.
const char* const kLongName = "SRI VENKATA SATYANARAYANA MURTHY RAMACHANDRA BHAGAVATULA";

// A label for failure messages and a job that prints onto any device.
struct Printout {
    std::string what;
    Job job;
};

// The year, month and daily ranges feed the period schedules. For example, the daily range covers
// 01/03/2025 to 20/03/2025.
PrintPerson ReportPerson(Language language) {
    PrintPerson person;
    person.luckyNumber = 32;
    person.birthNumber = 5;
    person.nameOk = person.nameField = "RAJESH KUMAR";
    person.birthDateText = person.birthDateField = "14/05/1985";
    person.verdictText = "Favourable";
    person.language = language;
    person.startYearText = "2025";
    person.endYearText = "2027";
    person.startMonthText = "3";
    person.dailyFromText = "01/03/2025";
    person.dailyToText = "20/03/2025";
    person.today = {15, 1, 2025};
    return person;
}

// The report, the period schedules, the daily sheets, the match sheet and the birthday
// letters, of the shipped texts.
std::vector<Printout> PrintoutsOfTheTexts() {
    // Five printouts per language, so ten in all. The labels differ only by the " in Hindi"
    // suffix.
    std::vector<Printout> printouts;
    for (const Language language : {Language::English, Language::Hindi}) {
        const std::string in = language == Language::English ? "" : " in Hindi";
        printouts.push_back({"report" + in, [language](PrintDevice& device) {
                                 PrintJob job;
                                 // Names every item, so the report path prints each section of the
                                 // shipped texts.
                                 job.named.assign(AllPrintItems().begin(), AllPrintItems().end());
                                 PrintReport(job, ReportPerson(language),
                                             DataFolder(ORI9_BUILT_DATA), EmptyLetterhead(),
                                             device);
                             }});
        printouts.push_back(
            {"schedules" + in, [language](PrintDevice& device) {
                 PrintJob job;
                 // Ticking the options covers the schedule path, which naming items in job.named
                 // does not reach.
                 for (ReportItem item : {ReportItem::Ypred, ReportItem::Mpred, ReportItem::Dpred}) {
                     job.options.Tick(item);
                 }
                 PrintReport(job, ReportPerson(language), DataFolder(ORI9_BUILT_DATA),
                             EmptyLetterhead(), device);
             }});
        printouts.push_back({"daily sheets" + in, [language](PrintDevice& device) {
                                 std::vector<SelectedDay> days;
                                 // Covers twelve days of March 2024: odd days give a nonzero
                                 // remainder and are General, even days are Share.
                                 for (int day = 1; day <= 12; ++day) {
                                     const Date date{day, 3, 2024};
                                     days.push_back(
                                         {day % 2 ? DailyKind::General : DailyKind::Share,
                                          language,
                                          FormatDate(date),
                                          ReadDay(kBirth, date),
                                          {"RAM KUMAR", "15/08/1975"}});
                                 }
                                 PrintDays(days, DataFolder(ORI9_BUILT_DATA), kHead, device);
                             }});
        printouts.push_back(
            {"match sheet" + in, [language](PrintDevice& device) {
                 const MatchCouple couple{"RAM", {14, 2, 1975}, "SITA", {18, 2, 1978}};
                 const MatchResult result = Match(couple.maleBirth, couple.femaleBirth, language);
                 PrintMatchReport(
                     couple, result, language,
                     DataFolder(ORI9_BUILT_DATA).ReadSection(kMatchFile, result.key).lines, kHead,
                     device);
             }});
        printouts.push_back(
            {"birthday letters" + in, [language](PrintDevice& device) {
                 GreetingLetter letter;
                 letter.refNo = 7;
                 letter.name = "RAM KUMAR";
                 letter.add1 = "12 MALL ROAD";
                 letter.add3 = "DELHI";
                 letter.letterDate = {5, 8, 2026};
                 PrintGreetingLetters({letter, letter}, kHead, language, {1, 8, 2026}, device);
             }});
    }
    return printouts;
}

std::vector<Printout> Printouts() {
    // A short number and a line of words longer than the page, so the screening printout must fold
    // a long entry.
    std::string numbers = "9810012345\n";
    numbers += "DL 3C 4521 is the number of the van the dealer wants to sell before the month "
               "ends, # marks the one he would keep for himself and his family\n";
    // Screened once outside the loops and captured by value, so both languages print the same
    // list.
    const std::vector<ScreenedNumber> screened = ScreenNumbers(numbers, 6);
    std::vector<Printout> printouts;
    for (const Language language : {Language::English, Language::Hindi}) {
        printouts.push_back(
            {language == Language::English ? "name correction" : "name correction, Hindi",
             [language](PrintDevice& device) {
                 // The long name forces the correction sheet to lay out name lines wider than the
                 // page.
                 PrintNameCorrection(kLongName, kBirth, 6, SuggestNames(kLongName, 6, 4), language,
                                     kHead, device);
             }});
    }
    for (const Language language : {Language::English, Language::Hindi}) {
        const bool english = language == Language::English;
        printouts.push_back(
            {english ? "lucky days" : "lucky days in Hindi", [language](PrintDevice& device) {
                 // Passing the long name as the person checks that the person line also stays
                 // inside the margin.
                 PrintLuckyMonth(MonthCalendar(kBirth, 1, 2027), 1, 2027, language, kHead,
                                 {kLongName, "15/08/1975"}, device);
             }});
        printouts.push_back(
            {english ? "number screening" : "number screening in Hindi",
             [language, screened](PrintDevice& device) {
                 PrintScreenedNumbers(screened, language, kHead, {kLongName, "15/08/1975"}, device);
             }});
    }
    return printouts;
}

// Reads the word boxes back from a real PDF, so any narrowing by the PDF device that a reader
// cannot see would still show up as overflow. A 0.5 point slack absorbs rounding in the extracted
// coordinates.
TEST(PrintoutMargin, NoWordOfAToolsPrintoutPassesTheRightMargin) {
    TempFolder folder;
    for (const Printout& printout : Printouts()) {
        const auto file = folder.path() / "printout.pdf";
        // One path is reused, so each printout overwrites the previous PDF.
        ASSERT_NO_THROW(WritePdfFile(file, printout.job)) << printout.what;
        const PdfWords pdf = ReadPdfWords(file);
        // An empty word list would pass the margin check vacuously.
        ASSERT_FALSE(pdf.words.empty()) << printout.what;
        for (const PdfWord& word : pdf.words) {
            EXPECT_LE(word.xMax, pdf.pageWidth - print_geometry::kMarginRight + 0.5)
                << printout.what << ": '" << word.text << "' on page " << word.page;
        }
    }
}

TEST(PrintoutMargin, TheLayoutMeasuredWithThePdfFontsFitsItsRoom) {
    std::vector<Printout> printouts = Printouts();
    for (Printout& printout : PrintoutsOfTheTexts()) {
        printouts.push_back(std::move(printout));
    }
    for (const Printout& printout : printouts) {
        // The device lays out with PDF font widths. A second measure at the next line re-measures
        // each recorded item independently.
        RecordingDevice device(PdfTextMeasure());
        printout.job(device);
        const TextMeasure measure = PdfTextMeasure();
        int items = 0;
        for (const RecordedPage& page : device.pages()) {
            for (const RecordedLine& line : page.lines) {
                for (const RecordedItem& item : line.items) {
                    if (item.decoration) {
                        continue; // drawn inside the page by the device itself
                    }
                    // item.x is relative to the printable area, so its right edge is compared
                    // against the area's width, with 0.01 of slack.
                    const double right = item.x + measure(item.text, item.font);
                    EXPECT_LE(right, device.geometry().areaWidth() + 0.01)
                        << printout.what << ": " << item.text;
                    ++items;
                }
            }
        }
        // At least eleven items guard against a job that printed nearly nothing yet passed.
        EXPECT_GT(items, 10) << printout.what;
    }
}

// Every printout, both languages: 15 mm of paper on each side of everything printed, and
// no text further right than the rule that frames its page.
TEST(PrintoutMargin, EveryPrintoutKeeps15MillimetresAndStaysInsideItsFrame) {
    // 15 × 72 = 1080, and 1080 / 25.4 ≈ 42.52 points. The division by 25.4 makes it a double.
    constexpr double kFifteenMillimetres = 15 * 72 / 25.4;
    std::vector<Printout> printouts = Printouts();
    for (Printout& printout : PrintoutsOfTheTexts()) {
        printouts.push_back(std::move(printout));
    }
    const TextMeasure measure = PdfTextMeasure();
    for (const Printout& printout : printouts) {
        RecordingDevice device(PdfTextMeasure());
        printout.job(device);
        const PageGeometry& page = device.geometry();
        // The rightmost point any text may reach, measured in paper coordinates.
        const double right = page.paperWidth() - kFifteenMillimetres;
        for (std::size_t p = 0; p < device.pages().size(); ++p) {
            double rightmostText = 0;
            double ruleEnd = 0;
            for (const RecordedLine& line : device.pages()[p].lines) {
                // Adding the top margin turns the line's baseline into a distance from the paper's
                // top edge, which must stop 15 mm above the bottom.
                EXPECT_LE(page.marginTop() + line.baseline,
                          page.paperHeight() - kFifteenMillimetres)
                    << printout.what << " page " << p + 1 << ": " << line.Text();
                for (const RecordedItem& item : line.items) {
                    const double left = page.marginLeft() + item.x;
                    // Decorations are checked against the left margin too, before they are
                    // skipped.
                    EXPECT_GE(left, kFifteenMillimetres - 0.01) << printout.what;
                    if (item.decoration) {
                        continue; // drawn inside the printable area by the device
                    }
                    const double end = left + measure(item.text, item.font);
                    EXPECT_LE(end, right + 0.01)
                        << printout.what << " page " << p + 1 << ": " << item.text;
                    // An item starting with underscores is the page's rule, so its end is tracked
                    // apart from the text.
                    if (item.text.find("_____") == 0) {
                        ruleEnd = std::max(ruleEnd, end);
                    } else {
                        rightmostText = std::max(rightmostText, end);
                    }
                }
            }
            // Only pages that draw a rule get the frame checks.
            if (ruleEnd > 0) {
                // The rule reaches the margin, less than one underscore short of it.
                EXPECT_GE(ruleEnd, right - 6) << printout.what << " page " << p + 1;
                // No text may stand more than those six points past the rule's end.
                EXPECT_LE(rightmostText, ruleEnd + 6) << printout.what << " page " << p + 1;
            }
        }
    }
}

} // namespace
} // namespace ori9
