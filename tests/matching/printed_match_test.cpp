/*
 * Prints a whole matching report to a RecordingDevice and reads back the recorded lines of its
 * first page, checking what lies where. PrintMatchReport writes a fixed run of kMatchHeadingLines
 * lines first: the title, the couple and the verdict. The caller's text follows, wrapped at the
 * language's column and width. While the page still has room before kMatchFooterLimit, blank lines
 * fill it to kFooterLine, where the letterhead footer and the page number go. The last test checks
 * the verdict titles and two-line banners that match_texts gives for each key base.
 */
#include "matching/match_texts.h"
#include "matching/printed_match.h"
#include "print/page_geometry.h"
#include "print/page_writer.h"
#include "print/recording_device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ori9 {
namespace {

// Letterhead used by every test. Its first field is the text the footer line must carry.
const Letterhead kHead{"SHRI GANESH NUMEROLOGY", "12 MALL ROAD", "DELHI", "", "", ""};

struct Printed {
    RecordingDevice device;
    // Only the first page is read; at() throws if the device recorded no page.
    const std::vector<RecordedLine>& lines() const { return device.pages().at(0).lines; }
};

// Gives count lines numbered from 1, so a test can find where the text begins and how many lines
// it took.
std::vector<std::string> TextLines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        lines.push_back("line " + std::to_string(i + 1));
    }
    return lines;
}

MatchCouple Couple() {
    return {"RAM", Date{5, 4, 1980}, "SITA", Date{10, 12, 1982}};
}

// Scores the fixed couple in the same language that the report is printed in, so the verdict line
// and the body agree.
void Print(Printed& printed, const std::vector<std::string>& text,
           Language language = Language::English) {
    const MatchCouple couple = Couple();
    PrintMatchReport(couple, Match(couple.maleBirth, couple.femaleBirth, language), language, text,
                     kHead, printed.device);
}

