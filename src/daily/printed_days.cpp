/*
 * Prints the selected daily screens as one print job. PrintDays walks the days in order and builds
 * a new PageWriter for each, using that day's language and person. It seeds the writer with the
 * line counter and page carried in JobState, then hands it to a DayPrinter, which prints either
 * the general text or the share advice and list. The section texts are read from the DataFolder by
 * key. After the last day the page is padded to its footer and the document ends.
 */
#include "daily/printed_days.h"

#include "core/hindi_text.h"

#include <optional>
#include <string_view>

namespace ori9 {

namespace {

// These are the print columns and the lengths each source line is cut to before wrapping. Hindi
// lines have separate lengths for the general file and the share file.
constexpr int kEnglishColumn = 15;
constexpr int kHindiColumn = 20;
constexpr int kHindiHeadingColumn = 17;
constexpr int kHindiHeadingPoints = 14;
constexpr std::size_t kEnglishWidth = 150;
constexpr std::size_t kHindiGeneralWidth = 160;
constexpr std::size_t kHindiShareWidth = 150;

constexpr const char* kHindiDash = "\x96";

bool BeginsWithBlank(std::string_view line) {
    return !line.empty() && line.front() == ' ';
}

// The counters of the job, carried from one selected day to the next.
struct JobState {
    int lineCounter = 0;
    int page = 1;
    // This is set by the first Begin of the job and never reset. After that, only ClosePage prints
    // the person block, once on each new page.
    bool pageBegun = false;
};

// Prints one day through the writer PrintDays made for it. It holds only references, so it must
// not outlive that loop step.
class DayPrinter {
  public:
    DayPrinter(const SelectedDay& day, const DataFolder& data, PageWriter& writer, JobState& job)
        : m_day(day), m_data(data), m_w(writer), m_job(job) {}

    void PrintGeneral();
    void PrintShare();

  private:
    bool English() const { return m_day.language == Language::English; }
    void Begin();
    void ClosePage();
    void Heading();
    void TextLines(const char* file, const std::string& key, std::size_t hindiWidth);
    int CountTextLines(const char* file, const std::string& key, std::size_t hindiWidth);

