// The printed personal report: which readings one print job prints, in which order, and
// how each is laid out on the page frame of the page writer.
#pragma once

#include "core/letter_table.h"
#include "print/print_device.h"
#include "records/letterhead.h"
#include "reports/reading_plan.h"
#include "reports/report_item.h"
#include "texts/data_folder.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

struct ReportRequest;

// The items that print, in the fixed order of the printed report (the destiny number and Lo
// Shu grid after the repetition of numbers).
const std::array<ReportItem, kPrintItemCount>& AllPrintItems();
// The item that prints under this name ("Title", "Lucky", ... "Dpred", "LoShu"); none for
// another.
std::optional<ReportItem> PrintItemFromName(std::string_view name);

// The print options window's tick boxes, one per printed item, and its starting page number.
struct PrintOptions {
    std::array<bool, kPrintItemCount> ticked{};
    int startingPage = 1;

    bool Ticked(ReportItem item) const { return ticked[static_cast<std::size_t>(item)]; }
    void Tick(ReportItem item, bool on = true) { ticked[static_cast<std::size_t>(item)] = on; }
};

// The person as the main screen holds it when a print starts.
struct PrintPerson : ReadingInputs {
    std::string nameField;      // the name field as typed (bytes), for the person block
    std::string nameHindi;      // a name typed in Devanagari, as Hindi font bytes (or empty)
    std::string birthDateField; // the date-of-birth field as typed
    std::string verdictText;    // `re`: the name against the birth number, for the title page
    bool yearly = false, monthly = false, daily = false; // the main screen's period boxes
    // The main screen's choices: the letter table the name total (luckyNumber) was counted
    // with, and whether the name is read against the destiny number too.
    LetterTable letterTable = LetterTable::Chaldean;
    bool verdictAgainstDestiny = false;
};

// One print job. `named` holds what the Print menu asked for: one item, every item for
// "&All", none for the print options' "&Print". A ticked box adds its reading to any job.
struct PrintJob {
    std::vector<ReportItem> named;
    PrintOptions options;
    // The report window's "&Print": the named readings are those the window shows, so the
    // main screen's period boxes and daily range are not asked again.
    bool namedAsShown = false;
};

struct PrintOutcome {
    std::vector<ReportItem>
        printed;      // in print order; a repetition that printed nothing is left out
    int lastPage = 0; // the page counter at the end of the job
};

// Prints one job on the device and ends it. The first reading carries the starting page
// number; a title page carries none.
PrintOutcome PrintReport(const PrintJob& job, const PrintPerson& person, const DataFolder& data,
                         const LetterheadSource& letterhead, PrintDevice& device);

// Whether the reading of `item` prints in `job` (the Print menu's conditions or a tick).
bool Prints(ReportItem item, const PrintJob& job, const PrintPerson& person);

// The job of the report window's "&Print": the readings the window shows, in its order.
PrintJob PrintJobForScreenReport(const ReportRequest& request);

} // namespace ori9
