#include "codecs/bhasha.h"
#include "core/hindi_text.h"
#include "print/page_writer.h"
#include "print/recording_device.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace ori9 {
namespace {

// 9.25 points a letter: 55 letters fit from column 1 of A4 (510.2 points of room between
// margins of 15 mm), 48 from column 15 of 12-point Times (61 points in).
double LetterOf9Points25(std::string_view text, const PrintFont&) {
    double width = 0;
    for (const char c : text) {
        width += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : 9.25;
    }
    return width;
}

std::string Words(int first, int last) {
    std::string text;
    for (int i = first; i <= last; ++i) {
        text += (text.empty() ? "" : " ") + std::string("aaaaaaaa") + std::to_string(i);
    }
    return text;
}

TEST(PageWriterWrap, BreaksAtBlanksWhereTheRoomEnds) {
    const struct {
        const char* what;
        int column;
        std::string text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"fits", 1, "SHORT LINE", {"SHORT LINE"}},
        {"exactly the room", 1, std::string(55, 'x'), {std::string(55, 'x')}},
        {"trailing blanks take no room",
         1,
         std::string(55, 'x') + "    ",
         {std::string(55, 'x') + "    "}},
        {"seven words, five fit", 1, Words(1, 7), {Words(1, 5), Words(6, 7)}},
        {"less room further in", 15, std::string(52, 'x'), {std::string(48, 'x'), "xxxx"}},
        {"the indent stays on the first line",
         1,
         "   " + Words(1, 6),
         {"   " + Words(1, 5), Words(6, 6)}},
        {"a word wider than a line is cut",
         1,
         std::string(120, 'y'),
         {std::string(55, 'y'), std::string(55, 'y'), std::string(10, 'y')}},
        {"a long word after short ones starts a line",
         1,
         "ab " + std::string(60, 'z'),
         {"ab", std::string(55, 'z'), std::string(5, 'z')}},
        {"runs of blanks inside a line stay", 1, "a  b", {"a  b"}},
        {"nothing", 1, "", {""}},
    };
    for (const auto& c : cases) {
        RecordingDevice device(LetterOf9Points25);
        PageWriter writer(device, Language::English, {}, {});
        EXPECT_EQ(writer.Wrap(c.column, c.text), c.pieces) << c.what;
    }
}

TEST(PageWriterWrap, PrintLinesEndsEachPieceOnALineOfItsOwn) {
    RecordingDevice device(LetterOf9Points25);
    PageWriter writer(device, Language::English, {}, {});
    EXPECT_EQ(writer.PrintLines(1, Words(1, 12)), 3);
    writer.EndDocument();
    ASSERT_EQ(device.pages().size(), 1u);
    const auto& lines = device.pages()[0].lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Text(), Words(1, 5));
    EXPECT_EQ(lines[1].Text(), Words(6, 10));
    EXPECT_EQ(lines[2].Text(), Words(11, 12));
    EXPECT_LT(lines[0].baseline, lines[1].baseline);
}

// Hindi font bytes are measured as the Devanagari they print as, and broken only between
// words: every piece decodes to whole words, in order.
TEST(PageWriterWrap, HindiBreaksBetweenWholeWords) {
    const std::string sentence =
        "यह जानकर प्रसन्नता हुई कि आप आयु के अगले वर्ष में कदम रख रहे हैं। हम आपको हार्दिक बधाई "
        "व शुभकामनाएँ देते हैं। जन्मदिन मुबारक हो। आप पर ईश्वर की कृपा रहे।";
    RecordingDevice device; // the fixed estimate
    PageWriter writer(device, Language::Hindi, {}, {});
    const std::vector<std::string> pieces = writer.Wrap(18, HindiText(sentence.c_str()));
    ASSERT_GE(pieces.size(), 2u);
    std::string joined;
    for (const std::string& piece : pieces) {
        const std::string text = DecodeBhasha(piece);
        EXPECT_LE(EstimatedTextWidth(text, writer.font()), device.RoomAt(18)) << text;
        joined += (joined.empty() ? "" : " ") + text;
    }
    EXPECT_EQ(joined, sentence);
}

std::string Repeated(const std::string& text, int times, const std::string& between = "") {
    std::string joined;
    for (int i = 0; i < times; ++i) {
        joined += (i == 0 ? "" : between) + text;
    }
    return joined;
}

// A typed line (an address, a letterhead line) is UTF-8 whatever the face: measured as it
// is, broken between words, and a word wider than the line only between characters.
TEST(PageWriterWrap, TypedDevanagariBreaksBetweenWordsAndNeverInsideACharacter) {
    RecordingDevice device(LetterOf9Points25);
    PageWriter writer(device, Language::English, {}, {});
    const std::string word = "गांधीनगर"; // eight characters: six words and blanks take 53
    EXPECT_EQ(writer.PrintTypedLines(1, Repeated(word, 10, " ")), 2);
    EXPECT_EQ(writer.PrintTypedLines(1, Repeated("न", 60)), 2);
    writer.EndDocument();
    const auto& lines = device.pages().at(0).lines;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].Text(), Repeated(word, 6, " "));
    EXPECT_EQ(lines[1].Text(), Repeated(word, 4, " "));
    EXPECT_EQ(lines[2].Text(), Repeated("न", 55));
    EXPECT_EQ(lines[3].Text(), Repeated("न", 5));
}

} // namespace
} // namespace ori9
