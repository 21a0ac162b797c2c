// A Hindi report of about 48 pages written to PDF through the PDF device, beside the same
// lines written with a bare Pango and Cairo loop (same fonts, same places). The device's
// share is the gap between the two.
#include "print/page_geometry.h"
#include "print/pdf/pdf_device.h"
#include "print/recording_device.h"
#include "reports/printed_report.h"

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <map>
#include <string>

namespace ori9 {
namespace {

// The daily schedule in Hindi over 406 days: 48 pages of the shipped texts.
void HindiReport(PrintDevice& device) {
    // Every field is fixed, so each call hands the device the same report and both benchmarks
    // below draw the same lines. The job names only the Dpred item, so the report is just the
    // daily schedule over the given range.
    PrintPerson person;
    person.luckyNumber = 32;
    person.birthNumber = 5;
    person.nameOk = person.nameField = "RAJESH KUMAR";
    person.birthDateText = person.birthDateField = "14/05/1985";
    person.language = Language::Hindi;
    person.daily = true;
    person.dailyFromText = "01/01/2025";
    person.dailyToText = "10/02/2026";
    person.today = {1, 1, 2025};
    PrintJob job;
    job.named = {ReportItem::Dpred};
    PrintReport(job, person, DataFolder(ORI9_BUILT_DATA), EmptyLetterhead(), device);
}

// Adds each chunk's length to the running total, so the device's output is measured without being
// kept anywhere.
bool CountBytes(long long& bytes, unsigned int length) {
    bytes += length;
    return true;
}

void BM_HindiReportThroughPdfDevice(benchmark::State& state) {
    // The bytes total is zeroed and the page count overwritten on each pass, so the counters show
    // the size and page count of the last run; every run prints the same report.
    long long bytes = 0;
    int pages = 0;
    for (auto _ : state) {
        bytes = 0;
        // A new device is built on each pass with a sink that only counts bytes, so building the
        // device is timed along with the drawing and no file is written.
        PdfDevice device([&bytes](const unsigned char*, unsigned int length) {
            return CountBytes(bytes, length);
        });
        HindiReport(device);
        // EndDocument runs inside the timed loop, so finishing the document counts towards the
        // measured cost, and pagesStarted is read after it.
        device.EndDocument();
        pages = device.pagesStarted();
    }
    state.counters["pages"] = pages;
    state.counters["kB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_HindiReportThroughPdfDevice)->Unit(benchmark::kMillisecond);

// Cairo's write callback. The closure is the caller's byte total; each chunk is counted and then
// dropped.
cairo_status_t Discard(void* closure, const unsigned char*, unsigned int length) {
    *static_cast<long long*>(closure) += length;
    return CAIRO_STATUS_SUCCESS;
}

// The recorded lines, drawn with nothing but Pango and Cairo calls: one layout per font,
// a move and a show per item, a page at a time.
void BM_SameLinesWithBarePangoCairo(benchmark::State& state) {
    // The report is recorded once, before the timed loop, so the loop times only the Pango and
    // Cairo calls that draw the recorded items.
    RecordingDevice recorded(PdfTextMeasure());
    HindiReport(recorded);
    const PageGeometry geometry;
    long long bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        // The PDF surface streams into Discard at the report's paper size, so no file I/O is timed
        // and bytes ends up as the output size.
        cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
            Discard, &bytes, geometry.paperWidth(), geometry.paperHeight());
        cairo_t* cr = cairo_create(surface);
        PangoContext* context = pango_cairo_create_context(cr);
        // At resolution 72 a point is one PDF unit. With glyph-position rounding off, glyphs keep
        // fractional positions instead of being snapped to whole units.
        pango_cairo_context_set_resolution(context, 72);
        pango_context_set_round_glyph_positions(context, FALSE);
        std::map<std::string, PangoLayout*> layouts;
        for (const RecordedPage& page : recorded.pages()) {
            for (const RecordedLine& line : page.lines) {
                for (const RecordedItem& item : line.items) {
                    // The key joins face, point size and a bold mark, for example face + "12" +
                    // "b" for a bold 12-point item. A layout and its font description are
                    // therefore built once per font and reused for every later item in it.
                    const std::string key = item.font.face + std::to_string(item.font.points) +
                                            (item.font.bold ? "b" : "");
                    PangoLayout*& layout = layouts[key];
                    if (layout == nullptr) {
                        layout = pango_layout_new(context);
                        PangoFontDescription* description = pango_font_description_from_string(
                            item.font.face == faces::kBhasha ? "Noto Sans Devanagari"
                                                             : "Liberation Serif");
                        pango_font_description_set_size(description,
                                                        item.font.points * PANGO_SCALE);
                        pango_font_description_set_weight(
                            description, item.font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
                        pango_layout_set_font_description(layout, description);
                        pango_font_description_free(description);
                    }
                    pango_layout_set_text(layout, item.text.data(),
                                          static_cast<int>(item.text.size()));
                    // Recorded x and baselines are relative to the margins. cairo_move_to places
                    // the layout's top edge, so the layout's own baseline, converted from Pango
                    // units, is subtracted. For example, a line baseline of 100 and a layout
                    // baseline of 10 put the top at marginTop + 90.
                    cairo_move_to(cr, geometry.marginLeft() + item.x,
                                  geometry.marginTop() + line.baseline -
                                      pango_layout_get_baseline(layout) / double(PANGO_SCALE));
                    pango_cairo_show_layout(cr, layout);
                }
            }
            // There is one cairo_show_page per recorded page, so the PDF has as many pages as the
            // recording.
            cairo_show_page(cr);
        }
        for (auto& [key, layout] : layouts) {
            g_object_unref(layout);
        }
        g_object_unref(context);
        cairo_destroy(cr);
        // The surface is finished inside the loop, so writing the PDF's closing bytes is timed and
        // counted in bytes.
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
    }
    // The page count comes from the recording, not from the surface.
    state.counters["pages"] = static_cast<double>(recorded.pages().size());
    state.counters["kB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_SameLinesWithBarePangoCairo)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ori9
