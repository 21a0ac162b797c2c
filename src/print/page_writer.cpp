/*
 * Lays out a printout's pages on a PrintDevice, keeping the font in force, the line counter and
 * the page number in one PageWriter. Every font change goes through SetFont, which calls the
 * device only when the font differs. Text in face bytes is decoded for the face in force before
 * the device measures or prints it. All geometry comes from the device: a column's x is the room
 * at column 1 less the room at that column. Callers report each text line through AfterTextLine,
 * which closes a full page with the footer and opens the next one with the person block;
 * EndListing closes the last page.
 */
#include "print/page_writer.h"

#include "codecs/cp1252.h"
#include "core/hindi_text.h"
#include "core/text_trim.h"
#include "print/page_geometry.h"
#include "texts/display_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace ori9 {

namespace {

constexpr int kLetterheadColumn = 16;
constexpr int kPersonNameColumn = 15;
// The date starts here on pages in either language, and a wrapped name stops at the column before
// it.
constexpr int kPersonDateColumn = 72;
constexpr int kPersonHindiNameIndent = 7;  // past "Name:  " and its Hindi caption
constexpr int kPersonHindiDateIndent = 12; // past the Hindi date-of-birth caption
// The rule's length on a device that does not measure text (infinite room or a zero character
// width).
constexpr std::size_t kRuleLength = 93;

} // namespace

PageWriter::PageWriter(PrintDevice& device, Language language, Letterhead letterhead,
                       PersonBlockTexts person)
    : m_device(device), m_language(language), m_letterhead(std::move(letterhead)),
      m_person(std::move(person)) {
    m_font.face = languageFace();
    m_font.points = kBasePoints;
    // The device gets the starting font at once, so m_font matches what the device holds and
    // SetFont's equality check stays valid.
    m_device.SetFont(m_font);
}

void PageWriter::Describe(std::string_view what, std::string_view client) {
    // The client's name arrives as Windows-1252 bytes and is trimmed, so a blank name counts as
    // none and the title is just `what`.
    const std::string name = Cp1252ToUtf8(Trim(client));
    DocumentInfo info;
    info.title = name.empty() ? std::string(what) : name + " - " + std::string(what);
    info.author = Trim(m_letterhead.header);
    info.creator = kProgramCreator;
    info.language = m_language == Language::English ? "en" : "hi";
    m_device.SetDocumentInfo(info);
}

std::string PageWriter::Notice() const {
    if (!m_letterhead.noticeShown) {
        return {};
    }
    const std::string& own =
        m_language == Language::English ? m_letterhead.noticeEnglish : m_letterhead.noticeHindi;
    // A notice made only of blanks counts as none and falls back to the program's notice; a
    // written notice is returned untrimmed.
    if (!Trim(own).empty()) {
        return own;
    }
    return m_language == Language::English ? kFooterNotice : kFooterNoticeHindi;
}

std::string PageWriter::PageNumberText() const {
    return (m_language == Language::English ? "Page - " : "पृष्ठ - ") + std::to_string(m_page);
}

const char* PageWriter::languageFace() const {
    return m_language == Language::English ? faces::kTimes : faces::kBhasha;
}

void PageWriter::SetFont(const PrintFont& font) {
    // Skipping an unchanged font spares the device a call, which is correct only while m_font
    // mirrors the font the device was last given.
    if (font == m_font) {
        return;
    }
    m_font = font;
    m_device.SetFont(m_font);
}

// Each of these setters changes one field of a copy of the font in force and passes it to SetFont,
// so the other fields stay.
void PageWriter::SetFace(const char* face) {
    PrintFont font = m_font;
    font.face = face;
    SetFont(font);
}

void PageWriter::SetPoints(int points) {
    PrintFont font = m_font;
    font.points = points;
    SetFont(font);
}

void PageWriter::SetBold(bool bold) {
    PrintFont font = m_font;
    font.bold = bold;
    SetFont(font);
}

void PageWriter::SetUnderline(bool underline) {
    PrintFont font = m_font;
    font.underline = underline;
    SetFont(font);
}

