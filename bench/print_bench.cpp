// A printed daily schedule of three years (over 500 pages) painted by Qt on a PDF writer
// through the painting device (as paper gets it), beside the same lines drawn with bare
// QPdfWriter and QPainter calls. And a batch of 100 clients' reports as PDF files, painted
// by Qt and written by the PDF device, to compare the two ways.
#ifdef ORI9_BENCH_PDF

#include "core/io_error.h"
#include "print/pdf/pdf_file_writer.h"
#include "print/recording_device.h"
#include "print/ui/painting_device.h"
#include "print/ui/pdf_file.h"
#include "reports/printed_report.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace ori9 {
namespace {

namespace fs = std::filesystem;

// Creates one offscreen QGuiApplication the first time a benchmark needs Qt. The instance is not
// deleted here, so later calls find it and do nothing. argc and argv are static because Qt keeps
// referring to them for the application's whole lifetime.
void EnsureGuiApp() {
    if (QCoreApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
    }
}

// A daily file whose every section has 20 lines, so that three years fill over 500 pages.
const fs::path& LongDailyData() {
    // Built once per process: 9 numbers times 3 day classes give 27 sections of 20 text lines
    // each. They go into a fixed folder under the temp directory, which is not removed afterwards.
    static const fs::path folder = [] {
        const fs::path path = fs::temp_directory_path() / "ori9-print-bench-data";
        fs::create_directories(path);
        std::ofstream file(path / "Dly.TXT", std::ios::binary);
        for (int number = 1; number <= 9; ++number) {
            for (const char* dayClass : {"F", "N", "U"}) {
                // The key is written before and after each section's lines; number 3 with class N
                // gives DLYE3N.
                const std::string key = "DLYE" + std::to_string(number) + dayClass;
                file << key << "\n";
                for (int line = 1; line <= 20; ++line) {
                    file << (line % 4 == 0 ? " " : "") << "A day of number " << number
                         << " and class " << dayClass << ": line " << line
                         << " of the reading, long enough to look like a real text line.\n";
                }
                file << key << "\n";
            }
        }
        return path;
    }();
    return folder;
}

// The daily range spans three calendar years, and no language is set, unlike the Hindi client
// reports below.
PrintPerson ThreeYearPerson() {
    PrintPerson person;
    person.luckyNumber = 32;
    person.birthNumber = 5;
    person.nameOk = person.nameField = "RAJESH KUMAR";
    person.birthDateText = person.birthDateField = "14/05/1985";
    person.daily = true;
    person.dailyFromText = "01/01/2025";
    person.dailyToText = "31/12/2027";
    return person;
}

// Reads the daily texts from the generated folder rather than the shipped data, and names only the
// daily item.
void PrintSchedule(PrintDevice& device) {
    PrintJob job;
    job.named = {ReportItem::Dpred};
    PrintReport(job, ThreeYearPerson(), DataFolder(LongDailyData()), EmptyLetterhead(), device);
}

// Every writing benchmark in this file targets this one path in the temp folder.
QString BenchPdf() {
    return QDir::temp().filePath(QStringLiteral("ori9-print-bench.pdf"));
}

void BM_DailySchedulePdfThroughPaintingDevice(benchmark::State& state) {
    EnsureGuiApp();
    int pages = 0;
    for (auto _ : state) {
        // The writer is built inside the loop, so opening and finishing the PDF file is part of
        // the timed work.
        QPdfWriter writer(BenchPdf());
        UsePrintPage(writer);
        PaintPrintout(writer, [&](PrintDevice& device) {
            PrintSchedule(device);
            // The cast relies on PaintPrintout handing the callback a PaintingDevice.
            pages = static_cast<PaintingDevice&>(device).pagesStarted();
        });
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_DailySchedulePdfThroughPaintingDevice)->Unit(benchmark::kMillisecond);

// The same items, drawn at the same places in the same fonts, with nothing between the
// recorded layout and QPainter.
void BM_SameLinesWithBareQPainter(benchmark::State& state) {
    EnsureGuiApp();
    // Recorded once, outside the timing. The conversion to QFont and QString also happens before
    // the loop, so the loop holds only writer and QPainter calls.
    RecordingDevice recorded;
    PrintSchedule(recorded);
    struct Draw {
        QFont font;
        double x;
        QString text;
    };
    std::vector<std::vector<std::vector<Draw>>> pages;
    long long items = 0;
    for (const RecordedPage& page : recorded.pages()) {
        auto& lines = pages.emplace_back();
        for (const RecordedLine& line : page.lines) {
            auto& draws = lines.emplace_back();
            for (const RecordedItem& item : line.items) {
                QFont font;
                font.setFamilies({QStringLiteral("Liberation Serif")});
                font.setPointSize(item.font.points);
                font.setBold(item.font.bold);
                font.setUnderline(item.font.underline);
                // Every item gets the serif family whatever its recorded face. x is column times
                // points times 0.4: a 12-point item in column 10 starts 48 points from the left
                // edge.
                draws.push_back({font, item.column * item.font.points * 0.4,
                                 QString::fromStdString(item.text)});
                ++items;
            }
        }
    }
    for (auto _ : state) {
        QPdfWriter writer(BenchPdf());
        UsePrintPage(writer);
        QPainter painter(&writer);
        // Positions are in points; this factor turns them into writer pixels. A writer reporting
        // 1200 dpi gives about 16.67 pixels per point.
        const double pixelsPerPoint = writer.logicalDpiY() / 72.0;
        bool firstPage = true;
        for (const auto& lines : pages) {
            // newPage comes before every page but the first, because the painter already starts on
            // page one.
            if (!firstPage) {
                writer.newPage();
            }
            firstPage = false;
            double y = 0;
            for (const auto& draws : lines) {
                // Each line steps down a fixed 13.8 points (12 × 1.15), whatever its fonts. Since
                // y starts at 0, the first baseline sits 13.8 points below the top.
                y += 12 * 1.15 * pixelsPerPoint;
                for (const Draw& draw : draws) {
                    painter.setFont(draw.font);
                    painter.drawText(QPointF(draw.x * pixelsPerPoint, y), draw.text);
                }
            }
        }
        // Ending the painter inside the loop finishes the PDF, so the file write is part of each
        // measured run.
        painter.end();
    }
    state.counters["pages"] = static_cast<double>(pages.size());
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_SameLinesWithBareQPainter)->Unit(benchmark::kMillisecond);

// The whole report (title page and every reading) of one client of a batch, in Hindi.
void ClientReport(PrintDevice& device, int client) {
    PrintPerson person;
    person.luckyNumber = 32;
    // Birth number and day cycle with the client index, so the reports differ: client 10 gets
    // birth number 2 and day 11.
    person.birthNumber = 1 + client % 9;
    person.nameOk = person.nameField = "RAJESH KUMAR";
    person.birthDateText = person.birthDateField = std::to_string(1 + client % 28) + "/05/1985";
    person.verdictText = "Favourable";
    person.language = Language::Hindi;
    PrintJob job;
    // Naming every print item gives each client the whole report.
    job.named.assign(AllPrintItems().begin(), AllPrintItems().end());
    PrintReport(job, person, DataFolder(ORI9_BUILT_DATA), EmptyLetterhead(), device);
}

constexpr int kBatchClients = 100;

void BM_BatchOf100ClientsPaintedByQt(benchmark::State& state) {
    EnsureGuiApp();
    for (auto _ : state) {
        for (int client = 0; client < kBatchClients; ++client) {
            // Each client gets its own writer, so the batch opens and finishes one PDF per client.
            QPdfWriter writer(BenchPdf());
            UsePrintPage(writer);
            PaintPrintout(writer, [client](PrintDevice& device) { ClientReport(device, client); });
        }
    }
    state.counters["clients"] = kBatchClients;
}
BENCHMARK(BM_BatchOf100ClientsPaintedByQt)->Unit(benchmark::kMillisecond);

void BM_BatchOf100ClientsThroughPdfDevice(benchmark::State& state) {
    for (auto _ : state) {
        for (int client = 0; client < kBatchClients; ++client) {
            // An IoError marks the benchmark as failed with its message, and the loop still goes
            // on to the remaining clients.
            try {
                WritePdfFile(BenchPdf().toStdString(),
                             [client](PrintDevice& device) { ClientReport(device, client); });
            } catch (const IoError& error) {
                state.SkipWithError(error.what());
            }
        }
    }
    state.counters["clients"] = kBatchClients;
}
BENCHMARK(BM_BatchOf100ClientsThroughPdfDevice)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ori9

#endif
