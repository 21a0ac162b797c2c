// Print, print preview and export to PDF: three thin entry points over one painting
// routine (PaintPrintout), for every printout of the program.
#pragma once

#include "print/ui/pdf_file.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace ori9 {

// The standard print dialog, then the job on the chosen printer. False when the user
// cancels: nothing is printed.
// `fileName` is what a print to file proposes (in the documents folder). A print to file
// writes the PDF as ExportPdf does, and throws IoError when it cannot be written.
bool PrintWithDialog(QWidget* parent, const PrintRoutine& routine, const QString& fileName = {});

// The job on the default printer, without a dialog. False when there is no printer.
bool PrintOnDefaultPrinter(QWidget* parent, const PrintRoutine& routine);

// The job in the print preview window (A4 unless the user picks another paper there).
void PreviewPrintout(QWidget* parent, const PrintRoutine& routine);

// Asks for a PDF file name, proposing `fileName` in the user's documents folder; none
// when the user cancels.
std::optional<QString> AskPdfFileName(QWidget* parent, const QString& fileName = {});

// The user's documents folder (made when missing) with `fileName` in it.
QString InDocumentsFolder(const QString& fileName);

// The job as a PDF file. Throws IoError when the file cannot be written.
void ExportPdf(const QString& file, const PrintRoutine& routine);

} // namespace ori9
