#include "print/page_writer.h"
#include "print/recording_device.h"
#include "records/greeting_letter.h"

#include <gtest/gtest.h>

#include <string>

namespace ori9 {
namespace {

const Letterhead kHead{
    "SHRI GANESH NUMEROLOGY",         "12 MALL ROAD",        "NEW DELHI", "PHONE 123",
    "Visit us for your yearly chart", "Open on all weekdays"};
const Date kToday{10, 3, 2027};

TEST(LetterDateTest, ThisYearUnlessTheBirthMonthIsPast) {
    struct Case {
        Date birth;
        Date today;
        Date letter;
    };
    const Case cases[] = {
        {{15, 8, 1970}, {10, 3, 2027}, {15, 8, 2027}},
        {{15, 2, 1970}, {10, 3, 2027}, {15, 2, 2028}},
        {{25, 3, 1970}, {10, 3, 2027}, {25, 3, 2027}},
        {{5, 3, 1970}, {10, 3, 2027}, {5, 3, 2027}}, // same month: still this year
        {{29, 2, 1980}, {1, 1, 2027}, {28, 2, 2027}},
        {{29, 2, 1980}, {1, 1, 2028}, {29, 2, 2028}},
        {{29, 2, 1980}, {1, 12, 2027}, {29, 2, 2028}}, // next year is a leap year
        {{29, 2, 1980}, {1, 12, 2028}, {28, 2, 2029}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LetterDate(c.birth, c.today), c.letter)
            << FormatDate(c.birth) << " on " << FormatDate(c.today);
    }
}

GreetingLetter Letter() {
    return GreetingLetterFor(
        {7, "RAM KUMAR", {29, 2, 1980}, {1, 1, 2026}, "12 MALL ROAD", "NEAR PARK", "AGRA"}, kToday);
}

// The line holding `text`, searched from the top of the page.
const RecordedLine* LineWith(const RecordedPage& page, const std::string& text) {
    for (const RecordedLine& line : page.lines) {
        for (const RecordedItem& item : line.items) {
            if (item.text.find(text) != std::string::npos) {
                return &line;
            }
        }
    }
    return nullptr;
}

struct Expected {
    std::string text;
    int column;
    const char* face;
    int points;
    bool bold;
};

void ExpectItems(const RecordedPage& page, const std::vector<Expected>& expected) {
    for (const Expected& e : expected) {
        const RecordedLine* line = LineWith(page, e.text);
        ASSERT_NE(line, nullptr) << e.text;
        const RecordedItem* item = nullptr;
        for (const RecordedItem& candidate : line->items) {
            if (candidate.text.find(e.text) != std::string::npos) {
                item = &candidate;
            }
        }
        EXPECT_EQ(item->column, e.column) << e.text;
        EXPECT_EQ(item->font.face, e.face) << e.text;
        EXPECT_EQ(item->font.points, e.points) << e.text;
        EXPECT_EQ(item->font.bold, e.bold) << e.text;
    }
}

TEST(GreetingLetterTest, EnglishColumnsAndSizes) {
    RecordingDevice device;
    PrintGreetingLetters({Letter()}, kHead, Language::English, kToday, device);
    ASSERT_EQ(device.pages().size(), 1u);
    const RecordedPage& page = device.pages()[0];
    const char* t = faces::kTimes;
    ExpectItems(page, {
                          {"SHRI GANESH NUMEROLOGY", 12, t, 14, true},
                          {std::string(84, '_'), 16, t, 10, true},
                          {"PHONE 123", 16, t, 10, true},
                          {"Registration No.   : 7", 14, t, 12, true},
                          {"Date:  10/03/2027", 65, t, 12, true},
                          {"RAM KUMAR", 15, t, 12, false},
                          {"AGRA", 15, t, 12, false},
                          {"Dear Sir / Madam, ", 15, t, 12, false},
                          {"REG: BIRTHDAY GREETINGS", 25, t, 12, true},
                          {"It is a  pleasure", 18, t, 12, false},
                          {"29/02/2028. We convey", 15, t, 12, false},
                          {"Yours Sincerely,", 14, t, 12, true},
                          {"for  SHRI GANESH NUMEROLOGY", 14, t, 12, true},
                          {"Visit us for your yearly chart", 16, t, 10, true},
                          {std::string(93, '_'), kRuleColumn, t, 9, true},
                          {kFooterNotice, kRuleColumn, t, 9, true},
                          {"Page - 1", kPageNumberColumn, t, 9, true},
                      });
    // The registration line carries the number without a space before it.
    EXPECT_EQ(LineWith(page, "Registration")->items.at(0).text, "Registration No.   : 7");
    EXPECT_TRUE(device.ended());
}

TEST(GreetingLetterTest, HindiBodyIsBoldInTheHindiFontButTheSignatureIsTimes) {
    RecordingDevice device;
    GreetingLetter letter = Letter();
    letter.letterDate = {29, 2, 2028};
    PrintGreetingLetters({letter}, kHead, Language::Hindi, kToday, device);
    const RecordedPage& page = device.pages().at(0);
    const RecordedLine* date = nullptr;
    int bhashaLines = 0;
    for (const RecordedLine& line : page.lines) {
        for (const RecordedItem& item : line.items) {
            if (item.font.face == faces::kBhasha) {
                ++bhashaLines;
                EXPECT_TRUE(item.font.bold);
                EXPECT_EQ(item.font.points, 14);
                EXPECT_TRUE(item.column == 25 || item.column == 18) << item.text;
                EXPECT_EQ(item.text.find('\xEF'), std::string::npos) << "no stray glyphs";
                if (item.text.find("2028") != std::string::npos ||
                    item.text.find("\xE0\xA5\xA8\xE0\xA5\xA6") != std::string::npos) {
                    date = &line;
                }
            }
        }
    }
    EXPECT_EQ(bhashaLines, 9);
    EXPECT_NE(date, nullptr) << "the letter date is in the first body line";
    ExpectItems(page, {
                          {"Registration No.   : 7", 14, faces::kTimes, 12, true},
                          {"for  SHRI GANESH NUMEROLOGY", 14, faces::kTimes, 12, true},
                          {"Page - 1", kPageNumberColumn, faces::kTimes, 9, true},
                      });
}

TEST(GreetingLetterTest, EveryLetterHasAPageOfItsOwn) {
    RecordingDevice device;
    GreetingLetter second = Letter();
    second.name = "SITA";
    PrintGreetingLetters({Letter(), second, Letter()}, kHead, Language::English, kToday, device);
    ASSERT_EQ(device.pages().size(), 3u);
    EXPECT_NE(LineWith(device.pages()[1], "SITA"), nullptr);
    for (const RecordedPage& page : device.pages()) {
        EXPECT_NE(LineWith(page, "Page - 1"), nullptr);
    }
}

TEST(GreetingLetterTest, ALetterheadAndAnAddressInDevanagariArePrintedAsTyped) {
    const Letterhead hindiHead{"श्री गणेश ज्योतिष", "14 गांधी नगर",    "नई दिल्ली",
                               "फ़ोन 123",        "हर वर्ष की कुंडली", "सोमवार से शनिवार"};
    const GreetingLetter letter = GreetingLetterFor(
        {7, "RAM KUMAR", {29, 2, 1980}, {1, 1, 2026}, "14 गांधी नगर", "", "नई दिल्ली"}, kToday);
    for (const Language language : {Language::English, Language::Hindi}) {
        RecordingDevice device;
        PrintGreetingLetters({letter}, hindiHead, language, kToday, device);
        const RecordedPage& page = device.pages().at(0);
        const char* t = faces::kTimes;
        ExpectItems(page, {
                              {"श्री गणेश ज्योतिष", 12, t, 14, true},
                              {"फ़ोन 123", 16, t, 10, true},
                              {"for  श्री गणेश ज्योतिष", 14, t, 12, true},
                              {"हर वर्ष की कुंडली", 16, t, 10, true},
                              {"सोमवार से शनिवार", 16, t, 10, true},
                          });
        // Letterhead line and address alike: the whole line, every character as typed.
        int gandhiNagar = 0;
        for (const RecordedLine& line : page.lines) {
            gandhiNagar += line.Text() == "14 गांधी नगर";
        }
        EXPECT_EQ(gandhiNagar, 2) << "the practice's line and the client's address";
        EXPECT_EQ(LineWith(page, "?"), nullptr);
    }
}

} // namespace
} // namespace ori9
