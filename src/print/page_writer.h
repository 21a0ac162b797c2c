// The page frame that every printout shares: the font in force, the line counter that
// decides page breaks, the page counter, the person block at the top of a page and the
// letterhead footer at its bottom.
#pragma once

#include "core/language.h"
#include "print/print_device.h"
#include "records/letterhead.h"

#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

inline constexpr int kBasePoints = 12;
// A text line printed while the counter is beyond this breaks the page: 41 text lines fit
// below a reading's heading and 44 below the person block of a following page.
inline constexpr int kLastTextLine = 47;
// Padding runs the counter up to this line before the footer block.
inline constexpr int kFooterLine = 51;
inline constexpr int kRuleColumn = 18;
inline constexpr int kPageNumberColumn = 118;
// The program and its version, as documents name their creator.
inline constexpr const char* kProgramCreator = "ORI-9 NUMEROLOGY 2.0";
// The notice line under every page, in the page's language (UTF-8).
inline constexpr const char* kFooterNotice =
    "These predictions are meant as guidance only; your own judgement decides.";
inline constexpr const char* kFooterNoticeHindi =
    "ये भविष्यवाणियाँ केवल मार्गदर्शन के लिए हैं; निर्णय आपके अपने विवेक का है।";

// The person at the top of every page: the name and date-of-birth fields as typed (bytes).
struct PersonBlockTexts {
    std::string name;
    std::string dateOfBirth;
    // The name as typed in Devanagari, in Hindi font bytes: Hindi pages print it instead.
    std::string nameHindi{};
};

class PageWriter {
  public:
    PageWriter(PrintDevice& device, Language language, Letterhead letterhead,
               PersonBlockTexts person);

    Language language() const { return m_language; }
    const Letterhead& letterhead() const { return m_letterhead; }
    // The notice under every page (UTF-8), in the page's language: the practice's own when
    // it has written one, the program's otherwise; empty when switched off.
    std::string Notice() const;
    // "Page - n", or its Hindi twin on a Hindi page (UTF-8).
    std::string PageNumberText() const;
    // Tells the device what the document is: "<client> - <what>" as its title (the client's
    // name in bytes, none for a document of several clients), the letterhead's practice as
    // its author, and its language.
    void Describe(std::string_view what, std::string_view client);
    // "Times New Roman" in English, "Bhasha" in Hindi.
    const char* languageFace() const;

    const PrintFont& font() const { return m_font; }
    void SetFont(const PrintFont& font);
    void SetFace(const char* face);
    void SetPoints(int points);
    void SetBold(bool bold);
    void SetUnderline(bool underline);
    void SetColour(int colour);
    // The language's face at the given size; weight, underline and colour stay.
    void UseLanguageFont(int points = kBasePoints);

    // Text bytes as the face in force reads them: Hindi font bytes in "Bhasha",
    // Windows-1252 in every other face.
    void Print(int column, std::string_view bytes);
    // The text (bytes) broken at blanks into pieces that each fit between the column and
    // the right margin in the font in force, as the device measures it; a word wider than
    // that room is broken where it must be. One piece when the text fits. With an end
    // column, the room ends there instead (a column of a table).
    std::vector<std::string> Wrap(int column, std::string_view bytes, int endColumn = 0) const;
    // The printed width of text bytes in the font in force, and where a column of that
    // font begins (points from the left of the printable area).
    double TextWidth(std::string_view bytes) const;
    double ColumnX(int column) const;
    // The width of the printable area, in points.
    double LineWidth() const;
    // The column at which text (bytes of the face in force, or UTF-8 typed text) stands
    // in the middle of the printable area; column 1 for text wider than the area.
    int CentredColumn(std::string_view bytes) const;
    int CentredTypedColumn(std::string_view utf8) const;
    // The first column of the font in force at least `gap` columns right of where text
    // (bytes of the face in force) printed at `column` ends: the column for what follows it.
    int ColumnAfter(int column, std::string_view bytes, int gap = 1) const;
    // The text on as many lines as it needs, each ended; returns how many.
    int PrintLines(int column, std::string_view bytes);
    // Text the operator typed (an address, a letterhead line): UTF-8 in any script, printed
    // as it is in the face in force, whose fallback fonts show what the face lacks.
    void PrintTyped(int column, std::string_view utf8);
    int PrintTypedLines(int column, std::string_view utf8);
    // The letterhead's logo, `height` points high (narrower when the page is too narrow),
    // centred or at a column, and the empty lines of the font in force that it covers.
    // Nothing without a logo. Returns the number of lines it took.
    int PrintLogo(double height, int column = 0);
    // A rule of `fill` characters from a column to the right margin, less `rightIndent`
    // points, in the font in force; at most `longest` of them (93 at most on a device
    // that does not measure).
    void PrintRule(int column, char fill = '_', std::size_t longest = 93, double rightIndent = 0);
    void Decorate(Decoration decoration, int column);
    void DecorateWithMark(Decoration decoration, int column, std::string_view mark);
    void EndLine();
    // `count` empty lines; the line counter is the caller's.
    void EmptyLines(int count);

    int lineCounter() const { return m_lineCounter; }
    void SetLineCounter(int value) { m_lineCounter = value; }
    void AddLines(int count) { m_lineCounter += count; }
    int page() const { return m_page; }
    void SetPage(int page) { m_page = page; }

    // Three empty lines, then name and date of birth bold and underlined, one empty line;
    // the language font at the base size follows and the counter is 5.
    void PersonBlock();
    // The letterhead lines (H3 too when the practice wants it on its pages), the rule, the
    // notice (unless switched off) and "Page - n"; the language font and the base size are
    // restored.
    void PageFooter();
    // Two empty lines, the footer, a new page, the next page number and the person block.
    void BreakPage();
    // Counts a printed text line, breaking the page when the page is full.
    void AfterTextLine();
    // Empty lines until the counter reaches 51, then the footer.
    void PadToFooter();
    void NewPage();
    void EndDocument();
    // The end of a printed list: a blank line, the last page filled to its footer (when
    // the counter has not passed it), and the document ended.
    void EndListing();

  private:
    enum class TextForm { FaceBytes, Utf8 };
    std::string Decoded(std::string_view text, TextForm form) const;
    bool Fits(std::string_view text, TextForm form, double room) const;
    std::vector<std::string> WrapText(int column, std::string_view text, int endColumn,
                                      TextForm form) const;

    PrintDevice& m_device;
    Language m_language;
    Letterhead m_letterhead;
    PersonBlockTexts m_person;
    PrintFont m_font;
    int m_lineCounter = 0;
    int m_page = 0;
};

} // namespace ori9