void PageWriter::SetColour(int colour) {
    PrintFont font = m_font;
    font.colour = colour;
    SetFont(font);
}

void PageWriter::UseLanguageFont(int points) {
    PrintFont font = m_font;
    font.face = languageFace();
    font.points = points;
    SetFont(font);
}

std::string PageWriter::Decoded(std::string_view text, TextForm form) const {
    if (form == TextForm::Utf8) {
        return std::string(text);
    }
    // The face in force decides how bytes are read, not the page's language: Bhasha bytes are read
    // as Hindi and any other face's as English, so Times text on a Hindi page is decoded as
    // Windows-1252.
    return DisplayText(text, m_font.face == faces::kBhasha ? Language::Hindi : Language::English);
}

void PageWriter::Print(int column, std::string_view bytes) {
    m_device.Print(column, Decoded(bytes, TextForm::FaceBytes));
}

void PageWriter::PrintTyped(int column, std::string_view utf8) {
    m_device.Print(column, utf8);
}

bool PageWriter::Fits(std::string_view text, TextForm form, double room) const {
    // Trailing blanks take no room, and text made only of blanks always fits, even in zero room.
    const std::string_view shown = TrimEnd(text);
    return shown.empty() || m_device.TextWidth(Decoded(shown, form)) <= room;
}

double PageWriter::TextWidth(std::string_view bytes) const {
    return m_device.TextWidth(Decoded(TrimEnd(bytes), TextForm::FaceBytes));
}

double PageWriter::ColumnX(int column) const {
    // With room 500 at column 1 and 480 at column 3, column 3 starts at x 20.
    return LineWidth() - m_device.RoomAt(column);
}

double PageWriter::LineWidth() const {
    return m_device.RoomAt(1);
}

namespace {

// Maps an x in points to the column whose left edge is at or before it, taking columns as evenly
// spaced from x 0. For example, left 95 with width 10 gives column 10. A negative left (text wider
// than the line) or an unmeasured width gives 1.
int ColumnForLeftEdge(double left, double columnWidth) {
    if (left <= 0 || columnWidth <= 0) {
        return 1;
    }
    return 1 + static_cast<int>(left / columnWidth);
}

} // namespace

int PageWriter::ColumnAfter(int column, std::string_view bytes, int gap) const {
    // The column width is taken from the first two columns; a device that reports none falls back
    // to plain column arithmetic.
    const double unit = ColumnX(2) - ColumnX(1);
    const double end = ColumnX(column) + TextWidth(bytes);
    if (unit <= 0) {
        return column + gap;
    }
    // `after` is the column at or before `end`, and it moves one right unless `end` falls exactly
    // on a column edge. For example, with width 6 and column 10 at x 54, text 20 wide ends at 74;
    // column 13 is at 72, which is before 74, so `after` becomes 14, and a gap of 1 gives 15.
    int after = 1 + static_cast<int>(end / unit);
    if (ColumnX(after) < end) {
        ++after;
    }
    return after + gap;
}

int PageWriter::CentredColumn(std::string_view bytes) const {
    const double width = m_device.TextWidth(Decoded(TrimEnd(bytes), TextForm::FaceBytes));
    return ColumnForLeftEdge((LineWidth() - width) / 2, ColumnX(2) - ColumnX(1));
}

int PageWriter::CentredTypedColumn(std::string_view utf8) const {
    const double width = m_device.TextWidth(std::string(TrimEnd(utf8)));
    return ColumnForLeftEdge((LineWidth() - width) / 2, ColumnX(2) - ColumnX(1));
}

std::vector<std::string> PageWriter::Wrap(int column, std::string_view bytes, int endColumn) const {
    return WrapText(column, bytes, endColumn, TextForm::FaceBytes);
}

namespace {

// The length of the character that starts `text`: a byte of the face's own bytes, a whole
// sequence of UTF-8, so that a piece never ends inside a character.
std::size_t CharacterLength(std::string_view text, bool utf8) {
    if (!utf8) {
        return 1;
    }
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        ++length;
    }
    return length;
}

} // namespace

