#include "print/ui/dialog_printouts.h"

#include "print/ui/print_runner.h"

namespace ori9 {

bool DialogPrintouts::Print(QWidget* parent, const Routine& routine, const QString& fileName) {
    return PrintWithDialog(parent, routine, fileName);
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
    ori9::ExportPdf(*file, routine);
    return Outcome::Done;
}

} // namespace ori9
