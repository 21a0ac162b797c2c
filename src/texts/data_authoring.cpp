/*
 * Builds the program's text files from readable sources by passing each line through a language
 * encoder: Windows-1252 for English, Hindi font bytes for Hindi. A Hindi line is accepted only
 * when it decodes back to the same text. Sectioned sources copy empty and key lines unchanged and
 * encode the rest, while characteristics sources turn "KEY|TEXT" lines into wrapped lines that
 * start with the padded key. Both builders record a numbered problem for each line they cannot
 * make and carry on, so one call reports every bad line.
 */
#include "texts/data_authoring.h"

#include "core/result.h"
#include "codecs/bhasha.h"
#include "codecs/cp1252.h"
#include "texts/section_reader.h"

#include <functional>

namespace ori9 {

namespace {

using LineEncoder = std::function<Result<std::string>(std::string_view)>;

Result<std::string> EncodeEnglish(std::string_view line) {
    auto bytes = Utf8ToCp1252(line);
    if (!bytes) {
        return Refused{"text that Windows-1252 cannot hold"};
    }
    return std::move(*bytes);
}

Result<std::string> EncodeHindi(std::string_view line) {
    const BhashaEncoded encoded = EncodeBhasha(line);
    if (!encoded.ok()) {
        return Refused{encoded.error};
    }
    // The round trip catches text that encodes without error but would read back differently or
    // with decoder warnings; such a line is refused, and the refusal shows what the decoder
    // produced.
    const BhashaDecoded back = DecodeBhashaWithWarnings(encoded.bytes);
    if (back.unicode != line || !back.warnings.empty()) {
        return Refused{"does not decode back to the same text (got \"" + back.unicode + "\")"};
    }
    return encoded.bytes;
}

AuthoringResult BuildSectioned(std::string_view source, const LineEncoder& encode) {
    AuthoringResult result;
    std::size_t number = 0;
    for (std::string_view line : SplitLines(source)) {
        ++number;
        // Key lines and empty lines bypass the encoder, so keys keep their plain bytes in either
        // language.
        if (line.empty() || IsSourceKeyLine(line)) {
            result.bytes.append(line);
        } else {
            const Result<std::string> bytes = encode(line);
            // A refused line is left out entirely, newline included, so the output has one line
            // fewer than the source; the problem keeps the source line number so it can still be
            // traced.
            if (!bytes.ok()) {
                result.problems.push_back("line " + std::to_string(number) + ": " + bytes.reason());
                continue;
            }
            result.bytes += bytes.value();
        }
        result.bytes += '\n';
    }
    return result;
}

// The key is padded to six columns and followed by a blank, seven bytes in all: "LKY" becomes
// "LKY" plus four blanks. A longer key would be cut to six, but the caller rejects keys over six
// first.
std::string PaddedKey(std::string_view key) {
    std::string padded(key);
    padded.resize(6, ' ');
    return padded + ' ';
}

AuthoringResult BuildCharacteristics(std::string_view source, const LineEncoder& encode) {
    AuthoringResult result;
    std::size_t number = 0;
    for (std::string_view line : SplitLines(source)) {
        ++number;
        if (line.empty()) {
            continue;
        }
        const auto bar = line.find('|');
        const std::string_view key =
            bar == std::string_view::npos ? std::string_view{} : line.substr(0, bar);
        // A line with no bar, an empty key or a key over six characters cannot fill the key field,
        // so it is reported and skipped with nothing written for it.
        if (key.empty() || key.size() > 6) {
            result.problems.push_back("line " + std::to_string(number) + ": no KEY|TEXT");
            continue;
        }
        // Greedy wrap at blanks, measured in encoded bytes.
        std::string_view rest = line.substr(bar + 1);
        std::string current;
        std::string currentBytes;
        auto flush = [&] {
            if (!currentBytes.empty()) {
                result.bytes += PaddedKey(key) + currentBytes + '\n';
            }
            current.clear();
            currentBytes.clear();
        };
        while (!rest.empty()) {
            const auto blank = rest.find(' ');
            const std::string_view word = rest.substr(0, blank);
            rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
            // Runs of blanks yield empty words, which are skipped so they add no extra blanks.
            if (word.empty()) {
                continue;
            }
            const std::string candidate =
                current.empty() ? std::string(word) : current + ' ' + std::string(word);
            // The whole candidate line is encoded and measured, since the 80-byte limit counts the
            // encoded bytes and not the source characters.
            const Result<std::string> bytes = encode(candidate);
            // An encoding failure stops wrapping this line, but words already held are still
            // written by the flush after the loop.
            if (!bytes.ok()) {
                result.problems.push_back("line " + std::to_string(number) + ": " + bytes.reason());
                break;
            }
            // With 76 bytes held and a 5-byte word, the candidate is 76 + 1 + 5 = 82 bytes, so the
            // held line is written and the word starts a new one. A single word over 80 bytes is
            // kept whole when nothing is held, so such a line can exceed 80 bytes.
            if (bytes.value().size() > 80 && !current.empty()) {
                flush();
                const Result<std::string> alone = encode(std::string(word));
                current = std::string(word);
                currentBytes = alone.ok() ? alone.value() : std::string();
            } else {
                current = candidate;
                currentBytes = bytes.value();
            }
        }
        flush();
    }
    return result;
}

} // namespace

// Only lines of 3 to 10 such characters count as keys; a shorter or longer line of capitals is
// encoded as text.
bool IsSourceKeyLine(std::string_view line) {
    // Keys are short words of capitals, digits, "_" and "-" (LKY23E, Y-5H, REP_4_2_1E).
    if (line.size() < 3 || line.size() > 10) {
        return false;
    }
    for (char c : line) {
        const bool allowed =
            (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

AuthoringResult BuildEnglishSectioned(std::string_view source) {
    return BuildSectioned(source, EncodeEnglish);
}

AuthoringResult BuildHindiSectioned(std::string_view utf8Source) {
    return BuildSectioned(utf8Source, EncodeHindi);
}

AuthoringResult BuildEnglishCharacteristics(std::string_view source) {
    return BuildCharacteristics(source, EncodeEnglish);
}

AuthoringResult BuildHindiCharacteristics(std::string_view utf8Source) {
    return BuildCharacteristics(utf8Source, EncodeHindi);
}

} // namespace ori9
