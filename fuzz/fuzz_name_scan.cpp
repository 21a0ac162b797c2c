// Any text typed into the name field: the scan and the name reading never crash,
// and an accepted name has numbers in range.
#include "core/person.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ori9::NameReading name = ori9::ReadName(text);
    if (name.accepted && (name.nameNumber < 1 || name.nameNumber > 9 || name.total < 1)) {
        std::abort();
    }
    if (name.invalidAt && *name.invalidAt >= size) {
        std::abort();
    }
    return 0;
}
