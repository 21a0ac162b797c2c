#include "print/ui/print_runner.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace ori9 {

bool PrintWithDialog(QWidget* parent, const PrintRoutine& routine, const QString& fileName) {
    QPrinter printer(QPrinter::HighResolution);
    UsePrintPage(printer);
    if (!fileName.isEmpty()) {
        printer.setDocName(QFileInfo(fileName).completeBaseName());
        // With no printer the dialog can only print to a file: propose the printout's own
        // name in the documents folder, not "print.pdf" wherever the program was started.
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            printer.setOutputFileName(InDocumentsFolder(fileName));
        }
    }
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // Printed to a file: the PDF of Export to PDF, through the program's one file writer, so
    // that it never replaces a register or a file of another kind.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        WritePdf(printer.outputFileName().toStdString(), routine);
        return true;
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

QString InDocumentsFolder(const QString& fileName) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) {
        folder = QDir::homePath();
    }
    QDir().mkpath(folder);
    return fileName.isEmpty() ? folder : QDir(folder).filePath(fileName);
}

std::optional<QString> AskPdfFileName(QWidget* parent, const QString& fileName) {
    QString file = QFileDialog::getSaveFileName(parent, QStringLiteral("Export to PDF"),
                                                InDocumentsFolder(fileName),
                                                QStringLiteral("PDF files (*.pdf)"));
    // Qt answers a cancelled dialog with an empty name.
    if (file.isEmpty()) {
        return std::nullopt;
    }
    if (!file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        file += QLatin1String(".pdf");
    }
    return file;
}

void ExportPdf(const QString& file, const PrintRoutine& routine) {
    WritePdf(file.toStdString(), routine);
}

} // namespace ori9
