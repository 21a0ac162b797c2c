// What the main screen asks of the report window besides the Show menu's selector.
#pragma once

#include <string_view>

namespace ori9 {

// None: the Show menu's selector decides what the report window shows. All2: the whole
// report that the main screen's Preview button asks for, whatever the selector holds; the
// mode is All2 only while that window is open.
enum class ReportMode { None, All2 };

// The mode as the program names it ("All2", or "" for None), and back: any other text is
// no whole-report request.
constexpr std::string_view ReportModeText(ReportMode mode) {
    return mode == ReportMode::All2 ? std::string_view("All2") : std::string_view();
}

constexpr ReportMode ReportModeFromText(std::string_view text) {
    return text == ReportModeText(ReportMode::All2) ? ReportMode::All2 : ReportMode::None;
}

} // namespace ori9
