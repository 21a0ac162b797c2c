// One item of the personal report, as the Show menu, the Print menu, the print options'
// tick boxes and the main screen's Preview choose it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace ori9 {

// The eleven readings a printout holds come first, in print order (a tick box each);
// after them the choices that only the report window shows.
enum class ReportItem {
    Title,
    Lucky,
    Alpha,
    Gen1,
    Gen2,
    Gen3,
    Sun,
    Rep,
    Ypred,
    Mpred,
    Dpred,
    All,  // Show > All: the lucky number and the first letter
    All1, // Show > the whole birth-number report
    All2, // the main screen's Preview: the whole report, whatever the Show menu chose last
    None, // nothing chosen yet
};

// Title to Dpred: the items that print.
inline constexpr std::size_t kPrintItemCount = 11;

constexpr bool Printable(ReportItem item) {
    return static_cast<std::size_t>(item) < kPrintItemCount;
}

// The item's name in the program ("Lucky", "All2" ...; "" for None), and back.
std::string_view ReportItemName(ReportItem item);
std::optional<ReportItem> ReportItemFromName(std::string_view name);

} // namespace ori9
