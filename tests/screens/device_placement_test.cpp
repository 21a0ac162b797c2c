// The recording device, Qt's painting (paper and the print preview) and the PDF device
// place every line at the same spot: the words of the same job are compared where
// pdftotext finds them in a PDF painted by Qt and in one written by the PDF device.
#include "support/pdf_words.h"
#include "support/qt_app.h"
#include "support/temp_folder.h"

#include "print/pdf/pdf_device.h"
#include "print/pdf/pdf_file_writer.h"
#include "print/recording_device.h"
#include "print/ui/pdf_file.h"

#include <QPdfWriter>

#include <gtest/gtest.h>

#include <map>

namespace ori9 {
namespace {

// Lines of different fonts and sizes, items at columns far apart, empty lines between,
// and a second page; every word is found by its text.
void Job(PrintDevice& device) {
    const auto font = [&device](const char* face, int points, bool bold) {
        PrintFont f;
        f.face = face;
        f.points = points;
        f.bold = bold;
        device.SetFont(f);
    };
    font(faces::kTimes, 12, true);
    device.Print(15, "Name:  Alpha");
    device.Print(72, "Bravo:  14/05/1985");
    device.EndLine();
    device.EndLine();
    font(faces::kArial, 16, true);
    device.Print(18, "Charlie");
    device.EndLine();
    font(faces::kBhasha, 14, true);
    device.Print(30, "Delta शुभ");
    device.EndLine();
    font(faces::kTimes, 36, false);
    device.Print(11, "Echo");
    device.EndLine();
    font(faces::kTimes, 9, true);
    device.Print(18, "Foxtrot____________");
    device.Print(118, "Golf");
    device.EndLine();
    device.NewPage();
    font(faces::kTimes, 12, false);
    device.EndLine();
    device.Print(15, "Hotel");
    device.EndLine();
    device.EndDocument();
}

// The first word of each recorded item: its page, left edge and baseline on the paper.
struct Place {
    int page;
    double x, baseline;
};
std::map<std::string, Place> RecordedPlaces() {
    RecordingDevice device(PdfTextMeasure());
    Job(device);
    const PageGeometry& geometry = device.geometry();
    std::map<std::string, Place> places;
    for (std::size_t p = 0; p < device.pages().size(); ++p) {
        for (const RecordedLine& line : device.pages()[p].lines) {
            for (const RecordedItem& item : line.items) {
                const std::string word = item.text.substr(0, item.text.find(' '));
                places[word] = {static_cast<int>(p) + 1, geometry.marginLeft() + item.x,
                                geometry.marginTop() + line.baseline};
            }
        }
    }
    return places;
}

std::map<std::string, PdfWord> WordsByText(const PdfWords& pdf) {
    std::map<std::string, PdfWord> words;
    for (const PdfWord& word : pdf.words) {
        words.emplace(word.text, word);
    }
    return words;
}

TEST(DevicePlacement, EveryDevicePutsEveryWordInTheSamePlace) {
    EnsureQtApp();
    TempFolder folder;
    const auto pango = folder / "pango.pdf";
    ASSERT_NO_THROW(WritePdfFile(pango, Job));
    const auto qt = folder / "qt.pdf";
    {
        QPdfWriter writer(QString::fromStdString(qt.string()));
        UsePrintPage(writer);
        ASSERT_TRUE(PaintPrintout(writer, Job));
    }
    const PdfWords pangoPdf = ReadPdfWords(pango);
    const PdfWords qtPdf = ReadPdfWords(qt);
    EXPECT_EQ(pangoPdf.pages, 2);
    EXPECT_EQ(qtPdf.pages, 2);
    const auto pangoWords = WordsByText(pangoPdf);
    const auto qtWords = WordsByText(qtPdf);
    const auto recorded = RecordedPlaces();
    ASSERT_EQ(recorded.size(), 8u);
    for (const auto& [text, place] : recorded) {
        ASSERT_TRUE(pangoWords.contains(text)) << text;
        ASSERT_TRUE(qtWords.contains(text)) << text;
        const PdfWord& p = pangoWords.at(text);
        const PdfWord& q = qtWords.at(text);
        EXPECT_EQ(p.page, place.page) << text;
        EXPECT_EQ(q.page, place.page) << text;
        // The left edge of the first glyph: the column, give or take its side bearing.
        EXPECT_NEAR(p.xMin, place.x, 1.0) << text;
        EXPECT_NEAR(q.xMin, p.xMin, 0.5) << text;
        // The same font and size: the same width.
        EXPECT_NEAR(q.xMax - q.xMin, p.xMax - p.xMin, 0.5) << text;
        // The same font in both files, so the same box around the same baseline.
        EXPECT_NEAR(q.yMax, p.yMax, 0.5) << text;
        EXPECT_NEAR(q.yMin, p.yMin, 0.5) << text;
        EXPECT_LT(p.yMin, place.baseline) << text;
        EXPECT_GT(p.yMax, place.baseline) << text;
    }
}

} // namespace
} // namespace ori9
