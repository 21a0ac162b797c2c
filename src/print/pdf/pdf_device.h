// The print device that writes PDF: Pango lays out the text (so Devanagari clusters keep
// their letters in the text layer) and Cairo writes the pages, with every font embedded
// once as a subset (a Devanagari font again as copies that give its glyphs other text:
// ClusterTextRenderer).
#pragma once

#include "core/result.h"
#include "print/page_geometry.h"
#include "print/pdf/cluster_text_renderer.h"
#include "print/print_device.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _PangoLayout PangoLayout;
typedef struct _PangoContext PangoContext;

namespace ori9 {

// The PDF device's measure of text, without a file: what a layout needs to wrap its lines
// as the PDF will.
std::function<double(std::string_view text, const PrintFont& font)> PdfTextMeasure();

class PdfDevice final : public PrintDevice {
  public:
    // Receives the bytes of the file as they are made; false when they could not be kept.
    using Sink = std::function<bool(const unsigned char* data, unsigned int length)>;

    explicit PdfDevice(Sink sink, PageGeometry geometry = PageGeometry());
    ~PdfDevice() override;
    PdfDevice(const PdfDevice&) = delete;
    PdfDevice& operator=(const PdfDevice&) = delete;

    void SetFont(const PrintFont& font) override;
    void Print(int column, std::string_view text) override;
    void Decorate(Decoration decoration, int column) override;
    void DecorateWithMark(Decoration decoration, int column, std::string_view mark) override;
    void PrintImage(int column, std::string_view png, double width, double height) override;
    void EndLine() override;
    void NewPage() override;
    // Finishes the file: the fonts, the outline and the description are written.
    void EndDocument() override;
    // Measured with the font Pango sets the text in.
    double TextWidth(std::string_view text) const override;
    double RoomAt(int column) const override;
    void SetDocumentInfo(const DocumentInfo& info) override { m_info = info; }
    void BeginSection(std::string_view title, int level) override;

    const PageGeometry& geometry() const { return m_geometry; }
    int pagesStarted() const { return m_pagesStarted; }
    // Whether every byte reached the sink, or what went wrong. A value, not an IoError: the
    // device does not know the file, and the one who owns the sink throws.
    Result<> Written() const;

  private:
    struct Item {
        int column = 0;
        std::string text;
        PrintFont font;
        std::optional<Decoration> decoration;
    };
    struct Section {
        std::string title;
        int level = 0;
        int page = 1;
    };
    PangoLayout* LayoutFor(const PrintFont& font) const;
    // The font's layout holding the text, shaped once: a line measured for wrapping is
    // drawn without being shaped again.
    PangoLayout* LayoutWith(const PrintFont& font, std::string_view text) const;
    void OpenPage();
    void DrawText(const Item& item, double x, double baseline);
    void ShowLayout(PangoLayout* layout, std::string_view text);
    void DrawDecoration(const Item& item, double x, double top, double height);
    void WriteOutlineAndInfo();

    Sink m_sink;
    bool m_sinkFailed = false;
    PageGeometry m_geometry;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cairo = nullptr;
    PangoContext* m_context = nullptr;
    ClusterTextRenderer m_clusterText; // Devanagari, readable from the glyphs alone
    mutable std::map<std::string, PangoLayout*> m_layouts;     // one per font
    mutable std::map<PangoLayout*, std::string> m_layoutTexts; // what each one holds
    DocumentInfo m_info;
    std::vector<Section> m_sections;
    PrintFont m_font;
    std::vector<Item> m_line;
    double m_top = 0; // top of the next line, from the top of the printable area
    int m_pagesStarted = 0;
    bool m_pageOpen = false;
    bool m_ended = false;
    std::string m_finishError;
};

} // namespace ori9
