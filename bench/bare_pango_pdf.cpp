// The same text printed to PDF the plain Pango and Cairo way (pango_cairo_show_layout,
// Noto Sans Devanagari for Hindi), for comparing what PDF readers get back from the
// program's PDFs with what they get from Pango and Cairo alone, and for timing the program's
// PDFs against Pango and Cairo as whole processes (bench/pdf_pairs.sh).
//   ori9-bare-pdf LINES.txt OUT.pdf           one layout a line, in one font
//   ori9-bare-pdf --items ITEMS.tsv OUT.pdf   the items of a report's pages in their fonts
// ITEMS.tsv holds a line "COLUMN<tab>FACE<tab>POINTS<tab>BOLD<tab>TEXT" an item (FACE "Bhasha"
// for Hindi, BOLD 0 or 1), an empty line at the end of a printed line and a form feed alone
// on a line at the end of a page.
#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

constexpr double kWidth = 595, kHeight = 842, kMargin = 56, kLine = 18;
// The report's margin (15 mm) and the width of one of its columns.
constexpr double kItemMargin = 42.5, kColumn = 4.8;

void PrintLines(std::istream& lines, cairo_t* cairo) {
    PangoLayout* layout = pango_cairo_create_layout(cairo);
    PangoFontDescription* font = pango_font_description_from_string("Noto Sans Devanagari 12");
    pango_layout_set_font_description(layout, font);
    double y = kMargin;
    for (std::string line; std::getline(lines, line);) {
        if (y + kLine > kHeight - kMargin) {
            cairo_show_page(cairo);
            y = kMargin;
        }
        pango_layout_set_text(layout, line.c_str(), static_cast<int>(line.size()));
        cairo_move_to(cairo, kMargin, y);
        pango_cairo_show_layout(cairo, layout);
        y += kLine;
    }
    pango_font_description_free(font);
    g_object_unref(layout);
}

// One layout per font, a move and a show per item, as the program's PDF device draws.
void PrintItems(std::istream& items, cairo_t* cairo) {
    PangoContext* context = pango_cairo_create_context(cairo);
    pango_cairo_context_set_resolution(context, 72);
    pango_context_set_round_glyph_positions(context, FALSE);
    std::map<std::string, PangoLayout*> layouts;
    double y = kItemMargin;
    double height = 0;
    for (std::string line; std::getline(items, line);) {
        if (line == "\f") {
            cairo_show_page(cairo);
            y = kItemMargin;
            continue;
        }
        if (line.empty()) {
            y += height > 0 ? height * 1.25 : kLine / 2;
            height = 0;
            continue;
        }
        std::istringstream fields(line);
        std::string column, face, points, bold, text;
        std::getline(fields, column, '\t');
        std::getline(fields, face, '\t');
        std::getline(fields, points, '\t');
        std::getline(fields, bold, '\t');
        std::getline(fields, text);
        PangoLayout*& layout = layouts[face + points + bold];
        if (layout == nullptr) {
            layout = pango_layout_new(context);
            PangoFontDescription* description = pango_font_description_from_string(
                face == "Bhasha" ? "Noto Sans Devanagari" : "Liberation Serif");
            pango_font_description_set_size(description, std::stoi(points) * PANGO_SCALE);
            pango_font_description_set_weight(description, bold == "1" ? PANGO_WEIGHT_BOLD
                                                                       : PANGO_WEIGHT_NORMAL);
            pango_layout_set_font_description(layout, description);
            pango_font_description_free(description);
        }
        height = std::max(height, std::stod(points));
        pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
        cairo_move_to(cairo, kItemMargin + std::stoi(column) * kColumn, y);
        pango_cairo_show_layout(cairo, layout);
    }
    for (auto& [key, layout] : layouts) {
        g_object_unref(layout);
    }
    g_object_unref(context);
}

} // namespace

int main(int argc, char** argv) {
    const bool items = argc == 4 && std::string(argv[1]) == "--items";
    if (argc != 3 && !items) {
        std::cerr << "usage: ori9-bare-pdf LINES.txt OUT.pdf | --items ITEMS.tsv OUT.pdf\n";
        return 1;
    }
    std::ifstream input(argv[items ? 2 : 1]);
    cairo_surface_t* surface = cairo_pdf_surface_create(argv[items ? 3 : 2], kWidth, kHeight);
    cairo_t* cairo = cairo_create(surface);
    if (items) {
        PrintItems(input, cairo);
    } else {
        PrintLines(input, cairo);
    }
    cairo_destroy(cairo);
    cairo_surface_finish(surface);
    const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written ? 0 : 2;
}
