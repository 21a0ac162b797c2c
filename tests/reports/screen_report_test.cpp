/*
 * Tests BuildScreenReport against a temporary data folder in which each text file holds one short
 * section per key. Because of that, each report's lines, caption, open flag and ordered list of
 * "file:key" reads can be checked exactly. The fixture writes every key of every family in both
 * languages and builds one fixed person. Each test then changes the selected item, the language or
 * one input and builds the report again. Helpers pick out heading lines, group the reads into runs
 * per file and turn a schedule into its expected reads, so the period reports can be checked
 * against the schedule functions themselves.
 */
#include "reports/screen_report.h"
#include "support/temp_folder.h"

#include "codecs/bhasha.h"
#include "core/repetition.h"
#include "reports/report_headings.h"
#include "reports/schedule.h"
#include "texts/keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <utility>

namespace ori9 {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Each section's only line names its key, so a test sees which key was read.
std::string Sections(const std::vector<std::string>& keys) {
    // This line comes before any key, so the report must skip text that lies outside sections.
    std::string content = "lines outside sections are skipped\n";
    for (const std::string& key : keys) {
        // A section is its key line, its text and the same key line again to close it.
        content += key + "\ntext of " + key + "\n" + key + "\n";
    }
    return content;
}

std::string TextOf(const std::string& key) {
    // The report shows section text indented by three spaces. Headings() relies on this prefix to
    // tell text from headings.
    return "   text of " + key;
}

// Every key of the report's families, in both languages (letters only for ALP).
void WriteEveryKey(const TempFolder& folder) {
    // Maps file name to keys. Both languages' keys share one file, except the lucky numbers, which
    // have one file per language.
    std::map<std::string, std::vector<std::string>> files;
    for (const char code : {'E', 'H'}) {
        const std::string l(1, code);
        // Lucky keys only run from 10 to 99. A number outside that range finds no section and
        // shows its heading without text.
        for (int n = 10; n <= 99; ++n) {
            files[code == 'E' ? "LNE.TXT" : "LNH.TXT"].push_back("LKY" + std::to_string(n) + l);
        }
        // Only capital letters get sections, so lowercase or non-letter first characters read a
        // key with no text.
        for (char c = 'A'; c <= 'Z'; ++c) {
            files["ALP.txt"].push_back("ALP" + std::string(1, c) + l);
        }
        for (int n = 1; n <= 9; ++n) {
            const std::string digit = std::to_string(n);
            files["Gn1.TXT"].push_back("GN1" + digit + l);
            files["Gn2.TXT"].push_back("GN2" + digit + l);
            files["Gn3.TXT"].push_back("GN3" + digit + l);
            files["DMY.TXT"].push_back("Y-" + digit + l);
            files["mth.TXT"].push_back("MTH" + digit + l);
            // Daily keys put the language code right after "DLY" and end with one of the three day
            // classes.
            for (const char* dayClass : {"F", "N", "U"}) {
                files["Dly.TXT"].push_back("DLY" + l + digit + dayClass);
            }
        }
        for (int n = 1; n <= 12; ++n) {
            files["Mrn.TXT"].push_back("MRN" + std::to_string(n) + l);
        }
        // Repetition keys come from AllRepetitionKeys with the language code appended, so every
        // key the report can ask for has text.
        for (const std::string& rule : AllRepetitionKeys()) {
            files["REP.TXT"].push_back(rule + l);
        }
    }
    // Each file is written only once, after all its keys from both languages have been gathered.
    for (const auto& [name, keys] : files) {
        folder.Write(name, Sections(keys));
    }
}

class ScreenReportTest : public ::testing::Test {
  protected:
    // m_data is built from m_folder's path, so m_folder must be declared first. The files are
    // written in the constructor body, after both members exist.
    ScreenReportTest() : m_data(m_folder.path()) { WriteEveryKey(m_folder); }

    // ANIL, lucky number 7, born 11/11/1999 (birth number 2, Scorpio, digits 1 1 1 1 9 9).
    static ReportRequest Person(Language language = Language::English) {
        ReportRequest request;
        request.luckyNumber = 7;
        request.birthNumber = 2;
        request.nameOk = "ANIL";
        request.birthDateText = "11/11/1999";
        request.language = language;
        request.startYearText = "2005";
        request.endYearText = "2007";
        request.startMonthText = "4";
        request.dailyFromText = "10/03/2024";
        request.dailyToText = "11/03/2024";
        // A fixed today keeps monthly schedules from depending on the clock. The years 2005 to
        // 2007 give two yearly periods and the daily range gives two days.
        request.today = {10, 1, 2025};
        return request;
    }

