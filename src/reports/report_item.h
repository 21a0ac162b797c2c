// One item of the personal report, as the Show menu, the Print menu, the print options'
// tick boxes and the main screen's Preview choose it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace ori9 {

// The readings a printout holds come first (a tick box each): the eleven of the birth-number
// report in print order, then the destiny number and Lo Shu grid (which prints after the
// repetition of numbers; AllPrintItems() gives the print order). After them the choices that
// only the report window shows.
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
    LoShu, // the destiny number and the Lo Shu grid of the date of birth
    All,   // Show > All: the lucky number and the first letter
    All1,  // Show > the whole birth-number report
    All2,  // the main screen's Preview: the whole report, whatever the Show menu chose last
    None,  // nothing chosen yet
};

// Title to LoShu: the items that print.
inline constexpr std::size_t kPrintItemCount = 12;

constexpr bool Printable(ReportItem item) {
    return static_cast<std::size_t>(item) < kPrintItemCount;
}

// The item's name in the program ("Lucky", "All2" ...; "" for None), and back.
std::string_view ReportItemName(ReportItem item);
std::optional<ReportItem> ReportItemFromName(std::string_view name);

} // namespace ori9
