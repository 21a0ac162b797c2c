#include "print/pdf/pdf_device.h"

#include "print/page_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <numbers>
#include <shared_mutex>

namespace ori9 {

namespace {

// Where a face is set: Times New Roman and Arial in their metric twins, the Hindi font
// bytes (already turned into Unicode) in a Devanagari font; the same as on paper. Devanagari
// typed into a line of another face (an address, a letterhead line) is set in the same
// Devanagari font.
const char* FamiliesOf(const std::string& face) {
    if (face == faces::kArial) {
        return "Liberation Sans,Noto Sans Devanagari";
    }
    if (face == faces::kBhasha) {
        return "Noto Sans Devanagari,Noto Serif Devanagari";
    }
    return "Liberation Serif,Noto Sans Devanagari";
}

std::string FontKey(const PrintFont& font) {
    return font.face + '/' + std::to_string(font.points) + (font.bold ? "b" : "") +
           (font.underline ? "u" : "");
}

void SetColour(cairo_t* cairo, int index, double alpha = 1) {
    const PaletteRgb rgb = PaletteColourRgb(index);
    cairo_set_source_rgba(cairo, rgb.red / 255.0, rgb.green / 255.0, rgb.blue / 255.0, alpha);
}

// U+0900 to U+097F are E0 A4 80 to E0 A5 BF in UTF-8.
bool HasDevanagari(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) == 0xE0 &&
            (static_cast<unsigned char>(text[i + 1]) & 0xFE) == 0xA4) {
            return true;
        }
    }
    return false;
}

