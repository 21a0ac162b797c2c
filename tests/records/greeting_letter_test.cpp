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
                          {"____", 16, t, 10, true},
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
                          {"Open on all weekdays", 16, t, 10, true},
                      });
    // The registration line carries the number without a space before it.
    EXPECT_EQ(LineWith(page, "Registration")->items.at(0).text, "Registration No.   : 7");
    EXPECT_TRUE(device.ended());
}

TEST(GreetingLetterTest, AHindiLetterIsHindiFromItsLabelsToItsSignature) {
    GreetingLetter letter = Letter();
    letter.letterDate = {29, 2, 2028};
    letter.nameDevanagari = "राम कुमार";
    RecordingDevice device;
    PrintGreetingLetters({letter}, kHead, Language::Hindi, kToday, device);
    const RecordedPage& page = device.pages().at(0);
    const RecordedLine* date = nullptr;
    int bodyLines = 0;
    for (const RecordedLine& line : page.lines) {
        for (const RecordedItem& item : line.items) {
            if (item.font.face == faces::kBhasha && item.font.points == 14) {
                ++bodyLines;
                EXPECT_EQ(item.text.find('\xEF'), std::string::npos) << "no stray glyphs";
                if (item.text.find("2028") != std::string::npos ||
                    item.text.find("\xE0\xA5\xA8\xE0\xA5\xA6") != std::string::npos) {
                    date = &line;
                }
            }
        }
    }
    EXPECT_GE(bodyLines, 11) << "salutation, subject, the two paragraphs, greeting, signature";
    EXPECT_NE(date, nullptr) << "the letter date is in the first body line";
    const char* b = faces::kBhasha;
    ExpectItems(page, {
                          {"पंजीकरण संख्या   : 7", 14, b, 12, true},
                          {"दिनांक :  10", 65, b, 12, true},
                          {"राम कुमार", 15, b, 12, false},
                          {"प्रिय महोदय / महोदया,", 15, b, 14, false},
                          {"भवदीय,", 18, b, 14, true},
                          {"कृते  SHRI GANESH NUMEROLOGY", 14, b, 14, true},
                      });
    // Nothing in English but what the practice and the client typed.
    for (const char* english :
         {"Registration", "Date:", "for  ", "RAM KUMAR", "Page", "These predictions"}) {
        EXPECT_EQ(LineWith(page, english), nullptr) << english;
    }
}

TEST(GreetingLetterTest, AHindiLetterWithoutADevanagariNameGreetsTheNameAsStored) {
    RecordingDevice device;
    PrintGreetingLetters({Letter()}, kHead, Language::Hindi, kToday, device);
    EXPECT_NE(LineWith(device.pages().at(0), "RAM KUMAR"), nullptr);
}

TEST(GreetingLetterTest, ALetterCarriesNoNoticeAndNoPageNumber) {
    for (const Language language : {Language::English, Language::Hindi}) {
        RecordingDevice device;
        PrintGreetingLetters({Letter(), Letter()}, kHead, language, kToday, device);
        ASSERT_EQ(device.pages().size(), 2u);
        for (const RecordedPage& page : device.pages()) {
            for (const char* footer : {"Page - ", "पृष्ठ", kFooterNotice, kFooterNoticeHindi}) {
                EXPECT_EQ(LineWith(page, footer), nullptr) << footer;
            }
            // The practice's own footer lines close the letter.
            EXPECT_EQ(page.lines.back().Text(), "Open on all weekdays");
        }
    }
}

TEST(GreetingLetterTest, EveryLetterHasAPageOfItsOwn) {
    RecordingDevice device;
    GreetingLetter second = Letter();
    second.name = "SITA";
    PrintGreetingLetters({Letter(), second, Letter()}, kHead, Language::English, kToday, device);
    ASSERT_EQ(device.pages().size(), 3u);
    EXPECT_NE(LineWith(device.pages()[1], "SITA"), nullptr);
    for (const RecordedPage& page : device.pages()) {
        EXPECT_NE(LineWith(page, "Dear Sir / Madam"), nullptr);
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
        ExpectItems(
            page, {
                      {"श्री गणेश ज्योतिष", 12, t, 14, true},
                      {"फ़ोन 123", 16, t, 10, true},
                      {language == Language::English ? "for  श्री गणेश ज्योतिष" : "कृते  श्री गणेश ज्योतिष",
                       14, language == Language::English ? t : faces::kBhasha,
                       language == Language::English ? 12 : 14, true},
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
