/*
 * Tests the printed report from end to end. Each test writes small reading files into a temporary
 * folder, builds a PrintJob and a PrintPerson, and prints into a RecordingDevice. It then checks
 * the recorded pages, lines and items by text, column, font and decoration. The fixture writes the
 * lucky, zodiac, repetition and general reading files when it is built. Print keeps PrintReport's
 * outcome in m_outcome for the test to read and checks that the device was ended. The helpers find
 * footers by their "Page - " item, count fixture text lines by " line ", and gather every item's
 * text so a test can search it.
 */
#include "reports/printed_report.h"
#include "support/temp_folder.h"

#include "codecs/bhasha.h"
#include "core/sun_sign.h"
#include "print/page_writer.h"
#include "print/recording_device.h"
#include "reports/screen_report.h"
#include "texts/keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

namespace ori9 {
namespace {

namespace fs = std::filesystem;

// A section of `count` lines "<key> line 1" ...
std::string Section(const std::string& key, int count) {
    std::string content = key + "\n";
    for (int i = 1; i <= count; ++i) {
        content += key + " line " + std::to_string(i) + "\n";
    }
    return content + key + "\n";
}

// A fixed letterhead. Its first three fields are what the tests expect in the footer's letterhead
// lines and on the title page.
class TheLetterhead final : public LetterheadSource {
  public:
    Letterhead Read() const override {
        return {"SHARMA NUMEROLOGY", "12 Mall Road", "Shimla", "h3", "f1", "f2"};
    }
};

// A footer line has exactly two items, and the second starts with "Page - ". rfind(..., 0) == 0 is
// a prefix test. A footer with the Hindi caption does not match, so these helpers only count
// English footers.
bool IsFooterLine(const RecordedLine& line) {
    return line.items.size() == 2 && line.items[1].text.rfind("Page - ", 0) == 0;
}

// The "Page - n" texts of the footers on a page, in order.
std::vector<std::string> PageNumbers(const RecordedPage& page) {
    std::vector<std::string> numbers;
    for (const RecordedLine& line : page.lines) {
        if (IsFooterLine(line)) {
            numbers.push_back(line.items[1].text);
        }
    }
    return numbers;
}

// Text lines of the fixture sections on a page: items whose text holds " line ".
int TextLines(const RecordedPage& page) {
    int count = 0;
    for (const RecordedLine& line : page.lines) {
        // Only single-item lines are counted. The person block and footer lines have two items and
        // would be skipped even if their text held " line ".
        if (line.items.size() == 1 && line.items[0].text.find(" line ") != std::string::npos) {
            ++count;
        }
    }
    return count;
}

class PrintedReportTest : public ::testing::Test {
  protected:
    // m_data is built from m_folder's path, so m_folder must be declared before m_data. Members
    // are built in declaration order, not in the order of the initialiser list.
    PrintedReportTest() : m_data(m_folder.path()) {
        // The constructor writes the reading files for a birth on 14 May: the lucky reading for 23
        // with three lines, the zodiac reading for that day's sun sign, a repetition section and a
        // general section. Each has two or three lines.
        WriteLucky(3);
        m_folder.Write("Mrn.TXT", Section(ZodiacKey(SunSignOf(14, 5), 'E'), 3));
        m_folder.Write("REP.TXT", Section("REP_5_2E", 2));
        m_folder.Write("Gn1.TXT", Section("GN15E", 2));
    }

    // Writing the file again replaces it, so a test can change the length of the lucky reading
    // after the constructor has run.
    void WriteLucky(int lines, Language language = Language::English) {
        m_folder.Write(LuckyFile(language), Section(LuckyKey(23, language), lines));
    }

    // RAJESH, lucky number 23, born 14/05/1985 (birth number 5, Taurus, two 5s).
    static PrintPerson Person(Language language = Language::English) {
        PrintPerson person;
        person.luckyNumber = 23;
        person.birthNumber = 5;
        person.nameOk = "RAJESH";
        person.nameField = " RAJESH ";
        person.birthDateText = person.birthDateField = "14/05/1985";
        person.verdictText = "Favourable";
        person.language = language;
        person.startYearText = "2024";
        person.endYearText = "2026";
        person.startMonthText = "6";
        person.dailyFromText = "01/03/2025";
        person.dailyToText = "03/03/2025";
        person.today = {15, 1, 2025};
        return person;
    }

    static PrintJob Named(std::vector<ReportItem> items) {
        PrintJob job;
        job.named = std::move(items);
        return job;
    }

