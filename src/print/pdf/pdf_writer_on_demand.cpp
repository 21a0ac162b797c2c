/*
 * Hands writing and measuring to the function table the PDF writer module exports, fetched through
 * ModuleEntry when a file is written or text is measured.
 */
#include "print/pdf/pdf_writer_module.h"

#include "core/program_module.h"

#include <memory>

namespace ori9 {

namespace {

const PdfWriterModule& PdfWriter() {
    return *static_cast<const PdfWriterModule*>(ModuleEntry(kPdfWriterModule, kPdfWriterEntry));
}

} // namespace

void WritePdfFileOnDemand(const std::filesystem::path& file, const PdfJob& job) {
    PdfWriter().writeFile(file, job);
}

PdfMeasure PdfTextMeasureOnDemand() {
    // Shared by every copy of the returned measure, so the table's measure is fetched once for all
    // of them.
    auto measure = std::make_shared<PdfMeasure>();
    return [measure](std::string_view text, const PrintFont& font) {
        if (!*measure) {
            *measure = PdfWriter().textMeasure();
        }
        return (*measure)(text, font);
    };
}

} // namespace ori9
