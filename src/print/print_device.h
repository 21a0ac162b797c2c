// The printer as every printout uses it: fonts, text at columns, lines and pages.
// Free of Qt, so that the page rules can be tested on a recording device.
#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace ori9 {

// Font faces as the printouts name them. The painting device sets "Times New Roman" and
// "Arial" in their metric twins (Liberation Serif and Sans) and "Bhasha" in a Unicode
// Devanagari font.
namespace faces {
inline constexpr const char* kTimes = "Times New Roman";
inline constexpr const char* kArial = "Arial";
inline constexpr const char* kBhasha = "Bhasha";
// The decorative faces of the title page; the device draws its own ornaments for them.
inline constexpr const char* kBorderFace = "Design02";
inline constexpr const char* kEmblemFace = "Design03";
} // namespace faces

// Colours of the 16-colour palette that the printouts use.
namespace colours {
inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kRed = 4;
inline constexpr int kMagenta = 5;
} // namespace colours

struct PrintFont {
    std::string face = faces::kTimes;
    int points = 12;
    bool bold = false;
    bool underline = false;
    int colour = colours::kBlack; // 0-15

    friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

// Ornaments of the title page, drawn by the device in place of a decorative font.
enum class Decoration {
    Border, // a band across the page
    Emblem, // a large round emblem
};

const char* DecorationName(Decoration decoration); // "border", "emblem"

// What a PDF file says about itself.
struct DocumentInfo {
    std::string title;    // the client and what was printed
    std::string author;   // the practice on the letterhead
    std::string creator;  // the program and its version
    std::string language; // "en" or "hi"
};

class PrintDevice {
  public:
    virtual ~PrintDevice() = default;

    // The font in force for the items printed after it.
    virtual void SetFont(const PrintFont& font) = 0;
    // Text (UTF-8) on the current line at a column counted in average character widths
    // of the font in force, from the left edge of the printable area.
    virtual void Print(int column, std::string_view text) = 0;
    // An ornament on the current line, at a column of the font in force; the emblem is
    // plain, with no mark in its middle.
    virtual void Decorate(Decoration decoration, int column) = 0;
    // A PNG image (the practice's logo) `width` by `height` points, its top at the top of the
    // current line, at a column of the font in force; the lines after it are the caller's.
    // A device that draws no images leaves the room empty.
    virtual void PrintImage(int column, std::string_view png, double width, double height);
    // An ornament with a short mark (UTF-8) in its middle, as the title page's emblem shows
    // the client's name number; a device that draws no marks draws the plain ornament.
    virtual void DecorateWithMark(Decoration decoration, int column, std::string_view mark);
    // Ends the current line; a line without items is an empty line of the font in force.
    virtual void EndLine() = 0;
    virtual void NewPage() = 0;
    // Ends the job. Nothing is printed after it.
    virtual void EndDocument() = 0;

    // The printed width of UTF-8 text in the font in force, and the room from a column of
    // that font to the right margin, in points. A device that does not measure never
    // makes a printout wrap a line.
    virtual double TextWidth(std::string_view text) const;
    virtual double RoomAt(int column) const;

    // The document's description, before anything is printed; for devices that keep one.
    virtual void SetDocumentInfo(const DocumentInfo& info);
    // A section starts with the next line: an outline entry (bookmark) where a device
    // keeps them. Level 0 is a client, level 1 a section within it.
    virtual void BeginSection(std::string_view title, int level);
};

inline double PrintDevice::TextWidth(std::string_view) const {
    return 0;
}
inline double PrintDevice::RoomAt(int) const {
    return std::numeric_limits<double>::infinity();
}
inline void PrintDevice::DecorateWithMark(Decoration decoration, int column, std::string_view) {
    Decorate(decoration, column);
}
inline void PrintDevice::PrintImage(int, std::string_view, double, double) {}
inline void PrintDevice::SetDocumentInfo(const DocumentInfo&) {}
inline void PrintDevice::BeginSection(std::string_view, int) {}

} // namespace ori9