    // The default arguments build a fresh person and letterhead on each call. m_outcome keeps the
    // last call's printed items and last page. The ended() check holds every job, even an empty
    // one, to ending the device.
    RecordingDevice Print(const PrintJob& job, const PrintPerson& person = Person(),
                          const LetterheadSource& letterhead = TheLetterhead()) {
        RecordingDevice device;
        m_outcome = PrintReport(job, person, m_data, letterhead, device);
        EXPECT_TRUE(device.ended());
        return device;
    }

    TempFolder m_folder;
    DataFolder m_data;
    PrintOutcome m_outcome;
};

TEST_F(PrintedReportTest, LuckyAloneIsOnePageWithPersonBlockHeadingTextFillerAndFooter) {
    // Only Lucky is named, and its reading has three lines, so it fits on one page.
    const RecordingDevice device = Print(Named({ReportItem::Lucky}));
    ASSERT_EQ(device.pages().size(), 1u);
    const auto& lines = device.pages()[0].lines;
    // Person block: three empty lines, name and date, one empty line.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(lines[i].items.empty()) << i;
    }
    ASSERT_EQ(lines[3].items.size(), 2u);
    EXPECT_EQ(lines[3].items[0].column, 15);
    EXPECT_EQ(lines[3].items[0].text, "Name:  RAJESH");
    EXPECT_EQ(lines[3].items[1].column, 72);
    EXPECT_EQ(lines[3].items[1].text, "Date of Birth:  14/05/1985");
    EXPECT_TRUE(lines[3].items[0].font.bold && lines[3].items[0].font.underline);
    EXPECT_EQ(lines[3].items[0].font.face, faces::kTimes);
    EXPECT_TRUE(lines[4].items.empty());
    // Empty line, underlined bold heading at column 20, empty line, then the text.
    EXPECT_TRUE(lines[5].items.empty());
    ASSERT_EQ(lines[6].items.size(), 1u);
    EXPECT_EQ(lines[6].items[0].text, "PREDICTIONS  FOR  YOUR  LUCKY  NUMBER    23");
    EXPECT_EQ(lines[6].items[0].column, 20);
    EXPECT_TRUE(lines[6].items[0].font.bold && lines[6].items[0].font.underline);
    EXPECT_EQ(lines[6].items[0].font.points, 12);
    EXPECT_TRUE(lines[7].items.empty());
    EXPECT_EQ(lines[8].Text(), LuckyKey(23, Language::English) + " line 1");
    EXPECT_EQ(lines[8].items[0].column, 15);
    EXPECT_FALSE(lines[8].items[0].font.bold);
    EXPECT_EQ(lines[10].Text(), LuckyKey(23, Language::English) + " line 3");
    // Filler down to counter 51, then the footer's five lines.
    for (std::size_t i = 11; i < 51; ++i) {
        EXPECT_TRUE(lines[i].items.empty()) << i;
    }
    // 51 counted lines plus the footer's five lines (three of letterhead, one rule and one notice
    // with the page number) make 56.
    ASSERT_EQ(lines.size(), 56u);
    const char* letterhead[] = {"SHARMA NUMEROLOGY", "12 Mall Road", "Shimla"};
    for (int i = 0; i < 3; ++i) {
        const RecordedItem& item = lines[51 + i].items.at(0);
        EXPECT_EQ(item.text, letterhead[i]);
        EXPECT_EQ(item.column, 16);
        EXPECT_EQ(item.font.points, 10);
        EXPECT_TRUE(item.font.bold);
    }
    // The rule runs from column 18 to the right margin.
    EXPECT_EQ(lines[54].items.at(0).text.find_first_not_of('_'), std::string::npos);
    // The rule is all underscores and longer than 93 characters, so it reaches the right margin
    // from column 18.
    EXPECT_GT(lines[54].items.at(0).text.size(), 93u);
    EXPECT_EQ(lines[54].items.at(0).column, 18);
    const RecordedLine& last = lines[55];
    ASSERT_TRUE(IsFooterLine(last));
    EXPECT_EQ(last.items[0].text, kFooterNotice);
    EXPECT_EQ(last.items[0].column, 18);
    EXPECT_EQ(last.items[1].text, "Page - 1");
    EXPECT_EQ(last.items[1].column, 118);
    EXPECT_EQ(last.items[1].font.points, 9);
    // lastPage is the number of the last numbered page, here the only one.
    EXPECT_EQ(m_outcome.lastPage, 1);
}

TEST_F(PrintedReportTest, AHundredLineReadingFillsPagesOf41And44And15Lines) {
    WriteLucky(100);
    const RecordingDevice device = Print(Named({ReportItem::Lucky}));
    ASSERT_EQ(device.pages().size(), 3u);
    const int expectedLines[] = {41, 44, 15};
    for (std::size_t p = 0; p < 3; ++p) {
        const RecordedPage& page = device.pages()[p];
        EXPECT_EQ(TextLines(page), expectedLines[p]) << "page " << p + 1;
        EXPECT_EQ(PageNumbers(page), std::vector<std::string>{"Page - " + std::to_string(p + 1)});
        EXPECT_TRUE(IsFooterLine(page.lines.back()));
        EXPECT_EQ(page.lines[3].items.at(0).text, "Name:  RAJESH") << "person block on every page";
    }
    // The heading is printed once, above the first page's text.
    EXPECT_EQ(device.pages()[1].lines[5].Text(), LuckyKey(23, Language::English) + " line 42");
    // The lines down to the footer: 51 counted lines and the five lines of the footer.
    EXPECT_EQ(device.pages()[0].lines.size(), 56u);
    EXPECT_EQ(device.pages()[1].lines.size(), 56u);
    EXPECT_EQ(device.pages()[2].lines.size(), 56u);
}

TEST_F(PrintedReportTest, AllGivesATitlePageWithoutNumberAndLuckyOnPageOne) {
    // Every print item is named, so the title page comes first and the readings follow.
    PrintJob job = Named({AllPrintItems().begin(), AllPrintItems().end()});
    const RecordingDevice device = Print(job);
    ASSERT_GE(device.pages().size(), 2u);
    const RecordedPage& title = device.pages()[0];
    // The title sheet has no footer number.
    EXPECT_TRUE(PageNumbers(title).empty());
    int decorations = 0;
    bool programNamed = false;
    bool practiceNamed = false;
    for (const RecordedLine& line : title.lines) {
        for (const RecordedItem& item : line.items) {
            decorations += item.decoration.has_value();
            programNamed |= item.text.find("ORI-9 NUMEROLOGY 2.0") != std::string::npos;
            practiceNamed |= item.text == "SHARMA NUMEROLOGY";
        }
    }
    // Every item's decoration counts, so exactly three decorated items must appear on the whole
    // title sheet.
    EXPECT_EQ(decorations, 3); // two borders and the emblem
    // The practice's name stands where the program's would: the report is the practice's.
    EXPECT_TRUE(practiceNamed);
    EXPECT_FALSE(programNamed);
    EXPECT_EQ(PageNumbers(device.pages()[1]), std::vector<std::string>{"Page - 1"});
    EXPECT_EQ(device.pages()[1].lines[6].Text(), "PREDICTIONS  FOR  YOUR  LUCKY  NUMBER    23");
    // Every reading once, pages numbered on: lucky, alphabet, three general readings,
    // zodiac, repetition and the Lo Shu grid; the period boxes of the main screen are not
    // ticked.
    EXPECT_EQ(m_outcome.printed,
              (std::vector<ReportItem>{ReportItem::Title, ReportItem::Lucky, ReportItem::Alpha,
                                       ReportItem::Gen1, ReportItem::Gen2, ReportItem::Gen3,
                                       ReportItem::Sun, ReportItem::Rep, ReportItem::LoShu}));
    // The title sheet is unnumbered, so sheet p carries "Page - p" and the numbers run on without
    // a gap across the readings.
    for (std::size_t p = 1; p < device.pages().size(); ++p) {
        EXPECT_EQ(PageNumbers(device.pages()[p]),
                  std::vector<std::string>{"Page - " + std::to_string(p)});
    }
}

TEST_F(PrintedReportTest, TitlePageFollowsTheLayoutOfItsColoursAndColumns) {
    // Only the title page is printed. The expected rows below are fixed line indices on that
    // single sheet.
    const RecordingDevice device = Print(Named({ReportItem::Title}));
    ASSERT_EQ(device.pages().size(), 1u);
    const auto& lines = device.pages()[0].lines;
    ASSERT_TRUE(lines[3].items.at(0).decoration);
    EXPECT_EQ(*lines[3].items[0].decoration, Decoration::Border);
    EXPECT_EQ(lines[3].items[0].column, 3);
    EXPECT_EQ(lines[3].items[0].font.colour, colours::kRed);
    EXPECT_EQ(lines[4].items.at(0).text, std::string(77, '*'));
    EXPECT_EQ(lines[4].items[0].column, 13);
    EXPECT_EQ(lines[6].items.at(0).text, "ASTRO");
    EXPECT_EQ(lines[6].items[0].column, 16);
    EXPECT_EQ(lines[6].items[0].font.points, 36);
    EXPECT_EQ(lines[6].items[0].font.colour, colours::kBlue);
    EXPECT_EQ(lines[10].items.at(0).decoration, Decoration::Emblem);
    EXPECT_EQ(lines[10].items[0].font.colour, colours::kMagenta);
    // The emblem shows the client's own name number: 23 reduces to 5.
    EXPECT_EQ(lines[10].items[0].text, "5");
    // The title page shows nameField with its blanks, not nameOk.
    EXPECT_EQ(lines[13].items.at(0).text, " RAJESH ");
    EXPECT_EQ(lines[13].items[0].font.face, faces::kArial);
    EXPECT_EQ(lines[13].items[0].font.points, 16);
    EXPECT_TRUE(lines[13].items[0].font.underline);
    // Under the name, the working of its total, so the client can follow the number.
    EXPECT_EQ(lines[14].items.at(0).text, "R 2 + A 1 + J 1 + E 5 + S 3 + H 5 = 17");
    EXPECT_EQ(lines[14].items[0].column, 18);
    EXPECT_FALSE(lines[14].items[0].font.underline);
    EXPECT_EQ(lines[16].Text(), "Lucky Number : 23");
    // The values stand in one column right of the widest label.
    EXPECT_GE(lines[16].items[1].column, 56);
    // Both value items share one column, and a later row's label may be the widest.
    EXPECT_EQ(lines[18].items[1].column, lines[16].items[1].column);
    EXPECT_EQ(lines[18].Text(), "Your Name According to Birth Number : Favourable");
    // The title page has no number, so with nothing else printed lastPage stays 0.
    EXPECT_EQ(m_outcome.lastPage, 0);
}

// A bad total is neither favourable nor unfavourable to a birth number by the table, so
// the title page says beside the number that it is a bad one.
TEST_F(PrintedReportTest, TitlePageSaysThatABadTotalIsABadNumber) {
    // Each case gives a lucky number and a language, and what the number row should show. 26 gets
    // the bad-number note in both languages and 23 does not.
    const struct {
        int lucky;
        Language language;
        std::string shown;
    } cases[] = {
        {26, Language::English, "26  (a bad number)"},
        {23, Language::English, "23"},
        {26, Language::Hindi, "26  (अशुभ अंक)"},
        {23, Language::Hindi, "23"},
    };
    for (const auto& c : cases) {
        PrintPerson person = Person(c.language);
        person.luckyNumber = c.lucky;
        const RecordingDevice device = Print(Named({ReportItem::Title}), person);
        ASSERT_FALSE(device.pages().empty());
        std::string numberRow;
        for (const RecordedLine& line : device.pages()[0].lines) {
            // The row is found by its label item. It has two items, and the second holds the
            // separator and the value.
            const std::string label = c.language == Language::English ? "Lucky Number" : "नामांक";
            if (line.items.size() == 2 && line.items[0].text == label) {
                numberRow = line.items[1].text;
                break;
            }
        }
        // The Hindi separator has two blanks after the colon and the English one has one, so the
        // expected text is built for each language.
        const std::string separator = c.language == Language::English ? ": " : ":  ";
        EXPECT_EQ(numberRow, separator + c.shown) << c.lucky;
    }
}

TEST_F(PrintedReportTest, AHindiReadingBoldsItsSubHeadingsAtColumn20WithItsHeadingAt14Points) {
    const std::string key = LuckyKey(23, Language::Hindi);
    // The Hindi lucky file has two text lines. The first begins with a blank and the second does
    // not, so the bold rule can be checked on each.
    m_folder.Write("LNH.TXT", key + "\n Aapko\nSauBa\n" + key + "\n");
    const RecordingDevice device = Print(Named({ReportItem::Lucky}), Person(Language::Hindi));
    ASSERT_EQ(device.pages().size(), 1u);
    const auto& lines = device.pages()[0].lines;
    const RecordedItem& heading = lines[6].items.at(0);
    EXPECT_EQ(heading.column, 30);
    EXPECT_EQ(heading.font.points, 14);
    EXPECT_EQ(heading.font.face, faces::kBhasha);
    // The heading is compared with DecodeBhasha applied to a fixed string, so the recorded heading
    // is the converted form of that string, not the raw one.
    EXPECT_EQ(heading.text, DecodeBhasha("Aapko  naamaaMk  23  ka  fla"));
    for (std::size_t i : {8u, 9u}) {
        const RecordedItem& text = lines[i].items.at(0);
        EXPECT_EQ(text.column, 20);
        // Sub-headings stand out: only a line that begins with a blank is bold.
        EXPECT_EQ(text.font.bold, i == 8u) << "line 1 begins with a blank, line 2 does not";
        EXPECT_EQ(text.font.points, 12);
        EXPECT_EQ(text.font.face, faces::kBhasha);
    }
    // The recorded text is not the raw line from the file, so text lines are converted before they
    // are printed.
    EXPECT_EQ(lines[9].items[0].text, "शुभ");
    EXPECT_EQ(lines[10].items.size(), 0u);
    // The person block's captions are Hindi, the name and date as typed in English type;
    // the footer's page caption is Hindi.
    EXPECT_EQ(lines[3].items[0].text, "नाम:");
    EXPECT_EQ(lines[3].items[0].font.face, faces::kBhasha);
    EXPECT_EQ(lines[3].items[1].font.face, faces::kTimes);
    // The last line is the footer, and its page caption is in Hindi.
    EXPECT_EQ(lines.back().items[1].text, "पृष्ठ - 1");
}

// Every text of a printout, one per item.
std::vector<std::string> Texts(const RecordingDevice& device) {
    std::vector<std::string> texts;
    for (const RecordedPage& page : device.pages()) {
        for (const RecordedLine& line : page.lines) {
            for (const RecordedItem& item : line.items) {
                texts.push_back(item.text);
            }
        }
    }
    return texts;
}

bool HasText(const std::vector<std::string>& texts, std::string_view wanted) {
    // Matches substrings, so an item that only contains the wanted text also counts.
    return std::any_of(texts.begin(), texts.end(), [wanted](const std::string& text) {
        return text.find(wanted) != std::string::npos;
    });
}

TEST_F(PrintedReportTest, AHindiReportCarriesNoEnglishTitleNoticeOrPageCaption) {
    WriteLucky(3, Language::Hindi);
    const PrintJob job = Named({ReportItem::Title, ReportItem::Lucky});
    struct Case {
        const char* what;
        bool letterhead;
    };
    for (const Case c : {Case{"without a letterhead", false}, Case{"with a letterhead", true}}) {
        // With a letterhead, the fixture's default is used. Without one, EmptyLetterhead is used,
        // and the program's own name takes the letterhead's place.
        const RecordingDevice device = c.letterhead
                                           ? Print(job, Person(Language::Hindi))
                                           : Print(job, Person(Language::Hindi), EmptyLetterhead());
        const std::vector<std::string> texts = Texts(device);
        // None of these English fragments may appear in any item, with or without a letterhead.
        for (const char* english : {"These predictions", "guidance", "ASTRO", "PREDICTIONS",
                                    "Predictions Printed", "A Software", "Page - "}) {
            EXPECT_FALSE(HasText(texts, english)) << c.what << ": " << english;
        }
        EXPECT_TRUE(HasText(texts, "भविष्यफल")) << c.what << ": the Hindi title";
        EXPECT_TRUE(HasText(texts, kFooterNoticeHindi)) << c.what;
        // The practice's name appears exactly when a letterhead is given, and the program's name
        // exactly when it is not.
        EXPECT_EQ(HasText(texts, "SHARMA NUMEROLOGY"), c.letterhead) << c.what;
        EXPECT_EQ(HasText(texts, "ORI-9 NUMEROLOGY 2.0"), !c.letterhead) << c.what;
    }
}

TEST_F(PrintedReportTest, TheEmblemCarriesTheNameNumberOrNoNumber) {
    struct Case {
        int luckyNumber;
        std::string mark;
    };
    // The emblem reduces the lucky number to one digit: 23 gives 2+3 = 5, 38 gives 3+8 = 11 and
    // then 1+1 = 2, and 9 stays 9. 0 shows an empty mark.
    for (const Case& c : {Case{23, "5"}, Case{9, "9"}, Case{38, "2"}, Case{0, ""}}) {
        PrintPerson person = Person();
        person.luckyNumber = c.luckyNumber;
        const RecordingDevice device = Print(Named({ReportItem::Title}), person);
        int emblems = 0;
        for (const RecordedLine& line : device.pages().at(0).lines) {
            for (const RecordedItem& item : line.items) {
                if (item.decoration == Decoration::Emblem) {
                    ++emblems;
                    EXPECT_EQ(item.text, c.mark) << c.luckyNumber;
                }
            }
        }
        // Each title page carries exactly one emblem, even when its mark is empty.
        EXPECT_EQ(emblems, 1);
    }
}

TEST_F(PrintedReportTest, TheTitlePageShowsTheLetterheadOfThePractice) {
    const RecordingDevice device = Print(Named({ReportItem::Title}));
    const std::vector<std::string> texts = Texts(device);
    for (const char* line : {"SHARMA NUMEROLOGY", "12 Mall Road", "Shimla"}) {
        EXPECT_TRUE(HasText(texts, line)) << line;
    }
    // With a letterhead, the title page has no line naming what the predictions were printed
    // through.
    EXPECT_FALSE(HasText(texts, "Predictions Printed Through"));
}

// The zodiac note adds its two empty lines and its own lines (two, wrapped between the
// margins) after the text: 8 + 37 + 4 = 49 still takes the footer; at 50 and 51 the reading
// ends without one.
TEST_F(PrintedReportTest, AReadingEndingAtCounter50OrMoreGetsNoSectionFooter) {
    const struct {
        int textLines;
        bool footer;
    } cases[] = {{37, true}, {38, false}, {39, false}};
    for (const auto& c : cases) {
        m_folder.Write("Mrn.TXT", Section(ZodiacKey(SunSignOf(14, 5), 'E'), c.textLines));
        const RecordingDevice device = Print(Named({ReportItem::Sun}));
        ASSERT_EQ(device.pages().size(), 1u) << c.textLines;
        const auto& lines = device.pages()[0].lines;
        EXPECT_EQ(PageNumbers(device.pages()[0]).size(), c.footer ? 1u : 0u) << c.textLines;
        const std::size_t note = 8 + static_cast<std::size_t>(c.textLines) + 2;
        // Both note lines must exist before they are read.
        ASSERT_GT(lines.size(), note + 1);
        // The note wraps onto two lines, which are joined with one blank to compare it with the
        // whole sentence.
        EXPECT_EQ(lines[note].Text() + " " + lines[note + 1].Text(),
                  "N.B. The above predictions are given for your Zodiac Sign as per Varsel "
                  "Astrology.");
        EXPECT_TRUE(lines[note].items[0].font.bold);
    }
}

TEST_F(PrintedReportTest, TickedBoxesAddToTheMenuItemWithoutPrintingAReadingTwice) {
    PrintJob job = Named({ReportItem::Lucky});
    // Lucky is both named and ticked, but it must print once. Sun comes only from its tick and
    // follows Lucky.
    job.options.Tick(ReportItem::Lucky);
    job.options.Tick(ReportItem::Sun);
    const RecordingDevice device = Print(job);
    EXPECT_EQ(m_outcome.printed, (std::vector<ReportItem>{ReportItem::Lucky, ReportItem::Sun}));
    ASSERT_EQ(device.pages().size(), 2u);
    EXPECT_EQ(device.pages()[0].lines[6].Text(), "PREDICTIONS  FOR  YOUR  LUCKY  NUMBER    23");
    EXPECT_EQ(device.pages()[1].lines[6].Text(), "PREDICTIONS  AS  PER  YOUR  ZODIAC-SIGN  TAURUS");
    // The Sun reading starts a new sheet, and its number runs on from Lucky's.
    EXPECT_EQ(PageNumbers(device.pages()[1]), std::vector<std::string>{"Page - 2"});
}

TEST_F(PrintedReportTest, ARepetitionThatPrintsNothingTakesItsPageNumberBack) {
    PrintPerson person = Person();
    // A date with no repeated digit gives the repetition nothing to print.
    person.birthDateText = person.birthDateField = "12/04/1987"; // no digit repeats
    person.yearly = true;
    PrintJob job = Named({ReportItem::Ypred});
    job.options.Tick(ReportItem::Rep);
    // One section for each year key from 1 to 9, each with one line, so the yearly reading finds
    // text for any of those keys.
    m_folder.Write("DMY.TXT", Section("Y-1E", 1) + Section("Y-2E", 1) + Section("Y-3E", 1) +
                                  Section("Y-4E", 1) + Section("Y-5E", 1) + Section("Y-6E", 1) +
                                  Section("Y-7E", 1) + Section("Y-8E", 1) + Section("Y-9E", 1));
    const RecordingDevice device = Print(job, person);
    EXPECT_EQ(m_outcome.printed, std::vector<ReportItem>{ReportItem::Ypred});
    ASSERT_EQ(device.pages().size(), 1u);
    // No new page is requested, so the empty repetition used neither a sheet nor a page number.
    EXPECT_EQ(device.newPageCalls(), 0) << "the yearly reading must not start a blank page";
    EXPECT_EQ(PageNumbers(device.pages()[0]), std::vector<std::string>{"Page - 1"});
}

// An item that prints nothing between two that print takes no sheet: pages "1", "2",
// never "1", a blank sheet, "2"; every sheet carries text and its number.
TEST_F(PrintedReportTest, AnItemThatPrintsNothingBetweenTwoLeavesNoBlankSheet) {
    PrintPerson person = Person();
    person.birthDateText = person.birthDateField = "12/04/1987"; // no digit repeats
    m_folder.Write("Mrn.TXT", Section(ZodiacKey(SunSignOf(12, 4), 'E'), 3));
    std::string years;
    for (int number = 1; number <= 9; ++number) {
        years += Section("Y-" + std::to_string(number) + "E", 1);
    }
    m_folder.Write("DMY.TXT", years);
    // Each case lists the ticked items and the footer numbers expected on each sheet. An empty
    // inner list is an unnumbered title sheet, and an empty outer list means no sheets.
    const struct {
        const char* what;
        std::vector<ReportItem> items;
        std::vector<std::vector<std::string>> numbers; // per sheet
    } cases[] = {
        {"between two readings",
         {ReportItem::Sun, ReportItem::Rep, ReportItem::Ypred},
         {{"Page - 1"}, {"Page - 2"}}},
        {"at the end", {ReportItem::Title, ReportItem::Lucky, ReportItem::Rep}, {{}, {"Page - 1"}}},
        {"alone", {ReportItem::Rep}, {}},
    };
    for (const auto& c : cases) {
        PrintJob job;
        for (const ReportItem item : c.items) {
            job.options.Tick(item);
        }
        const RecordingDevice device = Print(job, person);
        // The number of sheets must match, so a blank sheet from the empty repetition would fail
        // here.
        ASSERT_EQ(device.pages().size(), c.numbers.size()) << c.what;
        for (std::size_t i = 0; i < device.pages().size(); ++i) {
            EXPECT_EQ(PageNumbers(device.pages()[i]), c.numbers[i]) << c.what << ", sheet " << i;
            const auto& lines = device.pages()[i].lines;
            // Each sheet must hold at least one line with an item.
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [](const RecordedLine& line) { return !line.items.empty(); }))
                << c.what << ": sheet " << i << " is blank";
        }
        // One outline entry per printed item, none for the item that printed nothing.
        EXPECT_EQ(device.sections().size(), c.numbers.size()) << c.what;
    }
}

