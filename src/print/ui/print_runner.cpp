#include "print/ui/print_runner.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace ori9 {

bool PrintWithDialog(QWidget* parent, const PrintRoutine& routine) {
    QPrinter printer(QPrinter::HighResolution);
    UsePrintPage(printer);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    UsePrintMargins(printer);
    return PaintPrintout(printer, routine);
}

bool PrintOnDefaultPrinter(QWidget*, const PrintRoutine& routine) {
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull()) {
        return false;
    }
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    UsePrintPage(printer);
    return PaintPrintout(printer, routine);
}

void PreviewPrintout(QWidget* parent, const PrintRoutine& routine) {
    QPrinter printer(QPrinter::HighResolution);
    UsePrintPage(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Print Preview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&routine](QPrinter* pages) { PaintPrintout(*pages, routine); });
    preview.exec();
}

QString AskPdfFileName(QWidget* parent) {
    QString file = QFileDialog::getSaveFileName(parent, QStringLiteral("Export to PDF"), QString(),
                                                QStringLiteral("PDF files (*.pdf)"));
    if (!file.isEmpty() && !file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        file += QLatin1String(".pdf");
    }
    return file;
}

QString ExportPdf(const QString& file, const PrintRoutine& routine) {
    return QString::fromStdString(WritePdf(file.toStdString(), routine));
}

} // namespace ori9