// A page carries its footer only if some line holds the "Page - 1" notice.
bool HasFooter(const Printed& printed) {
    for (const RecordedLine& line : printed.lines()) {
        if (line.Text().find("Page - 1") != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(PrintedMatchTest, HeadingNamesTheCoupleTheirSignsNumbersAndTheVerdict) {
    Printed printed;
    Print(printed, TextLines(3));
    const auto& lines = printed.lines();
    EXPECT_EQ(lines.at(0).Text(), "MATCHING REPORT");
    EXPECT_EQ(lines.at(3).Text(), "Male RAM 05/04/1980 ARIES 5");
    EXPECT_EQ(lines.at(4).Text(), "Female SITA 10/12/1982 SAGITTARIUS 1");
    EXPECT_EQ(lines.at(6).Text(), "** RECOMMENDED **");
    EXPECT_TRUE(lines.at(6).items.at(0).font.bold);
    // The caller's text starts at index kMatchHeadingLines, right after the fixed heading block.
    EXPECT_EQ(lines.at(kMatchHeadingLines).Text(), "line 1");
    EXPECT_EQ(lines.at(kMatchHeadingLines).items.at(0).column, kMatchEnglishColumn);
    EXPECT_TRUE(printed.device.ended());
}

TEST(PrintedMatchTest, ShortReportIsPaddedToTheFooterOnPageOne) {
    Printed printed;
    Print(printed, TextLines(3));
    const auto& lines = printed.lines();
    ASSERT_EQ(printed.device.pages().size(), 1u);
    // Heading and text count up to 51 lines, then HEADER, H1, H2, the rule and the notice.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kFooterLine + 5));
    EXPECT_EQ(lines.at(kFooterLine).Text(), kHead.header);
    EXPECT_EQ(lines.at(kFooterLine).items.at(0).font.face, faces::kTimes);
    EXPECT_EQ(lines.at(kFooterLine).items.at(0).font.points, 10);
    // The rule line holds underscores and nothing else, so find_first_not_of finds no other
    // character.
    EXPECT_EQ(lines.at(kFooterLine + 3).Text().find_first_not_of('_'), std::string::npos);
    const RecordedLine& notice = lines.at(kFooterLine + 4);
    EXPECT_EQ(notice.items.at(1).text, "Page - 1");
    EXPECT_EQ(notice.items.at(1).column, kPageNumberColumn);
    EXPECT_EQ(notice.items.at(1).font.points, 9);
}

TEST(PrintedMatchTest, FiftyLinesOnThePageGetNeitherFillerNorFooter) {
    struct Case {
        int textLines;
        bool footer;
    };
    // room is the number of text lines that fit between the heading and the footer limit. With one
    // line fewer, the page is padded and gets a footer. With room or more lines, neither filler
    // nor footer is printed, and the page still does not break.
    const int room = kMatchFooterLimit - kMatchHeadingLines;
    for (const Case c : {Case{room - 1, true}, Case{room, false}, Case{room + 10, false}}) {
        Printed printed;
        Print(printed, TextLines(c.textLines));
        EXPECT_EQ(HasFooter(printed), c.footer) << c.textLines << " text lines";
        EXPECT_EQ(printed.device.pages().size(), 1u);
        EXPECT_EQ(printed.device.newPageCalls(), 0);
        if (!c.footer) {
            // With no footer, the page holds exactly the heading and the text lines, with nothing
            // appended.
            EXPECT_EQ(printed.lines().size(),
                      static_cast<std::size_t>(kMatchHeadingLines + c.textLines));
        }
    }
}

TEST(PrintedMatchTest, EnglishBoldsIndentedLinesAndCutsAt150Characters) {
    Printed printed;
    Print(printed, {" A heading line", "plain " + std::string(200, 'x')});
    const auto& text = printed.lines();
    EXPECT_TRUE(text.at(kMatchHeadingLines).items.at(0).font.bold);
    // The line is cut at 150 characters, then wrapped to the width of the page: its pieces
    // hold those characters and no more.
    std::string pieces;
    // Collects the wrapped pieces of the long line. The loop stops at the first line that is empty
    // or does not start at the English column.
    for (std::size_t i = kMatchHeadingLines + 1; i < text.size() && !text[i].items.empty() &&
                                                 text[i].items[0].column == kMatchEnglishColumn;
         ++i) {
        const RecordedItem& plain = text[i].items.at(0);
        EXPECT_FALSE(plain.font.bold);
        EXPECT_EQ(plain.font.points, 11);
        pieces += plain.text;
    }
    // The wrap breaks at the blank after "plain" and drops it, so the joined pieces lack it. The
    // kMatchEnglishWidth characters kept by the cut are therefore "plain", the blank and
    // kMatchEnglishWidth - 6 x's.
    EXPECT_EQ(pieces, "plain" + std::string(kMatchEnglishWidth - 6, 'x'));
}

TEST(PrintedMatchTest, HindiBoldsOnlyIndentedLinesInTheHindiFontAtColumn20) {
    Printed printed;
    Print(printed, {"Aap", " " + std::string(200, 'k')}, Language::Hindi);
    const auto& lines = printed.lines();
    const RecordedItem& title = lines.at(6).items.at(0);
    EXPECT_EQ(title.font.face, faces::kBhasha);
    // Index 0 is the plain line "Aap" and index 1 is the line that begins with a blank. Both sit
    // at the Hindi column, in the same face and size.
    for (int i : {0, 1}) {
        const RecordedItem& item =
            lines.at(static_cast<std::size_t>(kMatchHeadingLines + i)).items.at(0);
        EXPECT_EQ(item.column, kMatchHindiColumn);
        EXPECT_EQ(item.font.face, faces::kBhasha);
        EXPECT_EQ(item.font.points, 12);
        // Only a line that begins with a blank stands out, as in English.
        EXPECT_EQ(item.font.bold, i == 1);
    }
    // 170 Hindi font bytes, each one glyph of the Hindi font.
    EXPECT_LT(lines.at(kMatchHeadingLines + 1).items.at(0).text.size(), 200u * 3);
}

TEST(PrintedMatchTest, ColumnsNeverOverlapAndALongNameGoesOnBelow) {
    const std::string longest = "VENKATA SATYANARAYANA RAGHAVENDRA MURTHY";
    for (const Language language : {Language::English, Language::Hindi}) {
        for (const std::string& male : {std::string("RAJESH KUMAR SHARMA"), longest}) {
            const MatchCouple couple{male, Date{11, 5, 1990}, "SITA", Date{10, 12, 1982}};
            Printed printed;
            PrintMatchReport(couple, Match(couple.maleBirth, couple.femaleBirth, language),
                             language, {}, kHead, printed.device);
            const auto& lines = printed.lines();
            // Every line above the footer: the heading, then empty lines.
            std::size_t firstText = 0;
            // The footer is found by its header text. Every line before it belongs to the heading
            // or is filler.
            while (firstText < lines.size() && lines[firstText].Text() != kHead.header) {
                ++firstText;
            }
            ASSERT_LT(firstText, lines.size());
            std::string printedName;
            for (std::size_t at = 0; at < firstText; ++at) {
                const auto& items = lines[at].items;
                // Each item must end, by estimated width, before the next item on its line starts.
                // Otherwise a long name would run into the date or sign beside it.
                for (std::size_t i = 0; i + 1 < items.size(); ++i) {
                    const double end =
                        items[i].x + EstimatedTextWidth(items[i].text, items[i].font);
                    EXPECT_LT(end, items[i + 1].x)
                        << "\"" << items[i].text << "\" runs into \"" << items[i + 1].text << "\" ("
                        << (language == Language::English ? "English" : "Hindi") << ")";
                }
                for (const RecordedItem& item : items) {
                    // Pieces of the male name are gathered across lines in order, so a name that
                    // goes on below still joins back into the full name.
                    if (male.find(item.text) != std::string::npos && !item.text.empty()) {
                        printedName += (printedName.empty() ? "" : " ") + item.text;
                    }
                }
            }
            EXPECT_EQ(printedName, male); // the whole name, none of it cut
            // The text begins below the heading, however many lines the names took.
            EXPECT_GE(firstText, static_cast<std::size_t>(kMatchHeadingLines));
        }
    }
}

TEST(PrintedMatchTest, NoSectionPrintsTheHeadingAndTheFooterOnly) {
    Printed printed;
    Print(printed, {});
    EXPECT_TRUE(HasFooter(printed));
    // Without any text, the line after the heading is a blank filler line with no items.
    EXPECT_EQ(printed.lines().at(kMatchHeadingLines).items.size(), 0u);
}

TEST(MatchTextsTest, BannersAndTitlesOfEveryVerdict) {
    struct Case {
        const char* keyBase;
        const char* title;
        std::string first;
        std::string second;
    };
    // RECO1 and RECO2 give the same title and banner. In each case the underline keeps the same
    // indent as the banner text above it.
    const Case cases[] = {
        {"EXECL", "** EXECELLENT **", std::string(39, ' ') + "E X C E L L E N T   100 %",
         std::string(39, ' ') + std::string(20, '=')},
        {"RECO1", "** RECOMMENDED **", std::string(34, ' ') + "R E C O M M E N D E D   50 %",
         std::string(34, ' ') + std::string(23, '=')},
        {"RECO2", "** RECOMMENDED **", std::string(34, ' ') + "R E C O M M E N D E D   50 %",
         std::string(34, ' ') + std::string(23, '=')},
        {"RECON", "** NOT RECOMMENDED **",
         std::string(29, ' ') + "N O T  -  R E C O M M E N D E D   0 %",
         std::string(29, ' ') + std::string(30, '=')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VerdictTitle(c.keyBase, Language::English), c.title);
        const auto banner = VerdictBanner(c.keyBase, Language::English);
        EXPECT_EQ(banner[0], c.first);
        EXPECT_EQ(banner[1], c.second);
    }
    // The Hindi strings are compared byte for byte in the Hindi font's encoding and keep the same
    // indents as the English ones.
    EXPECT_EQ(VerdictTitle("EXECL", Language::Hindi), "\xB5\xB5 ]<ama \xB5\xB5");
    EXPECT_EQ(VerdictBanner("EXECL", Language::Hindi)[0],
              std::string(39, ' ') + "]<ama  \x96  100 \x89");
    EXPECT_EQ(VerdictBanner("RECON", Language::Hindi)[0],
              std::string(29, ' ') + "saMstuit yaaogya nahIM \x96  0 \x89");
    EXPECT_EQ(VerdictBanner("RECO2", Language::Hindi)[1],
              std::string(34, ' ') + std::string(11, '\xC4'));
    // A key base that is not known gives an empty title.
    EXPECT_EQ(VerdictTitle("OTHER", Language::English), "");
}

} // namespace
} // namespace ori9