TEST_F(PrintedReportTest, RepetitionPrintsItsOwnHeadingAndNoSectionHeadings) {
    const RecordingDevice device = Print(Named({ReportItem::Rep}));
    ASSERT_EQ(device.pages().size(), 1u);
    const auto& lines = device.pages()[0].lines;
    EXPECT_TRUE(lines[5].items.empty());
    EXPECT_EQ(lines[6].Text(), "REPETITION OF NUMBERS IN DATE OF BIRTH");
    EXPECT_EQ(lines[6].items[0].column, 20);
    EXPECT_TRUE(lines[6].items[0].font.bold);
    EXPECT_TRUE(lines[7].items.empty());
    EXPECT_EQ(lines[8].Text(), "REP_5_2E line 1");
    EXPECT_EQ(PageNumbers(device.pages()[0]), std::vector<std::string>{"Page - 1"});
    EXPECT_EQ(lines.size(), 56u);
}

TEST_F(PrintedReportTest, ADailyRangeOfOneDayPrintsOnlyWhenTicked) {
    // One daily section with one line of text, for the one day that is printed.
    m_folder.Write("Dly.TXT", std::string("DLYE1F\nday text\nDLYE1F\n"));
    PrintPerson person = Person();
    person.daily = true;
    person.dailyFromText = person.dailyToText = "01/03/2025";
    // Named from the menu, a one-day range prints nothing and the job's printed list is empty.
    const RecordingDevice fromMenu = Print(Named({ReportItem::Dpred}), person);
    EXPECT_TRUE(fromMenu.pages().empty());
    EXPECT_TRUE(m_outcome.printed.empty());

    PrintJob ticked;
    ticked.options.Tick(ReportItem::Dpred);
    person.daily = false; // a ticked box prints even when the main screen's box is clear
    const RecordingDevice fromOptions = Print(ticked, person);
    ASSERT_EQ(fromOptions.pages().size(), 1u);
    EXPECT_EQ(fromOptions.pages()[0].lines[6].Text(), "Daily Prediction Dated:  01/03/2025");
    EXPECT_EQ(PageNumbers(fromOptions.pages()[0]), std::vector<std::string>{"Page - 1"});
}