std::vector<std::string> PageWriter::WrapText(int column, std::string_view bytes, int endColumn,
                                              TextForm form) const {
    if (form == TextForm::FaceBytes && HoldsTypedText(bytes)) {
        // A typed line is wrapped as the UTF-8 it is, and every piece keeps its mark.
        std::vector<std::string> pieces =
            WrapText(column, TypedTextOf(bytes), endColumn, TextForm::Utf8);
        for (std::string& piece : pieces) {
            piece = MarkedTypedText(piece);
        }
        return pieces;
    }
    // A device that does not measure gives endless room, to the end column too.
    const double roomToMargin = m_device.RoomAt(column);
    // An endColumn at or left of `column` (0 by default) means the room runs to the right margin.
    const double room = std::isinf(roomToMargin) || endColumn <= column
                            ? roomToMargin
                            : roomToMargin - m_device.RoomAt(endColumn);
    // Text that fits is returned as given, trailing blanks included; past this point trailing
    // blanks are dropped, because the loop stops after the last word.
    if (Fits(bytes, form, room)) {
        return {std::string(bytes)};
    }
    const bool utf8 = form == TextForm::Utf8;
    std::vector<std::string> pieces;
    std::string line;
    // A word too wide for a line of its own goes on in pieces, at least a character each.
    auto breakWord = [&](std::string_view word) {
        // Each round takes the longest prefix that fits, growing one character at a time and never
        // shorter than one character, so even zero room makes progress. The last part becomes the
        // open line instead of a finished piece. For example, with room for three letters,
        // "abcdefgh" gives pieces "abc" and "def" and leaves "gh" open.
        while (!word.empty()) {
            std::size_t length = CharacterLength(word, utf8);
            while (length < word.size()) {
                const std::size_t longer = length + CharacterLength(word.substr(length), utf8);
                if (!Fits(word.substr(0, longer), form, room)) {
                    break;
                }
                length = longer;
            }
            if (length == word.size()) {
                line = std::string(word);
                return;
            }
            pieces.emplace_back(word.substr(0, length));
            word.remove_prefix(length);
        }
    };
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t wordStart = bytes.find_first_not_of(' ', at);
        if (wordStart == std::string_view::npos) {
            break;
        }
        std::size_t wordEnd = bytes.find(' ', wordStart);
        if (wordEnd == std::string_view::npos) {
            wordEnd = bytes.size();
        }
        // The blanks before a word stay with it inside a line; a new line starts with the
        // word, except the first, which keeps its indent.
        const std::string_view withBlanks = bytes.substr(at, wordEnd - at);
        const std::string_view word = bytes.substr(wordStart, wordEnd - wordStart);
        // Fits ignores trailing blanks, so only the word itself decides whether the line still has
        // room.
        if (Fits(line + std::string(withBlanks), form, room)) {
            line += withBlanks;
        } else if (line.find_first_not_of(' ') == std::string::npos) {
            breakWord(word);
        } else {
            pieces.push_back(std::move(line));
            line.clear();
            breakWord(word);
        }
        at = wordEnd;
    }
    // The open line becomes the last piece, and empty text still yields one empty piece, so
    // callers can take front().
    if (!line.empty() || pieces.empty()) {
        pieces.push_back(std::move(line));
    }
    return pieces;
}

int PageWriter::PrintLines(int column, std::string_view bytes) {
    // Printing here leaves the line counter alone; the returned count is for the caller.
    const std::vector<std::string> pieces = Wrap(column, bytes);
    for (const std::string& piece : pieces) {
        Print(column, piece);
        EndLine();
    }
    return static_cast<int>(pieces.size());
}

int PageWriter::PrintTypedLines(int column, std::string_view utf8) {
    const std::vector<std::string> pieces = WrapText(column, utf8, 0, TextForm::Utf8);
    for (const std::string& piece : pieces) {
        PrintTyped(column, piece);
        EndLine();
    }
    return static_cast<int>(pieces.size());
}

