/*
 * Builds the plan of one reading for one medium: the data file, key and heading of each section it
 * shows, in display order. PlanReading makes a fresh Planner over the inputs, which reads the date
 * of birth once. Plan then calls the one member for the reading, and that member appends sections
 * through Add. A reading that needs the date of birth or the period lists adds no section when
 * those fields cannot be read. ReadListNumber and ReadBirthDate parse those fields.
 */
#include "reports/reading_plan.h"

#include "core/repetition.h"
#include "core/sun_sign.h"
#include "core/text_trim.h"
#include "reports/report_headings.h"
#include "reports/schedule.h"
#include "texts/keys.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace ori9 {

namespace {

// LKY_NO and b_no are 16-bit integers: larger values are held at the limits.
int AsShort(int value) {
    // Values outside the 16-bit range are held at its limits, not wrapped: 40000 becomes 32767 and
    // -40000 becomes -32768, so the key and the heading see the same held number.
    return std::clamp(value, int{INT16_MIN}, int{INT16_MAX});
}

// Holds a reference to the inputs, so the inputs must outlive it; PlanReading keeps it only for
// the length of one call.
class Planner {
  public:
    // The date of birth is read once here and shared by Zodiac, Yearly, Monthly and Daily; when it
    // is nullopt, each of them returns without adding a section.
    Planner(const ReadingInputs& inputs, Medium medium)
        : m_inputs(inputs), m_medium(medium), m_language(inputs.language),
          m_birth(ReadBirthDate(inputs.birthDateText)) {}

    PlannedReading Plan(Reading reading);

  private:
    bool OnScreen() const { return m_medium == Medium::Screen; }
    void Add(const char* file, std::string key, std::string heading) {
        m_plan.sections.push_back({file, std::move(key), std::move(heading)});
    }
    void Lucky();
    void Alphabet();
    void General(int reading);
    void Zodiac();
    void Repetition();
    void Yearly();
    void Monthly();
    void Daily();

