// The "Predictions on Screen" window as data: which readings the selectors ask for, and
// the list lines, caption and keys they give. The window itself only shows the result.
#pragma once

#include "core/language.h"
#include "reports/reading_plan.h"
#include "reports/report_item.h"
#include "texts/data_folder.h"

#include <optional>
#include <string>
#include <vector>

namespace ori9 {

// What the window reads from the main window and the main screen when it opens: the item
// chosen (a Show-menu item, or All2 while Preview's window is open), the three period tick
// boxes, and the person and periods of the readings.
struct ReportRequest : ReadingInputs {
    ReportItem item = ReportItem::None;
    bool yearly = false, monthly = false, daily = false; // the three tick boxes
};

// The readings the item asks for, in order, and the window caption it gives.
struct ScreenSelection {
    bool opens = true; // false when a period item's box is not ticked
    std::string caption;
    std::vector<Reading> readings;
};

ScreenSelection SelectScreenReadings(const ReportRequest& request);

struct ScreenReport {
    bool opens = true;   // false when a period item's box is not ticked: the window stays shut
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
