// Any file offered to the client import: the reader never crashes, refuses with a line
// inside the file, and what it accepts is written and read back unchanged.
#include "records/client_csv.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ori9::Date today{13, 12, 2026};
    const auto read = ori9::ReadClientsCsv(text, today);
    if (!read.ok()) {
        if (read.reason().empty()) {
            std::abort();
        }
        return 0;
    }
    const auto again = ori9::ReadClientsCsv(ori9::WriteClientsCsv(read.value()), today);
    if (!again.ok() || again.value() != read.value()) {
        std::abort();
    }
    return 0;
}
