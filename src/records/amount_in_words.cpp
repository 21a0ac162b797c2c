/*
 * Spells out and formats sums of paise. AmountInWords splits an amount into rupees and paise and
 * spells each through NumberInWords, which hands numbers above zero to Counted. Counted peels off
 * crores, lakhs, thousands and hundreds in turn, spells each count by calling itself, and leaves
 * the rest below a hundred to BelowHundred. AmountInFigures works apart from the words.
 */
#include "records/amount_in_words.h"

#include <array>
#include <string_view>
#include <vector>

namespace ori9 {

namespace {

constexpr std::array<std::string_view, 20> kEnglishUnits = {
    "Zero",     "One",     "Two",     "Three",     "Four",     "Five",    "Six",
    "Seven",    "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",  "Thirteen",
    "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
constexpr std::array<std::string_view, 10> kEnglishTens = {
    "", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

// Hindi names every number below a hundred with a word of its own.
constexpr std::array<std::string_view, 100> kHindiBelowHundred = {
    "शून्य",    "एक",      "दो",     "तीन",     "चार",    "पाँच",     "छह",     "सात",    "आठ",
    "नौ",     "दस",      "ग्यारह",  "बारह",    "तेरह",    "चौदह",    "पंद्रह",   "सोलह",   "सत्रह",
    "अठारह",  "उन्नीस",   "बीस",    "इक्कीस",   "बाईस",   "तेईस",     "चौबीस",  "पच्चीस",  "छब्बीस",
    "सत्ताईस", "अट्ठाईस",  "उनतीस",  "तीस",     "इकतीस",  "बत्तीस",   "तैंतीस",   "चौंतीस",  "पैंतीस",
    "छत्तीस",  "सैंतीस",    "अड़तीस",  "उनतालीस", "चालीस",  "इकतालीस", "बयालीस", "तैंतालीस", "चौवालीस",
    "पैंतालीस", "छियालीस", "सैंतालीस", "अड़तालीस", "उनचास",  "पचास",    "इक्यावन", "बावन",   "तिरपन",
    "चौवन",   "पचपन",    "छप्पन",   "सत्तावन",  "अट्ठावन", "उनसठ",    "साठ",    "इकसठ",   "बासठ",
    "तिरसठ",  "चौंसठ",    "पैंसठ",    "छियासठ",  "सड़सठ",   "अड़सठ",    "उनहत्तर", "सत्तर",   "इकहत्तर",
    "बहत्तर",  "तिहत्तर",  "चौहत्तर", "पचहत्तर",  "छिहत्तर", "सतहत्तर",  "अठहत्तर", "उनासी",  "अस्सी",
    "इक्यासी", "बयासी",   "तिरासी", "चौरासी",  "पचासी",  "छियासी",  "सत्तासी", "अट्ठासी", "नवासी",
    "नब्बे",    "इक्यानबे",  "बानबे",   "तिरानबे",  "चौरानबे", "पचानबे",   "छियानबे", "सत्तानबे", "अट्ठानबे",
    "निन्यानबे"};

// A place value of the Indian count with its word in each language; kScales must stay largest
// first for Counted to take them in order.
struct Scale {
    long long size;
    std::string_view english;
    std::string_view hindi;
};

// The Indian scales, largest first; what is above 99 crore is counted in crores again.
constexpr std::array<Scale, 4> kScales = {{{10'000'000, "Crore", "करोड़"},
                                           {100'000, "Lakh", "लाख"},
                                           {1'000, "Thousand", "हज़ार"},
                                           {100, "Hundred", "सौ"}}};

// Puts one space between words and none before the first, so no result starts with a space.
void Append(std::string& words, std::string_view word) {
    if (!words.empty()) {
        words += ' ';
    }
    words += word;
}

// Expects 0 to 99. Hindi reads the whole word from its table, while English joins a tens word and
// a unit: 47 gives "Forty Seven", and 40 stays "Forty".
std::string BelowHundred(long long number, Language language) {
    if (language == Language::Hindi) {
        return std::string(kHindiBelowHundred[static_cast<std::size_t>(number)]);
    }
    if (number < 20) {
        return std::string(kEnglishUnits[static_cast<std::size_t>(number)]);
    }
    std::string words(kEnglishTens[static_cast<std::size_t>(number / 10)]);
    if (number % 10 != 0) {
        Append(words, kEnglishUnits[static_cast<std::size_t>(number % 10)]);
    }
    return words;
}

// The words of a number above zero.
std::string Counted(long long number, Language language) {
    std::string words;
    // Trace of 123456: one lakh leaves 23456. Counted(23) gives "Twenty Three" before "Thousand",
    // leaving 456, which gives "Four Hundred" and then "Fifty Six". A count of 100 crore or more
    // recurses into "One Hundred Crore".
    for (const Scale& scale : kScales) {
        if (number >= scale.size) {
            Append(words, Counted(number / scale.size, language));
            Append(words, language == Language::Hindi ? scale.hindi : scale.english);
            number %= scale.size;
        }
    }
    if (number > 0) {
        Append(words, BelowHundred(number, language));
    }
    return words;
}

} // namespace

std::string NumberInWords(long long number, Language language) {
    if (number < 0) {
        number = -number;
    }
    // Counted gives an empty string for zero, so zero is spelled from the tables directly.
    return number == 0 ? BelowHundred(0, language) : Counted(number, language);
}

std::string AmountInWords(Paise amount, Language language) {
    if (amount < 0) {
        amount = -amount;
    }
    // 150050 paise splits into 1500 rupees and 50 paise.
    const long long rupees = amount / 100;
    const long long paise = amount % 100;
    std::string words;
    if (language == Language::English) {
        // Rupees are written when there are some, or when the whole amount is zero, which reads
        // "Rupees Zero Only".
        if (rupees > 0 || paise == 0) {
            words = "Rupees " + NumberInWords(rupees, language);
        }
        if (paise > 0) {
            // With rupees, "and Paise " carries its own trailing space and the number is added
            // directly; without them, Append supplies the space after "Paise".
            Append(words, rupees > 0 ? "and Paise " : "Paise");
            if (rupees > 0) {
                words += NumberInWords(paise, language);
            } else {
                Append(words, NumberInWords(paise, language));
            }
        }
        return words + " Only";
    }
    if (rupees > 0 || paise == 0) {
        // One rupee takes the singular form.
        words = NumberInWords(rupees, language) + (rupees == 1 ? " रुपया" : " रुपये");
    }
    if (paise > 0) {
        // With no rupees, Append adds nothing to the empty words, so the result starts with the
        // paise number.
        Append(words, rupees > 0 ? "और " : "");
        words += NumberInWords(paise, language) + (paise == 1 ? " पैसा" : " पैसे");
    }
    return words + " मात्र";
}

std::string AmountInFigures(Paise amount) {
    const bool negative = amount < 0;
    if (negative) {
        amount = -amount;
    }
    const std::string digits = std::to_string(amount / 100);
    // The last three digits together, then pairs: 12,34,567.
    std::string grouped;
    const std::size_t length = digits.size();
    for (std::size_t i = 0; i < length; ++i) {
        const std::size_t left = length - i; // digits from this one to the end
        // For "1234567", commas fall before the digits with 5 and 3 digits left, giving 12,34,567;
        // three digits or fewer get no comma.
        if (i > 0 && left >= 3 && (left == 3 || (left - 3) % 2 == 0)) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    const long long paise = amount % 100;
    // Paise always take two digits, so 5 becomes "05". Unlike the words, a negative amount keeps
    // its minus sign.
    return (negative ? "-" : "") + grouped + "." + static_cast<char>('0' + paise / 10) +
           static_cast<char>('0' + paise % 10);
}

} // namespace ori9
