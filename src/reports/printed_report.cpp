#include "reports/printed_report.h"

#include "core/name_number.h"
#include "core/name_working.h"

#include "core/digits.h"
#include "core/hindi_text.h"
#include "core/text_trim.h"
#include "print/page_writer.h"
#include "reports/printed_numbers.h"
#include "reports/report_headings.h"
#include "reports/screen_report.h"

#include <algorithm>

namespace ori9 {

namespace {

// The outline of a PDF names each printed item so.
constexpr const char* kItemTitles[kPrintItemCount] = {
    "Title Page",          "Lucky Number",          "First Letter of the Name",
    "Birth Number",        "Birth Number, More",    "Birth Number in Detail",
    "Zodiac Sign",         "Repetition of Numbers", "Yearly Predictions",
    "Monthly Predictions", "Daily Predictions",     "Destiny Number and Lo Shu Grid"};

constexpr const char* kProgramLine = " Predictions Printed Through ORI-9 NUMEROLOGY 2.0";
constexpr const char* kProgramSubtitle = "A Software For Day-To-Day Predictions";
constexpr const char* kProgramName = "ORI-9 NUMEROLOGY 2.0";
constexpr double kTitleLogoPoints = 36;

Reading ReadingOf(ReportItem item) {
    switch (item) {
    case ReportItem::Lucky:
        return Reading::Lucky;
    case ReportItem::Alpha:
        return Reading::Alphabet;
    case ReportItem::Gen1:
        return Reading::General1;
    case ReportItem::Gen2:
        return Reading::General2;
    case ReportItem::Gen3:
        return Reading::Detailed;
    case ReportItem::Sun:
        return Reading::Zodiac;
    case ReportItem::Rep:
        return Reading::Repetition;
    case ReportItem::Ypred:
        return Reading::Yearly;
    case ReportItem::Mpred:
        return Reading::Monthly;
    case ReportItem::Dpred:
        return Reading::Daily;
    case ReportItem::Title:
    case ReportItem::LoShu:
    case ReportItem::All:
    case ReportItem::All1:
    case ReportItem::All2:
    case ReportItem::None:
        break; // no one reading: the callers ask only for the readings that print
    }
    return Reading::Daily;
}

ReportItem ItemOf(Reading reading) {
    for (ReportItem item : AllPrintItems()) {
        if (item != ReportItem::Title && item != ReportItem::LoShu && ReadingOf(item) == reading) {
            return item;
        }
    }
    return ReportItem::Title;
}

// How one section prints: with or without its heading, the section footer, the zodiac note.
struct SectionStyle {
    bool heading = true;
    bool footer = true;
    bool zodiacNote = false;
};

// The row of stars above and below the title page.
const std::string kTitleStars(77, '*');

class ReportPrinter {
  public:
    ReportPrinter(const PrintPerson& person, const DataFolder& data, PageWriter& writer)
        : m_person(person), m_data(data), m_writer(writer), m_language(person.language) {}

    // False for an item that would print nothing (a date of birth without repetition).
    bool HasLines(ReportItem item) const;
    // Prints the reading of one item after the page number is counted.
    void Print(ReportItem item);

  private:
    bool English() const { return m_language == Language::English; }
    void TitlePage();
    void TitleTop();
    void TitleBanner();
    void TitleName();
    void TitleNumbers();
    void TitleBottom();
    void PrintReading(ReportItem item);
    void TitleSignature();
    void Repetition();
    void Numbers();
    void Section(const PlannedSection& section, SectionStyle style);