    // Every fixture build reads from the same data folder, so only the request changes between
    // cases.
    ScreenReport Build(const ReportRequest& request) const {
        return BuildScreenReport(request, m_data);
    }

    // Declared before m_data because members are built in declaration order.
    TempFolder m_folder;
    DataFolder m_data;
};

// Replaces every "{L}" with the language's code letter. For example, "LN{L}.TXT:LKY97{L}" in
// English becomes "LNE.TXT:LKY97E". Searching again from the start is fine because the replacement
// never holds "{L}".
std::string WithCode(std::string text, Language language) {
    for (auto at = text.find("{L}"); at != std::string::npos; at = text.find("{L}")) {
        text.replace(at, 3, 1, LanguageCode(language));
    }
    return text;
}

// The files read, with how many readings came from each run of the same file.
std::vector<std::pair<std::string, int>> FileRuns(const std::vector<std::string>& keysRead) {
    // Merges neighbouring reads from the same file into one run with a count. A file read again
    // after another file starts a new run, so the order of files is checked as well.
    std::vector<std::pair<std::string, int>> runs;
    for (const std::string& read : keysRead) {
        const std::string file = read.substr(0, read.find(':'));
        if (runs.empty() || runs.back().first != file) {
            runs.emplace_back(file, 0);
        }
        ++runs.back().second;
    }
    return runs;
}

// The lines that are neither blank nor section text.
Lines Headings(const ScreenReport& report) {
    Lines headings;
    for (const std::string& line : report.lines) {
        // rfind with position 0 tests for a prefix. Lines made only of spaces are separators and
        // are dropped with the text lines.
        if (line.find_first_not_of(' ') != std::string::npos && line.rfind("   text of ", 0) != 0) {
            headings.push_back(line);
        }
    }
    return headings;
}

// Builds the reads a period report should make, one "file:key" per period, in schedule order.
std::vector<std::string> ReadsOf(const char* file, const std::vector<Period>& periods) {
    std::vector<std::string> reads;
    for (const Period& period : periods) {
        reads.push_back(std::string(file) + ":" + period.key);
    }
    return reads;
}

struct SelectorCase {
    ReportItem item;
    const char* caption;
    std::vector<std::string> keys; // "{L}" stands for the language code
};

TEST_F(ScreenReportTest, EachSelectorReadsItsReadingsInOrderWithItsCaption) {
    // The complete report without period boxes reads the three general readings, the zodiac
    // reading and the three repetition readings. It reads no lucky or alphabet readings.
    const std::vector<std::string> complete = {
        "Gn1.TXT:GN12{L}",    "Gn2.TXT:GN22{L}",    "Gn3.TXT:GN32{L}",     "Mrn.TXT:MRN11{L}",
        "REP.TXT:REP_1_4{L}", "REP.TXT:REP_9_2{L}", "REP.TXT:REP_9_2_1{L}"};
    // The "All" item reads the lucky reading and then the alphabet reading. "None" reads nothing
    // but still opens.
    const std::vector<SelectorCase> cases = {
        {ReportItem::Lucky, captions::kLucky, {"LN{L}.TXT:LKY97{L}"}},
        {ReportItem::Alpha, captions::kAlphabet, {"ALP.txt:ALPA{L}"}},
        {ReportItem::All, captions::kOnScreen, {"LN{L}.TXT:LKY97{L}", "ALP.txt:ALPA{L}"}},
        {ReportItem::Gen1, captions::kGeneral, {"Gn1.TXT:GN12{L}"}},
        {ReportItem::Gen2, captions::kGeneral, {"Gn2.TXT:GN22{L}"}},
        {ReportItem::Gen3, captions::kDetailed, {"Gn3.TXT:GN32{L}"}},
        {ReportItem::Sun, captions::kZodiac, {"Mrn.TXT:MRN11{L}"}},
        {ReportItem::Rep,
         captions::kOnScreen,
         {"REP.TXT:REP_1_4{L}", "REP.TXT:REP_9_2{L}", "REP.TXT:REP_9_2_1{L}"}},
        {ReportItem::All1, captions::kComplete, complete},
        {ReportItem::None, captions::kOnScreen, {}},
    };
    for (const Language language : {Language::English, Language::Hindi}) {
        for (const SelectorCase& c : cases) {
            SCOPED_TRACE(std::string(ReportItemName(c.item)) + " in " + LanguageText(language));
            ReportRequest request = Person(language);
            request.item = c.item;
            const ScreenReport report = Build(request);
            std::vector<std::string> expected;
            for (const std::string& key : c.keys) {
                expected.push_back(WithCode(key, language));
            }
            EXPECT_TRUE(report.opens);
            EXPECT_EQ(report.caption, c.caption);
            EXPECT_EQ(report.keysRead, expected);
            EXPECT_EQ(report.language, language);
            // Each reading's section text must appear somewhere in the report lines, which proves
            // the read found its section.
            for (const std::string& read : expected) {
                const std::string text = TextOf(read.substr(read.find(':') + 1));
                EXPECT_NE(std::find(report.lines.begin(), report.lines.end(), text),
                          report.lines.end())
                    << text;
            }
        }
    }
}

struct HeadingCase {
    ReportItem item;
    Language language;
    const char* heading;
    const char* key;
};

// Each of these items shows exactly two lines of two spaces, one heading and one indented text
// line.
TEST_F(ScreenReportTest, AReadingIsTwoBlankLinesItsHeadingAndItsIndentedText) {
    // Gen1 and Gen2 share the same Hindi heading but read different files.
    const std::vector<HeadingCase> cases = {
        {ReportItem::Lucky, Language::English, "      PREDICTIONS FOR YOUR LUCKY NUMBER   7",
         "LKY97E"},
        {ReportItem::Lucky, Language::Hindi, "       Aapko naamaaMk 7 ka fla", "LKY97H"},
        {ReportItem::Alpha, Language::English, "      PREDICTIONS FOR THE FIRST ALPHABET      A",
         "ALPAE"},
        {ReportItem::Alpha, Language::Hindi, "      Aapko naama ko p`qama Axar 'e' ka fla",
         "ALPAH"},
        {ReportItem::Gen1, Language::English, "       GENERAL PREDICTIONS OF BIRTH NUMBER",
         "GN12E"},
        {ReportItem::Gen1, Language::Hindi, "       janmaaMk ka flaadoSa", "GN12H"},
        {ReportItem::Gen2, Language::English, "       GENERAL PREDICTIONS", "GN22E"},
        {ReportItem::Gen2, Language::Hindi, "       janmaaMk ka flaadoSa", "GN22H"},
        {ReportItem::Gen3, Language::English, "       DETAILED PREDICTIONS", "GN32E"},
        {ReportItem::Gen3, Language::Hindi, "       janmaaMk ka ivastRt flaadoSa", "GN32H"},
    };
    for (const HeadingCase& c : cases) {
        SCOPED_TRACE(c.key);
        ReportRequest request = Person(c.language);
        request.item = c.item;
        EXPECT_EQ(Build(request).lines, (Lines{"  ", "  ", c.heading, TextOf(c.key)}));
    }
}

struct LuckyCase {
    int luckyNumber;
    const char* key;
    const char* shown;
    bool hasText;
};

TEST_F(ScreenReportTest, TheLuckyKeyIsReducedButTheHeadingShowsTheNumberAsGiven) {
    // Only the key uses the reduced number. 70000 is kept to the 16-bit maximum of 32767 in both
    // the key and the heading. A negative value or 0 finds no section, so those reports end at the
    // heading.
    const std::vector<LuckyCase> cases = {
        {7, "LKY97E", "7", true},
        {104, "LKY95E", "104", true},
        {10, "LKY10E", "10", true},
        {244, "LKY91E", "244", true}, // totals above 243 read their reduced number too
        {0, "LKY0E", "0", false},
        {70000, "LKY97E", "32767", true}, // 16 bits
        {-70000, "LKY-32768E", "-32768", false},
    };
    for (const LuckyCase& c : cases) {
        SCOPED_TRACE(c.luckyNumber);
        ReportRequest request = Person();
        request.item = ReportItem::Lucky;
        request.luckyNumber = c.luckyNumber;
        const ScreenReport report = Build(request);
        EXPECT_EQ(report.keysRead, (Lines{std::string("LNE.TXT:") + c.key}));
        ASSERT_GE(report.lines.size(), 3u);
        EXPECT_EQ(report.lines[2],
                  std::string("      PREDICTIONS FOR YOUR LUCKY NUMBER   ") + c.shown);
        // With no matching section the report has three lines: two blanks and the heading.
        EXPECT_EQ(report.lines.size(), c.hasText ? 4u : 3u);
    }
}

struct AlphabetCase {
    const char* name;
    Language language;
    const char* heading;
    const char* key;
    bool hasText;
};

TEST_F(ScreenReportTest, TheFirstCharacterPicksTheAlphabetHeadingAndKey) {
    // A first character that is a capital letter gives that letter's heading and key. Any other
    // first character is still put into the key, which has no section, and the heading says the
    // name does not start with a letter. An empty name leaves the key as "ALP" plus the language
    // code.
    const std::vector<AlphabetCase> cases = {
        {"ZOYA", Language::English, "      PREDICTIONS FOR THE FIRST ALPHABET      Z", "ALPZE",
         true},
        {"EKTA", Language::Hindi, "      Aapko naama ko p`qama Axar '\x9A' ka fla", "ALPEH", true},
        {"ISHA", Language::Hindi, "      Aapko naama ko p`qama Axar 'Aa\x9A' ka fla", "ALPIH",
         true},
        {"YASH", Language::Hindi, "      Aapko naama ko p`qama Axar 'vaa[-' ka fla", "ALPYH", true},
        {"WAHID", Language::Hindi, "      Aapko naama ko p`qama Axar 'DblyaU' ka fla", "ALPWH",
         true},
        {"7UP", Language::English, "        THE FIRST LETTER OF YOUR NAME IS NOT A ALPHABET",
         "ALP7E", false},
        {"7UP", Language::Hindi,
         "         Aapko naama kI Sau\xC9"
         "Aat iksaI Axar sao nahIM hO.",
         "ALP7H", false},
        {"anil", Language::English, "        THE FIRST LETTER OF YOUR NAME IS NOT A ALPHABET",
         "ALPaE", false},
        {"", Language::English, "        THE FIRST LETTER OF YOUR NAME IS NOT A ALPHABET", "ALPE",
         false},
    };
    for (const AlphabetCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReportRequest request = Person(c.language);
        request.item = ReportItem::Alpha;
        request.nameOk = c.name;
        const ScreenReport report = Build(request);
        EXPECT_EQ(report.keysRead, (Lines{std::string("ALP.txt:") + c.key}));
        Lines expected = {"  ", "  ", c.heading};
        if (c.hasText) {
            expected.push_back(TextOf(c.key));
        }
        EXPECT_EQ(report.lines, expected);
    }
}

// Each capital letter maps to its own quoted name. Lowercase letters and digits map to an empty
// string.
TEST(HindiLetterName, EachLetterHasItsOwnName) {
    const std::vector<std::pair<char, const char*>> cases = {
        {'A', "'e'"},     {'D', "'DI'"},   {'H', "'eca'"}, {'M', "'ema'"},
        {'N', "'ena'"},   {'Q', "'@yaU'"}, {'R', "'Aar'"}, {'X', "'e@sa'"},
        {'Z', "'jao,D'"}, {'a', ""},       {'0', ""},
    };
    for (const auto& [letter, name] : cases) {
        EXPECT_EQ(HindiLetterName(letter), name) << letter;
    }
}

// 11 November gives Scorpio and key MRN11. The reading is followed by two single-space lines, the
// note and two more single-space lines.
TEST_F(ScreenReportTest, TheZodiacReadingIsFollowedByItsNote) {
    ReportRequest request = Person();
    request.item = ReportItem::Sun;
    EXPECT_EQ(Build(request).lines,
              (Lines{"  ", "  ", "PREDICTIONS  AS  PER  YOUR  ZODIAC-SIGN  SCORPIO",
                     TextOf("MRN11E"), " ", " ",
                     "     N.B. The above predictions are given for your Zodiac Sign as per "
                     "Varsel Astrology.",
                     " ", " "}));

    request.language = Language::Hindi;
    EXPECT_EQ(Build(request).lines,
              (Lines{"  ", "  ", "AapkI  saUya-  raiSa \x96 vaRiScak  ka  flaadoSa",
                     TextOf("MRN11H"), " ", " ", ZodiacScreenNote(Language::Hindi), " ", " "}));
}

// The Hindi note is held in the encoded form that DecodeBhasha converts, and decoding it must give
// this Unicode sentence.
TEST(ZodiacScreenNote, TheHindiNoteSaysTheSameAsTheEnglishOne) {
    EXPECT_EQ(DecodeBhasha(ZodiacScreenNote(Language::Hindi)),
              "     नोट: उपरोक्त फलादेश वारसेल ज्योतिष के अनुसार आपकी सूर्य राशि के लिए दिए गए हैं।");
}

// The repetition heading comes once, first. Each key then adds two lines of two spaces, one line
// of a single space and its text.
TEST_F(ScreenReportTest, RepeatedDigitsGetTheirHeadingAndOneReadingPerKey) {
    ReportRequest request = Person();
    request.item = ReportItem::Rep;
    EXPECT_EQ(
        Build(request).lines,
        (Lines{"       REPETITION OF NUMBERS IN DATE OF BIRTH", "  ", "  ", " ", TextOf("REP_1_4E"),
               "  ", "  ", " ", TextOf("REP_9_2E"), "  ", "  ", " ", TextOf("REP_9_2_1E")}));

    request.language = Language::Hindi;
    EXPECT_EQ(Build(request).lines.front(),
              "       AapkI janma itiqa maoM AMkaoM kI punaravaRi<a ");
}

// This birth date gives no repetition key, so the report has one line and reads no file.
TEST_F(ScreenReportTest, WithoutRepeatedDigitsOnlyTheNoRepetitionLineShows) {
    ReportRequest request = Person();
    request.item = ReportItem::Rep;
    request.birthDateText = "12/04/1987";
    ScreenReport report = Build(request);
    EXPECT_EQ(report.lines, (Lines{"       THERE IS NO REPETITION OF NUMBERS IN DATE OF BIRTH"}));
    EXPECT_TRUE(report.keysRead.empty());

    request.language = Language::Hindi;
    report = Build(request);
    EXPECT_EQ(report.lines,
              (Lines{"       AapkI janma itiqa maoM AMkaoM kI punaravaRi<a nahIM hO "}));
}

// A leap-day birthday shows its schedule's start dates as headings. The reads match YearlySchedule
// exactly, so the screen report and the schedule agree on keys.
TEST_F(ScreenReportTest, YearlyPeriodsOfALeapDayBirthday) {
    ReportRequest request = Person();
    request.item = ReportItem::Ypred;
    request.yearly = true;
    request.birthDateText = "29/02/1960";
    request.startYearText = "2005";
    request.endYearText = "2009";
    ScreenReport report = Build(request);
    EXPECT_EQ(report.caption, "Yearly Predictions From 2005");
    EXPECT_EQ(Headings(report), (Lines{"        YEARLY PREDICTION FROM 28/02/2005",
                                       "        YEARLY PREDICTION FROM 28/02/2006",
                                       "        YEARLY PREDICTION FROM 28/02/2007",
                                       "        YEARLY PREDICTION FROM 29/02/2008"}));
    EXPECT_EQ(report.keysRead,
              ReadsOf("DMY.TXT", YearlySchedule({29, 2, 1960}, 2005, 2009, Language::English)));

    // In Hindi the keys change with the language, so the reads are checked against the Hindi
    // schedule.
    request.language = Language::Hindi;
    report = Build(request);
    EXPECT_EQ(Headings(report).front(), "        vaYa- fla 28\xC0"
                                        "02\xC0"
                                        "2005 sao");
    EXPECT_EQ(report.keysRead,
              ReadsOf("DMY.TXT", YearlySchedule({29, 2, 1960}, 2005, 2009, Language::Hindi)));
}

// The expected reads use request.today, the same date the report is given, so the moved start
// years match.
TEST_F(ScreenReportTest, MonthlyPeriodsRunTwelveMonthsFromTheStartMonth) {
    ReportRequest request = Person();
    request.item = ReportItem::Mpred;
    request.monthly = true;
    request.birthDateText = "31/01/1975";
    request.startMonthText = "4";
    request.startYearText = "2025";
    request.endYearText = "2025";
    ScreenReport report = Build(request);
    EXPECT_EQ(report.caption, "Monthly Predictions");
    const Lines headings = Headings(report);
    ASSERT_EQ(headings.size(), 12u);
    EXPECT_EQ(headings[0], "        MONTHLY PREDICTION FROM 30/04/2025");
    EXPECT_EQ(headings[1], "        MONTHLY PREDICTION FROM 31/05/2025");
    EXPECT_EQ(report.keysRead,
              ReadsOf("mth.TXT", MonthlySchedule({31, 1, 1975}, 4, 2025, 2025, request.today,
                                                 MonthlyVariant::Screen, Language::English)));

    request.language = Language::Hindi;
    EXPECT_EQ(Headings(Build(request)).front(), "        maaisak flaadoSa 30\xC0"
                                                "04\xC0"
                                                "2025 sao");
}

// A range whose from-date equals its to-date gives exactly one daily reading, with its date
// heading and text.
TEST_F(ScreenReportTest, ADailyRangeOfOneDayGivesOnePeriod) {
    ReportRequest request = Person();
    request.item = ReportItem::Dpred;
    request.daily = true;
    request.dailyFromText = "10/03/2024";
    request.dailyToText = "10/03/2024";
    ScreenReport report = Build(request);
    EXPECT_EQ(report.caption, "Daily Predictions");
    const auto day = DailySchedule({11, 11, 1999}, {10, 3, 2024}, {10, 3, 2024}, Language::English);
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(report.lines, (Lines{"  ", "  ", "        Daily Prediction Dated:  10/03/2024",
                                   TextOf(day[0].key)}));
    EXPECT_EQ(report.keysRead, ReadsOf("Dly.TXT", day));

    request.language = Language::Hindi;
    report = Build(request);
    EXPECT_EQ(Headings(report), (Lines{"        dOinak flaadoSa idnaaMk\xC1  10\xC0"
                                       "03\xC0"
                                       "2024"}));
    ASSERT_EQ(report.keysRead.size(), 1u);
    EXPECT_EQ(report.keysRead[0].substr(0, 12), "Dly.TXT:DLYH"); // the code sits in the middle
}

// Each period item needs its own box ticked. With only the other two boxes ticked, the report
// neither opens nor reads anything.
TEST_F(ScreenReportTest, APeriodSelectorWithoutItsBoxTickedDoesNotOpen) {
    for (const ReportItem item : {ReportItem::Ypred, ReportItem::Mpred, ReportItem::Dpred}) {
        SCOPED_TRACE(ReportItemName(item));
        ReportRequest request = Person();
        request.item = item;
        // Only the other two boxes are ticked.
        request.yearly = item != ReportItem::Ypred;
        request.monthly = item != ReportItem::Mpred;
        request.daily = item != ReportItem::Dpred;
        const ScreenReport report = Build(request);
        EXPECT_FALSE(report.opens);
        EXPECT_TRUE(report.lines.empty());
        EXPECT_TRUE(report.keysRead.empty());
    }
}

// Without period boxes the repetition part comes last. With a birth date that has no repetition,
// the no-repetition line ends the report instead.
TEST_F(ScreenReportTest, TheCompleteReportWithoutPeriodsEndsWithTheRepetitionReading) {
    ReportRequest request = Person();
    request.item = ReportItem::All1;
    ScreenReport report = Build(request);
    EXPECT_EQ(report.keysRead.back(), "REP.TXT:REP_9_2_1E");
    EXPECT_EQ(report.lines.back(), TextOf("REP_9_2_1E"));

    request.birthDateText = "12/04/1987";
    report = Build(request);
    EXPECT_EQ(report.lines.back(), NoRepetitionLine(Language::English));
}

// All2 adds the lucky and alphabet readings before the complete sequence, then the ticked periods.
// Two years give two yearly reads, one start year gives 12 months, and two days give two daily
// reads.
TEST_F(ScreenReportTest, PreviewsWholeReportReadsEveryReadingAndThePeriodsTicked) {
    const std::vector<std::pair<std::string, int>> wholeReport = {
        {"LNE.TXT", 1}, {"ALP.txt", 1}, {"Gn1.TXT", 1}, {"Gn2.TXT", 1},  {"Gn3.TXT", 1},
        {"Mrn.TXT", 1}, {"REP.TXT", 3}, {"DMY.TXT", 2}, {"mth.TXT", 12}, {"Dly.TXT", 2}};
    ReportRequest request = Person();
    request.item = ReportItem::All2;
    request.yearly = request.monthly = request.daily = true;
    const ScreenReport report = Build(request);
    EXPECT_EQ(report.caption, captions::kComplete);
    EXPECT_EQ(FileRuns(report.keysRead), wholeReport);
    // Without a period box ticked it still opens, with the readings of the person alone.
    request.yearly = request.monthly = request.daily = false;
    EXPECT_TRUE(Build(request).opens);
    // Without any period box the reads are 1 + 1 + 3 general + 1 zodiac + 3 repetition = 9.
    EXPECT_EQ(Build(request).keysRead.size(), 9u);
}

TEST_F(ScreenReportTest, TheZodiacCaptionIsLeftAloneInsideTheCompleteReport) {
    ReportRequest request = Person();
    request.item = ReportItem::All1;
    EXPECT_EQ(Build(request).caption, captions::kComplete);
    request.item = ReportItem::All2;
    EXPECT_EQ(Build(request).caption, captions::kComplete);
}

// spoil breaks one input of an otherwise complete request.
struct BadListCase {
    const char* what;
    void (*spoil)(ReportRequest&);
    std::vector<std::pair<std::string, int>> periodFiles; // the files still read after REP.TXT
};

TEST_F(ScreenReportTest, ListsAndDatesTheSchedulesCannotUseGiveNoPeriods) {
    using Runs = std::vector<std::pair<std::string, int>>;
    // A bad start or end year drops both the yearly and the monthly periods, since both use the
    // years. A bad month drops only the monthly ones, and a bad daily date drops only the daily
    // ones. Blanks around numbers and a leading zero are accepted, while a sign or a year too
    // large is not.
    const std::vector<BadListCase> cases = {
        {"empty start year", [](ReportRequest& r) { r.startYearText = ""; }, {{"Dly.TXT", 2}}},
        {"start year of letters",
         [](ReportRequest& r) { r.startYearText = "abc"; },
         {{"Dly.TXT", 2}}},
        {"end year with a letter",
         [](ReportRequest& r) { r.endYearText = "20x6"; },
         {{"Dly.TXT", 2}}},
        {"signed year", [](ReportRequest& r) { r.endYearText = "+2007"; }, {{"Dly.TXT", 2}}},
        {"huge year", [](ReportRequest& r) { r.endYearText = "2147483647"; }, {{"Dly.TXT", 2}}},
        {"empty month",
         [](ReportRequest& r) { r.startMonthText = ""; },
         {{"DMY.TXT", 2}, {"Dly.TXT", 2}}},
        {"month 13",
         [](ReportRequest& r) { r.startMonthText = "13"; },
         {{"DMY.TXT", 2}, {"Dly.TXT", 2}}},
        {"month 0",
         [](ReportRequest& r) { r.startMonthText = "0"; },
         {{"DMY.TXT", 2}, {"Dly.TXT", 2}}},
        {"from-date failing the date rule",
         [](ReportRequest& r) { r.dailyFromText = "31/04/2025"; },
         {{"DMY.TXT", 2}, {"mth.TXT", 12}}},
        {"from-date that is no calendar date",
         [](ReportRequest& r) { r.dailyFromText = "29/02/1900"; },
         {{"DMY.TXT", 2}, {"mth.TXT", 12}}},
        {"empty to-date",
         [](ReportRequest& r) { r.dailyToText = ""; },
         {{"DMY.TXT", 2}, {"mth.TXT", 12}}},
        {"from-date after the to-date",
         [](ReportRequest& r) { r.dailyFromText = "12/03/2024"; },
         {{"DMY.TXT", 2}, {"mth.TXT", 12}}},
        {"blanks around the numbers are fine",
         [](ReportRequest& r) {
             r.startYearText = " 2005 ";
             r.startMonthText = "04";
         },
         {{"DMY.TXT", 2}, {"mth.TXT", 12}, {"Dly.TXT", 2}}},
    };
    for (const BadListCase& c : cases) {
        SCOPED_TRACE(c.what);
        ReportRequest request = Person();
        request.item = ReportItem::All1;
        request.yearly = request.monthly = request.daily = true;
        // Applied after all boxes are ticked, so only the spoiled input can remove periods.
        c.spoil(request);
        const ScreenReport report = Build(request);
        Runs expected = {
            {"Gn1.TXT", 1}, {"Gn2.TXT", 1}, {"Gn3.TXT", 1}, {"Mrn.TXT", 1}, {"REP.TXT", 3}};
        expected.insert(expected.end(), c.periodFiles.begin(), c.periodFiles.end());
        EXPECT_TRUE(report.opens);
        EXPECT_EQ(FileRuns(report.keysRead), expected);
    }
}

// With no birth date, only the three general readings are read, because their keys come from the
// separate birth number. The zodiac, repetition and period readings are left out, and the
// no-repetition line ends the report.
TEST_F(ScreenReportTest, ADateFieldWithoutADateLeavesOutTheSignAndThePeriods) {
    ReportRequest request = Person();
    request.item = ReportItem::All1;
    request.yearly = request.monthly = request.daily = true;
    request.birthDateText = "";
    const ScreenReport report = Build(request);
    EXPECT_EQ(report.keysRead, (Lines{"Gn1.TXT:GN12E", "Gn2.TXT:GN22E", "Gn3.TXT:GN32E"}));
    EXPECT_EQ(report.lines.back(), NoRepetitionLine(Language::English));
}

// A 200-character line keeps its first 150 characters. An empty text line becomes three spaces. A
// line of exactly 150 bytes that ends in a high byte is kept whole.
TEST(ScreenReport, TextLinesAreCutToTheirFirst150Characters) {
    const std::string longLine = std::string(150, 'x') + std::string(50, 'y');
    const std::string exact = std::string(149, 'a') + "\x96";
    TempFolder folder;
    // One section holds three text lines: the long line, an empty line and the exact line.
    folder.Write("LNE.TXT", "LKY97E\n" + longLine + "\n\n" + exact + "\nLKY97E\n");
    ReportRequest request;
    request.item = ReportItem::Lucky;
    request.luckyNumber = 7;
    const ScreenReport report = BuildScreenReport(request, DataFolder(folder.path()));
    EXPECT_EQ(report.lines, (Lines{"  ", "  ", LuckyHeading(7, Language::English),
                                   "   " + std::string(150, 'x'), "   ", "   " + exact}));
}

// Only Capricorn has a section. The Aquarius key is still recorded as read, and the note still
// follows the heading.
TEST(ScreenReport, TheZodiacNoteFollowsEvenWhenTheSignHasNoSection) {
    TempFolder folder;
    folder.Write("Mrn.TXT", "MRN1E\nCapricorn only\nMRN1E\n");
    ReportRequest request;
    request.item = ReportItem::Sun;
    request.birthDateText = "20/01/1990"; // Aquarius, MRN2E
    const ScreenReport report = BuildScreenReport(request, DataFolder(folder.path()));
    EXPECT_EQ(report.lines, (Lines{"  ", "  ", "PREDICTIONS  AS  PER  YOUR  ZODIAC-SIGN  AQUARIUS",
                                   " ", " ", ZodiacScreenNote(Language::English), " ", " "}));
    EXPECT_EQ(report.keysRead, (Lines{"Mrn.TXT:MRN2E"}));
}

// The same request is built once with full data and once with an empty folder, so only the text
// lines may differ.
TEST_F(ScreenReportTest, MissingDataFilesGiveHeadingsWithoutText) {
    ReportRequest request = Person(Language::Hindi);
    request.item = ReportItem::All2;
    request.yearly = request.monthly = request.daily = true;
    const ScreenReport full = Build(request);

    TempFolder empty;
    const ScreenReport report = BuildScreenReport(request, DataFolder(empty.path()));
    EXPECT_EQ(report.keysRead, full.keysRead); // every reading is still looked up
    EXPECT_EQ(Headings(report), Headings(full));
    // Each section in the full data has one text line, so the empty folder gives exactly one line
    // fewer per read.
    EXPECT_EQ(report.lines.size(), full.lines.size() - full.keysRead.size()); // one line each
    EXPECT_TRUE(std::none_of(report.lines.begin(), report.lines.end(),
                             [](const std::string& l) { return l.rfind("   text of ", 0) == 0; }));

    // A folder that does not exist gives the same lines as an empty one, not an error.
    const ScreenReport missingFolder = BuildScreenReport(request, DataFolder("/nonexistent/ori9"));
    EXPECT_EQ(missingFolder.lines, report.lines);
}

TEST(ScreenListPoints, TheListIsTwoPointsAboveTheBaseSize) {
    EXPECT_EQ(ScreenListPoints(Language::English), 12);
    EXPECT_EQ(ScreenListPoints(Language::Hindi), 14);
}

} // namespace
} // namespace ori9