int PageWriter::PrintLogo(double height, int column) {
    const std::optional<ImageSize> size = PngSize(m_letterhead.logo);
    if (!size) {
        return 0;
    }
    // The width follows the image's aspect ratio, and when it is capped at half the line the
    // height shrinks by the same factor. For example, 60 points high for a 400 by 200 image gives
    // a width of 120; on a 200-point line that becomes 100 wide by 50 high.
    double width = height * size->width / size->height;
    const double widest = LineWidth() / 2;
    if (width > widest) {
        height *= widest / width;
        width = widest;
    }
    if (column <= 0) {
        column = ColumnForLeftEdge((LineWidth() - width) / 2, ColumnX(2) - ColumnX(1));
    }
    m_device.PrintImage(column, m_letterhead.logo, width, height);
    // Lines are at most their font's pitch high, a little less when the page is short.
    const double line = m_font.points * print_geometry::kLinePitch * 0.9;
    // Rounding up reserves every line the image touches, so the text after it starts below the
    // image.
    const int lines = static_cast<int>(std::ceil(height / line));
    EmptyLines(lines);
    return lines;
}

void PageWriter::PrintRule(int column, char fill, std::size_t longest, double rightIndent) {
    const double width = m_device.TextWidth(std::string(1, fill));
    const double room = m_device.RoomAt(column) - rightIndent;
    std::size_t length = std::min(longest, kRuleLength);
    if (width > 0 && room < std::numeric_limits<double>::infinity()) {
        // The first estimate comes from one character's width, then the rule is shortened until
        // its measured width fits; for example, room 500 with a width of 6 starts at 83.
        length = std::min(longest, static_cast<std::size_t>(std::max(0.0, room) / width));
        while (length > 0 && m_device.TextWidth(std::string(length, fill)) > room) {
            --length;
        }
    }
    Print(column, std::string(length, fill));
}

void PageWriter::Decorate(Decoration decoration, int column) {
    m_device.Decorate(decoration, column);
}

void PageWriter::DecorateWithMark(Decoration decoration, int column, std::string_view mark) {
    m_device.DecorateWithMark(decoration, column, mark);
}

void PageWriter::EndLine() {
    m_device.EndLine();
}

void PageWriter::EmptyLines(int count) {
    for (int i = 0; i < count; ++i) {
        m_device.EndLine();
    }
}

void PageWriter::PersonBlock() {
    // The counter restarts for the new page and gets its true value at the end.
    m_lineCounter = 0;
    SetFace(faces::kTimes);
    SetPoints(kBasePoints);
    EmptyLines(3);
    SetBold(true);
    SetUnderline(true);
    // A name too long for the room before the date goes on below, under its first line.
    std::vector<std::string> nameLines;
    int nameColumn = kPersonNameColumn;
    if (m_language == Language::Hindi) {
        // Hindi captions in the Hindi face; the name as typed and the date in Times (a name
        // typed in Devanagari in the Hindi face).
        UseLanguageFont();
        const std::string& nameCaption = HindiText("नाम:");
        Print(kPersonNameColumn, nameCaption);
        // The name starts after the caption or at the fixed indent, whichever is further right.
        nameColumn = std::max(kPersonNameColumn + kPersonHindiNameIndent,
                              ColumnAfter(kPersonNameColumn, nameCaption));
        // A Latin name on a Hindi page is wrapped and printed in Times, while a Hindi name stays
        // in the language font so its bytes are read as Hindi.
        if (m_person.nameHindi.empty() && !Trim(m_person.name).empty()) {
            SetFace(faces::kTimes);
            SetPoints(kBasePoints);
            nameLines = Wrap(nameColumn, std::string(Trim(m_person.name)), kPersonDateColumn - 1);
        } else if (!m_person.nameHindi.empty()) {
            nameLines = Wrap(nameColumn, m_person.nameHindi, kPersonDateColumn - 1);
        }
        // This keeps the name's font so that its continuation lines match it after the date is
        // printed in other fonts.
        const PrintFont nameFont = m_font;
        // When neither name is given, no name is printed and only the captions and the date
        // follow.
        if (!nameLines.empty()) {
            Print(nameColumn, nameLines.front());
        }
        UseLanguageFont();
        const std::string& dateCaption = HindiText("जन्म तिथि:");
        Print(kPersonDateColumn, dateCaption);
        const int dateColumn = ColumnAfter(kPersonDateColumn, dateCaption);
        SetFace(faces::kTimes);
        SetPoints(kBasePoints);
        Print(std::max(kPersonDateColumn + kPersonHindiDateIndent, dateColumn),
              m_person.dateOfBirth);
        EndLine();
        SetFont(nameFont);
    } else {
        nameLines = Wrap(kPersonNameColumn, "Name:  " + std::string(Trim(m_person.name)),
                         kPersonDateColumn - 1);
        // Wrap always returns at least one piece, so front() exists even for an empty name.
        Print(kPersonNameColumn, nameLines.front());
        Print(kPersonDateColumn, "Date of Birth:  " + m_person.dateOfBirth);
        EndLine();
    }
    for (std::size_t i = 1; i < nameLines.size(); ++i) {
        Print(nameColumn, nameLines[i]);
        EndLine();
    }
    // The counter covers three empty lines, the first name line and the closing empty line, plus
    // each continuation line; for example, a name on three lines gives 7.
    const int extraLines = nameLines.size() > 1 ? static_cast<int>(nameLines.size()) - 1 : 0;
    SetFace(faces::kTimes);
    SetPoints(kBasePoints);
    SetUnderline(false);
    EmptyLines(1);
    UseLanguageFont();
    m_lineCounter = 5 + extraLines;
}

