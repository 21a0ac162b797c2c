// libFuzzer target for the Bhasha transcoder: arbitrary bytes must never crash the decoder or
// the encoder, and whatever the encoder accepts must read back to text that encodes the same.
#include "codecs/bhasha.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    // The input as font bytes.
    ori9::DecodeBhashaWithWarnings(input);

    // The input as UTF-8 text (usually malformed or refused, which is fine).
    const ori9::BhashaEncoded encoded = ori9::EncodeBhasha(input);
    if (encoded.ok()) {
        const ori9::BhashaDecoded decoded = ori9::DecodeBhashaWithWarnings(encoded.bytes);
        // The encoder only writes well-formed syllables, so reading them back raises nothing and
        // gives text that the encoder spells the same way again.
        if (!decoded.warnings.empty()) {
            std::abort();
        }
        const ori9::BhashaEncoded again = ori9::EncodeBhasha(decoded.unicode);
        if (!again.ok() || again.bytes != encoded.bytes) {
            std::abort();
        }
    }
    return 0;
}
