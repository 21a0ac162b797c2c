// Printouts painted on a PDF writer or a printer: one painting routine behind print,
// print preview and PDF export. Needs Qt GUI only, so that ori9-cli can write PDFs.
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

// Writes the job as a PDF file on A4. Returns an error text, empty on success.
std::string WritePdf(const std::filesystem::path& file, const PrintRoutine& routine);

// The same without a display: creates a GUI application on the offscreen platform when
// there is none (QT_QPA_PLATFORM is set to "offscreen" when unset).
std::string WritePdfWithoutDisplay(const std::filesystem::path& file, const PrintRoutine& routine);

} // namespace ori9
