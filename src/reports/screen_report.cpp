#include "reports/screen_report.h"

#include "core/repetition.h"
#include "core/sun_sign.h"
#include "reports/report_headings.h"
#include "reports/schedule.h"
#include "texts/keys.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ori9 {

namespace {

constexpr std::string_view kWholeReport = "All2";

// LKY_NO and b_no are 16-bit integers in the window: larger values are held at the limits.
int AsShort(int value) {
    return std::clamp(value, int{INT16_MIN}, int{INT16_MAX});
}

// A whole number from a year or month list: blanks around it are allowed, anything else
// (an empty list, letters, a sign) is no number. At most four digits, like every year of
// the lists, so that the period counts stay small.
std::optional<int> ReadListNumber(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (text.size() > 4 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The date of birth as the main screen lets it through: by the date rule alone, which also
// accepts 29/02/1900. Only the day, month and year digits are needed, not a calendar date.
std::optional<Date> ReadBirthDate(std::string_view text) {
    if (!PassesDateRule(text) || text[6] < '0' || text[6] > '9' || text[7] < '0' || text[7] > '9') {
        return std::nullopt;
    }
    const auto two = [&](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    return Date{two(0), two(3), two(6) * 100 + two(8)};
}

class ReportBuilder {
  public:
    ReportBuilder(const ReportRequest& request, const DataFolder& data)
        : m_request(request), m_data(data), m_language(request.language),
          m_birth(ReadBirthDate(request.birthDateText)) {
        m_report.caption = captions::kOnScreen;
        m_report.language = m_language;
    }

    ScreenReport Build();

  private:
    void Present(std::string_view file, const std::string& key, const std::string& heading);
    void Lucky();
    void Alphabet();
    void General(int reading);
    void Zodiac();
    void Repetition();
    void Yearly();
    void Monthly();
    void Daily();
    void CompleteBirthNumberReport();

    const ReportRequest& m_request;
    const DataFolder& m_data;
    Language m_language;
    std::optional<Date> m_birth; // nullopt when the date field holds no date
    ScreenReport m_report;
};

ScreenReport ReportBuilder::Build() {
    const std::string& shw = m_request.shw;
    // The whole-report request is tested first. The Show selector keeps its last menu value,
    // and a stale "Lucky" or "Alpha" must not cut short the whole report that Preview asks for.
    if (m_request.shw1 == kWholeReport) {
        Lucky();
        Alphabet();
        CompleteBirthNumberReport();
        m_report.caption = captions::kComplete;
    } else if (shw == "Lucky") {
        Lucky();
        m_report.caption = captions::kLucky;
    } else if (shw == "Alpha") {
        Alphabet();
        m_report.caption = captions::kAlphabet;
    } else if (shw == "All") {
        Lucky();
        Alphabet();
    } else if (shw == "Gen1" || shw == "Gen2") {
        General(shw == "Gen1" ? 1 : 2);
        m_report.caption = captions::kGeneral;
    } else if (shw == "Gen3") {
        General(3);
        m_report.caption = captions::kDetailed;
    } else if (shw == "Sun") {
        Zodiac();
        m_report.caption = captions::kZodiac;
    } else if (shw == "Rep") {
        Repetition();
    } else if (shw == "Ypred" || shw == "Mpred" || shw == "Dpred") {
        // The period menu items open the window only while their box is ticked.
        if (shw == "Ypred" && m_request.yearly) {
            Yearly();
            m_report.caption = captions::kYearlyFrom + m_request.startYearText;
        } else if (shw == "Mpred" && m_request.monthly) {
            Monthly();
            m_report.caption = captions::kMonthly;
        } else if (shw == "Dpred" && m_request.daily) {
            Daily();
            m_report.caption = captions::kDaily;
        } else {
            m_report.opens = false;
        }
    } else if (shw == "All1") {
        CompleteBirthNumberReport();
        m_report.caption = captions::kComplete;
    }
    return std::move(m_report);
}

// One reading: two lines of two blanks, the heading, then the section's text lines.
void ReportBuilder::Present(std::string_view file, const std::string& key,
                            const std::string& heading) {
    m_report.lines.emplace_back("  ");
    m_report.lines.emplace_back("  ");
    m_report.lines.push_back(heading);
    m_report.keysRead.push_back(std::string(file) + ":" + key);
    // A missing file reads as an empty section: the heading stands alone.
    for (const std::string& line : m_data.ReadSection(file, key).lines) {
        m_report.lines.push_back("   " + line.substr(0, kScreenLineWidth));
    }
}

void ReportBuilder::Lucky() {
    const int lucky = AsShort(m_request.luckyNumber);
    Present(LuckyFile(m_language), LuckyKey(lucky, m_language), LuckyHeading(lucky, m_language));
}

void ReportBuilder::Alphabet() {
    const std::string_view first = std::string_view(m_request.nameOk).substr(0, 1);
    // The key is read even for a character that is not a letter; it normally has no section.
    const std::string key = first.empty() ? std::string("ALP") + LanguageCode(m_language)
                                          : AlphabetKey(first.front(), m_language);
    Present(files::kAlphabet, key, AlphabetHeading(first, m_language));
}

void ReportBuilder::General(int reading) {
    const char* file = reading == 1   ? files::kGeneral1
                       : reading == 2 ? files::kGeneral2
                                      : files::kDetailed;
    Present(file, GeneralKey(reading, AsShort(m_request.birthNumber), m_language),
            GeneralHeading(reading, m_language));
}

void ReportBuilder::Zodiac() {
    if (!m_birth) {
        return; // no date of birth, no sign
    }
    const SunSign& sign = SunSignOf(m_birth->day, m_birth->month);
    Present(files::kZodiac, ZodiacKey(sign, LanguageCode(m_language)),
            ZodiacHeading(sign, m_language));
    // The note follows even when the file has no text for the sign.
    m_report.lines.insert(m_report.lines.end(), {" ", " ", ZodiacScreenNote(m_language), " ", " "});
}

void ReportBuilder::Repetition() {
    const auto counts = CountBirthDigits(m_request.birthDateText);
    if (!HasRepetition(counts)) {
        m_report.lines.push_back(NoRepetitionLine(m_language));
        return;
    }
    m_report.lines.push_back(RepetitionHeading(m_language));
    for (const std::string& rule : RepetitionKeys(counts)) {
        Present(files::kRepetition, RepetitionKey(rule, m_language), " ");
    }
}

// A list or date field the schedules cannot use gives no periods.
void ReportBuilder::Yearly() {
    const auto startYear = ReadListNumber(m_request.startYearText);
    const auto endYear = ReadListNumber(m_request.endYearText);
    if (!m_birth || !startYear || !endYear) {
        return;
    }
    for (const Period& period : YearlySchedule(*m_birth, *startYear, *endYear, m_language)) {
        Present(files::kYearlyAndDaily, period.key, YearlyScreenHeading(period.start, m_language));
    }
}

void ReportBuilder::Monthly() {
    const auto startMonth = ReadListNumber(m_request.startMonthText);
    const auto startYear = ReadListNumber(m_request.startYearText);
    const auto endYear = ReadListNumber(m_request.endYearText);
    if (!m_birth || !startMonth || !startYear || !endYear) {
        return;
    }
    for (const Period& period :
         MonthlySchedule(*m_birth, *startMonth, *startYear, *endYear, m_request.today,
                         MonthlyVariant::Screen, m_language)) {
        Present(files::kMonthly, period.key, MonthlyScreenHeading(period.start, m_language));
    }
}

void ReportBuilder::Daily() {
    const auto from = ReadDate(m_request.dailyFromText);
    const auto to = ReadDate(m_request.dailyToText);
    if (!m_birth || !from || !to) {
        return;
    }
    for (const Period& period : DailySchedule(*m_birth, *from, *to, m_language)) {
        Present(files::kDaily, period.key, DailyScreenHeading(period.start, m_language));
    }
}

// The caption is the caller's: inside the complete report the zodiac reading leaves it alone.
void ReportBuilder::CompleteBirthNumberReport() {
    General(1);
    General(2);
    General(3);
    Zodiac();
    Repetition();
    if (m_request.yearly) {
        Yearly();
    }
    if (m_request.monthly) {
        Monthly();
    }
    if (m_request.daily) {
        Daily();
    }
}

} // namespace

ScreenReport BuildScreenReport(const ReportRequest& request, const DataFolder& data) {
    return ReportBuilder(request, data).Build();
}

} // namespace ori9
