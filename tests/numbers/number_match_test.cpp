/*
 * Checks MatchNumber, which adds up the digits and letters of a house, phone or vehicle number and
 * reduces the sum. It judges the reduced number against a birth number and reports a verdict, a
 * suggestion and a sentence in the chosen language.
 */
#include "numbers/number_match.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

TEST(MatchNumber, JudgesTheReducedNumberAgainstTheBirthNumber) {
    // 3+0+2 = 5 matches birth number 5, so the result is favourable and no suggestion is given.
    const NumberMatch house = MatchNumber("302", 5, Language::English);
    EXPECT_EQ(house.total, 5);
    EXPECT_EQ(house.verdict, Verdict::Favourable);
    EXPECT_EQ(house.suggestion, "");

    // 1+2+3+4 = 10 reduces to 1, which is unfavourable for birth number 6, so its favourable
    // numbers are suggested.
    const NumberMatch phone = MatchNumber("1234", 6, Language::English);
    EXPECT_EQ(phone.reduced, 1);
    EXPECT_EQ(phone.verdict, Verdict::Unfavourable);
    EXPECT_EQ(phone.suggestion, "Your Favourable Numbers Are 3, 6 & 9");

    // 8+8 = 16 and 1+6 = 7: total keeps the first sum and reduced keeps the single digit.
    const NumberMatch eightyEight = MatchNumber("88", 1, Language::English);
    EXPECT_EQ(eightyEight.total, 16);
    EXPECT_EQ(eightyEight.reduced, 7);
    EXPECT_EQ(eightyEight.suggestion, "Your Favourable Numbers Are 1 & 4");
}

TEST(MatchNumber, CountsLettersOfAVehicleNumber) {
    // D4 L3 + 3 + C3 + 4+5+2+1 = 25 -> 7
    const NumberMatch vehicle = MatchNumber("DL 3C 4521", 7, Language::Hindi);
    EXPECT_EQ(vehicle.total, 25);
    EXPECT_EQ(vehicle.reduced, 7);
    EXPECT_EQ(vehicle.verdict, Verdict::Favourable);
    EXPECT_EQ(vehicle.sentence, " janmaaMk ko Anausaar Aapka naMbar SauBa hO.");
}

TEST(MatchNumber, RefusesAHyphenAndGivesNoVerdictForZero) {
    // invalidAt is the zero-based index of the hyphen, and no verdict is given.
    const NumberMatch hyphen = MatchNumber("12-34", 3, Language::English);
    EXPECT_EQ(hyphen.invalidAt, 2u);
    EXPECT_FALSE(hyphen.verdict.has_value());

    // A sum of zero reduces to 0, which gets neither a verdict nor a sentence.
    const NumberMatch zeros = MatchNumber("000", 3, Language::English);
    EXPECT_EQ(zeros.reduced, 0);
    EXPECT_FALSE(zeros.verdict.has_value());
    EXPECT_EQ(zeros.sentence, "");
}

} // namespace
} // namespace ori9
