// Printouts painted on a printer or the print preview, and written as PDF files: one
// printing routine behind them all.
#pragma once

#include "print/print_device.h"

#include <filesystem>
#include <functional>
#include <string>

class QPagedPaintDevice;

namespace ori9 {

// Prints a whole job on the device it is given, ending it with EndDocument.
using PrintRoutine = std::function<void(PrintDevice&)>;

// A4 portrait with the printouts' margins.
void UsePrintPage(QPagedPaintDevice& pages);
// Only the margins, for a printer whose paper the user has chosen.
void UsePrintMargins(QPagedPaintDevice& pages);

// Paints the job on a printer or PDF writer. False when the painter cannot start.
bool PaintPrintout(QPagedPaintDevice& pages, const PrintRoutine& routine);

// Writes the job as a PDF file on A4 through the PDF device (the same file ori9-cli
// writes). Throws IoError when the file cannot be written.
void WritePdf(const std::filesystem::path& file, const PrintRoutine& routine);

} // namespace ori9
