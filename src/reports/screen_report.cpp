#include "reports/screen_report.h"

#include "reports/report_headings.h"

#include <string_view>

namespace ori9 {

namespace {

// The complete birth-number report: the period readings only while their box is ticked.
void AddCompleteBirthNumberReport(const ReportRequest& request, std::vector<Reading>& readings) {
    readings.insert(readings.end(), {Reading::General1, Reading::General2, Reading::Detailed,
                                     Reading::Zodiac, Reading::Repetition});
    if (request.yearly) {
        readings.push_back(Reading::Yearly);
    }
    if (request.monthly) {
        readings.push_back(Reading::Monthly);
    }
    if (request.daily) {
        readings.push_back(Reading::Daily);
    }
}

class ReportBuilder {
  public:
    ReportBuilder(const ReportRequest& request, const DataFolder& data)
        : m_request(request), m_data(data) {
        m_report.language = request.language;
    }

    ScreenReport Build();

  private:
    void Present(const PlannedSection& section);
    void Show(const PlannedReading& plan);

    const ReportRequest& m_request;
    const DataFolder& m_data;
    ScreenReport m_report;
};

ScreenReport ReportBuilder::Build() {
    const ScreenSelection selection = SelectScreenReadings(m_request);
    m_report.opens = selection.opens;
    m_report.caption = selection.caption;
    for (const Reading reading : selection.readings) {
        Show(PlanReading(reading, m_request, Medium::Screen));
    }
    return std::move(m_report);
}

// One reading: two lines of two blanks, the heading, then the section's text lines.
void ReportBuilder::Present(const PlannedSection& section) {
    m_report.lines.emplace_back("  ");
    m_report.lines.emplace_back("  ");
    m_report.lines.push_back(section.heading);
    m_report.keysRead.push_back(std::string(section.file) + ":" + section.key);
    // A missing file reads as an empty section: the heading stands alone.
    for (const std::string& line : m_data.ReadSection(section.file, section.key).lines) {
        m_report.lines.push_back("   " + line.substr(0, kScreenLineWidth));
    }
}

void ReportBuilder::Show(const PlannedReading& plan) {
    const Language language = m_request.language;
    if (plan.reading == Reading::Repetition) {
        if (!plan.repetition) {
            m_report.lines.push_back(NoRepetitionLine(language));
            return;
        }
        m_report.lines.push_back(RepetitionHeading(language));
    }
    for (const PlannedSection& section : plan.sections) {
        Present(section);
    }
    // A daily range longer than the schedule lists says where it ends.
    if (plan.dailyCutAt) {
        m_report.dailyCutAt = plan.dailyCutAt;
        m_report.lines.insert(m_report.lines.end(),
                              {" ", DailyCutNote(*plan.dailyCutAt, language)});
    }
    // The note follows even when the file has no text for the sign.
    if (plan.reading == Reading::Zodiac && !plan.sections.empty()) {
        m_report.lines.insert(m_report.lines.end(),
                              {" ", " ", ZodiacScreenNote(language), " ", " "});
    }
}

} // namespace

ScreenSelection SelectScreenReadings(const ReportRequest& request) {
    ScreenSelection selection;
    selection.caption = captions::kOnScreen;
    auto& readings = selection.readings;
    const std::string& shw = request.shw;
    // The whole-report request is tested first. The Show selector keeps its last menu value,
    // and a stale "Lucky" or "Alpha" must not cut short the whole report that Preview asks for.
    if (request.mode == ReportMode::All2) {
        readings = {Reading::Lucky, Reading::Alphabet};
        AddCompleteBirthNumberReport(request, readings);
        selection.caption = captions::kComplete;
    } else if (shw == "Lucky") {
        readings = {Reading::Lucky};
        selection.caption = captions::kLucky;
    } else if (shw == "Alpha") {
        readings = {Reading::Alphabet};
        selection.caption = captions::kAlphabet;
    } else if (shw == "All") {
        readings = {Reading::Lucky, Reading::Alphabet};
    } else if (shw == "Gen1" || shw == "Gen2") {
        readings = {shw == "Gen1" ? Reading::General1 : Reading::General2};
        selection.caption = captions::kGeneral;
    } else if (shw == "Gen3") {
        readings = {Reading::Detailed};
        selection.caption = captions::kDetailed;
    } else if (shw == "Sun") {
        readings = {Reading::Zodiac};
        selection.caption = captions::kZodiac;
    } else if (shw == "Rep") {
        readings = {Reading::Repetition};
    } else if (shw == "Ypred" || shw == "Mpred" || shw == "Dpred") {
        // The period menu items open the window only while their box is ticked.
        if (shw == "Ypred" && request.yearly) {
            readings = {Reading::Yearly};
            selection.caption = captions::kYearlyFrom + request.startYearText;
        } else if (shw == "Mpred" && request.monthly) {
            readings = {Reading::Monthly};
            selection.caption = captions::kMonthly;
        } else if (shw == "Dpred" && request.daily) {
            readings = {Reading::Daily};
            selection.caption = captions::kDaily;
        } else {
            selection.opens = false;
        }
    } else if (shw == "All1") {
        AddCompleteBirthNumberReport(request, readings);
        selection.caption = captions::kComplete;
    }
    return selection;
}

ScreenReport BuildScreenReport(const ReportRequest& request, const DataFolder& data) {
    return ReportBuilder(request, data).Build();
}

} // namespace ori9
