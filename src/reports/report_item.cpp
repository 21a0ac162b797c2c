/*
 * Maps each report item to its program name and back through one table indexed by the enumerator's
 * value, so the table must list the names in the enum's order.
 */
#include "reports/report_item.h"

#include <array>

namespace ori9 {

namespace {

constexpr std::array<std::string_view, static_cast<std::size_t>(ReportItem::None) + 1> kNames = {
    "Title", "Lucky", "Alpha", "Gen1",  "Gen2", "Gen3", "Sun",  "Rep",
    "Ypred", "Mpred", "Dpred", "LoShu", "All",  "All1", "All2", ""};

} // namespace

std::string_view ReportItemName(ReportItem item) {
    return kNames[static_cast<std::size_t>(item)];
}

// A linear search: the empty name gives None.
std::optional<ReportItem> ReportItemFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<ReportItem>(i);
        }
    }
    return std::nullopt;
}

} // namespace ori9
