// The same text printed to PDF the plain Pango and Cairo way (pango_cairo_show_layout,
// one layout a line, Noto Sans Devanagari), for comparing what PDF readers get back from
// the program's PDFs with what they get from Pango and Cairo alone.
//   ori9-bare-pdf LINES.txt OUT.pdf
#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ori9-bare-pdf LINES.txt OUT.pdf\n";
        return 1;
    }
    std::ifstream lines(argv[1]);
    constexpr double kWidth = 595, kHeight = 842, kMargin = 56, kLine = 18;
    cairo_surface_t* surface = cairo_pdf_surface_create(argv[2], kWidth, kHeight);
    cairo_t* cairo = cairo_create(surface);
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
    cairo_destroy(cairo);
    cairo_surface_finish(surface);
    const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written ? 0 : 2;
}