cairo_status_t WriteToSink(void* closure, const unsigned char* data, unsigned int length) {
    auto* write = static_cast<std::function<bool(const unsigned char*, unsigned int)>*>(closure);
    return (*write)(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

} // namespace

std::function<double(std::string_view, const PrintFont&)> PdfTextMeasure() {
    // A device of its own on each thread: a batch measures on several threads at once, and
    // a Pango context serves one thread. The fonts are looked up at a thread's first
    // measure, not before: most commands never wrap.
    return [](std::string_view text, const PrintFont& font) {
        thread_local std::unique_ptr<PdfDevice> device;
        if (!device) {
            device = std::make_unique<PdfDevice>(
                [](const unsigned char*, unsigned int) { return true; });
        }
        device->SetFont(font);
        return device->TextWidth(text);
    };
}

PdfDevice::PdfDevice(Sink sink, PageGeometry geometry) : m_geometry(geometry) {
    m_sink = [this, sink = std::move(sink)](const unsigned char* data, unsigned int length) {
        if (m_sinkFailed || !sink(data, length)) {
            m_sinkFailed = true;
        }
        return !m_sinkFailed;
    };
    m_surface = cairo_pdf_surface_create_for_stream(WriteToSink, &m_sink, m_geometry.paperWidth(),
                                                    m_geometry.paperHeight());
    m_cairo = cairo_create(m_surface);
    m_context = pango_cairo_create_context(m_cairo);
    // One Pango unit per point, and widths as the outlines give them, unhinted: what is
    // measured is what is drawn at any zoom.
    pango_cairo_context_set_resolution(m_context, 72);
    // At 72 units an inch a whole unit is a point: rounded glyph positions would set every
    // letter up to half a point wider or narrower than the font says.
    pango_context_set_round_glyph_positions(m_context, FALSE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(m_context, options);
    cairo_font_options_destroy(options);
    m_info.creator = kProgramCreator;
}

PdfDevice::~PdfDevice() {
    for (auto& [key, layout] : m_layouts) {
        g_object_unref(layout);
    }
    g_object_unref(m_context);
    const std::lock_guard<std::shared_mutex> lock(ClusterTextRenderer::FontCopiesLock());
    cairo_destroy(m_cairo);
    cairo_surface_destroy(m_surface);
}

PangoLayout* PdfDevice::LayoutFor(const PrintFont& font) const {
    auto [entry, added] = m_layouts.try_emplace(FontKey(font), nullptr);
    if (added) {
        PangoLayout* layout = pango_layout_new(m_context);
        PangoFontDescription* description =
            pango_font_description_from_string(FamiliesOf(font.face));
        pango_font_description_set_size(description, font.points * PANGO_SCALE);
        pango_font_description_set_weight(description,
                                          font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_layout_set_font_description(layout, description);
        pango_font_description_free(description);
        if (font.underline) {
            PangoAttrList* attributes = pango_attr_list_new();
            pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
            pango_layout_set_attributes(layout, attributes);
            pango_attr_list_unref(attributes);
        }
        entry->second = layout;
    }
    return entry->second;
}

PangoLayout* PdfDevice::LayoutWith(const PrintFont& font, std::string_view text) const {
    PangoLayout* layout = LayoutFor(font);
    std::string& holds = m_layoutTexts[layout];
    if (holds != text) {
        holds = text;
        pango_layout_set_text(layout, holds.data(), static_cast<int>(holds.size()));
    }
    return layout;
}

void PdfDevice::SetFont(const PrintFont& font) {
    m_font = font;
}

double PdfDevice::TextWidth(std::string_view text) const {
    const std::shared_lock<std::shared_mutex> lock(ClusterTextRenderer::FontCopiesLock());
    PangoLayout* layout = LayoutWith(m_font, text);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

double PdfDevice::RoomAt(int column) const {
    return m_geometry.RoomAt(column, m_font);
}

void PdfDevice::Print(int column, std::string_view text) {
    m_line.push_back({column, std::string(text), m_font, std::nullopt});
}

void PdfDevice::Decorate(Decoration decoration, int column) {
    m_line.push_back({column, {}, m_font, decoration});
}

void PdfDevice::DecorateWithMark(Decoration decoration, int column, std::string_view mark) {
    m_line.push_back({column, std::string(mark), m_font, decoration});
}

namespace {

struct PngReader {
    std::string_view bytes;
};

cairo_status_t ReadPng(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<PngReader*>(closure);
    if (reader->bytes.size() < length) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(data, reader->bytes.data(), length);
    reader->bytes.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

// The image is drawn at once, at the top of the line now being filled; a file that is no
// PNG image leaves its room empty.
void PdfDevice::PrintImage(int column, std::string_view png, double width, double height) {
    OpenPage();
    PngReader reader{png};
    cairo_surface_t* image = cairo_image_surface_create_from_png_stream(ReadPng, &reader);
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        const int pixelsWide = cairo_image_surface_get_width(image);
        const int pixelsHigh = cairo_image_surface_get_height(image);
        if (pixelsWide > 0 && pixelsHigh > 0) {
            cairo_save(m_cairo);
            cairo_translate(m_cairo, m_geometry.marginLeft() + m_geometry.ColumnX(column, m_font),
                            m_geometry.marginTop() + m_top);
            cairo_scale(m_cairo, width / pixelsWide, height / pixelsHigh);
            cairo_set_source_surface(m_cairo, image, 0, 0);
            cairo_paint(m_cairo);
            cairo_restore(m_cairo);
        }
    }
    cairo_surface_destroy(image);
}

void PdfDevice::EndLine() {
    OpenPage();
    std::vector<LineItem> items;
    for (const Item& item : m_line) {
        items.push_back({item.column, item.font});
    }
    const PlacedLine placed = PlaceLine(m_geometry, items, m_font);
    for (std::size_t i = 0; i < m_line.size(); ++i) {
        if (m_line[i].decoration) {
            DrawDecoration(m_line[i], placed.xs[i], m_top, placed.height);
        } else {
            DrawText(m_line[i], placed.xs[i], m_top + placed.baseline);
        }
    }
    m_line.clear();
    m_top += placed.height;
}

// The printouts wrap their lines to the room they are given; a text that would still run
// past the right margin (a column beside another) is narrowed to end there, as on paper.
void PdfDevice::DrawText(const Item& item, double x, double baseline) {
    PangoLayout* layout = LayoutWith(item.font, item.text);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const double width = static_cast<double>(logical.width) / PANGO_SCALE;
    const double ascent = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    const double room = m_geometry.areaWidth() - x;
    SetColour(m_cairo, item.font.colour);
    // The layouts are shaped for the page's own coordinates; moving the pen (not the
    // coordinates) keeps them shaped from one line to the next.
    if (width > room && room > 0) {
        cairo_save(m_cairo);
        cairo_translate(m_cairo, m_geometry.marginLeft() + x, m_geometry.marginTop() + baseline);
        cairo_scale(m_cairo, room / width, 1.0);
        cairo_move_to(m_cairo, 0, -ascent);
        ShowLayout(layout, item.text);
        cairo_restore(m_cairo);
        return;
    }
    cairo_move_to(m_cairo, m_geometry.marginLeft() + x, m_geometry.marginTop() + baseline - ascent);
    ShowLayout(layout, item.text);
}

// Devanagari is drawn so that every PDF reader gets its words back from the glyphs; other
// text as Pango draws it.
void PdfDevice::ShowLayout(PangoLayout* layout, std::string_view text) {
    if (HasDevanagari(text)) {
        m_clusterText.Show(m_cairo, layout);
    } else {
        const std::shared_lock<std::shared_mutex> lock(ClusterTextRenderer::FontCopiesLock());
        pango_cairo_show_layout(m_cairo, layout);
    }
}

// A page is begun when something is put on it, so a new page that nothing follows leaves
// no blank sheet at the end; a new page called for twice in a row leaves a blank one, as
// the layout records it.
void PdfDevice::OpenPage() {
    if (m_pageOpen) {
        return;
    }
    if (m_pagesStarted > 0) {
        // Showing a page draws what was recorded on it again, through the font copies.
        const std::lock_guard<std::shared_mutex> lock(ClusterTextRenderer::FontCopiesLock());
        cairo_show_page(m_cairo);
    }
    ++m_pagesStarted;
    m_pageOpen = true;
    m_top = 0;
}

void PdfDevice::NewPage() {
    if (!m_line.empty()) {
        EndLine();
    }
    OpenPage();
    m_pageOpen = false;
}

void PdfDevice::BeginSection(std::string_view title, int level) {
    const int page = m_pageOpen ? m_pagesStarted : m_pagesStarted + 1;
    m_sections.push_back({std::string(title), level, page});
}

void PdfDevice::WriteOutlineAndInfo() {
    const std::pair<cairo_pdf_metadata_t, const std::string*> fields[] = {
        {CAIRO_PDF_METADATA_TITLE, &m_info.title},
        {CAIRO_PDF_METADATA_AUTHOR, &m_info.author},
        {CAIRO_PDF_METADATA_CREATOR, &m_info.creator},
        // This Cairo has no field for the document's language; it goes with the keywords.
        {CAIRO_PDF_METADATA_KEYWORDS, &m_info.language},
    };
    for (const auto& [field, value] : fields) {
        if (!value->empty()) {
            cairo_pdf_surface_set_metadata(m_surface, field, value->c_str());
        }
    }
    int client = CAIRO_PDF_OUTLINE_ROOT;
    for (const Section& section : m_sections) {
        // An entry whose section printed nothing points at the last page.
        const std::string link =
            "page=" + std::to_string(std::clamp(section.page, 1, std::max(1, m_pagesStarted)));
        const int parent = section.level > 0 ? client : CAIRO_PDF_OUTLINE_ROOT;
        const int id = cairo_pdf_surface_add_outline(m_surface, parent, section.title.c_str(),
                                                     link.c_str(), cairo_pdf_outline_flags_t{});
        if (section.level == 0) {
            client = id;
        }
    }
}

void PdfDevice::EndDocument() {
    if (m_ended) {
        return;
    }
    if (!m_line.empty()) {
        EndLine();
    }
    WriteOutlineAndInfo();
    // The last page is shown even when it is blank (a new page asked for twice), as the
    // layout counts it; Cairo would drop it.
    const std::lock_guard<std::shared_mutex> lock(ClusterTextRenderer::FontCopiesLock());
    if (m_pagesStarted > 0) {
        cairo_show_page(m_cairo);
    }
    cairo_surface_finish(m_surface);
    m_ended = true;
}

Result<> PdfDevice::Written() const {
    if (m_sinkFailed) {
        return Refused{"the file could not be written"};
    }
    const cairo_status_t status = cairo_surface_status(m_surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        return Refused{cairo_status_to_string(status)};
    }
    return {};
}

// The ornaments are drawn, so that no decorative font must be installed: a band of
// lozenges between two rules for the border, a ring around a nine-pointed star for the
// emblem.
void PdfDevice::DrawDecoration(const Item& item, double x, double top, double height) {
    cairo_t* cr = m_cairo;
    const double em = item.font.points;
    cairo_save(cr);
    cairo_translate(cr, m_geometry.marginLeft(), m_geometry.marginTop());
    if (*item.decoration == Decoration::Border) {
        // Thirteen glyphs of the border font, each one em wide, kept inside the page.
        const double left = x;
        const double right =
            std::min(m_geometry.areaWidth(), left + 13 * em * m_geometry.columnScale());
        const double band = 0.5 * em * m_geometry.lineScale();
        const double middle = top + height / 2;
        SetColour(cr, item.font.colour);
        cairo_set_line_width(cr, 0.06 * em);
        for (const double y : {middle - band / 2, middle + band / 2}) {
            cairo_move_to(cr, left, y);
            cairo_line_to(cr, right, y);
        }
        cairo_stroke(cr);
        const int count = std::max(1, static_cast<int>((right - left) / (band * 1.2)));
        const double step = (right - left) / count;
        for (int i = 0; i < count; ++i) {
            const double cx = left + step * (i + 0.5);
            const double r = band * 0.38;
            cairo_move_to(cr, cx, middle - r);
            cairo_line_to(cr, cx + r, middle);
            cairo_line_to(cr, cx, middle + r);
            cairo_line_to(cr, cx - r, middle);
            cairo_close_path(cr);
        }
        cairo_fill(cr);
    } else {
        // Too large for its column: the emblem is centred on the page.
        const double diameter = std::min(height, em * m_geometry.lineScale()) * 0.95;
        const double cx = m_geometry.areaWidth() / 2;
        const double cy = top + height / 2;
        const double r = diameter / 2;
        const auto circle = [cr](double x0, double y0, double radius) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x0, y0, radius, 0, 2 * std::numbers::pi);
        };
        SetColour(cr, item.font.colour);
        cairo_set_line_width(cr, r * 0.04);
        circle(cx, cy, r);
        cairo_stroke(cr);
        cairo_set_line_width(cr, r * 0.015);
        circle(cx, cy, r * 0.88);
        cairo_stroke(cr);
        std::vector<std::pair<double, double>> star;
        for (int i = 0; i < 9; ++i) {
            const double angle = -std::numbers::pi / 2 + i * 4 * 2 * std::numbers::pi / 9;
            star.emplace_back(cx + std::cos(angle) * r * 0.8, cy + std::sin(angle) * r * 0.8);
        }
        for (const auto& [px, py] : star) {
            cairo_line_to(cr, px, py);
        }
        cairo_close_path(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        SetColour(cr, item.font.colour, 60 / 255.0);
        cairo_fill_preserve(cr);
        SetColour(cr, item.font.colour);
        cairo_set_line_width(cr, r * 0.02);
        cairo_stroke(cr);
        for (const auto& [px, py] : star) {
            circle(px, py, r * 0.035);
        }
        cairo_fill(cr);
        circle(cx, cy, r * 0.22);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        SetColour(cr, item.font.colour);
        cairo_set_line_width(cr, r * 0.02);
        cairo_stroke(cr);
    }
    if (*item.decoration == Decoration::Emblem && !item.text.empty()) {
        const double cx = m_geometry.areaWidth() / 2;
        const double cy = top + height / 2;
        const double r = std::min(height, em * m_geometry.lineScale()) * 0.95 / 2;
        // The mark in the middle, in the serif face, centred in the inner ring.
        PrintFont digitFont;
        digitFont.bold = true;
        PangoLayout* layout = LayoutFor(digitFont);
        PangoFontDescription* description =
            pango_font_description_copy(pango_layout_get_font_description(layout));
        pango_font_description_set_absolute_size(description, r * 0.3 * PANGO_SCALE);
        PangoLayout* digit = pango_layout_new(m_context);
        pango_layout_set_font_description(digit, description);
        pango_font_description_free(description);
        pango_layout_set_text(digit, item.text.data(), static_cast<int>(item.text.size()));
        PangoRectangle logical;
        pango_layout_get_extents(digit, nullptr, &logical);
        cairo_move_to(cr, cx - logical.width / 2.0 / PANGO_SCALE,
                      cy - logical.height / 2.0 / PANGO_SCALE);
        pango_cairo_show_layout(cr, digit);
        g_object_unref(digit);
    }
    cairo_restore(cr);
}

} // namespace ori9
