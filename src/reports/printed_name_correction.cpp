#include "reports/printed_name_correction.h"

#include "core/name_number.h"
#include "core/name_working.h"
#include "core/person.h"
#include "core/relationship.h"
#include "print/page_writer.h"

namespace ori9 {

namespace {

constexpr int kSpellingColumn = 15;
constexpr int kChangesColumn = 62;
constexpr int kTotalColumn = 74;
constexpr int kNameNumberColumn = 84;
constexpr int kVerdictColumn = 96;
constexpr int kWorkingColumn = 18;

} // namespace

void PrintNameCorrection(const std::string& name, const Date& birth, int birthNumber,
                         const std::vector<NameCandidate>& candidates, const Letterhead& letterhead,
                         PrintDevice& device) {
    PageWriter w(device, Language::English, letterhead, PersonBlockTexts{name, FormatDate(birth)});
    w.Describe("Name Correction", name);
    w.SetPage(1);
    w.PersonBlock();
    w.UseLanguageFont(kBasePoints + 2);
    w.SetBold(true);
    w.SetUnderline(true);
    w.Print(kSpellingColumn, "NAME CORRECTION");
    w.EndLine();
    w.SetUnderline(false);
    w.UseLanguageFont();
    const NameReading given = ReadName(name);
    w.Print(kSpellingColumn, "Birth Number " + std::to_string(birthNumber) + ", name total " +
                                 std::to_string(given.total));
    w.EndLine();
    w.SetBold(false);
    w.PrintLines(kWorkingColumn, WorkingOf(name).text);
    w.EmptyLines(1);
    w.SetBold(true);
    w.Print(kSpellingColumn, "Spelling");
    w.Print(kChangesColumn, "Changes");
    w.Print(kTotalColumn, "Total");
    w.Print(kNameNumberColumn, "Name No.");
    w.Print(kVerdictColumn, "Verdict");
    w.EndLine();
    w.SetBold(false);
    w.AddLines(6);
    for (const NameCandidate& candidate : candidates) {
        w.UseLanguageFont();
        w.Print(kSpellingColumn, candidate.name);
        w.Print(kChangesColumn, std::to_string(candidate.changes));
        w.Print(kTotalColumn, std::to_string(candidate.total));
        w.Print(kNameNumberColumn, std::to_string(candidate.nameNumber));
        w.Print(kVerdictColumn, ShortVerdictWord(candidate.verdict, Language::English));
        w.EndLine();
        w.AfterTextLine();
        w.UseLanguageFont(kBasePoints - 2);
        for (const std::string& piece : w.Wrap(kWorkingColumn, WorkingOf(candidate.name).text)) {
            w.UseLanguageFont(kBasePoints - 2);
            w.Print(kWorkingColumn, piece);
            w.EndLine();
            w.UseLanguageFont();
            w.AfterTextLine();
        }
    }
    w.EndListing();
}

} // namespace ori9
