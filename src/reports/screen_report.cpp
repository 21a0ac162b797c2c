/*
 * Turns a report request into the window's contents in two steps: SelectScreenReadings maps the
 * chosen item and the period tick boxes to an ordered list of readings and a caption, then
 * ReportBuilder plans each reading for the screen with PlanReading and appends its heading and
 * text lines, reading every section from the data folder and logging each key it looks up. The
 * result carries the language so the window can pick its font.
 */
#include "reports/screen_report.h"

#include "reports/report_headings.h"

#include <string_view>
#include <utility>

namespace ori9 {

namespace {

// The complete birth-number report: the period readings only while their box is ticked.
void AddCompleteBirthNumberReport(const ReportRequest& request, std::vector<Reading>& readings) {
    // The five fixed readings always come first in this order, then the ticked period readings:
    // yearly, monthly, daily.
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

// Holds references to the request and the data folder, so it must not outlive them;
// BuildScreenReport uses it only as a temporary.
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
    // Opens and caption come from the selection even when it lists no readings, so a period item
    // with its box unticked gives a shut window.
    m_report.opens = selection.opens;
    m_report.caption = selection.caption;
    for (const Reading reading : selection.readings) {
        Show(PlanReading(reading, m_request, Medium::Screen));
    }
    // Moves the report out, so each builder gives one report.
    return std::move(m_report);
}

// One reading: two lines of two blanks, the heading, then the section's text lines.
void ReportBuilder::Present(const PlannedSection& section) {
    m_report.lines.emplace_back("  ");
    m_report.lines.emplace_back("  ");
    m_report.lines.push_back(section.heading);
    // Logged before the read, so a key is listed whether or not its file has text.
    m_report.keysRead.push_back(std::string(section.file) + ":" + section.key);
    // A missing file reads as an empty section: the heading stands alone.
    for (const std::string& line : m_data.ReadSection(section.file, section.key).lines) {
        // Each line is cut to 150 characters before the three-blank indent, so no text line is
        // longer than 153; shorter lines stay whole.
        m_report.lines.push_back("   " + line.substr(0, kScreenLineWidth));
    }
}

void ReportBuilder::Show(const PlannedReading& plan) {
    const Language language = m_request.language;
    // When the plan holds no repetition, the reading gives only the no-repetition line and none of
    // its sections; otherwise its heading goes before them.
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
        // The cut day is kept on the report as well as in the blank line and the note that follow
        // the sections.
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
    // The period items open the window only while their box is ticked.
    const auto period = [&](bool ticked, Reading reading, std::string caption) {
        if (ticked) {
            readings = {reading};
            selection.caption = std::move(caption);
        } else {
            selection.opens = false;
        }
    };
    switch (request.item) {
    case ReportItem::All2:
        readings = {Reading::Lucky, Reading::Alphabet};
        AddCompleteBirthNumberReport(request, readings);
        selection.caption = captions::kComplete;
        break;
    case ReportItem::Lucky:
        readings = {Reading::Lucky};
        selection.caption = captions::kLucky;
        break;
    case ReportItem::Alpha:
        readings = {Reading::Alphabet};
        selection.caption = captions::kAlphabet;
        break;
    // Lucky and alphabet together keep the default caption, as the repetition item does.
    case ReportItem::All:
        readings = {Reading::Lucky, Reading::Alphabet};
        break;
    case ReportItem::Gen1:
    case ReportItem::Gen2:
        readings = {request.item == ReportItem::Gen1 ? Reading::General1 : Reading::General2};
        selection.caption = captions::kGeneral;
        break;
    case ReportItem::Gen3:
        readings = {Reading::Detailed};
        selection.caption = captions::kDetailed;
        break;
    case ReportItem::Sun:
        readings = {Reading::Zodiac};
        selection.caption = captions::kZodiac;
        break;
    case ReportItem::Rep:
        readings = {Reading::Repetition};
        break;
    case ReportItem::Ypred:
        // The yearly caption ends with the start-year list text.
        period(request.yearly, Reading::Yearly, captions::kYearlyFrom + request.startYearText);
        break;
    case ReportItem::Mpred:
        period(request.monthly, Reading::Monthly, captions::kMonthly);
        break;
    case ReportItem::Dpred:
        period(request.daily, Reading::Daily, captions::kDaily);
        break;
    case ReportItem::All1:
        AddCompleteBirthNumberReport(request, readings);
        selection.caption = captions::kComplete;
        break;
    // No readings: an empty list under the default caption.
    case ReportItem::Title:
    case ReportItem::LoShu: // printed only; the Lo Shu window shows it on screen
    case ReportItem::None:
        break; // the window opens empty
    }
    return selection;
}

ScreenReport BuildScreenReport(const ReportRequest& request, const DataFolder& data) {
    return ReportBuilder(request, data).Build();
}

} // namespace ori9