    const PrintPerson& m_person;
    const DataFolder& m_data;
    PageWriter& m_writer;
    Language m_language;
};

bool ReportPrinter::HasLines(ReportItem item) const {
    switch (item) {
    case ReportItem::Rep:
        return PlanReading(ReadingOf(ReportItem::Rep), m_person, Medium::Paper).repetition;
    case ReportItem::LoShu:
        return ReadDate(m_person.birthDateText).has_value();
    default:
        return true;
    }
}

void ReportPrinter::Print(ReportItem item) {
    switch (item) {
    case ReportItem::Title:
        TitlePage();
        break;
    case ReportItem::Rep:
        Repetition();
        break;
    case ReportItem::LoShu:
        Numbers();
        break;
    default:
        PrintReading(item);
        break;
    }
}

void ReportPrinter::Section(const PlannedSection& section, SectionStyle style) {
    PageWriter& w = m_writer;
    // Only a run of sections without text can leave the counter this low on the page; a
    // text line would have broken the page, and so does the next section.
    if (w.lineCounter() > kLastTextLine + 1) {
        w.BreakPage();
    }
    w.UseLanguageFont();
    w.SetBold(true);
    w.EmptyLines(1);
    w.AddLines(1);
    if (style.heading) {
        w.SetUnderline(true);
        if (English()) {
            w.Print(20, section.heading);
        } else {
            w.SetPoints(kBasePoints + 2);
            w.Print(30, section.heading);
        }
        w.EndLine();
        w.SetUnderline(false);
        w.SetPoints(kBasePoints);
        w.EmptyLines(1);
        w.AddLines(2);
    }
    w.SetBold(false);
    for (const std::string& line : m_data.ReadSection(section.file, section.key).lines) {
        const int column = English() ? 15 : 20;
        // A line that begins with a blank is a sub-heading, in both languages.
        w.SetBold(!line.empty() && line.front() == ' ');
        for (const std::string& piece :
             w.Wrap(column, std::string_view(line).substr(0, English() ? 150 : 160))) {
            w.Print(column, piece);
            w.EndLine();
            w.AfterTextLine();
        }
    }
    if (style.zodiacNote) {
        w.EmptyLines(2);
        w.SetBold(true);
        if (!English()) {
            w.SetPoints(kBasePoints + 2);
        }
        const int lines = w.PrintLines(English() ? 15 : 18, ZodiacPrintedNote(m_language));
        w.SetPoints(kBasePoints);
        w.AddLines(2 + lines);
        w.SetBold(false);
    }
    if (style.footer && w.lineCounter() > 3 && w.lineCounter() < 50) {
        w.PadToFooter();
    }
}

void ReportPrinter::PrintReading(ReportItem item) {
    const PlannedReading plan = PlanReading(ReadingOf(item), m_person, Medium::Paper);
    m_writer.PersonBlock();
    const auto& sections = plan.sections;
    switch (item) {
    case ReportItem::Sun:
        for (const PlannedSection& section : sections) {
            Section(section, {.zodiacNote = true});
        }
        break;
    case ReportItem::Ypred:
        // Only the last year closes its page with the section footer.
        for (std::size_t i = 0; i < sections.size(); ++i) {
            Section(sections[i], {.footer = i + 1 == sections.size()});
        }
        if (sections.empty()) {
            m_writer.PadToFooter();
        }
        break;
    case ReportItem::Mpred:
    case ReportItem::Dpred:
        // No footer after a single month or day: the schedule's last page is closed once.
        for (const PlannedSection& section : sections) {
            Section(section, {.footer = false});
        }
        m_writer.PadToFooter();
        break;
    default:
        for (const PlannedSection& section : sections) {
            Section(section, {});
        }
        break;
    }
}

void ReportPrinter::Repetition() {
    const PlannedReading plan = PlanReading(ReadingOf(ReportItem::Rep), m_person, Medium::Paper);
    PageWriter& w = m_writer;
    w.PersonBlock();
    w.SetFace(faces::kTimes);
    w.SetPoints(kBasePoints);
    w.EmptyLines(1);
    w.UseLanguageFont();
    w.SetBold(true);
    if (English()) {
        w.Print(20, PrintedRepetitionHeading(m_language));
    } else {
        w.SetPoints(kBasePoints + 4);
        w.Print(30, PrintedRepetitionHeading(m_language));
    }
    w.EndLine();
    w.AddLines(2);
    for (const PlannedSection& section : plan.sections) {
        Section(section, {.heading = false, .footer = false});
    }
    if (!English()) {
        w.SetPoints(kBasePoints + 4);
    }
    w.EmptyLines(2);
    w.AddLines(2);
    if (w.lineCounter() < 52) {
        w.UseLanguageFont();
        w.PadToFooter();
        w.SetLineCounter(0);
    }
}

// The destiny number and the Lo Shu grid of the date of birth, with the letter table the
// name total was counted with.
void ReportPrinter::Numbers() {
    PageWriter& w = m_writer;
    w.PersonBlock();
    w.EmptyLines(1);
    w.AddLines(1);
    NumbersSheet sheet;
    sheet.birth = ReadDate(m_person.birthDateText).value_or(Date{});
    sheet.table = m_person.letterTable;
    sheet.nameTotal = m_person.luckyNumber;
    sheet.language = m_language;
    sheet.verdictAgainstDestiny = m_person.verdictAgainstDestiny;
    PrintNumbersSection(w, sheet, LoadNumberReadings(m_data));
    w.UseLanguageFont();
    w.SetBold(false);
    if (w.lineCounter() > 3 && w.lineCounter() < 50) {
        w.PadToFooter();
    }
}

void ReportPrinter::TitlePage() {
    m_writer.SetLineCounter(0);
    TitleTop();
    TitleBanner();
    TitleName();
    TitleNumbers();
    TitleBottom();
    m_writer.UseLanguageFont();
    m_writer.SetBold(false);
    m_writer.SetColour(colours::kBlack);
}

// The border and the row of stars at the top of the title page.
void ReportPrinter::TitleTop() {
    PageWriter& w = m_writer;
    w.SetColour(colours::kRed);
    w.SetFace(faces::kTimes);
    w.SetPoints(kBasePoints);
    w.EmptyLines(3);
    w.SetFace(faces::kBorderFace);
    w.SetPoints(36);
    w.Decorate(Decoration::Border, 3);
    w.EndLine();
    w.SetFace(faces::kTimes);
    w.SetPoints(kBasePoints);
    w.PrintRule(13, '*', kTitleStars.size(), w.ColumnX(13));
    w.EndLine();
    w.EmptyLines(1);
}

// The three large words under the border, in the report's language, over the emblem.
void ReportPrinter::TitleBanner() {
    PageWriter& w = m_writer;
    w.SetColour(colours::kBlue);
    w.SetBold(false);
    if (English()) {
        w.SetFace(faces::kTimes);
        w.SetPoints(36);
        w.Print(16, "ASTRO");
        w.EndLine();
        w.Print(11, "NUMEROLOGY");
        w.EndLine();
        w.Print(12, "PREDICTIONS");
        w.EndLine();
    } else {
        w.UseLanguageFont(36);
        for (const char* word : {"अंक", "ज्योतिष", "भविष्यफल"}) {
            const std::string& bytes = HindiText(word);
            w.Print(w.CentredColumn(bytes), bytes);
            w.EndLine();
        }
    }
    w.EmptyLines(1);

    w.SetColour(colours::kMagenta);
    w.SetFace(faces::kEmblemFace);
    w.SetPoints(180);
    // The emblem carries the client's own name number, never a number of its own.
    const int nameNumber = m_person.luckyNumber > 0 ? RepeatedDigitSum(m_person.luckyNumber) : 0;
    w.DecorateWithMark(Decoration::Emblem, 15, nameNumber > 0 ? std::to_string(nameNumber) : "");
    w.EndLine();
}

// The name as typed (in Devanagari on Hindi pages when so typed), and how its total is made.
void ReportPrinter::TitleName() {
    PageWriter& w = m_writer;
    w.SetColour(colours::kBlack);
    w.SetFace(faces::kArial);
    w.SetPoints(kBasePoints + 4);
    w.SetBold(true);
    w.SetUnderline(true);
    w.EmptyLines(2);
    if (m_person.language == Language::Hindi && !m_person.nameHindi.empty()) {
        w.UseLanguageFont(kBasePoints + 4);
        w.Print(18, m_person.nameHindi);
        w.SetFace(faces::kArial);
        w.EndLine();
    } else {
        w.PrintLines(18, m_person.nameField);
    }
    w.SetUnderline(false);
    // The working of the name total, so the client can follow the number.
    w.SetBold(false);
    w.SetPoints(kBasePoints);
    w.PrintLines(18, WorkingOf(m_person.nameOk).text);
    w.SetBold(true);
}

// The lucky number, the birth number and the verdict on the name.
void ReportPrinter::TitleNumbers() {
    PageWriter& w = m_writer;
    // A bad total says so beside the number, where the verdict alone would read "Neutral".
    const bool bad = IsBadNumber(m_person.luckyNumber);
    const std::string lucky = std::to_string(m_person.luckyNumber);
    const std::string birth = std::to_string(m_person.birthNumber);
    if (English()) {
        w.SetPoints(kBasePoints + 2);
        w.EmptyLines(1);
        const std::pair<const char*, std::string> rows[] = {
            {"Lucky Number", bad ? lucky + "  (a bad number)" : lucky},
            {"Birth Number", birth},
            {"Your Name According to Birth Number", m_person.verdictText}};
        int valueColumn = 56;
        for (const auto& row : rows) {
            valueColumn = std::max(valueColumn, w.ColumnAfter(12, row.first));
        }
        for (const auto& [label, value] : rows) {
            w.Print(12, label);
            w.Print(valueColumn, ": " + value);
            w.EndLine();
        }
        w.SetPoints(kBasePoints);
        w.EmptyLines(2);
    } else {
        w.SetFace(faces::kBhasha);
        w.SetPoints(kBasePoints + 6);
        w.EmptyLines(1);
        const std::pair<std::string, std::string> rows[] = {
            {HindiText("नामांक"), bad ? lucky + HindiText("  (अशुभ अंक)") : lucky},
            {HindiText("जन्मांक"), birth},
            {HindiText("आपका नाम जन्मांक के अनुसार"), m_person.verdictText}};
        int valueColumn = 50;
        for (const auto& row : rows) {
            valueColumn = std::max(valueColumn, w.ColumnAfter(12, row.first));
        }
        for (const auto& [label, value] : rows) {
            w.Print(12, label);
            w.Print(valueColumn, "\xC1  " + value); // the Hindi font's colon
            w.EndLine();
        }
    }
}

// The practice (or the program) the report comes from, and the stars and border that close
// the page.
void ReportPrinter::TitleBottom() {
    PageWriter& w = m_writer;
    // The practice's logo, where there is one, in the room above its name.
    w.SetFace(faces::kTimes);
    w.SetPoints(kBasePoints);
    w.EmptyLines(std::max(0, 3 - w.PrintLogo(kTitleLogoPoints)));
    TitleSignature();
    w.SetFace(faces::kTimes);
    w.SetPoints(kBasePoints);
    w.SetColour(colours::kRed);
    w.PrintRule(13, '*', kTitleStars.size(), w.ColumnX(13));
    w.EndLine();
    w.SetFace(faces::kBorderFace);
    w.SetPoints(36);
    w.Decorate(Decoration::Border, 3);
    w.EndLine();
}

// Who the report comes from: the practice of the letterhead, its name and address lines
// centred; without one, the program that printed it, in the report's language.
void ReportPrinter::TitleSignature() {
    PageWriter& w = m_writer;
    const Letterhead& head = w.letterhead();
    w.SetColour(colours::kBlue);
    w.SetFace(faces::kTimes);
    w.SetBold(true);
    if (!Trim(head.header).empty()) {
        w.SetPoints(16);
        w.PrintTyped(w.CentredTypedColumn(head.header), std::string(Trim(head.header)));
        w.EndLine();
        w.SetPoints(kBasePoints);
        w.SetBold(false);
        for (const std::string* line : {&head.h1, &head.h2}) {
            const std::string_view text = Trim(*line);
            if (!text.empty()) {
                w.PrintTyped(w.CentredTypedColumn(text), std::string(text));
                w.EndLine();
            }
        }
    } else if (English()) {
        w.SetPoints(16);
        w.Print(12, kProgramLine);
        w.EndLine();
        w.SetPoints(kBasePoints);
        w.Print(61, kProgramSubtitle);
        w.EndLine();
    } else {
        w.SetPoints(16);
        w.Print(w.CentredColumn(kProgramName), kProgramName);
        w.EndLine();
        w.UseLanguageFont(kBasePoints + 2);
        const std::string& subtitle = HindiText("दिन-प्रतिदिन के भविष्यफल का सॉफ़्टवेयर");
        w.Print(w.CentredColumn(subtitle), subtitle);
        w.EndLine();
    }
    w.EmptyLines(1);
}

bool Named(ReportItem item, const PrintJob& job) {
    return std::find(job.named.begin(), job.named.end(), item) != job.named.end();
}

} // namespace

const std::array<ReportItem, kPrintItemCount>& AllPrintItems() {
    static constexpr std::array<ReportItem, kPrintItemCount> items = {
        ReportItem::Title, ReportItem::Lucky, ReportItem::Alpha, ReportItem::Gen1,
        ReportItem::Gen2,  ReportItem::Gen3,  ReportItem::Sun,   ReportItem::Rep,
        ReportItem::LoShu, ReportItem::Ypred, ReportItem::Mpred, ReportItem::Dpred};
    return items;
}

std::optional<ReportItem> PrintItemFromName(std::string_view name) {
    const std::optional<ReportItem> item = ReportItemFromName(name);
    if (item && Printable(*item)) {
        return item;
    }
    return std::nullopt;
}

bool Prints(ReportItem item, const PrintJob& job, const PrintPerson& person) {
    if (job.options.Ticked(item)) {
        return true;
    }
    if (!Named(item, job)) {
        return false;
    }
    if (job.namedAsShown) {
        return true;
    }
    switch (item) {
    case ReportItem::Ypred:
        return person.yearly;
    case ReportItem::Mpred:
        return person.monthly;
    case ReportItem::Dpred: {
        // From the Print menu the daily range must run forward by at least one day.
        const auto from = ReadDate(person.dailyFromText);
        const auto to = ReadDate(person.dailyToText);
        return person.daily && from && to && *from < *to;
    }
    default:
        return true;
    }
}

PrintOutcome PrintReport(const PrintJob& job, const PrintPerson& person, const DataFolder& data,
                         const LetterheadSource& letterhead, PrintDevice& device) {
    PageWriter writer(device, person.language, letterhead.Read(),
                      {person.nameField, person.birthDateField, person.nameHindi});
    ReportPrinter printer(person, data, writer);
    writer.Describe("Predictions", person.nameField);
    PrintOutcome outcome;
    writer.SetPage(job.options.startingPage - 1);
    bool first = true;
    for (ReportItem item : AllPrintItems()) {
        // An item that prints nothing takes no page and no page number: asking for a new
        // page before it would leave a blank sheet between its neighbours.
        if (!Prints(item, job, person) || !printer.HasLines(item)) {
            continue;
        }
        if (!first) {
            writer.NewPage();
        }
        writer.SetPage(writer.page() + 1);
        device.BeginSection(kItemTitles[static_cast<std::size_t>(item)], 0);
        printer.Print(item);
        if (item == ReportItem::Title) {
            writer.SetPage(writer.page() - 1); // the title page carries no number
        }
        outcome.printed.push_back(item);
        first = false;
    }
    writer.EndDocument();
    outcome.lastPage = writer.page();
    return outcome;
}

PrintJob PrintJobForScreenReport(const ReportRequest& request) {
    PrintJob job;
    job.namedAsShown = true;
    const ScreenSelection selection = SelectScreenReadings(request);
    if (selection.opens) {
        for (const Reading reading : selection.readings) {
            job.named.push_back(ItemOf(reading));
        }
    }
    return job;
}

} // namespace ori9
