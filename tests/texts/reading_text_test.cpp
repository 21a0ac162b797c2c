/*
 * Checks the path a typed reading takes to printable text. PrepareReading splits and checks what
 * was typed; WrapPrintedLine and PrintedBreaks break lines to the printed width. ReadingBytes
 * turns lines into the bytes the shipped texts use, and DisplayText turns those bytes back for the
 * screen. Good input yields lines and bad input a refusal whose start is compared. English width
 * is counted in characters and Hindi width in font bytes.
 */
#include "codecs/cp1252.h"
#include "texts/display_text.h"
#include "texts/reading_text.h"

#include "codecs/bhasha.h"
#include "core/message_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ori9 {
namespace {

struct PrepareCase {
    const char* name;
    std::string text;
    Language language;
    std::vector<std::string> lines; // expected when `problem` is empty
    std::string problem;            // the start of the expected refusal
};

class PrepareReadingTest : public ::testing::TestWithParam<PrepareCase> {};

TEST_P(PrepareReadingTest, KeepsGoodTextAndNamesTheFault) {
    const PrepareCase& c = GetParam();
    const PreparedReading prepared = PrepareReading(c.text, c.language);
    if (c.problem.empty()) {
        ASSERT_TRUE(prepared.ok()) << prepared.reason();
        EXPECT_EQ(prepared.value(), c.lines);
    } else {
        EXPECT_FALSE(prepared.ok());
        // Only the start of the refusal is compared, so a message may go on after it with more
        // detail.
        EXPECT_EQ(prepared.reason().substr(0, c.problem.size()), c.problem) << prepared.reason();
    }
}

// Lets gtest print a failing case by its name instead of the raw bytes of the struct.
void PrintTo(const PrepareCase& c, std::ostream* os) {
    *os << c.name;
}

// 100 letters with no blank; with a blank and one more word added they pass the English width, so
// such a line must break.
const std::string kHundredA(100, 'a');

// Each case gives input, language, expected lines and expected refusal. They show CRLF ends
// dropped, inner empty lines kept, and an emphasis line's leading blank repeated on each printed
// piece. Text of either script is kept in either language, while tabs or other control characters
// are refused, naming the line counted from 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrepareReadingTest,
    ::testing::Values(
        PrepareCase{"TwoLines",
                    "First line.\n Emphasis line.",
                    Language::English,
                    {"First line.", " Emphasis line."},
                    ""},
        PrepareCase{"WindowsLineEnds", "One\r\nTwo\r\n", Language::English, {"One", "Two"}, ""},
        PrepareCase{"EmptyLineInside", "One\n\nTwo", Language::English, {"One", "", "Two"}, ""},
        PrepareCase{"CurlyQuotesAndDashInEnglish",
                    "\u201CYes\u201D \u2013 it\u2019s so",
                    Language::English,
                    {"\u201CYes\u201D \u2013 it\u2019s so"},
                    ""},
        PrepareCase{"LongLineBrokenAtTheLastBlank",
                    kHundredA + " bbbbb",
                    Language::English,
                    {kHundredA, "bbbbb"},
                    ""},
        PrepareCase{"EmphasisKeptOnEveryPrintedLine",
                    " " + kHundredA + " bbbbb",
                    Language::English,
                    {" " + kHundredA, " bbbbb"},
                    ""},
        PrepareCase{"HindiConjunctsNuktaDashesQuotes",
                    "श्रद्धा, क्षमा और ज़िम्मेदारी - \"सफ़ेद\" 'फ़ैसला' – त्र्य।\nदूसरी पंक्ति",
                    Language::Hindi,
                    {"श्रद्धा, क्षमा और ज़िम्मेदारी - \"सफ़ेद\" 'फ़ैसला' – त्र्य।", "दूसरी पंक्ति"},
                    ""},
        PrepareCase{"NotUtf8", "abc\xff\xfe", Language::English, {}, messages::kReadingNotUtf8},
        PrepareCase{"NothingButBlanks", "  \n\n ", Language::English, {}, messages::kReadingEmpty},
        PrepareCase{"Nothing", "", Language::Hindi, {}, messages::kReadingEmpty},
        // What a practitioner types is kept in either language, character for character.
        PrepareCase{"DevanagariInEnglish", "Fine\nराम", Language::English, {"Fine", "राम"}, ""},
        PrepareCase{"LatinInHindi", "राम\nRam", Language::Hindi, {"राम", "Ram"}, ""},
        PrepareCase{"EmDashInHindi", "राम \u2014 श्याम", Language::Hindi, {"राम \u2014 श्याम"}, ""},
        PrepareCase{"QuotesEllipsisAndRupeeInHindi",
                    " \u201Cशुभ\u201D \u2018दिन\u2019\u2026 \u20B9 500 \u2013 दान",
                    Language::Hindi,
                    {" \u201Cशुभ\u201D \u2018दिन\u2019\u2026 \u20B9 500 \u2013 दान"},
                    ""},
        PrepareCase{"RupeeInEnglish",
                    "Fee \u2014 \u201C\u20B9 500\u201D\u2026",
                    Language::English,
                    {"Fee \u2014 \u201C\u20B9 500\u201D\u2026"},
                    ""},
        PrepareCase{"Tab", "a\tb", Language::English, {}, "Line 1 holds a tab"},
        PrepareCase{"OtherControlCharacter",
                    "ok\nराम\x1E",
                    Language::Hindi,
                    {},
                    "Line 2 holds a tab or another control character"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintedLineTest, ALineThatFitsIsNotBroken) {
    // 103 bytes fit, while the 106-byte case above is broken, so the English width lies between
    // 103 and 105.
    const std::string fits = std::string(98, 'a') + " bbbb"; // 103 characters
    EXPECT_TRUE(PrintedBreaks(fits, Language::English).empty());
    EXPECT_EQ(WrapPrintedLine(fits, Language::English), std::vector<std::string>{fits});
}

TEST(PrintedLineTest, OneWordLongerThanTheLineIsLeftWhole) {
    // There is no blank to break at, so the word stays on one line past the width.
    const std::string word(140, 'x');
    EXPECT_EQ(WrapPrintedLine(word, Language::English), std::vector<std::string>{word});
}

TEST(PrintedLineTest, BreaksAreByteOffsetsWhereEachPrintedLineStarts) {
    const std::string line = kHundredA + "  bbbbb";
    // 100 a's, two blanks, then bbbbb: the second line starts at byte 102, past both blanks, so a
    // break skips the whole run of blanks.
    EXPECT_EQ(PrintedBreaks(line, Language::English), std::vector<std::size_t>{102});
}

// A long Hindi line becomes printed lines that each fit in the font bytes the page holds, and
// together say the same words.
TEST(PrintedLineTest, HindiIsMeasuredInFontBytes) {
    std::string line;
    // Forty copies of one conjunct-heavy word joined by single blanks. The pieces are rejoined
    // with one blank each, so breaks must fall on blanks and drop just that blank.
    for (int i = 0; i < 40; ++i) {
        line += (i == 0 ? "" : " ") + std::string("श्रद्धा");
    }
    const std::vector<std::string> printed = WrapPrintedLine(line, Language::Hindi);
    ASSERT_GT(printed.size(), 1u);
    std::string joined;
    for (const std::string& piece : printed) {
        const BhashaEncoded bytes = EncodeBhasha(piece);
        ASSERT_TRUE(bytes.ok());
        // The limit is checked against the encoded size, not the UTF-8 size, since the page holds
        // font bytes.
        EXPECT_LE(bytes.bytes.size(), PrintedLineWidth(Language::Hindi)) << piece;
        joined += (joined.empty() ? "" : " ") + piece;
    }
    EXPECT_EQ(joined, line);
}

// A line the shipped texts' bytes cannot show exactly comes back from the kept bytes as
// typed, wherever it is shown; an emphasis line still begins with its blank.
TEST(ReadingBytesTest, ALineTheBytesCannotShowComesBackAsTyped) {
    const struct {
        Language language;
        std::string line;
    } cases[] = {
        {Language::Hindi, "राम \u2014 श्याम"},
        {Language::Hindi, " \u201Cशुभ\u201D \u2026 \u20B9 500"},
        {Language::Hindi, "भाव \u2013 संकेत"}, // the Hindi font would show "-"
        {Language::Hindi, "Ram"},
        {Language::English, "Fee \u2014 \u201C\u20B9 500\u201D\u2026"},
        {Language::English, " राम"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> bytes = ReadingBytes({c.line}, c.language);
        ASSERT_EQ(bytes.size(), 1u);
        // Each case holds a character the font or Windows-1252 lacks, or a script foreign to the
        // language, yet the display gives the typed text back exactly.
        EXPECT_EQ(DisplayText(bytes[0], c.language), c.line);
        EXPECT_EQ(bytes[0].front() == ' ', c.line.front() == ' ') << c.line;
        // A screen indents the line and cuts it to its width: still the typed text.
        EXPECT_EQ(DisplayText("   " + bytes[0], c.language), "   " + c.line);
        // Dropping the last byte must not leave a broken UTF-8 sequence in what is shown.
        const std::string cut = bytes[0].substr(0, bytes[0].size() - 1);
        EXPECT_TRUE(IsUtf8(DisplayText(cut, c.language))) << c.line;
    }
}

TEST(ReadingBytesTest, EnglishAsWindows1252AndHindiAsFontBytes) {
    // é is written as the single Windows-1252 byte E9.
    EXPECT_EQ(ReadingBytes({"caf\u00E9"}, Language::English), std::vector<std::string>{"caf\xE9"});
    const std::vector<std::string> hindi = ReadingBytes({"शुभ"}, Language::Hindi);
    ASSERT_EQ(hindi.size(), 1u);
    EXPECT_EQ(hindi[0], "SauBa"); // the shipped Hindi's bytes for शुभ
}

} // namespace
} // namespace ori9
