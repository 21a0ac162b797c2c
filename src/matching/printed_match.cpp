#include "matching/printed_match.h"

#include "core/text_trim.h"
#include "matching/match_texts.h"
#include "print/page_writer.h"

#include <string_view>

namespace ori9 {

namespace {

constexpr int kEnglishPoints = 11;
constexpr int kHindiPoints = 12;

// Heading columns, counted in widths of an 11-point character.
constexpr int kLabelColumn = 15;
constexpr int kNameColumn = 24;
constexpr int kDateColumn = 54;
constexpr int kSignColumn = 70;
constexpr int kNumberColumn = 86;
constexpr int kTitleColumn = 40;
constexpr std::size_t kNameWidth = 28; // a longer name would run into the date

// The heading's words in the language's face (Hindi in the Hindi face at its size); names,
// dates and numbers stay Latin text in Times whatever the language.
void UseWordFont(PageWriter& w, Language language, int englishPoints) {
    if (language == Language::English) {
        w.SetFace(faces::kTimes);
        w.SetPoints(englishPoints);
    } else {
        w.UseLanguageFont(englishPoints - kEnglishPoints + kHindiPoints);
    }
}

void UseLatinFont(PageWriter& w) {
    w.SetFace(faces::kTimes);
    w.SetPoints(kEnglishPoints);
}

void PersonRow(PageWriter& w, Language language, const std::string& label, const std::string& name,
               const Date& birth, int number) {
    UseWordFont(w, language, kEnglishPoints);
    w.Print(kLabelColumn, label);
    UseLatinFont(w);
    w.Print(kNameColumn, std::string(Trim(name).substr(0, kNameWidth)));
    w.Print(kDateColumn, FormatDate(birth));
    UseWordFont(w, language, kEnglishPoints);
    w.Print(kSignColumn, SignName(birth.day, birth.month, language));
    UseLatinFont(w);
    w.Print(kNumberColumn, std::to_string(number));
    w.EndLine();
}

// Eight lines: the caption, the column heads, the man, the woman and the verdict title.
void Heading(PageWriter& w, const MatchCouple& couple, const MatchResult& result,
             Language language) {
    const CoupleCaptions& captions = CoupleCaptionsIn(language);
    UseWordFont(w, language, kEnglishPoints + 2);
    w.SetBold(true);
    w.SetUnderline(true);
    w.Print(kLabelColumn, captions.title);
    w.EndLine();
    w.SetUnderline(false);
    UseWordFont(w, language, kEnglishPoints);
    w.EmptyLines(1);
    w.Print(kNameColumn, captions.name);
    w.Print(kDateColumn, captions.dateOfBirth);
    w.Print(kSignColumn, captions.sign);
    w.Print(kNumberColumn, captions.number);
    w.EndLine();
    w.SetBold(false);
    PersonRow(w, language, captions.male, couple.maleName, couple.maleBirth, result.maleNumber);
    PersonRow(w, language, captions.female, couple.femaleName, couple.femaleBirth,
              result.femaleNumber);
    w.EmptyLines(1);
    w.UseLanguageFont(language == Language::English ? kEnglishPoints : kHindiPoints);
    w.SetBold(true);
    w.Print(kTitleColumn, VerdictTitle(result.keyBase, language));
    w.EndLine();
    w.SetBold(false);
    w.EmptyLines(1);
    w.SetLineCounter(kMatchHeadingLines);
}

} // namespace

void PrintMatchReport(const MatchCouple& couple, const MatchResult& result, Language language,
                      const std::vector<std::string>& text, const Letterhead& letterhead,
                      PrintDevice& device) {
    PageWriter w(device, language, letterhead, {});
    w.Describe("Matching Report",
               std::string(Trim(couple.maleName)) + " & " + std::string(Trim(couple.femaleName)));
    w.SetPage(1);
    Heading(w, couple, result, language);
    const bool english = language == Language::English;
    w.UseLanguageFont(english ? kEnglishPoints : kHindiPoints);
    for (const std::string& line : text) {
        w.SetBold(english ? line.starts_with(' ') : true);
        w.AddLines(w.PrintLines(english ? kMatchEnglishColumn : kMatchHindiColumn,
                                line.substr(0, english ? kMatchEnglishWidth : kMatchHindiWidth)));
    }
    if (w.lineCounter() < kMatchFooterLimit) {
        w.PadToFooter();
        w.UseLanguageFont(english ? kEnglishPoints : kHindiPoints);
    }
    w.EndDocument();
}

} // namespace ori9
