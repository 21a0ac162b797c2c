#pragma once

#include "core/result.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ori9 {

// The single letterhead record of the client store: the practice's name and address
// lines for the printed page footer and the letters, and the two footer lines of the
// greeting letters. Texts are UTF-8 as typed, in any script: a practice may write its
// name and address in Devanagari.
struct Letterhead {
    std::string header; // HEADER: the practice's name
    std::string h1;     // H1: address
    std::string h2;     // H2
    std::string h3;     // H3: shown by the query screens and printed in letters
    std::string f1;     // F1: first footer line of greeting letters
    std::string f2;     // F2: second footer line of greeting letters
    // The practice's brand, kept together in BRAND (see BrandText):
    std::string logo{};          // a PNG file's bytes, printed on title pages and letters
    std::string noticeEnglish{}; // the notice under English pages; empty: the program's own
    std::string noticeHindi{};   // the notice under Hindi pages; empty: the program's own
    bool noticeShown{true};      // false: pages carry no notice line at all
    bool contactOnPages{false};  // H3 (phone, e-mail) under H1 and H2 on report pages

    friend bool operator==(const Letterhead&, const Letterhead&) = default;
};

// Where printouts and screens read the letterhead from. The client store is one source;
// a store that cannot be opened reads as an empty letterhead. A register that holds a
// letterhead it cannot read (no right to its table, a damaged page) throws IoError: what
// prints without the letterhead says so first.
class LetterheadSource {
  public:
    virtual ~LetterheadSource() = default;
    virtual Letterhead Read() const = 0;
};

// A letterhead of empty lines, for when no store is open.
class EmptyLetterhead final : public LetterheadSource {
  public:
    Letterhead Read() const override { return {}; }
};

} // namespace ori9

namespace ori9 {

// The lines a new client store starts with: none, until the operator types the
// practice's own (printouts never go out under another practice's name).
Letterhead NewStoreLetterhead();

// True when no line holds more than spaces: printouts would carry no name or address.
bool LetterheadIsEmpty(const Letterhead& letterhead);

// The brand's settings as the register keeps them in one text: a line "name=value" each
// ("logo" in hexadecimal digits), empty for a letterhead that sets none. ReadBrand takes
// them back into a letterhead; a line it does not know is left alone, so a later program's
// settings do not stop an earlier one.
std::string BrandText(const Letterhead& letterhead);
void ReadBrand(std::string_view text, Letterhead& letterhead);

// The size in pixels of a PNG image, or nullopt for bytes that are no PNG file.
struct ImageSize {
    int width = 0, height = 0;
};
std::optional<ImageSize> PngSize(std::string_view bytes);

// The largest logo the letterhead keeps, in bytes.
inline constexpr std::size_t kLargestLogo = 1024 * 1024;

// The bytes of a logo file checked for the letterhead: a PNG image of at most
// kLargestLogo bytes. An SVG drawing is refused with the way to turn it into one (the
// printouts draw PNG images only); anything else is told it is no PNG image.
Result<ImageSize> CheckLogo(std::string_view bytes);

} // namespace ori9
