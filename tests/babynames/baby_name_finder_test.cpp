/*
 * Checks the baby-name finder against a small boys' list. It covers which names suit a birth
 * number within a first-letter group, the two blank lines and the No Data line, the birth number
 * taken from the day, the gender switch and the order of the box checks.
 */
#include "babynames/baby_name_finder.h"
#include "babynames/baby_number.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

// A list in stored order (ascending NameE).
const std::vector<BabyName> kBoys = {
    {"Aarav", "Peaceful", "A", 3}, {"Abhay", "Fearless", "A", 2}, {"Amar", "Immortal", "A", 9},
    {"Anil", "Wind", "A", 5},      {"Bharat", "India", "BH", 3},  {"Bimal", "Pure", "B", 6},
    {"Chetan", "Aware", "CH", 1},
};

std::vector<std::string> Lines(const char* day, const char* alpha) {
    const int birthNumber = BabyBirthNumber(day);
    return BabyFinderLines(birthNumber, FindBabyNames(kBoys, birthNumber, alpha));
}

// For day 3, group A gives Aarav (3), Amar (9) and Anil (5) in stored order; Abhay (2) does not
// suit 3.
TEST(BabyNameFinder, ListsTheGroupsNamesWhoseNumberSuitsBelowTwoBlankLines) {
    // Day 3: birth number 3 suits 3, 5, 6, 9.
    EXPECT_EQ(Lines("3", "A"), (std::vector<std::string>{" ", " ", "   Aarav (Peaceful)",
                                                         "   Amar (Immortal)", "   Anil (Wind)"}));
    // "BH" is its own group, not part of "B".
    EXPECT_EQ(Lines("12", "B"), (std::vector<std::string>{" ", " ", "   Bimal (Pure)"}));
    // Days 12 and 21 give the names birth number 3 would: Bimal (6) for B and Bharat (3) for BH.
    EXPECT_EQ(Lines("21", "BH"), (std::vector<std::string>{" ", " ", "   Bharat (India)"}));
}

TEST(BabyNameFinder, AllListsEverySuitingNameWhateverItsGroup) {
    // Only Abhay (2) and Chetan (1) are left out for day 30.
    EXPECT_EQ(Lines("30", "ALL"),
              (std::vector<std::string>{" ", " ", "   Aarav (Peaceful)", "   Amar (Immortal)",
                                        "   Anil (Wind)", "   Bharat (India)", "   Bimal (Pure)"}));
}

TEST(BabyNameFinder, NoSuitingNameShowsNoDataAndADayAboveElevenShowsNothing) {
    // Group Z holds no names, so only the No Data line follows the blanks.
    EXPECT_EQ(Lines("29", "Z"), (std::vector<std::string>{" ", " ", "   No Data"}));
    EXPECT_EQ(Lines("99", "A"), (std::vector<std::string>{" ", " "}));
    EXPECT_EQ(Lines("00", "A"), (std::vector<std::string>{" ", " "}));
    EXPECT_TRUE(FindBabyNames(kBoys, 18, "A").empty());
}

TEST(BabyNameFinder, TheDayAloneGivesTheBirthNumberOfTheHeading) {
    EXPECT_EQ(BabyFinderHeading(BabyBirthNumber("29"), "A"),
              "List for Birth Number: 2 And First Alpha: A");
    EXPECT_EQ(BabyFinderHeading(BabyBirthNumber("07"), "SH"),
              "List for Birth Number: 7 And First Alpha: SH");
    // A single digit stays as it is, 19 and 28 both give 1, and 29 above gives 2.
    EXPECT_EQ(BabyBirthNumber("7"), 7);
    EXPECT_EQ(BabyBirthNumber("19"), 1);
    EXPECT_EQ(BabyBirthNumber("28"), 1);
}

TEST(BabyNameFinder, OnlyExactlyMaleChoosesTheBoysNames) {
    // Case matters: any text but "Male", even an empty one, selects the girls' list.
    EXPECT_EQ(BabyListForGender("Male"), BabyList::Boys);
    EXPECT_EQ(BabyListForGender("male"), BabyList::Girls);
    EXPECT_EQ(BabyListForGender("Female"), BabyList::Girls);
    EXPECT_EQ(BabyListForGender(""), BabyList::Girls);
}

TEST(BabyNameFinder, ChecksTheBoxesInOrder) {
    // The placeholders DD, MM and YYYY count as unfilled. The first empty box, taken in the order
    // day, month, year, first alpha, is the one reported.
    EXPECT_EQ(BabyFinderCheck("DD", "MM", "YYYY", "").reason(), "Enter Date of Birth");
    EXPECT_EQ(BabyFinderCheck("7", "MM", "YYYY", "").reason(), "Enter Month of Birth");
    EXPECT_EQ(BabyFinderCheck("7", "8", "YYYY", "").reason(), "Enter Year of Birth");
    EXPECT_EQ(BabyFinderCheck("7", "8", "2020", "").reason(), "Enter First Alpha for Name");
    EXPECT_TRUE(BabyFinderCheck("7", "8", "2020", "A").ok());
}

} // namespace
} // namespace ori9
