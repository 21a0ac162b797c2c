// The destiny number and Lo Shu grid as a section of a printed page.
#include "reports/printed_numbers.h"
#include "reports/printed_report.h"

#include "print/recording_device.h"
#include "texts/data_folder.h"
#include "texts/reading_edits_copy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ori9 {
namespace {

// 14/05/1985: the square's rows read "4 9 -", "- 5 5 -", "8 1 1 -".
const Date kBirth{14, 5, 1985};

// The pages that hold a line of the square (the cells are printed at column 30 in a larger face).
std::vector<std::size_t> GridPages(const RecordingDevice& device) {
    std::vector<std::size_t> pages;
    for (std::size_t p = 0; p < device.pages().size(); ++p) {
        for (const RecordedLine& line : device.pages()[p].lines) {
            if (!line.items.empty() && line.items[0].column == 30 &&
                line.items[0].font.points == kBasePoints + 4) {
                pages.push_back(p);
            }
        }
    }
    return pages;
}

TEST(NumbersSection, APageBreakNeverFallsInsideTheSquare) {
    const NumberReadingTable readings = LoadNumberReadings(DataFolder(ORI9_BUILT_DATA));
    for (const bool withDriver : {false, true}) {
        for (int counter = 5; counter <= 52; ++counter) {
            RecordingDevice device;
            PageWriter writer(device, Language::English, Letterhead{}, {"RAJESH", "14/05/1985"});
            writer.SetPage(1);
            writer.PersonBlock();
            writer.EmptyLines(counter - 5);
            writer.SetLineCounter(counter);
            NumbersSheet sheet;
            sheet.birth = kBirth;
            sheet.withDriverAndConductor = withDriver;
            PrintNumbersSection(writer, sheet, readings);
            writer.EndListing();
            const std::vector<std::size_t> pages = GridPages(device);
            ASSERT_EQ(pages.size(), 3u) << counter;
            EXPECT_EQ(pages.front(), pages.back())
                << "counter " << counter << " driver " << withDriver;
        }
    }
}

TEST(NumbersSection, TheReportPrintsItOnlyForADateAndReadsTheEditedReadings) {
    DataFolder data(ORI9_BUILT_DATA);
    data.SetEdits(std::make_shared<ReadingEditsCopy>(std::vector<ReadingEdit>{
        {kNumberReadingsFile, "plane-951E", {"My own words on the plane", "of will."}, ""}}));
    PrintPerson person;
    person.luckyNumber = 23;
    person.birthNumber = 5;
    person.nameOk = person.nameField = "RAJESH";
    person.birthDateText = person.birthDateField = "14/05/1985";
    PrintJob job;
    job.options.Tick(ReportItem::LoShu);

    RecordingDevice device;
    const PrintOutcome outcome = PrintReport(job, person, data, EmptyLetterhead(), device);
    EXPECT_EQ(outcome.printed, std::vector<ReportItem>{ReportItem::LoShu});
    bool edited = false;
    for (const RecordedPage& page : device.pages()) {
        for (const RecordedLine& line : page.lines) {
            edited |= line.Text().find("My own words on the plane of will.") != std::string::npos;
            EXPECT_EQ(line.Text().find("the plane of will): tradition"), std::string::npos);
        }
    }
    EXPECT_TRUE(edited);
    ASSERT_EQ(device.sections().size(), 1u);
    EXPECT_EQ(device.sections()[0].title, "Destiny Number and Lo Shu Grid");

    person.birthDateText = "";
    RecordingDevice none;
    EXPECT_TRUE(PrintReport(job, person, data, EmptyLetterhead(), none).printed.empty());
}

} // namespace
} // namespace ori9
