/*
 * Carries out the printouts on the desktop by handing each request to the print runner: the print
 * dialog, the default printer, the preview window, or a file dialog followed by a PDF write. Of
 * the four methods, only Print catches IoError, turning a refused print to file into a message and
 * a false answer.
 */
#include "print/ui/dialog_printouts.h"

#include "core/io_error.h"
#include "print/ui/print_runner.h"
#include "services/messages.h"

namespace ori9 {

bool DialogPrintouts::Print(QWidget* parent, const Routine& routine, const QString& fileName) {
    try {
        return PrintWithDialog(parent, routine, fileName);
    } catch (const IoError& error) { // a print to file that was refused: nothing is printed
        m_messages.Inform(QString::fromStdString(error.what()));
        return false;
    }
}

bool DialogPrintouts::PrintWithoutDialog(QWidget* parent, const Routine& routine) {
    return PrintOnDefaultPrinter(parent, routine);
}

void DialogPrintouts::Preview(QWidget* parent, const Routine& routine) {
    PreviewPrintout(parent, routine);
}

Outcome DialogPrintouts::ExportPdf(QWidget* parent, const Routine& routine,
                                   const QString& fileName) {
    const std::optional<QString> file = AskPdfFileName(parent, fileName);
    if (!file) {
        return Outcome::Cancelled;
    }
    // An IoError from writing the file is not caught here and passes on to the caller.
    ori9::ExportPdf(*file, routine);
    return Outcome::Done;
}

} // namespace ori9