TEST_F(PrintedReportTest, SchedulesCloseTheirPagesOnce) {
    PrintPerson person = Person();
    // Both schedules are on: years 2024 to 2026 from month 6, and days 1 to 5 March.
    person.yearly = person.daily = true;
    person.dailyFromText = "01/03/2025";
    person.dailyToText = "05/03/2025";
    PrintJob job = Named({ReportItem::Ypred, ReportItem::Dpred});
    const RecordingDevice device = Print(job, person);
    EXPECT_EQ(m_outcome.printed, (std::vector<ReportItem>{ReportItem::Ypred, ReportItem::Dpred}));
    // Each schedule closes its own page, so the yearly and daily readings take one sheet each.
    ASSERT_EQ(device.pages().size(), 2u);
    int yearHeadings = 0, dayHeadings = 0;
    for (const RecordedLine& line : device.pages()[0].lines) {
        yearHeadings += line.Text().rfind("YEARLY  PREDICTION  FROM  ", 0) == 0;
    }
    for (const RecordedLine& line : device.pages()[1].lines) {
        dayHeadings += line.Text().rfind("Daily Prediction Dated:  ", 0) == 0;
    }
    // Five days from 01/03 to 05/03 inclusive give five dated headings.
    EXPECT_EQ(yearHeadings, 2); // 2024 and 2025; the end year starts no period
    EXPECT_EQ(dayHeadings, 5);
    EXPECT_EQ(PageNumbers(device.pages()[0]), std::vector<std::string>{"Page - 1"});
    EXPECT_EQ(PageNumbers(device.pages()[1]), std::vector<std::string>{"Page - 2"});
}

