// A printer that keeps what it is given: pages of lines of items, each with its column,
// text and font. Tests read the layout from it and ori9-cli prints it as JSON.
#pragma once

#include "print/page_geometry.h"
#include "print/print_device.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ori9 {

struct RecordedItem {
    int column = 0;
    std::string text; // UTF-8; for a decoration its mark, if any
    PrintFont font;
    std::optional<Decoration> decoration;
    double x = 0; // points from the left of the printable area
    // An image: its size in points (text "[image]"); 0 for text and ornaments.
    double imageWidth = 0, imageHeight = 0;
};

struct RecordedLine {
    std::vector<RecordedItem> items; // none for an empty line
    PrintFont font;                  // the font in force when the line ended
    double baseline = 0;             // points from the top of the printable area

    // The texts of the line's items joined with one blank, for short assertions.
    std::string Text() const;
};

struct RecordedPage {
    std::vector<RecordedLine> lines;
};

// An outline entry: its title, level and the page (0-based) it points to.
struct RecordedSection {
    std::string title;
    int level = 0;
    std::size_t page = 0;
};

// The printed width of UTF-8 text in a font, in points.
using TextMeasure = std::function<double(std::string_view text, const PrintFont& font)>;

class RecordingDevice final : public PrintDevice {
  public:
    // Measures with EstimatedTextWidth, the same on every machine.
    RecordingDevice() = default;
    // Measures as a real device would, so that the layout wraps its lines as that device.
    explicit RecordingDevice(TextMeasure measure) : m_measure(std::move(measure)) {}

    // The measure of the recording devices made with the default constructor from now on.
    // ori9-cli sets the PDF device's, so that its layout is the layout of its PDFs.
    static void SetDefaultMeasure(TextMeasure measure);

    void SetFont(const PrintFont& font) override { m_font = font; }
    void Print(int column, std::string_view text) override;
    void Decorate(Decoration decoration, int column) override;
    void DecorateWithMark(Decoration decoration, int column, std::string_view mark) override;
    void PrintImage(int column, std::string_view png, double width, double height) override;
    void EndLine() override;
    void NewPage() override;
    void EndDocument() override;
    double TextWidth(std::string_view text) const override;
    double RoomAt(int column) const override;
    void SetDocumentInfo(const DocumentInfo& info) override { m_info = info; }
    void BeginSection(std::string_view title, int level) override;

    // Lines are placed on A4 with the printouts' margins, as the PDF device places them.
    const PageGeometry& geometry() const { return m_geometry; }
    const DocumentInfo& info() const { return m_info; }
    const std::vector<RecordedSection>& sections() const { return m_sections; }

    // The pages printed so far. A page is opened by its first item or line, so an empty
    // job has no pages.
    const std::vector<RecordedPage>& pages() const { return m_pages; }
    bool ended() const { return m_ended; }
    int newPageCalls() const { return m_newPageCalls; }

  private:
    RecordedPage& CurrentPage();

    TextMeasure m_measure = DefaultMeasure();
    static TextMeasure& DefaultMeasure();
    PageGeometry m_geometry;
    DocumentInfo m_info;
    std::vector<RecordedSection> m_sections;
    PrintFont m_font;
    double m_top = 0; // top of the next line on the current page
    std::vector<RecordedPage> m_pages;
    std::vector<RecordedItem> m_line; // items of the line not yet ended
    bool m_pageOpen = false;
    bool m_ended = false;
    int m_newPageCalls = 0;
};

} // namespace ori9
