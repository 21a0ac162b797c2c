/*
 * Caches the Hindi font bytes of each fixed UTF-8 literal by its address, so EncodeBhasha runs
 * once per literal; a text it cannot encode aborts the program.
 */
#include "core/hindi_text.h"

#include "codecs/bhasha.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace ori9 {

const std::string& HindiText(const char* utf8Literal) {
    static std::mutex guard;
    static std::unordered_map<const char*, std::string> encoded;
    // One lock covers lookup and insertion; map elements keep their address as it grows, so
    // returned references stay valid.
    const std::lock_guard<std::mutex> lock(guard);
    const auto found = encoded.find(utf8Literal);
    if (found != encoded.end()) {
        return found->second;
    }
    BhashaEncoded bytes = EncodeBhasha(utf8Literal);
    if (!bytes.ok()) {
        std::fprintf(stderr, "The Hindi text \"%s\" cannot be written in the Hindi font: %s\n",
                     utf8Literal, bytes.error.c_str());
        std::abort();
    }
    return encoded.emplace(utf8Literal, std::move(bytes.bytes)).first->second;
}

} // namespace ori9
