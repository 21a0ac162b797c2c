/*
 * Prints the lucky-day month and the screening results through a PageWriter. Each printout sets up
 * the writer with the letterhead and the person, describes the document, sets page 1, prints the
 * person block and then a shared bold heading. It then prints one row per entry at fixed columns
 * and closes with EndListing. The word helpers give weekday and class names in English or as Hindi
 * font bytes, and the screen uses them too. Dates and numbers print in the Times face and words in
 * the language font, so each row switches faces.
 */
#include "tools/printed_tools.h"

#include "core/hindi_text.h"
#include "core/message_texts.h"
#include "codecs/bhasha.h"

namespace ori9 {

namespace {

// Columns of the month listing's date, weekday, daily number and class, in the writer's column
// units.
constexpr int kDateColumn = 18;
constexpr int kWeekdayColumn = 34;
constexpr int kDailyNumberColumn = 54;
constexpr int kClassColumn = 70;

// Columns of the screening listing. A long number wraps before kTotalColumn so it never runs into
// the total.
constexpr int kNumberColumn = 18;
constexpr int kTotalColumn = 50;
constexpr int kReducedColumn = 62;
constexpr int kVerdictColumn = 76;

// Blue for favourable, red for un-favourable, and black for neutral and any other value.
int ClassColour(Verdict verdict) {
    switch (verdict) {
    case Verdict::Favourable:
        return colours::kBlue;
    case Verdict::Unfavourable:
        return colours::kRed;
    case Verdict::Neutral:
        break;
    }
    return colours::kBlack;
}

// The month's Hindi heading, encoded whole: the font has its own dash.
std::string HindiMonthTitle(int month, int year) {
    static const char* const kMonths[] = {"जनवरी", "फ़रवरी", "मार्च",  "अप्रैल",  "मई",   "जून",
                                          "जुलाई",  "अगस्त",  "सितंबर", "अक्टूबर", "नवंबर", "दिसंबर"};
    const std::string name = month >= 1 && month <= 12 ? kMonths[month - 1] : "";
    // EncodeBhasha takes the whole heading, dash included, in one call. A month outside 1-12
    // leaves its name empty but keeps the year.
    return EncodeBhasha("शुभ दिन - " + name + " " + std::to_string(year)).bytes;
}

// The title line in bold, an empty line, then the column heads in bold.
void Heading(PageWriter& w, const std::string& title,
             const std::vector<std::pair<int, std::string>>& heads) {
    // The title prints two points above the base size. The font is reset before the head row, so
    // the heads print at the base size and stay bold.
    w.UseLanguageFont(kBasePoints + 2);
    w.SetBold(true);
    w.SetUnderline(true);
    w.Print(kDateColumn, title);
    w.EndLine();
    w.SetUnderline(false);
    w.UseLanguageFont();
    w.EmptyLines(1);
    for (const auto& [column, head] : heads) {
        w.Print(column, head);
    }
    w.EndLine();
    w.SetBold(false);
    w.AddLines(3);
}

} // namespace

std::string DayClassWord(Verdict verdict, Language language) {
    return ShortVerdictWord(verdict, language);
}

std::string WeekdayWord(int weekday, Language language) {
    if (language == Language::English) {
        return EnglishWeekday(weekday);
    }
    static const char* const kDays[] = {"रविवार", "सोमवार", "मंगलवार", "बुधवार",
                                        "गुरुवार",  "शुक्रवार", "शनिवार"};
    // HindiText turns the Devanagari name into font bytes. A weekday outside 1-7 gives an empty
    // string in either language.
    return weekday >= 1 && weekday <= 7 ? HindiText(kDays[weekday - 1]) : std::string();
}

std::string ShortWeekdayWord(int weekday, Language language) {
    static const char* const kEnglish[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kHindi[] = {"रवि", "सोम", "मंगल", "बुध", "गुरु", "शुक्र", "शनि"};
    if (weekday < 1 || weekday > 7) {
        return {};
    }
    return language == Language::English ? std::string(kEnglish[weekday - 1])
                                         : HindiText(kHindi[weekday - 1]);
}

std::string BadLineText(const ScreenedNumber& number) {
    // One byte is cut at the refused offset. With no offset, or an offset past the end, the
    // brackets stay empty.
    const std::string character = number.invalidAt && *number.invalidAt < number.number.size()
                                      ? number.number.substr(*number.invalidAt, 1)
                                      : std::string();
    return std::string(messages::kSpecialCharacter) + "  [ " + character + " ]";
}

void PrintLuckyMonth(const std::vector<CalendarDay>& days, int month, int year, Language language,
                     const Letterhead& letterhead, const PersonBlockTexts& person,
                     PrintDevice& device) {
    PageWriter w(device, language, letterhead, person);
    w.Describe("Lucky Days", person.name);
    w.SetPage(1);
    w.PersonBlock();
    const bool english = language == Language::English;
    const std::string title =
        english ? "LUCKY DAYS - " + MonthHeading(month, year) : HindiMonthTitle(month, year);
    Heading(w, title,
            english
                ? std::vector<std::pair<int, std::string>>{{kDateColumn, "Date"},
                                                           {kWeekdayColumn, "Day"},
                                                           {kDailyNumberColumn, "Number"},
                                                           {kClassColumn, "Class"}}
                : std::vector<std::pair<int, std::string>>{{kDateColumn, HindiText("तारीख")},
                                                           {kWeekdayColumn, HindiText("वार")},
                                                           {kDailyNumberColumn, HindiText("अंक")},
                                                           {kClassColumn, HindiText("फल")}});
    // At most 31 lines below the heading: the month always fits on its page.
    for (const CalendarDay& day : days) {
        // The colour is set before any column of the row is printed, so all four columns of a day
        // share its class colour.
        w.SetColour(ClassColour(day.reading.verdict));
        // Dates and numbers are Latin text whatever the language.
        w.SetFace(faces::kTimes);
        w.Print(kDateColumn, FormatDate(day.date));
        w.Print(kDailyNumberColumn, std::to_string(day.reading.dailyNumber));
        // The language font returns after the Latin columns, so the weekday and the class print in
        // the chosen language.
        w.UseLanguageFont();
        w.Print(kWeekdayColumn, WeekdayWord(day.reading.weekday, language));
        w.Print(kClassColumn, DayClassWord(day.reading.verdict, language));
        w.EndLine();
        w.AddLines(1);
    }
    w.EndListing();
}

void PrintScreenedNumbers(const std::vector<ScreenedNumber>& numbers, Language language,
                          const Letterhead& letterhead, const PersonBlockTexts& person,
                          PrintDevice& device) {
    PageWriter w(device, language, letterhead, person);
    w.Describe("Number Screening", person.name);
    w.SetPage(1);
    w.PersonBlock();
    const bool english = language == Language::English;
    Heading(w, english ? std::string("NUMBER SCREENING") : HindiText("अंकों की जाँच"),
            english ? std::vector<std::pair<int, std::string>>{{kNumberColumn, "Number"},
                                                               {kTotalColumn, "Total"},
                                                               {kReducedColumn, "Reduced"},
                                                               {kVerdictColumn, "Verdict"}}
                    : std::vector<std::pair<int, std::string>>{{kNumberColumn, HindiText("नंबर")},
                                                               {kTotalColumn, HindiText("योग")},
                                                               {kReducedColumn, HindiText("अंक")},
                                                               {kVerdictColumn, HindiText("फल")}});
    for (const ScreenedNumber& number : numbers) {
        // The numbers themselves are Latin text whatever the language.
        w.SetFace(faces::kTimes);
        // A row with no verdict, such as a bad line or a total of 0, prints in black.
        w.SetColour(number.verdict ? ClassColour(*number.verdict) : colours::kBlack);
        // A row that needs more than one line (a bad line, as long as the dealer typed it)
        // goes on below in its columns; a page break between keeps the row's face.
        const auto nextLine = [&w] {
            // The font is read before EndLine and set again after AfterTextLine. That order lets a
            // continuation line keep the row's Times face across whatever AfterTextLine does.
            const PrintFont font = w.font();
            w.EndLine();
            w.AfterTextLine();
            w.SetFont(font);
        };
        const std::vector<std::string> numberPieces =
            w.Wrap(kNumberColumn, number.number, kTotalColumn);
        for (std::size_t i = 0; i < numberPieces.size(); ++i) {
            if (i > 0) {
                nextLine();
            }
            w.Print(kNumberColumn, numberPieces[i]);
        }
        if (number.invalidAt) {
            // The report takes the place of the total, reduced and verdict columns and starts at
            // the total column.
            const std::vector<std::string> pieces = w.Wrap(kTotalColumn, BadLineText(number));
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                if (i > 0) {
                    nextLine();
                }
                w.Print(kTotalColumn, pieces[i]);
            }
        } else {
            // The total and the reduced number print even when there is no verdict, for example a
            // total of 0. Only the verdict column is left empty then.
            w.Print(kTotalColumn, std::to_string(number.total));
            w.Print(kReducedColumn, std::to_string(number.reduced));
            if (number.verdict) {
                w.UseLanguageFont();
                w.Print(kVerdictColumn, DayClassWord(*number.verdict, language));
            }
        }
        w.EndLine();
        // The language font is back in place before AfterTextLine, as it is after each row of the
        // month listing.
        w.UseLanguageFont();
        w.AfterTextLine();
    }
    // EndListing ends the document, so each call gives exactly one document however many pages the
    // rows take.
    w.EndListing();
}

} // namespace ori9