TEST_F(PrintedReportTest, TheStartingPageNumberIsTheFirstReadingsNumber) {
    PrintJob job;
    job.options.Tick(ReportItem::Title);
    job.options.Tick(ReportItem::Lucky);
    job.options.Tick(ReportItem::Gen1);
    // Numbering starts at 7 on the first reading, after the unnumbered title sheet.
    job.options.startingPage = 7;
    const RecordingDevice device = Print(job);
    ASSERT_EQ(device.pages().size(), 3u);
    EXPECT_TRUE(PageNumbers(device.pages()[0]).empty());
    EXPECT_EQ(PageNumbers(device.pages()[1]), std::vector<std::string>{"Page - 7"});
    EXPECT_EQ(PageNumbers(device.pages()[2]), std::vector<std::string>{"Page - 8"});
}

TEST_F(PrintedReportTest, NoTickAndNoMenuItemGivesAnEmptyJob) {
    // An empty job prints no page, yet Print still checks that the device was ended.
    const RecordingDevice device = Print(PrintJob{});
    EXPECT_TRUE(device.pages().empty());
    EXPECT_TRUE(device.ended());
}

// Sections without text cannot run the page past its end: the page breaks as for text.
TEST_F(PrintedReportTest, ARunOfEmptySectionsStillBreaksThePage) {
    PrintPerson person = Person();
    person.daily = true;
    person.dailyFromText = "01/01/2025";
    person.dailyToText = "31/01/2025"; // no daily file: 31 headings without text
    // 31 daily headings with no text still have to break pages, so at least two sheets are needed.
    const RecordingDevice device = Print(Named({ReportItem::Dpred}), person);
    ASSERT_GE(device.pages().size(), 2u);
    for (const RecordedPage& page : device.pages()) {
        // No sheet grows past 60 lines, and each one ends with exactly one numbered footer.
        EXPECT_LE(page.lines.size(), 60u);
        EXPECT_EQ(PageNumbers(page).size(), 1u);
    }
}

