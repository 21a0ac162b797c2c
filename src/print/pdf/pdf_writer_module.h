// The PDF writer as a module of its own (ori9-pdf-writer.so, with Pango, Cairo, HarfBuzz
// and FreeType), loaded the first time a PDF is written or text is measured for one.
#pragma once

#include "print/print_device.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace ori9 {

inline constexpr const char* kPdfWriterModule = "ori9-pdf-writer";
inline constexpr const char* kPdfWriterEntry = "ori9_pdf_writer";

using PdfJob = std::function<void(PrintDevice&)>;
using PdfMeasure = std::function<double(std::string_view text, const PrintFont& font)>;

// What the module hands out: a table of its functions, exported under kPdfWriterEntry.
struct PdfWriterModule {
    // WritePdfFile(file, job).
    void (*writeFile)(const std::filesystem::path& file, const PdfJob& job);
    // PdfTextMeasure().
    PdfMeasure (*textMeasure)();
};

// WritePdfFile (print/pdf/pdf_file_writer.h) through the module, loaded on first use: the
// same file, the same refusals (IoError), and an IoError when the module cannot be loaded.
void WritePdfFileOnDemand(const std::filesystem::path& file, const PdfJob& job);

// PdfTextMeasure (print/pdf/pdf_device.h) through the module, loaded at the first measure.
PdfMeasure PdfTextMeasureOnDemand();

} // namespace ori9
