/*
 * Builds the heading and note lines of each reading in English or Hindi, in two families: screen
 * lines start with a run of blanks, and printed lines have no lead and often double spaces between
 * words. Hindi text goes through HindiText, except the daily cut note, which is encoded with
 * EncodeBhasha. The date headings put the start date in through ScreenDate or PrintedDate, which
 * in Hindi swap the two separators for a byte that differs between screen and paper. Alphabet
 * headings fall back to a "not a letter" line when the name's first byte is not an uppercase
 * letter.
 */
#include "reports/report_headings.h"

#include "codecs/bhasha.h"
#include "core/hindi_text.h"
#include "reports/schedule.h"

#include <array>
#include <string>

namespace ori9 {

namespace {

bool IsEnglish(Language language) {
    return language == Language::English;
}

// Only uppercase A to Z count, so a name typed as "ravi" gets the "not a letter" heading and no
// letter name.
bool IsAlphabet(char c) {
    return c >= 'A' && c <= 'Z';
}

// Hindi names of the letters A-Z, quotes included as the headings store them.
// Y is 'वाई' in full and in quotes like every other letter.
constexpr std::array<const char*, 26> kHindiLetterNames = {
    "'e'",   "'baI'", "'saI'", "'DI'",  "'\x9A'",   "'ef'",   "'jaI'",   "'eca'",   "'Aa\x9A'",
    "'jao'", "'ko'",  "'ela'", "'ema'", "'ena'",    "'Aao'",  "'pI'",    "'@yaU'",  "'Aar'",
    "'esa'", "'TI'",  "'yaU'", "'vaI'", "'DblyaU'", "'e@sa'", "'vaa[-'", "'jao,D'",
};

// The "Varsel Astrology" note in Hindi.
constexpr const char* kHindiZodiacNote =
    "नोट: उपरोक्त फलादेश वारसेल ज्योतिष के अनुसार आपकी सूर्य राशि के लिए दिए गए हैं।";

} // namespace

std::string LuckyHeading(int luckyNumber, Language language) {
    const std::string number = std::to_string(luckyNumber);
    if (IsEnglish(language)) {
        return "      PREDICTIONS FOR YOUR LUCKY NUMBER   " + number;
    }
    return HindiText("       आपके नामांक ") + number + HindiText(" का फल");
}

std::string AlphabetHeading(std::string_view firstCharacter, Language language) {
    // An empty name and a name starting with a digit or a lowercase letter both end here.
    if (firstCharacter.empty() || !IsAlphabet(firstCharacter.front())) {
        return IsEnglish(language) ? "        THE FIRST LETTER OF YOUR NAME IS NOT A ALPHABET"
                                   : HindiText("         आपके नाम की शुरुआत किसी अक्षर से नहीं है।");
    }
    const char letter = firstCharacter.front();
    if (IsEnglish(language)) {
        return std::string("      PREDICTIONS FOR THE FIRST ALPHABET      ") + letter;
    }
    return HindiText("      आपके नाम के प्रथम अक्षर ") + HindiLetterName(letter) + HindiText(" का फल");
}

// The table is indexed by the offset from 'A': 'C' gives index 2. Any other byte gives an empty
// string, so the index never leaves the 26 entries.
std::string HindiLetterName(char letter) {
    if (!IsAlphabet(letter)) {
        return {};
    }
    return kHindiLetterNames[static_cast<std::size_t>(letter - 'A')];
}

std::string GeneralHeading(int reading, Language language) {
    if (IsEnglish(language)) {
        // Any reading other than 1 or 2 takes the detailed heading in English.
        switch (reading) {
        case 1:
            return "       GENERAL PREDICTIONS OF BIRTH NUMBER";
        case 2:
            return "       GENERAL PREDICTIONS";
        default:
            return "       DETAILED PREDICTIONS";
        }
    }
    // Both general readings share one Hindi heading.
    return reading == 3 ? HindiText("       जन्मांक का विस्तृत फलादेश")
                        : HindiText("       जन्मांक का फलादेश");
}

std::string ZodiacHeading(const SunSign& sign, Language language) {
    if (IsEnglish(language)) {
        return std::string("PREDICTIONS  AS  PER  YOUR  ZODIAC-SIGN  ") + sign.englishName;
    }
    return std::string(HindiText("आपकी  सूर्य  राशि - ")) + HindiText(sign.hindiName) +
           HindiText("  का  फलादेश");
}

std::string ZodiacScreenNote(Language language) {
    // The screen note is the printed note after five blanks, so the wording of the two stays the
    // same.
    return "     " + ZodiacPrintedNote(language);
}

std::string RepetitionHeading(Language language) {
    return IsEnglish(language) ? "       REPETITION OF NUMBERS IN DATE OF BIRTH"
                               : HindiText("       आपकी जन्म तिथि में अंकों की पुनरावृत्ति ");
}

std::string NoRepetitionLine(Language language) {
    return IsEnglish(language) ? "       THERE IS NO REPETITION OF NUMBERS IN DATE OF BIRTH"
                               : HindiText("       आपकी जन्म तिथि में अंकों की पुनरावृत्ति नहीं है ");
}

std::string ScreenDate(const Date& date, Language language) {
    std::string text = FormatDate(date);
    // A date of any length other than ten characters is left as FormatDate gave it; in a
    // ten-character date, indexes 2 and 5 are the two separators.
    if (!IsEnglish(language) && text.size() == 10) {
        text[2] = '\xC0';
        text[5] = '\xC0';
    }
    return text;
}

std::string YearlyScreenHeading(const Date& start, Language language) {
    const std::string date = ScreenDate(start, language);
    return IsEnglish(language) ? "        YEARLY PREDICTION FROM " + date
                               : HindiText("        वर्ष फल ") + date + HindiText(" से");
}

std::string MonthlyScreenHeading(const Date& start, Language language) {
    const std::string date = ScreenDate(start, language);
    return IsEnglish(language) ? "        MONTHLY PREDICTION FROM " + date
                               : HindiText("        मासिक फलादेश ") + date + HindiText(" से");
}

std::string DailyScreenHeading(const Date& day, Language language) {
    const std::string date = ScreenDate(day, language);
    return IsEnglish(language) ? "        Daily Prediction Dated:  " + date
                               : HindiText("        दैनिक फलादेश दिनांक:  ") + date;
}

// No leading blanks here, unlike LuckyHeading, and the words are spaced wider.
std::string PrintedLuckyHeading(int luckyNumber, Language language) {
    const std::string number = std::to_string(luckyNumber);
    return IsEnglish(language) ? "PREDICTIONS  FOR  YOUR  LUCKY  NUMBER    " + number
                               : HindiText("आपके  नामांक  ") + number + HindiText("  का  फल");
}

std::string PrintedAlphabetHeading(std::string_view firstCharacter, Language language) {
    if (firstCharacter.empty() || !IsAlphabet(firstCharacter.front())) {
        return IsEnglish(language) ? "THE FIRST LETTER OF YOUR NAME IS NOT A ALPHABET"
                                   : HindiText("आपके नाम की शुरुआत किसी अक्षर से नहीं है।");
    }
    const char letter = firstCharacter.front();
    if (IsEnglish(language)) {
        return std::string("PREDICTIONS  FOR  THE  FIRST  ALPHABET       ") + letter;
    }
    return HindiText("आपके  नाम  के  प्रथम  अक्षर  ") + HindiLetterName(letter) + HindiText("  का  फल");
}

std::string PrintedGeneralHeading(int reading, Language language) {
    if (IsEnglish(language)) {
        switch (reading) {
        case 1:
            return "GENERAL  PREDICTIONS  OF  BIRTH  NUMBER";
        case 2:
            return "GENERAL  PREDICTIONS";
        default:
            return "DETAILED  PREDICTIONS";
        }
    }
    // As on screen, the two general readings share one Hindi heading, and only reading 3 takes the
    // detailed one.
    return reading == 3 ? HindiText("जन्मांक  का  विस्तृत  फलादेश") : HindiText("जन्मांक  का  फलादेश");
}

std::string ZodiacPrintedNote(Language language) {
    return IsEnglish(language) ? "N.B. The above predictions are given for your Zodiac Sign as per "
                                 "Varsel Astrology."
                               : HindiText(kHindiZodiacNote);
}

std::string PrintedRepetitionHeading(Language language) {
    return IsEnglish(language) ? "REPETITION OF NUMBERS IN DATE OF BIRTH"
                               : HindiText("आपकी जन्म तिथि में अंकों की पुनरावृत्ति ");
}

std::string PrintedDate(const Date& date, Language language) {
    std::string text = FormatDate(date);
    // Uses a different separator byte from ScreenDate; English dates are left as FormatDate gave
    // them.
    if (!IsEnglish(language) && text.size() == 10) {
        text[2] = '\x96';
        text[5] = '\x96';
    }
    return text;
}

std::string YearlyPrintedHeading(const Date& start, Language language) {
    const std::string date = PrintedDate(start, language);
    return IsEnglish(language) ? "YEARLY  PREDICTION  FROM  " + date
                               : HindiText("वर्ष फल  ") + date + HindiText("  से");
}

std::string MonthlyPrintedHeading(const Date& start, Language language) {
    const std::string date = PrintedDate(start, language);
    // Unlike the other printed headings, the English monthly heading keeps single spaces between
    // its words.
    return IsEnglish(language) ? "MONTHLY PREDICTION FROM " + date
                               : HindiText("मासिक फलादेश ") + date + HindiText(" से");
}

std::string DailyPrintedHeading(const Date& day, Language language) {
    const std::string date = PrintedDate(day, language);
    return IsEnglish(language) ? "Daily Prediction Dated:  " + date
                               : HindiText("दैनिक फलादेश दिनांक:  ") + date;
}

std::string DailyCutNote(const Date& lastDay, Language language) {
    // The date is FormatDate's own text in both languages; no separator byte is swapped here,
    // unlike ScreenDate and PrintedDate.
    const std::string date = FormatDate(lastDay);
    // Integer division rounds down: a limit of 3660 days, for example, is stated as 10 years.
    const std::string years = std::to_string(kMaxDailyPeriods / 366);
    if (language == Language::English) {
        return "   Daily predictions end at " + date + ": at most " + years + " years are listed";
    }
    // Written in Devanagari and turned into the Hindi font bytes like the data files.
    return EncodeBhasha("   दैनिक फलादेश " + date + " तक दिए गए हैं: अधिक से अधिक " + years +
                        " वर्ष दिखाए जाते हैं।")
        .bytes;
}

} // namespace ori9