void PageWriter::PageFooter() {
    SetFace(faces::kTimes);
    SetPoints(10);
    SetBold(true);
    // Header, H1 and H2 print even when empty, each taking a line, so the footer keeps its height;
    // H3 is the only optional line.
    for (const std::string* line : {&m_letterhead.header, &m_letterhead.h1, &m_letterhead.h2}) {
        PrintTyped(kLetterheadColumn, *line);
        EndLine();
    }
    if (m_letterhead.contactOnPages && !Trim(m_letterhead.h3).empty()) {
        PrintTyped(kLetterheadColumn, m_letterhead.h3); // the phone and e-mail line
        EndLine();
    }
    SetPoints(9);
    // The rule closes the page's frame: it reaches the right margin that the text keeps.
    PrintRule(kRuleColumn, '_', std::numeric_limits<std::size_t>::max());
    EndLine();
    if (m_language == Language::Hindi) {
        SetFace(faces::kBhasha);
    }
    if (const std::string notice = Notice(); !notice.empty()) {
        // The notice and the page number share one line.
        PrintTyped(kRuleColumn, notice);
    }
    PrintTyped(kPageNumberColumn, PageNumberText());
    EndLine();
    UseLanguageFont();
}

void PageWriter::BreakPage() {
    EmptyLines(2);
    // The footer prints before the page number advances, so it shows the number of the page it
    // closes; PersonBlock then sets the counter for the new page.
    PageFooter();
    NewPage();
    ++m_page;
    PersonBlock();
}

void PageWriter::AfterTextLine() {
    // The line just printed stays on the full page, and after the break the counter holds only the
    // person block's lines. For example, a counter at 47 becomes 48, and the next text line breaks
    // the page.
    if (m_lineCounter > kLastTextLine) {
        BreakPage();
    } else {
        ++m_lineCounter;
    }
}

void PageWriter::PadToFooter() {
    // Each padding line is counted; a counter already at 51 or beyond adds no padding but still
    // gets the footer.
    while (m_lineCounter < kFooterLine) {
        EmptyLines(1);
        ++m_lineCounter;
    }
    PageFooter();
}

void PageWriter::NewPage() {
    m_device.NewPage();
}

void PageWriter::EndDocument() {
    m_device.EndDocument();
}

void PageWriter::EndListing() {
    EmptyLines(1);
    // The blank line is counted before the check, and a counter that has reached 52 ends the
    // document without padding or footer.
    AddLines(1);
    SetColour(colours::kBlack);
    if (lineCounter() < kFooterLine + 1) {
        PadToFooter();
    }
    EndDocument();
}

} // namespace ori9
