#include "print/ui/dialog_printouts.h"

#include "print/ui/print_runner.h"

namespace ori9 {

bool DialogPrintouts::Print(QWidget* parent, const Routine& routine) {
    return PrintWithDialog(parent, routine);
}

bool DialogPrintouts::PrintWithoutDialog(QWidget* parent, const Routine& routine) {
    return PrintOnDefaultPrinter(parent, routine);
}

void DialogPrintouts::Preview(QWidget* parent, const Routine& routine) {
    PreviewPrintout(parent, routine);
}

QString DialogPrintouts::ExportPdf(QWidget* parent, const Routine& routine) {
    const QString file = AskPdfFileName(parent);
    return file.isEmpty() ? QString() : ori9::ExportPdf(file, routine);
}

} // namespace ori9
