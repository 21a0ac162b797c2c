/*
 * Checks the painting print device and the PDF export. It covers how PaintingDevice shrinks
 * columns and line spacing for each paper size, and that exported PDFs have as many pages as a
 * RecordingDevice counts for the same routine. It also checks that a NewPage with nothing after it
 * adds no blank sheet, and that an unwritable path raises IoError before the routine runs. Pages
 * in written PDFs are counted in the raw bytes as "/Type /Page" followed by a newline, carriage
 * return or space, which leaves out "/Type /Pages".
 */
#include "support/qt_app.h"

#include "core/io_error.h"
#include "print/pdf/pdf_device.h"
#include "print/recording_device.h"
#include "print/ui/painting_device.h"
#include "print/ui/pdf_file.h"
#include "print/ui/print_runner.h"
#include "reports/printed_report.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace ori9 {
namespace {

class PaintingDeviceTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }
};

// A job of the shipped data: the whole report of RAJESH KUMAR, title page included.
void WholeReport(PrintDevice& device) {
    PrintPerson person;
    person.luckyNumber = 32;
    person.birthNumber = 5;
    person.nameOk = person.nameField = "RAJESH KUMAR";
    person.birthDateText = person.birthDateField = "14/05/1985";
    person.verdictText = "Favourable";
    PrintJob job;
    // Every print item is named, so the job runs each section, the title page among them.
    job.named.assign(AllPrintItems().begin(), AllPrintItems().end());
    PrintReport(job, person, DataFolder(ORI9_BUILT_DATA), EmptyLetterhead(), device);
}

TEST_F(PaintingDeviceTest, ColumnsAndLinesCloseUpOnlyWhenThePaperIsTooSmall) {
    const struct {
        QPageSize::PageSizeId size;
        bool columnsScaled;
        bool linesScaled;
    } cases[] = {
        {QPageSize::A4, true, true}, // 510 points across for 563, 757 down for 853
        {QPageSize::A3, false, false},
        {QPageSize::Legal, true, false}, // 527 points across between margins of 15 mm
        {QPageSize::A5, true, true},
    };
    for (const auto& c : cases) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        UsePrintPage(writer);
        // The page size is set after UsePrintPage, so the case's paper is the last size the writer
        // was given before the device measures it.
        writer.setPageSize(QPageSize(c.size));
        QPainter painter(&writer);
        PaintingDevice device(painter, writer);
        // A scale below 1 means the device had to close up. A3 needs neither, and Legal needs only
        // the columns.
        EXPECT_EQ(device.columnScale() < 1, c.columnsScaled) << c.size;
        EXPECT_EQ(device.lineScale() < 1, c.linesScaled) << c.size;
        // Even on A5 the columns are never squeezed to half width or less.
        EXPECT_GT(device.columnScale(), 0.5);
        if (c.size == QPageSize::A4) {
            EXPECT_NEAR(device.columnScale(), 0.906, 0.01);
            EXPECT_NEAR(device.lineScale(), 0.887, 0.01);
        }
        // Ends the document while the painter and writer are still alive; they are destroyed in
        // reverse order at the end of the iteration.
        device.EndDocument();
    }
}

TEST_F(PaintingDeviceTest, ThePdfHasThePagesTheRecordingDeviceCounts) {
    RecordingDevice recorded(PdfTextMeasure()); // wrapped as the PDF wraps its lines
    WholeReport(recorded);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    int painted = 0;
    ExportPdf(file, [&](PrintDevice& device) {
        WholeReport(device);
        // The count is read inside the callback, while the device exists. A reference dynamic_cast
        // throws std::bad_cast if ExportPdf passed anything other than a PdfDevice.
        painted = dynamic_cast<PdfDevice&>(device).pagesStarted();
    });
    EXPECT_EQ(painted, static_cast<int>(recorded.pages().size()));
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray content = pdf.readAll();
    EXPECT_TRUE(content.startsWith("%PDF"));
    EXPECT_EQ(content.count("/Type /Page\n") + content.count("/Type /Page\r") +
                  content.count("/Type /Page "),
              painted);
}

// Returns -1 when the file cannot be opened, so a missing file never equals an expected page
// count.
int PdfPageCount(const QString& file) {
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray content = pdf.readAll();
    return static_cast<int>(content.count("/Type /Page\n") + content.count("/Type /Page\r") +
                            content.count("/Type /Page "));
}

// A section that ends with a new page and is followed by one that prints nothing (the
// repetitions of a name without any) must not cost a blank sheet at the end.
TEST_F(PaintingDeviceTest, ANewPageThatNothingFollowsLeavesNoBlankSheet) {
    const auto line = [](PrintDevice& device) {
        device.Print(15, "SURESH GUPTA");
        device.EndLine();
    };
    const struct {
        const char* what;
        std::function<void(PrintDevice&)> routine;
        int pages;
    } cases[] = {
        {"a page, then a new page", [&](PrintDevice& d) { line(d), d.NewPage(); }, 1},
        {"a page, two new pages", [&](PrintDevice& d) { line(d), d.NewPage(), d.NewPage(); }, 2},
        {"two pages", [&](PrintDevice& d) { line(d), d.NewPage(), line(d); }, 2},
        {"a new page first", [&](PrintDevice& d) { d.NewPage(), line(d); }, 2},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        RecordingDevice recorded;
        c.routine(recorded);
        // Ends the recorded document so that its last page is counted as well.
        recorded.EndDocument();
        EXPECT_EQ(static_cast<int>(recorded.pages().size()), c.pages) << c.what;
        const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
        // Each case overwrites the same file, so the count always reads the case just exported.
        EXPECT_NO_THROW(ExportPdf(file, c.routine)) << c.what;
        EXPECT_EQ(PdfPageCount(file), c.pages) << c.what;
        // The same on Qt's painting, as paper and the preview get it.
        const QString painted = dir.filePath(QStringLiteral("painted.pdf"));
        {
            // The writer lives only inside this block, so the PDF is finished and closed before
            // PdfPageCount reads it.
            QPdfWriter writer(painted);
            UsePrintPage(writer);
            EXPECT_TRUE(PaintPrintout(writer, c.routine)) << c.what;
        }
        EXPECT_EQ(PdfPageCount(painted), c.pages) << c.what;
    }
}

TEST_F(PaintingDeviceTest, AnUnwritableFileIsReportedAndNothingIsPainted) {
    bool ran = false;
    try {
        // The folder does not exist, so the file cannot be created. `ran` staying false shows this
        // is found before the routine is called.
        ExportPdf(QStringLiteral("/nonexistent-folder/report.pdf"),
                  [&](PrintDevice&) { ran = true; });
        // Reached only if ExportPdf returned without throwing.
        ADD_FAILURE() << "an unwritable file was written";
    } catch (const IoError& error) {
        EXPECT_NE(std::string(error.what()).find("cannot be written"), std::string::npos);
    }
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace ori9
