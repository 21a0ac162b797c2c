// Any text typed into a date field: the date rule and the date reader never crash,
// and a text they accept is always a real calendar date.
#include "core/date.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool passes = ori9::PassesDateRule(text);
    const auto date = ori9::ReadDate(text);
    if (date && (!passes || !ori9::IsCalendarDate(*date) || ori9::FormatDate(*date) != text)) {
        std::abort();
    }
    return 0;
}
