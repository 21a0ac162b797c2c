// The Tools printouts and the name correction sheet keep every word inside the right
// margin, in the PDF as pdftotext reads it and in the layout measured with the PDF's fonts.
#include "support/pdf_words.h"
#include "support/temp_folder.h"

#include "core/name_correction.h"
#include "print/pdf/pdf_device.h"
#include "print/pdf/pdf_file_writer.h"
#include "print/recording_device.h"
#include "reports/printed_name_correction.h"
#include "tools/lucky_calendar.h"
#include "tools/number_screening.h"
#include "tools/printed_tools.h"

#include <gtest/gtest.h>

#include <functional>

namespace ori9 {
namespace {

using Job = std::function<void(PrintDevice&)>;

const Letterhead kHead{"SHARMA NUMEROLOGY", "12 Mall Road", "Shimla", "h3", "f1", "f2"};
const Date kBirth{15, 8, 1975};
// A client whose name works out to a line wider than the page.
const char* const kLongName = "SRI VENKATA SATYANARAYANA MURTHY RAMACHANDRA BHAGAVATULA";

struct Printout {
    const char* what;
    Job job;
};

std::vector<Printout> Printouts() {
    std::string numbers = "9810012345\n";
    numbers += "DL 3C 4521 is the number of the van the dealer wants to sell before the month "
               "ends, # marks the one he would keep for himself and his family\n";
    const std::vector<ScreenedNumber> screened = ScreenNumbers(numbers, 6);
    std::vector<Printout> printouts;
    printouts.push_back({"name correction", [](PrintDevice& device) {
                             PrintNameCorrection(kLongName, kBirth, 6,
                                                 SuggestNames(kLongName, 6, 4), kHead, device);
                         }});
    for (const Language language : {Language::English, Language::Hindi}) {
        const bool english = language == Language::English;
        printouts.push_back(
            {english ? "lucky days" : "lucky days in Hindi", [language](PrintDevice& device) {
                 PrintLuckyMonth(MonthCalendar(kBirth, 1, 2027), 1, 2027, language, kHead,
                                 {kLongName, "15/08/1975"}, device);
             }});
        printouts.push_back(
            {english ? "number screening" : "number screening in Hindi",
             [language, screened](PrintDevice& device) {
                 PrintScreenedNumbers(screened, language, kHead, {kLongName, "15/08/1975"}, device);
             }});
    }
    return printouts;
}

TEST(PrintoutMargin, NoWordOfAToolsPrintoutPassesTheRightMargin) {
    TempFolder folder;
    for (const Printout& printout : Printouts()) {
        const auto file = folder.path() / "printout.pdf";
        ASSERT_EQ(WritePdfFile(file, printout.job), "") << printout.what;
        const PdfWords pdf = ReadPdfWords(file);
        ASSERT_FALSE(pdf.words.empty()) << printout.what;
        for (const PdfWord& word : pdf.words) {
            EXPECT_LE(word.xMax, pdf.pageWidth - print_geometry::kMarginRight + 0.5)
                << printout.what << ": '" << word.text << "' on page " << word.page;
        }
    }
}

TEST(PrintoutMargin, TheLayoutMeasuredWithThePdfFontsFitsItsRoom) {
    for (const Printout& printout : Printouts()) {
        RecordingDevice device(PdfTextMeasure());
        printout.job(device);
        const TextMeasure measure = PdfTextMeasure();
        int items = 0;
        for (const RecordedPage& page : device.pages()) {
            for (const RecordedLine& line : page.lines) {
                for (const RecordedItem& item : line.items) {
                    const double right = item.x + measure(item.text, item.font);
                    EXPECT_LE(right, device.geometry().areaWidth() + 0.01)
                        << printout.what << ": " << item.text;
                    ++items;
                }
            }
        }
        EXPECT_GT(items, 10) << printout.what;
    }
}

} // namespace
} // namespace ori9
