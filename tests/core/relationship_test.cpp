/*
 * Checks Relationship, the lookup from a birth number and another number to a Verdict. It also
 * checks the English and Hindi texts made from verdicts and the sun-sign table chosen by day and
 * month.
 */
#include "core/relationship.h"
#include "core/sun_sign.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

TEST(Relationship, ReadsTheRowOfTheBirthNumber) {
    // Row birth - 1 and column number - 1 hold one letter per verdict, as VerdictCode gives it, so
    // each birth number's row fits in one string.
    const std::string grid[9] = {"FNNFNUUFN", "NFNNUNFNF", "NNFUFFNUF", "FNUFUNNFN", "NUFUFNNNF",
                                 "UNFNNFNUF", "UFNNNFFNU", "FNUFNUNFN", "NFFNNFUNF"};
    for (int birth = 1; birth <= 9; ++birth) {
        for (int number = 1; number <= 9; ++number) {
            EXPECT_EQ(VerdictCode(Relationship(birth, number)), grid[birth - 1][number - 1])
                << birth << " " << number;
        }
    }
}

TEST(Relationship, IsNotSymmetricForFiveNineAndSevenSix) {
    // Argument order matters here. Row 5, column 9 holds F while row 9, column 5 holds N, and
    // likewise for 7 and 6.
    EXPECT_EQ(Relationship(5, 9), Verdict::Favourable);
    EXPECT_EQ(Relationship(9, 5), Verdict::Neutral);
    EXPECT_EQ(Relationship(7, 6), Verdict::Favourable);
    EXPECT_EQ(Relationship(6, 7), Verdict::Neutral);
}

TEST(Relationship, NumbersOutsideOneToNineAreNeutral) {
    // A value outside 1 to 9, in either argument, gives Neutral.
    EXPECT_EQ(Relationship(3, 0), Verdict::Neutral);
    EXPECT_EQ(Relationship(0, 3), Verdict::Neutral);
    EXPECT_EQ(Relationship(3, 12), Verdict::Neutral);
}

TEST(VerdictTexts, AreTheProgramsSentencesAndWords) {
    // The English sentence begins with a blank that must be kept. The Hindi texts are compared
    // byte for byte as given, and a number with no row, such as 10, gets no suggestion.
    EXPECT_EQ(VerdictSentence(Verdict::Unfavourable, Language::English),
              " Number is UN-FAVOURABLE to your Birth Number");
    EXPECT_EQ(VerdictSentence(Verdict::Neutral, Language::Hindi),
              " janmaaMk ko Anausaar Aapka naMbar sama hO.");
    EXPECT_EQ(ShortVerdictWord(Verdict::Unfavourable, Language::English), "Un-Favourable");
    EXPECT_EQ(ShortVerdictWord(Verdict::Favourable, Language::Hindi), "SauBa");
    EXPECT_EQ(Suggestion(6, Language::English), "Your Favourable Numbers Are 3, 6 & 9");
    EXPECT_EQ(Suggestion(2, Language::Hindi), "AaPako ilae SauBa AMk 2\x82 7 AaOr 9 hOM.");
    EXPECT_EQ(Suggestion(10, Language::English), "");
}

TEST(SunSign, BoundariesFallOnTheRightSide) {
    // Each case is a day just before or after a sign change. Capricorn has key 1 and spans the
    // year end, from 21 December to 19 January, and 29 February falls in Pisces.
    const struct {
        int day, month, key;
        const char* name;
    } cases[] = {{20, 1, 2, "AQUARIUS"},   {19, 1, 1, "CAPRICORN"}, {18, 2, 2, "AQUARIUS"},
                 {19, 2, 3, "PISCES"},     {29, 2, 3, "PISCES"},    {21, 7, 8, "LEO"},
                 {21, 8, 8, "LEO"},        {22, 8, 9, "VIRGO"},     {20, 12, 12, "SAGITTARIUS"},
                 {21, 12, 1, "CAPRICORN"}, {1, 1, 1, "CAPRICORN"},  {31, 12, 1, "CAPRICORN"},
                 {22, 10, 10, "LIBRA"},    {23, 10, 11, "SCORPIO"}};
    for (const auto& c : cases) {
        const SunSign& sign = SunSignOf(c.day, c.month);
        EXPECT_EQ(sign.keyNumber, c.key) << c.day << "/" << c.month;
        EXPECT_STREQ(sign.englishName, c.name);
    }
    // 1 December falls in Sagittarius, key 12. The zodiac key joins a sign code, that key number
    // and the letter passed in.
    EXPECT_EQ(ZodiacKey(SunSignOf(1, 12), 'H'), "MRN12H");
}

} // namespace
} // namespace ori9
