/*
 * Converts a typed Devanagari name to Hindi font bytes, giving empty text when the name is empty
 * or cannot be encoded.
 */
#include "texts/hindi_name.h"

#include "codecs/bhasha.h"

namespace ori9 {

std::string HindiNameBytes(std::string_view devanagari) {
    if (devanagari.empty()) {
        return {};
    }
    BhashaEncoded encoded = EncodeBhasha(devanagari);
    return encoded.ok() ? std::move(encoded.bytes) : std::string{};
}

} // namespace ori9
