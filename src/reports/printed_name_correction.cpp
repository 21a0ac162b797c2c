#include "reports/printed_name_correction.h"

#include "core/hindi_text.h"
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
                         const std::vector<NameCandidate>& candidates, Language language,
                         const Letterhead& letterhead, PrintDevice& device) {
    const bool english = language == Language::English;
    const auto text = [english](const char* englishText, const char* hindiUtf8) {
        return english ? std::string(englishText) : HindiText(hindiUtf8);
    };
    PageWriter w(device, language, letterhead, PersonBlockTexts{name, FormatDate(birth)});
    w.Describe("Name Correction", name);
    // Names, numbers and workings are Latin letters: the English face in either language.
    const auto useLatin = [&w](int points) {
        w.SetFace(faces::kTimes);
        w.SetPoints(points);
    };
    w.SetPage(1);
    w.PersonBlock();
    w.UseLanguageFont(kBasePoints + 2);
    w.SetBold(true);
    w.SetUnderline(true);
    w.Print(kSpellingColumn, text("NAME CORRECTION", "नाम सुधार"));
    w.EndLine();
    w.SetUnderline(false);
    const NameReading given = ReadName(name);
    w.UseLanguageFont();
    if (english) {
        w.Print(kSpellingColumn, "Birth Number " + std::to_string(birthNumber) + ", name total " +
                                     std::to_string(given.total));
    } else {
        // Hindi words in the Hindi face, the numbers between them in the English one.
        w.Print(kSpellingColumn, HindiText("जन्मांक"));
        useLatin(kBasePoints);
        w.Print(kSpellingColumn + 10, std::to_string(birthNumber));
        w.UseLanguageFont();
        w.Print(kSpellingColumn + 14, HindiText("नाम का योग"));
        useLatin(kBasePoints);
        w.Print(kSpellingColumn + 28, std::to_string(given.total));
    }
    w.EndLine();
    w.SetBold(false);
    useLatin(kBasePoints);
    w.PrintLines(kWorkingColumn, WorkingOf(name).text);
    w.EmptyLines(1);
    w.SetBold(true);
    w.UseLanguageFont();
    w.Print(kSpellingColumn, text("Spelling", "वर्तनी"));
    w.Print(kChangesColumn, text("Changes", "बदलाव"));
    w.Print(kTotalColumn, text("Total", "योग"));
    w.Print(kNameNumberColumn, text("Name No.", "नामांक"));
    w.Print(kVerdictColumn, text("Verdict", "फल"));
    w.EndLine();
    w.SetBold(false);
    w.AddLines(6);
    for (const NameCandidate& candidate : candidates) {
        useLatin(kBasePoints);
        w.Print(kSpellingColumn, candidate.name);
        w.Print(kChangesColumn, std::to_string(candidate.changes));
        w.Print(kTotalColumn, std::to_string(candidate.total));
        w.Print(kNameNumberColumn, std::to_string(candidate.nameNumber));
        w.UseLanguageFont();
        w.Print(kVerdictColumn, ShortVerdictWord(candidate.verdict, language));
        w.EndLine();
        w.AfterTextLine();
        useLatin(kBasePoints - 2);
        for (const std::string& piece : w.Wrap(kWorkingColumn, WorkingOf(candidate.name).text)) {
            useLatin(kBasePoints - 2);
            w.Print(kWorkingColumn, piece);
            w.EndLine();
            w.UseLanguageFont();
            w.AfterTextLine();
        }
    }
    w.EndListing();
}

} // namespace ori9
