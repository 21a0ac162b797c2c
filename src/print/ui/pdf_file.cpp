#include "print/ui/pdf_file.h"

#include "print/ui/painting_device.h"

#include <QFile>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <cstdlib>

namespace ori9 {

namespace {

QMarginsF PrintMargins() {
    namespace geo = print_geometry;
    return {geo::kMarginLeft, geo::kMarginTop, geo::kMarginRight, geo::kMarginBottom};
}

} // namespace

void UsePrintPage(QPagedPaintDevice& pages) {
    pages.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, PrintMargins(),
                                    QPageLayout::Point));
}

void UsePrintMargins(QPagedPaintDevice& pages) {
    pages.setPageMargins(PrintMargins(), QPageLayout::Point);
}

bool PaintPrintout(QPagedPaintDevice& pages, const PrintRoutine& routine) {
    QPainter painter;
    if (!painter.begin(&pages)) {
        return false;
    }
    PaintingDevice device(painter, pages);
    routine(device);
    device.EndDocument();
    return true;
}

std::string WritePdf(const std::filesystem::path& file, const PrintRoutine& routine) {
    const QString path = QString::fromStdString(file.string());
    {
        // QPdfWriter does not say when its file cannot be written; find out first.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) {
            return "The PDF file " + file.string() +
                   " cannot be written: " + probe.errorString().toStdString();
        }
    }
    QPdfWriter writer(path);
    writer.setCreator(QStringLiteral("ORI-9 NUMEROLOGY 2.0"));
    writer.setTitle(QStringLiteral("Predictions"));
    UsePrintPage(writer);
    if (!PaintPrintout(writer, routine)) {
        return "The PDF file " + file.string() + " could not be started";
    }
    return {};
}

std::string WritePdfWithoutDisplay(const std::filesystem::path& file, const PrintRoutine& routine) {
    if (QCoreApplication::instance() == nullptr) {
        if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        }
        static int argc = 1;
        static char name[] = "ori9-cli";
        static char* argv[] = {name, nullptr};
        static QGuiApplication* application = new QGuiApplication(argc, argv);
        (void)application;
    }
    return WritePdf(file, routine);
}

} // namespace ori9