TEST_F(PrintedReportTest, TheReportWindowPrintsTheReadingsItShows) {
    ReportRequest request;
    // The assignment through the ReadingInputs reference copies the person's inputs into that base
    // part of the request only. item and the other request fields are set afterwards.
    static_cast<ReadingInputs&>(request) = Person();
    request.item = ReportItem::All;
    // The All item maps to Lucky and Alpha only.
    EXPECT_EQ(PrintJobForScreenReport(request).named,
              (std::vector<ReportItem>{ReportItem::Lucky, ReportItem::Alpha}));
    request.item = ReportItem::Dpred; // the daily box is not ticked: the window does not open
    EXPECT_TRUE(PrintJobForScreenReport(request).named.empty());
    // All2 with the daily box on names eight items, ending with the daily reading, even for a
    // one-day range.
    request.item = ReportItem::All2;
    request.daily = true;
    request.dailyToText = request.dailyFromText; // one day still prints from the window
    const PrintJob job = PrintJobForScreenReport(request);
    EXPECT_EQ(job.named.size(), 8u);
    EXPECT_EQ(job.named.back(), ReportItem::Dpred);
    // Prints reports that the daily item of this job would print for the fixture's person.
    EXPECT_TRUE(Prints(ReportItem::Dpred, job, Person()));
}

} // namespace
} // namespace ori9
