/*
 * Derives a day's number and class from a birth date and that day, then makes the keys and the
 * advice line that the daily screens look up. ReadDay fills the weekday, number and class of a
 * reading, which DailyGeneralKey and ShareAdviceForScreen then take as separate arguments.
 */
#include "daily/daily_prediction.h"

#include "core/digits.h"
#include "core/hindi_text.h"
#include "daily/day_class.h"

namespace ori9 {

int DailyNumber(const Date& birth, const Date& day) {
    // Only the last two digits of each year enter the sum, together with the value of the day's
    // weekday, before RepeatedDigitSum reduces it.
    const int sum = birth.day + birth.month + birth.year % 100 + day.day + day.month +
                    day.year % 100 + WeekdayValue(WeekdayIndex(day));
    return RepeatedDigitSum(sum);
}

DailyReading ReadDay(const Date& birth, const Date& day) {
    DailyReading reading;
    reading.weekday = WeekdayIndex(day);
    reading.dailyNumber = DailyNumber(birth, day);
    reading.verdict = DayClass(reading.dailyNumber, day);
    return reading;
}

std::string DailyGeneralKey(int dailyNumber, Verdict verdict, Language language) {
    // For example, number 5 on a favourable day gives "5-F" followed by the language code.
    return std::to_string(dailyNumber) + "-" + VerdictCode(verdict) + LanguageCode(language);
}

ShareAdvice ShareAdviceForScreen(int dailyNumber, Verdict verdict, int weekday, Language language) {
    const bool english = language == Language::English;
    ShareAdvice advice;
    advice.key = "NO_" + std::to_string(dailyNumber) + LanguageCode(language);
    // Weekday 1 is Sunday: its key "CANCEL" and its padded line replace the advice whatever the
    // verdict.
    if (weekday == 1) {
        advice.sunday = true;
        advice.key = "CANCEL";
        advice.line = english ? std::string(49, ' ') + "S  U  N  D  A Y" + std::string(7, ' ')
                              : std::string(49, ' ') + HindiText("र वि वा र") + std::string(5, ' ');
        return advice;
    }
    switch (verdict) {
    case Verdict::Favourable:
        advice.line =
            english
                ? std::string(11, ' ') + "YOU CAN SELL THE FOLLOWING SHARES IF YOU LIKE."
                : std::string(11, ' ') + HindiText("यदि आप चाहें, तो निम्नलिखित शेयरों को बेच सकते हैं।");
        break;
    case Verdict::Neutral:
        advice.line =
            english ? std::string(9, ' ') + "YOU CAN PURCHASE THE FOLLOWING SHARES IF YOU LIKE."
                    : std::string(10, ' ') + HindiText("आप चाहें, तो निम्नलिखित शेयरों को खरीद सकते हैं।");
        break;
    case Verdict::Unfavourable:
        // The lower-case "cancel", a key of its own apart from Sunday's "CANCEL", replaces the
        // "NO_" key.
        advice.key = "cancel";
        advice.line = english ? std::string(18, ' ') + "DON't SELL OR PURCHASE ANY SHARE. "
                              : std::string(19, ' ') + HindiText("कोई भी शेयर न खरीदें न बेचें।");
        break;
    }
    return advice;
}

} // namespace ori9
