// The printout of the daily screens: the days the operator selects, one after the other
// on the same pages, each page under the person heading and over the letterhead footer.
#pragma once

#include "core/language.h"
#include "daily/daily_list.h"
#include "daily/daily_prediction.h"
#include "print/page_writer.h"
#include "print/print_device.h"
#include "records/letterhead.h"
#include "texts/data_folder.h"

#include <optional>
#include <string>
#include <vector>

namespace ori9 {

// One press of "Select to Print": the screen as it stood.
struct SelectedDay {
    DailyKind kind = DailyKind::General;
    Language language = Language::English;
    std::string dateText;                // the prediction date box, "dd/mm/yyyy"
    std::optional<DailyReading> reading; // the prediction last shown; none before the first
    PersonBlockTexts person;             // the name and date-of-birth boxes (bytes)
};

// Headings of a printed day (bytes; the Hindi ones in Hindi font bytes, followed by the
// date as "dd-mm-yyyy" with the font's dash).
std::string PrintedDayHeading(DailyKind kind, Language language, const std::string& dateText);

// The share screen's printed advice line of a day that is not a Sunday, and the key of
// the share list printed below it.
std::string PrintedShareAdvice(Verdict verdict, Language language);
std::string PrintedShareKey(const DailyReading& reading, Language language);

struct PrintedDaysOutcome {
    int lastPage = 0; // the number of the job's last page; 0 when nothing was selected
};

// Prints the collected days as one job and ends it: the last page is padded down to its
// footer. Page numbers start at 1.
PrintedDaysOutcome PrintDays(const std::vector<SelectedDay>& days, const DataFolder& data,
                             const Letterhead& letterhead, PrintDevice& device);

} // namespace ori9
