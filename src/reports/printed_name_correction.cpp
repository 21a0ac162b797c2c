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

// The English text, or the Hindi one in the Hindi font's bytes.
std::string InLanguage(bool english, const char* englishText, const char* hindiUtf8) {
    return english ? std::string(englishText) : HindiText(hindiUtf8);
}

// Names, numbers and workings are Latin letters: the English face in either language.
void UseLatin(PageWriter& w, int points) {
    w.SetFace(faces::kTimes);
    w.SetPoints(points);
}

// The title, the birth number and the name's total, and how the total is made.
void PrintGivenName(PageWriter& w, const std::string& name, int birthNumber, bool english) {
    w.UseLanguageFont(kBasePoints + 2);
    w.SetBold(true);
    w.SetUnderline(true);
    w.Print(kSpellingColumn, InLanguage(english, "NAME CORRECTION", "नाम सुधार"));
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
        UseLatin(w, kBasePoints);
        w.Print(kSpellingColumn + 10, std::to_string(birthNumber));
        w.UseLanguageFont();
        w.Print(kSpellingColumn + 14, HindiText("नाम का योग"));
        UseLatin(w, kBasePoints);
        w.Print(kSpellingColumn + 28, std::to_string(given.total));
    }
    w.EndLine();
    w.SetBold(false);
    UseLatin(w, kBasePoints);
    w.PrintLines(kWorkingColumn, WorkingOf(name).text);
    w.EmptyLines(1);
}

// One row per spelling, what was changed and its working wrapped below it.
void PrintCandidates(PageWriter& w, const std::string& name,
                     const std::vector<NameCandidate>& candidates, Language language) {
    const bool english = language == Language::English;
    w.SetBold(true);
    w.UseLanguageFont();
    w.Print(kSpellingColumn, InLanguage(english, "Spelling", "वर्तनी"));
    w.Print(kChangesColumn, InLanguage(english, "Changes", "बदलाव"));
    w.Print(kTotalColumn, InLanguage(english, "Total", "योग"));
    w.Print(kNameNumberColumn, InLanguage(english, "Name No.", "नामांक"));
    w.Print(kVerdictColumn, InLanguage(english, "Verdict", "फल"));
    w.EndLine();
    w.SetBold(false);
    w.AddLines(6);
    for (const NameCandidate& candidate : candidates) {
        UseLatin(w, kBasePoints);
        w.Print(kSpellingColumn, candidate.name);
        w.Print(kChangesColumn, std::to_string(candidate.changes));
        w.Print(kTotalColumn, std::to_string(candidate.total));
        w.Print(kNameNumberColumn, std::to_string(candidate.nameNumber));
        w.UseLanguageFont();
        w.Print(kVerdictColumn, ShortVerdictWord(candidate.verdict, language));
        w.EndLine();
        w.AfterTextLine();
        // "KSH → X in LAKSHMI", or its Hindi wording, a line for each word changed: typed
        // text, whose arrow and Roman letters the face's fallbacks show on a Hindi page.
        for (const std::string& line : ChangesByWord(name, candidate, language)) {
            if (english) {
                UseLatin(w, kBasePoints - 1);
            } else {
                w.UseLanguageFont(kBasePoints - 1);
            }
            w.PrintTyped(kWorkingColumn, line);
            w.EndLine();
            w.UseLanguageFont();
            w.AfterTextLine();
        }
        UseLatin(w, kBasePoints - 2);
        for (const std::string& piece : w.Wrap(kWorkingColumn, WorkingOf(candidate.name).text)) {
            UseLatin(w, kBasePoints - 2);
            w.Print(kWorkingColumn, piece);
            w.EndLine();
            w.UseLanguageFont();
            w.AfterTextLine();
        }
    }
}

} // namespace

void PrintNameCorrection(const std::string& name, const Date& birth, int birthNumber,
                         const std::vector<NameCandidate>& candidates, Language language,
                         const Letterhead& letterhead, PrintDevice& device) {
    PageWriter w(device, language, letterhead, PersonBlockTexts{name, FormatDate(birth)});
    w.Describe("Name Correction", name);
    w.SetPage(1);
    w.PersonBlock();
    PrintGivenName(w, name, birthNumber, language == Language::English);
    PrintCandidates(w, name, candidates, language);
    w.EndListing();
}

} // namespace ori9
