#include "records/amount_in_words.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ori9 {
namespace {

struct WordsCase {
    Paise amount;
    const char* english;
    const char* hindi;
};

// Amounts as a practice writes them on a receipt: the Indian scales (thousand, lakh,
// crore), the irregular Hindi names of the numbers below a hundred, and the paise.
const WordsCase kWords[] = {
    {0, "Rupees Zero Only", "शून्य रुपये मात्र"},
    {100, "Rupees One Only", "एक रुपया मात्र"},
    {1, "Paise One Only", "एक पैसा मात्र"},
    {50, "Paise Fifty Only", "पचास पैसे मात्र"},
    {150050, "Rupees One Thousand Five Hundred and Paise Fifty Only",
     "एक हज़ार पाँच सौ रुपये और पचास पैसे मात्र"},
    {2100, "Rupees Twenty One Only", "इक्कीस रुपये मात्र"},
    {9999, "Rupees Ninety Nine and Paise Ninety Nine Only", "निन्यानबे रुपये और निन्यानबे पैसे मात्र"},
    {11500, "Rupees One Hundred Fifteen Only", "एक सौ पंद्रह रुपये मात्र"},
    {7900, "Rupees Seventy Nine Only", "उनासी रुपये मात्र"},
    {4900, "Rupees Forty Nine Only", "उनचास रुपये मात्र"},
    {1000000, "Rupees Ten Thousand Only", "दस हज़ार रुपये मात्र"},
    {10000000, "Rupees One Lakh Only", "एक लाख रुपये मात्र"},
    {12345678905,
     "Rupees Twelve Crore Thirty Four Lakh Fifty Six Thousand Seven Hundred Eighty "
     "Nine and Paise Five Only",
     "बारह करोड़ चौंतीस लाख छप्पन हज़ार सात सौ नवासी रुपये और पाँच पैसे मात्र"},
    {1000000000, "Rupees One Crore Only", "एक करोड़ रुपये मात्र"},
    // Above 99 crore the crores are counted again.
    {1500000000000, "Rupees One Thousand Five Hundred Crore Only", "एक हज़ार पाँच सौ करोड़ रुपये मात्र"},
    {10000100, "Rupees One Lakh One Only", "एक लाख एक रुपये मात्र"},
};

TEST(AmountInWords, WritesRupeesAndPaiseInEitherLanguage) {
    for (const WordsCase& c : kWords) {
        EXPECT_EQ(AmountInWords(c.amount, Language::English), c.english) << c.amount;
        EXPECT_EQ(AmountInWords(c.amount, Language::Hindi), c.hindi) << c.amount;
    }
}

TEST(AmountInWords, NamesEveryHindiNumberBelowAHundredWithAWordOfItsOwn) {
    // Hindi has no rule that builds 21-99 from tens and units: each is its own word, so a
    // wrong or repeated entry of the table would give two numbers one name.
    std::set<std::string> seen;
    for (long long n = 0; n < 100; ++n) {
        const std::string word = NumberInWords(n, Language::Hindi);
        EXPECT_EQ(word.find(' '), std::string::npos) << n << " " << word;
        EXPECT_TRUE(seen.insert(word).second) << n << " " << word;
    }
    EXPECT_EQ(NumberInWords(38, Language::Hindi), "अड़तीस");
    EXPECT_EQ(NumberInWords(67, Language::Hindi), "सड़सठ");
    EXPECT_EQ(NumberInWords(89, Language::Hindi), "नवासी");
}

TEST(AmountInWords, WritesFiguresWithTheIndianGrouping) {
    const std::pair<Paise, const char*> cases[] = {
        {0, "0.00"},
        {5, "0.05"},
        {150050, "1,500.50"},
        {99999, "999.99"},
        {10000000, "1,00,000.00"},
        {123456789, "12,34,567.89"},
        {12345678905, "12,34,56,789.05"},
    };
    for (const auto& [amount, figures] : cases) {
        EXPECT_EQ(AmountInFigures(amount), figures) << amount;
    }
}

} // namespace
} // namespace ori9
