// The "Predictions on Screen" window as data: which readings the selectors ask for, and
// the list lines, caption and keys they give. The window itself only shows the result.
#pragma once

#include "core/language.h"
#include "reports/reading_plan.h"
#include "reports/report_mode.h"
#include "texts/data_folder.h"

#include <optional>
#include <string>
#include <vector>

namespace ori9 {

// What the window reads from the main window and the main screen when it opens: the
// selectors, the three period tick boxes, and the person and periods of the readings.
struct ReportRequest : ReadingInputs {
    std::string shw; // the main window's Show selector: "Lucky", "Alpha", "All", "Gen1", "Gen2",
                     // "Gen3", "Sun", "Rep", "Ypred", "Mpred", "Dpred", "All1" or anything else
    ReportMode mode = ReportMode::None;                  // the main screen's whole-report request
    bool yearly = false, monthly = false, daily = false; // the three tick boxes
};

// The readings the selectors ask for, in order, and the window caption they give.
struct ScreenSelection {
    bool opens = true; // false when a period selector's box is not ticked
    std::string caption;
    std::vector<Reading> readings;
};

ScreenSelection SelectScreenReadings(const ReportRequest& request);

struct ScreenReport {
    bool opens = true;   // false when a period selector's box is not ticked: the window stays shut
    std::string caption; // the window caption
    std::vector<std::string> lines;    // the list's lines, bytes, exactly as the window shows them
    std::vector<std::string> keysRead; // every reading looked up, in order: "LNE.TXT:LKY97E"
    Language language = Language::English; // the list's font and size (ScreenListPoints)
    std::optional<Date> dailyCutAt;        // the last day of a daily schedule that was cut short
};

// The list is set in the language's font at its base size plus 2.
inline int ScreenListPoints(Language language) {
    return language == Language::English ? 12 : 14;
}

// A text line of a reading is cut to this many characters before its three-blank indent.
inline constexpr std::size_t kScreenLineWidth = 150;

ScreenReport BuildScreenReport(const ReportRequest& request, const DataFolder& data);

} // namespace ori9
