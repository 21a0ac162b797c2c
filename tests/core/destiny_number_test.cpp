#include "core/date.h"
#include "core/destiny_number.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

struct DestinyCase {
    const char* date;
    int total;
    int number;
};

// Worked by hand: every digit of dd/mm/yyyy added, then reduced.
constexpr DestinyCase kCases[] = {
    {"01/01/1900", 12, 3}, {"29/02/1904", 27, 9}, {"31/12/1919", 27, 9}, {"15/08/1947", 35, 8},
    {"26/01/1950", 24, 6}, {"02/10/1969", 28, 1}, {"14/11/1889", 33, 6}, {"05/06/1955", 31, 4},
    {"23/03/1961", 25, 7}, {"30/04/1970", 24, 6}, {"11/11/1971", 22, 4}, {"07/07/1977", 38, 2},
    {"15/08/1975", 36, 9}, {"19/09/1979", 45, 9}, {"28/02/1980", 30, 3}, {"29/02/1980", 31, 4},
    {"01/03/1980", 22, 4}, {"31/05/1984", 31, 4}, {"12/12/1988", 32, 5}, {"09/09/1999", 46, 1},
    {"31/12/1999", 35, 8}, {"01/01/2000", 4, 4},  {"29/02/2000", 15, 6}, {"10/10/2010", 5, 5},
    {"20/02/2002", 8, 8},  {"17/07/1983", 36, 9}, {"24/05/1980", 29, 2}, {"11/05/1990", 26, 8},
    {"03/04/1991", 27, 9}, {"18/06/1992", 36, 9}, {"29/02/1992", 34, 7}, {"25/12/1993", 32, 5},
    {"06/08/1994", 37, 1}, {"13/01/1995", 29, 2}, {"22/10/1996", 30, 3}, {"27/11/1997", 37, 1},
    {"04/02/1998", 33, 6}, {"16/03/2001", 13, 4}, {"08/08/2008", 26, 8}, {"21/06/2012", 14, 5},
    {"29/02/2016", 22, 4}, {"30/09/2019", 24, 6}, {"31/01/2020", 9, 9},  {"14/02/2024", 15, 6},
    {"29/02/2024", 21, 3}, {"19/07/2026", 27, 9},
};

TEST(DestinyNumber, AddsEveryDigitOfTheDateAndReducesTheTotal) {
    for (const DestinyCase& c : kCases) {
        const auto birth = ReadDate(c.date);
        ASSERT_TRUE(birth.has_value()) << c.date;
        const DestinyNumber destiny = DestinyNumberOf(*birth);
        EXPECT_EQ(destiny.total, c.total) << c.date;
        EXPECT_EQ(destiny.number, c.number) << c.date;
    }
}

TEST(DestinyNumber, DiffersFromTheBirthNumberWhereMonthAndYearCount) {
    // The same day of two years: one birth number, two destiny numbers.
    EXPECT_EQ(DestinyNumberOf(*ReadDate("15/08/1975")).number, 9);
    EXPECT_EQ(DestinyNumberOf(*ReadDate("15/08/1976")).number, 1);
}

} // namespace
} // namespace ori9

namespace ori9 {
namespace {

TEST(DestinyNumber, TheVerdictAgainstItNamesTheNumberInBothLanguages) {
    EXPECT_EQ(DestinyVerdictSentence(9, Verdict::Favourable, Language::English),
              " Number is FAVOURABLE to your Destiny Number 9");
    EXPECT_EQ(DestinyVerdictSentence(3, Verdict::Unfavourable, Language::English),
              " Number is UN-FAVOURABLE to your Destiny Number 3");
    EXPECT_EQ(DestinyVerdictSentence(6, Verdict::Neutral, Language::Hindi),
              " भाग्यांक 6 के अनुसार आपका नंबर सम है।");
}

} // namespace
} // namespace ori9