    const SelectedDay& m_day;
    const DataFolder& m_data;
    PageWriter& m_w;
    JobState& m_job;
};

void DayPrinter::Begin() {
    m_w.UseLanguageFont(kBasePoints);
    m_w.SetBold(true);
    m_w.SetUnderline(false);
    // Only the job's first day prints the person block here. Later days continue on a page that
    // already has it, or get it from ClosePage.
    if (!m_job.pageBegun) {
        m_w.PersonBlock();
        m_job.pageBegun = true;
    }
}

// A day that starts low on the page moves to the next one: the page is padded down to
// its footer first.
void DayPrinter::ClosePage() {
    m_w.EmptyLines(2);
    m_w.AddLines(2);
    m_w.SetPoints(kBasePoints);
    m_w.PadToFooter();
    m_w.NewPage();
    // The writer keeps its own page number. PrintDays reads it back into JobState after the day.
    m_w.SetPage(m_w.page() + 1);
    m_w.UseLanguageFont(kBasePoints);
    m_w.PersonBlock();
}

void DayPrinter::Heading() {
    m_w.SetUnderline(true);
    const std::string heading = PrintedDayHeading(m_day.kind, m_day.language, m_day.dateText);
    if (English()) {
        m_w.Print(kEnglishColumn, heading);
        m_w.EndLine();
    } else {
        // A Hindi heading prints at 14 points, then the base size is restored for the text lines
        // below it.
        m_w.SetPoints(kHindiHeadingPoints);
        m_w.Print(kHindiHeadingColumn, heading);
        m_w.EndLine();
        m_w.SetPoints(kBasePoints);
    }
    m_w.SetUnderline(false);
}

void DayPrinter::TextLines(const char* file, const std::string& key, std::size_t hindiWidth) {
    // An empty key means no prediction had been shown when the day was selected, so only the
    // heading prints.
    if (key.empty()) {
        return;
    }
    for (const std::string& line : m_data.ReadSection(file, key).lines) {
        const std::string_view text(line);
        m_w.SetBold(BeginsWithBlank(text)); // a sub-heading, in both languages
        m_w.SetPoints(kBasePoints);
        const int column = English() ? kEnglishColumn : kHindiColumn;
        for (const std::string& piece :
             m_w.Wrap(column, text.substr(0, English() ? kEnglishWidth : hindiWidth))) {
            m_w.Print(column, piece);
            m_w.EndLine();
            m_w.AfterTextLine();
        }
    }
}

// How many printed lines TextLines would print, without printing them.
int DayPrinter::CountTextLines(const char* file, const std::string& key, std::size_t hindiWidth) {
    if (key.empty()) {
        return 0;
    }
    // SetBold and SetPoints change the font while measuring. Restoring it leaves the writer
    // exactly as the caller set it.
    const PrintFont font = m_w.font();
    int count = 0;
    for (const std::string& line : m_data.ReadSection(file, key).lines) {
        const std::string_view text(line);
        m_w.SetBold(BeginsWithBlank(text));
        m_w.SetPoints(kBasePoints);
        const int column = English() ? kEnglishColumn : kHindiColumn;
        // The cut and the wrap are the same as in TextLines, so the count equals the lines
        // TextLines will print.
        count += static_cast<int>(
            m_w.Wrap(column, text.substr(0, English() ? kEnglishWidth : hindiWidth)).size());
    }
    m_w.SetFont(font);
    return count;
}

void DayPrinter::PrintGeneral() {
    Begin();
    m_w.EmptyLines(1);
    // If the spacing has taken the counter past the last text line, the heading starts on the next
    // page.
    if (m_w.lineCounter() > kLastTextLine) {
        ClosePage();
    }
    Heading();
    m_w.AddLines(2);
    const std::string key = m_day.reading ? DailyGeneralKey(m_day.reading->dailyNumber,
                                                            m_day.reading->verdict, m_day.language)
                                          : std::string();
    TextLines(kDailyGeneralFile, key, kHindiGeneralWidth);
}

void DayPrinter::PrintShare() {
    Begin();
    m_w.SetPoints(kBasePoints);
    // This either starts a new page or writes one spacing line, never both: a fresh page needs no
    // space above the heading.
    auto spaceOrClose = [this] {
        if (m_w.lineCounter() > kLastTextLine) {
            ClosePage();
        } else {
            m_w.EmptyLines(1);
            m_w.AddLines(1);
        }
    };
    // A day's list of shares is kept on one page: the space, heading, space, advice and
    // list that would run past the page's last text line begin on the next page.
    const std::string key =
        m_day.reading ? PrintedShareKey(*m_day.reading, m_day.language) : std::string();
    // The 4 counts the spacing, heading, spacing and advice lines; the rest is the share list.
    const int entryLines = 4 + CountTextLines(kDailyShareFile, key, kHindiShareWidth);
    // The entry moves only if the page already holds more than 5 lines, the entry would overrun
    // the page, and it fits on a page below its first 5 lines. For example, with a last text line
    // of 60, a counter of 50 and an entry of 14, 64 > 61 and the entry moves.
    if (m_w.lineCounter() > 5 && m_w.lineCounter() + entryLines > kLastTextLine + 1 &&
        entryLines <= kLastTextLine + 1 - 5) {
        ClosePage();
        // Bold is set again after the new page's person block, as Begin set it.
        m_w.SetBold(true);
    }
    spaceOrClose();
    Heading();
    m_w.AddLines(1);
    spaceOrClose();
    if (!m_day.reading) {
        return;
    }
    // A Sunday prints the spaced-out day name in place of the advice, whatever the verdict.
    if (m_day.reading->weekday == 1) {
        if (English()) {
            m_w.Print(25, "S  U  N  D  A Y ");
        } else {
            m_w.Print(35, HindiText("र वि वा र"));
        }
    } else if (English()) {
        // The English advice prints without bold; the Hindi advice keeps the current weight.
        m_w.SetBold(false);
        m_w.Print(kEnglishColumn, PrintedShareAdvice(m_day.reading->verdict, m_day.language));
    } else {
        m_w.Print(kHindiColumn, PrintedShareAdvice(m_day.reading->verdict, m_day.language));
    }
    m_w.EndLine();
    m_w.AddLines(1);
    TextLines(kDailyShareFile, key, kHindiShareWidth);
}

} // namespace

std::string PrintedDayHeading(DailyKind kind, Language language, const std::string& dateText) {
    if (language == Language::English) {
        return (kind == DailyKind::General ? "Daily Prediction Dated:  "
                                           : "Daily Prediction for Share Market Dated:  ") +
               dateText;
    }
    // The Hindi date is rebuilt from "dd/mm/yyyy" as day, month and year joined by the font's dash
    // byte. A short text leaves parts empty: "05/03" gives day 05, month 03 and no year.
    const std::string_view date(dateText);
    const std::string day(date.substr(0, 2));
    const std::string month(date.size() >= 5 ? date.substr(3, 2) : std::string_view());
    const std::string year(date.size() >= 10 ? date.substr(6, 4) : std::string_view());
    return (kind == DailyKind::General ? HindiText("दैनिक फल दिनांक :  ")
                                       : HindiText("दैनिक फल ( शेयर बाजार ) दिनांक :  ")) +
           day + kHindiDash + month + kHindiDash + year;
}

std::string PrintedShareAdvice(Verdict verdict, Language language) {
    const bool english = language == Language::English;
    // Favourable advises selling and neutral advises buying. Un-favourable, and any other value,
    // advises neither.
    switch (verdict) {
    case Verdict::Favourable:
        return english ? "You can sell the following shares if you like."
                       : HindiText("यदि आप चाहें, तो निम्नलिखित शेयरों को बेच सकते हैं।");
    case Verdict::Neutral:
        return english ? "You can purchase the following shares if you like."
                       : HindiText("आप चाहें, तो निम्नलिखित शेयरों को खरीद सकते हैं।");
    case Verdict::Unfavourable:
        break;
    }
    return english ? "Don't Sell or Purchase any Share Today."
                   : HindiText("आज कोई भी शेयर न खरीदें न बेचें।");
}

// The printout keys a Sunday "CANCEL" in English but "cancel" in Hindi, where the screen
// uses "CANCEL" for both: a share file with one of these sections shows it in one place.
std::string PrintedShareKey(const DailyReading& reading, Language language) {
    if (reading.weekday == 1) {
        return language == Language::English ? "CANCEL" : "cancel";
    }
    if (reading.verdict == Verdict::Unfavourable) {
        return "cancel";
    }
    // On other days the key is "NO_", then the daily number, then the language code. For example,
    // number 4 gives "NO_4" followed by LanguageCode.
    return "NO_" + std::to_string(reading.dailyNumber) + LanguageCode(language);
}

PrintedDaysOutcome PrintDays(const std::vector<SelectedDay>& days, const DataFolder& data,
                             const Letterhead& letterhead, PrintDevice& device) {
    JobState job;
    // Each day prints with its own person heading and language; the counters run on.
    auto writerFor = [&](const SelectedDay& day) {
        PageWriter writer(device, day.language, letterhead, day.person);
        writer.SetLineCounter(job.lineCounter);
        writer.SetPage(job.page);
        return writer;
    };
    std::optional<PageWriter> writer;
    for (const SelectedDay& day : days) {
        writer.emplace(writerFor(day));
        // Only the first day names the document, after its person.
        if (&day == &days.front()) {
            writer->Describe("Daily Predictions", day.person.name);
        }
        // Each day's device section is titled with its English heading, whatever language the day
        // prints in.
        device.BeginSection(PrintedDayHeading(day.kind, Language::English, day.dateText), 0);
        DayPrinter printer(day, data, *writer, job);
        day.kind == DailyKind::General ? printer.PrintGeneral() : printer.PrintShare();
        // The counters are read back so the next day's writer, and the final padding, continue
        // from here.
        job.lineCounter = writer->lineCounter();
        job.page = writer->page();
    }
    // With no days, a writer for a default SelectedDay still ends the document, and the returned
    // page is 0.
    if (!writer) {
        writer.emplace(writerFor(SelectedDay{}));
    }
    // The job's end: the last page is padded down to its footer.
    writer->EmptyLines(2);
    writer->AddLines(2);
    // The page is padded only when it holds more than five lines and has not yet passed the footer
    // line.
    if (writer->lineCounter() > 5 && writer->lineCounter() < kFooterLine + 1) {
        writer->PadToFooter();
    }
    writer->EndDocument();
    return {days.empty() ? 0 : job.page};
}

} // namespace ori9