    const ReadingInputs& m_inputs;
    Medium m_medium;
    Language m_language;
    std::optional<Date> m_birth;
    PlannedReading m_plan;
};

// The plan is moved out at the end, so a Planner serves one call; a second Plan would start from a
// moved-from plan. Detailed goes through General with 3.
PlannedReading Planner::Plan(Reading reading) {
    m_plan.reading = reading;
    switch (reading) {
    case Reading::Lucky:
        Lucky();
        break;
    case Reading::Alphabet:
        Alphabet();
        break;
    case Reading::General1:
        General(1);
        break;
    case Reading::General2:
        General(2);
        break;
    case Reading::Detailed:
        General(3);
        break;
    case Reading::Zodiac:
        Zodiac();
        break;
    case Reading::Repetition:
        Repetition();
        break;
    case Reading::Yearly:
        Yearly();
        break;
    case Reading::Monthly:
        Monthly();
        break;
    case Reading::Daily:
        Daily();
        break;
    }
    return std::move(m_plan);
}

void Planner::Lucky() {
    // Clamped once so that the key and the heading carry the same number.
    const int lucky = AsShort(m_inputs.luckyNumber);
    Add(LuckyFile(m_language), LuckyKey(lucky, m_language),
        OnScreen() ? LuckyHeading(lucky, m_language) : PrintedLuckyHeading(lucky, m_language));
}

void Planner::Alphabet() {
    // Only the first byte of the name is taken; an empty name gives an empty view, and its key
    // becomes "ALP" plus the language code instead of an AlphabetKey.
    const std::string_view first = std::string_view(m_inputs.nameOk).substr(0, 1);
    // The key is read even for a character that is not a letter; it normally has no section.
    std::string key = first.empty() ? std::string("ALP") + LanguageCode(m_language)
                                    : AlphabetKey(first.front(), m_language);
    Add(files::kAlphabet, std::move(key),
        OnScreen() ? AlphabetHeading(first, m_language)
                   : PrintedAlphabetHeading(first, m_language));
}

void Planner::General(int reading) {
    // Only 1 and 2 pick their own files; any other value, 3 included, picks the detailed file.
    const char* file = reading == 1   ? files::kGeneral1
                       : reading == 2 ? files::kGeneral2
                                      : files::kDetailed;
    Add(file, GeneralKey(reading, AsShort(m_inputs.birthNumber), m_language),
        OnScreen() ? GeneralHeading(reading, m_language)
                   : PrintedGeneralHeading(reading, m_language));
}

void Planner::Zodiac() {
    if (!m_birth) {
        return; // no date of birth, no sign
    }
    // The sign depends on the day and month only; the year of birth plays no part.
    const SunSign& sign = SunSignOf(m_birth->day, m_birth->month);
    // Unlike the other readings, the zodiac heading is the same on screen and on paper.
    Add(files::kZodiac, ZodiacKey(sign, LanguageCode(m_language)), ZodiacHeading(sign, m_language));
}

void Planner::Repetition() {
    const auto counts = CountBirthDigits(m_inputs.birthDateText);
    // The flag is set from the digit counts alone, whether or not any rule key follows; each rule
    // then gets a section with a single blank as its heading.
    m_plan.repetition = HasRepetition(counts);
    for (const std::string& rule : RepetitionKeys(counts)) {
        Add(files::kRepetition, RepetitionKey(rule, m_language), " ");
    }
}

// A list or date field the schedules cannot use gives no periods.
void Planner::Yearly() {
    // All needed lists must parse before any schedule runs: "  2024" gives 2024, but "20a4" or an
    // empty list makes the reading add nothing.
    const auto startYear = ReadListNumber(m_inputs.startYearText);
    const auto endYear = ReadListNumber(m_inputs.endYearText);
    if (!m_birth || !startYear || !endYear) {
        return;
    }
    for (Period& period : YearlySchedule(*m_birth, *startYear, *endYear, m_language)) {
        Add(files::kYearlyAndDaily, std::move(period.key),
            OnScreen() ? YearlyScreenHeading(period.start, m_language)
                       : YearlyPrintedHeading(period.start, m_language));
    }
}

void Planner::Monthly() {
    const auto startMonth = ReadListNumber(m_inputs.startMonthText);
    const auto startYear = ReadListNumber(m_inputs.startYearText);
    const auto endYear = ReadListNumber(m_inputs.endYearText);
    if (!m_birth || !startMonth || !startYear || !endYear) {
        return;
    }
    // The variant lets the monthly schedule choose the screen's or the paper's years; today's date
    // is passed on for it as well.
    const MonthlyVariant variant = OnScreen() ? MonthlyVariant::Screen : MonthlyVariant::Paper;
    for (Period& period : MonthlySchedule(*m_birth, *startMonth, *startYear, *endYear,
                                          m_inputs.today, variant, m_language)) {
        Add(files::kMonthly, std::move(period.key),
            OnScreen() ? MonthlyScreenHeading(period.start, m_language)
                       : MonthlyPrintedHeading(period.start, m_language));
    }
}

void Planner::Daily() {
    const auto from = ReadDate(m_inputs.dailyFromText);
    const auto to = ReadDate(m_inputs.dailyToText);
    if (!m_birth || !from || !to) {
        return;
    }
    // The cut date is the last of kMaxDailyPeriods consecutive days counted from the start day,
    // which is why one is subtracted.
    if (DaysBetween(*from, *to) >= kMaxDailyPeriods) {
        m_plan.dailyCutAt = AddDays(*from, kMaxDailyPeriods - 1);
    }
    for (Period& period : DailySchedule(*m_birth, *from, *to, m_language)) {
        Add(files::kDaily, std::move(period.key),
            OnScreen() ? DailyScreenHeading(period.start, m_language)
                       : DailyPrintedHeading(period.start, m_language));
    }
}

} // namespace

PlannedReading PlanReading(Reading reading, const ReadingInputs& inputs, Medium medium) {
    return Planner(inputs, medium).Plan(reading);
}

std::optional<int> ReadListNumber(std::string_view text) {
    text = Trim(text);
    // At most four digits keeps from_chars within int, so its result needs no check: " 12 " gives
    // 12, while "-5", "+5" and "12345" give nullopt.
    if (text.empty() || text.size() > 4 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::optional<Date> ReadBirthDate(std::string_view text) {
    // Beyond the date rule, the characters at indexes 6 and 7 must be digits before the arithmetic
    // below reads them.
    if (!PassesDateRule(text) || text[6] < '0' || text[6] > '9' || text[7] < '0' || text[7] > '9') {
        return std::nullopt;
    }
    const auto two = [&](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    // "05/11/1984" gives day 5, month 11 and year 19 * 100 + 84 = 1984.
    return Date{two(0), two(3), two(6) * 100 + two(8)};
}

} // namespace ori9
