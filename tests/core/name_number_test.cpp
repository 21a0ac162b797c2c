/*
 * Checks the letter arithmetic behind name readings. LetterValue maps one character to a value or
 * refuses it. ScanName sums a name up to its first refused character. ReadName builds on that scan
 * to accept or refuse a name and to give its total, name number, key number, two tags and a bad
 * mark. The bad-number list and the refusal messages are pinned as fixed data.
 */
#include "core/digits.h"
#include "core/name_number.h"
#include "core/person.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

TEST(LetterValue, MatchesTheLetterTable) {
    // values[i] is the expected value of letters[i], so both arrays must keep alphabetical order
    // and length 26; for example R at index 17 expects 2.
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const int values[] = {1, 2, 3, 4, 5, 8, 3, 5, 1, 1, 2, 3, 4,
                          5, 7, 8, 1, 2, 3, 4, 6, 6, 6, 5, 1, 7};
    for (std::size_t i = 0; i < letters.size(); ++i) {
        EXPECT_EQ(LetterValue(letters[i]), values[i]) << letters[i];
    }
}

TEST(LetterValue, DigitsCountAtFaceValueAndMarksCountZero) {
    // Digits count at face value, so '7' adds 7. Blank, dot, slash and brackets are accepted but
    // add nothing, unlike refused characters.
    for (char digit = '0'; digit <= '9'; ++digit) {
        EXPECT_EQ(LetterValue(digit), digit - '0');
    }
    for (char mark : {' ', '.', '/', '(', ')'}) {
        EXPECT_EQ(LetterValue(mark), 0) << mark;
    }
}

TEST(LetterValue, RefusesEverythingElse) {
    // Lower case is refused along with other punctuation and controls. The cast to int keeps an
    // unprintable character such as '\0' readable in a failure message.
    for (char c : {'a', 'z', '-', '\'', '&', ',', '\t', '\0', '*', '@', '[', '`', '{'}) {
        EXPECT_FALSE(LetterValue(c).has_value()) << static_cast<int>(c);
    }
    EXPECT_FALSE(LetterValue(static_cast<char>(0xC9)).has_value()); // an accented capital
}

struct NameCase {
    const char* name;
    int total;
    // Index of the first refused character, or none when every character was accepted.
    std::optional<std::size_t> invalidAt;
    // Lets gtest label each parameterised case by its quoted name.
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class ScanNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ScanNameTest, AddsUpToTheFirstRefusedCharacter) {
    const NameCase& c = GetParam();
    const NameScan scan = ScanName(c.name);
    EXPECT_EQ(scan.invalidAt, c.invalidAt);
    // The total is checked only for fully accepted names, so no case fixes what a refused name
    // sums to.
    if (!c.invalidAt) {
        EXPECT_EQ(scan.total, c.total);
    }
}

// RAM is R2 + A1 + M4 = 7, and R2D2 is 2 + 4 + 2 + 2 = 10. In O'BRIEN the apostrophe at index 1 is
// refused, and in "Ram" the lower-case a at index 1 is. Blank and empty names scan to 0 with
// nothing refused.
INSTANTIATE_TEST_SUITE_P(Names, ScanNameTest,
                         ::testing::Values(NameCase{"RAM", 7, std::nullopt},
                                           NameCase{"R2D2", 10, std::nullopt},
                                           NameCase{"A.K. SHARMA (JR)", 22, std::nullopt},
                                           NameCase{"   ", 0, std::nullopt},
                                           NameCase{"O'BRIEN", 0, 1}, NameCase{"RAM-LAL", 0, 3},
                                           NameCase{"Ram", 0, 1}, NameCase{"", 0, std::nullopt}));

TEST(BadNumbers, AreTheTwentySevenTotalsInChartOrder) {
    const std::array<int, 27> expected = {11, 12, 16, 17, 18, 26, 29, 31, 35, 43,  44,  47,  49, 52,
                                          53, 62, 68, 71, 72, 75, 80, 89, 98, 107, 116, 125, 134};
    // The whole std::array is compared, so order matters as well as membership. 99 lies between 98
    // and 107 and is not bad.
    EXPECT_EQ(BadNumbers(), expected);
    EXPECT_TRUE(IsBadNumber(29));
    EXPECT_FALSE(IsBadNumber(28));
    EXPECT_FALSE(IsBadNumber(99));
}

TEST(ReadName, RamHasTheKeyTextsOfSeven) {
    const NameReading name = ReadName("RAM");
    EXPECT_TRUE(name.accepted);
    EXPECT_EQ(name.total, 7);
    EXPECT_EQ(name.nameNumber, 7);
    EXPECT_EQ(name.keyNumber, 97);
    EXPECT_EQ(name.lkyTag, "97LKY");
    EXPECT_EQ(name.bnoTag, "7BNO");
    EXPECT_FALSE(name.bad);
}

TEST(ReadName, RefusalsSayWhyAndCarryTheProgramsMessage) {
    // Blank-only names count as empty. A name of only dots, brackets and 0 passes the scan and is
    // refused for adding up to zero. An accepted name has an empty message.
    const struct {
        const char* name;
        NameRefusal refusal;
        const char* message;
    } cases[] = {
        {"", NameRefusal::Empty, "Please Type Your Name"},
        {"   ", NameRefusal::Empty, "Please Type Your Name"},
        {"D'SOUZA", NameRefusal::SpecialCharacter, "You have entered special character"},
        {"  . ()0", NameRefusal::AddsUpToZero, "The name adds up to 0 and is not accepted"},
        {"RAM", NameRefusal::None, ""},
    };
    for (const auto& c : cases) {
        const NameReading reading = ReadName(c.name);
        EXPECT_EQ(reading.refusal, c.refusal) << c.name;
        // accepted must agree with the refusal being None in every case.
        EXPECT_EQ(reading.accepted, c.refusal == NameRefusal::None) << c.name;
        EXPECT_STREQ(NameRefusalText(reading.refusal), c.message) << c.name;
    }
}

TEST(ReadName, ABadTotalIsStillReadButMarked) {
    // S3 U6 R2 E5 S3 H5 K2 = 26
    const NameReading name = ReadName("SURESHK");
    // Total 26 is on the bad list, yet the name is still accepted and read. The BNO tag carries 2
    // + 6 = 8, while the LKY tag keeps 26.
    EXPECT_TRUE(name.accepted);
    EXPECT_EQ(name.total, 26);
    EXPECT_TRUE(name.bad);
    EXPECT_EQ(name.lkyTag, "26LKY");
    EXPECT_EQ(name.bnoTag, "8BNO");
}

} // namespace
} // namespace ori9
