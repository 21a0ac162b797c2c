/*
 * Sets up pages with the printouts' margins and runs a printing routine on them. PaintPrintout
 * opens a painter, wraps it in a PaintingDevice, lets the routine fill it and ends the document,
 * while WritePdf hands PDF files to a separate writer.
 */
#include "print/ui/pdf_file.h"

#include "print/pdf/pdf_writer_module.h"
#include "print/ui/painting_device.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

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
    // Called after the routine so that a line still being filled is painted and the painter is
    // ended, which finishes the printer's or writer's document.
    device.EndDocument();
    return true;
}

void WritePdf(const std::filesystem::path& file, const PrintRoutine& routine) {
    WritePdfFileOnDemand(file, routine);
}

} // namespace ori9
