/*
 * Prints the page of numbers read beside the name number: the birth, destiny and name numbers, the
 * letter table, the Lo Shu square of the date of birth and what it shows. PrintNumbersSection
 * writes onto a page that is already begun, so it can follow other sections. PrintNumbersSheet
 * gives it a writer, page 1 and a person block of its own, then ends the listing. Each text comes
 * in the sheet's language through Say. The square's cells always use the Latin face.
 */
#include "reports/printed_numbers.h"

#include "core/destiny_number.h"
#include "core/digits.h"
#include "core/lo_shu_grid.h"

#include <string>
#include <vector>

namespace ori9 {

namespace {

constexpr int kTextColumn = 15;
// The print column for each cell position of a square row, from left to right.
constexpr int kGridColumns[] = {30, 45, 60};

const char* Say(Language language, const char* english, const char* hindi) {
    return language == Language::English ? english : hindi;
}

std::string NumberList(const std::vector<int>& numbers, Language language) {
    std::string shown;
    for (const int number : numbers) {
        // A separator goes only between numbers, so {4, 9} reads "4, 9". An empty list comes back
        // as "none" in the page's language.
        shown += (shown.empty() ? "" : ", ") + std::to_string(number);
    }
    return shown.empty() ? Say(language, "none", "कोई नहीं") : shown;
}

// A cell of the grid: the number as often as it is counted ("1 1"), a dash when missing.
std::string Cell(int number, int count) {
    // A number counted twice prints as "1 1", and one never counted prints as a dash.
    if (count == 0) {
        return "-";
    }
    std::string marks;
    for (int i = 0; i < count; ++i) {
        marks += (marks.empty() ? "" : " ") + std::to_string(number);
    }
    return marks;
}

// Wrapped text (UTF-8) at the text column, every line counted.
void Paragraph(PageWriter& w, const std::string& utf8) {
    // PrintTypedLines returns how many wrapped lines it printed. AfterTextLine is called once for
    // each of them, as the other printers call it after each printed line.
    const int lines = w.PrintTypedLines(kTextColumn, utf8);
    for (int i = 0; i < lines; ++i) {
        w.AfterTextLine();
    }
}

} // namespace

std::string LetterTableLine(LetterTable table, Language language) {
    // Any table but Chaldean gets the longer Pythagorean line.
    if (table == LetterTable::Chaldean) {
        return Say(language, "Letter table: the program's own (Chaldean).",
                   "अक्षर तालिका: प्रोग्राम की अपनी (कैल्डियन)।");
    }
    return Say(language,
               "Letter table: Pythagorean. The bad numbers and the readings of the name were "
               "written for the program's own (Chaldean) table.",
               "अक्षर तालिका: पाइथागोरियन। अशुभ अंकों की सूची और नाम के फल प्रोग्राम की अपनी "
               "(कैल्डियन) तालिका के लिए लिखे गए हैं।");
}

void PrintNumbersSection(PageWriter& w, const NumbersSheet& sheet,
                         const NumberReadingTable& readings) {
    const Language language = sheet.language;
    w.SetFace(faces::kTimes);
    // The Hindi page starts in the Latin face, then switches to the language font.
    if (language == Language::Hindi) {
        w.UseLanguageFont();
    }

    w.SetBold(true);
    w.SetUnderline(true);
    w.PrintTyped(kTextColumn + 5,
                 Say(language, "DESTINY NUMBER AND LO SHU GRID", "भाग्यांक और लो शू ग्रिड"));
    w.EndLine();
    w.SetUnderline(false);
    w.EmptyLines(1);
    w.AddLines(2);
    // The destiny number is printed with the total it was reduced from in brackets.
    const DestinyNumber destiny = DestinyNumberOf(sheet.birth);
    const std::string numbers =
        std::string(Say(language, "Birth number ", "मूलांक ")) +
        std::to_string(BirthNumber(sheet.birth.day)) +
        Say(language, "    Destiny number ", "    भाग्यांक ") + std::to_string(destiny.number) +
        " (" + std::to_string(destiny.total) + ")" +
        Say(language, "    Name total ", "    नामांक ") + std::to_string(sheet.nameTotal);
    Paragraph(w, numbers);
    // The name total is reduced to one digit before it is weighed against the destiny number. A
    // zero total prints no verdict.
    if (sheet.verdictAgainstDestiny && sheet.nameTotal > 0) {
        const Verdict verdict = Relationship(destiny.number, RepeatedDigitSum(sheet.nameTotal));
        Paragraph(w, DestinyVerdictSentence(destiny.number, verdict, language));
    }
    w.SetBold(false);
    Paragraph(w, LetterTableLine(sheet.table, language));
    w.EmptyLines(1);
    w.AfterTextLine();

    const LoShuGrid grid = LoShuGridOf(sheet.birth, sheet.withDriverAndConductor);
    // The note and the square's three rows stay on one page: with fewer lines left, the
    // page breaks before them.
    const int gridLines = static_cast<int>(kLoShuSquare.size()) + 1;
    // gridLines counts the square's rows plus the note line, even when the note is not printed.
    // With three rows, a counter at kLastTextLine - 2 gives kLastTextLine + 2, which exceeds
    // kLastTextLine + 1, so the page breaks.
    if (w.lineCounter() + gridLines > kLastTextLine + 1) {
        w.BreakPage();
        // The new page gets the same face the section started with.
        w.SetFace(faces::kTimes);
        if (language == Language::Hindi) {
            w.UseLanguageFont();
        }
    }
    if (sheet.withDriverAndConductor) {
        Paragraph(w, Say(language, "The grid counts the birth and the destiny number too.",
                         "ग्रिड में मूलांक और भाग्यांक भी गिने गए हैं।"));
    }
    // The square, row by row, each cell at its column in the Latin face.
    const PrintFont text = w.font();
    w.SetFace(faces::kTimes);
    w.SetPoints(kBasePoints + 4);
    w.SetBold(true);
    for (const auto& row : kLoShuSquare) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            const int number = row[column];
            // counts is indexed by the number itself, not by its position in the square.
            w.Print(kGridColumns[column],
                    Cell(number, grid.counts[static_cast<std::size_t>(number)]));
        }
        w.EndLine();
        w.AfterTextLine();
    }
    w.SetFont(text);
    w.EmptyLines(1);
    w.AfterTextLine();

    Paragraph(w, std::string(Say(language, "Missing numbers: ", "अनुपस्थित अंक: ")) +
                     NumberList(grid.missing, language));
    Paragraph(w, std::string(Say(language, "Repeated numbers: ", "दोहराए गए अंक: ")) +
                     NumberList(grid.repeated, language));
    std::vector<std::string> planes;
    for (std::size_t i = 0; i < kLoShuPlanes.size(); ++i) {
        // completePlanes runs parallel to kLoShuPlanes, index for index.
        if (grid.completePlanes[i]) {
            planes.push_back(LoShuPlaneName(kLoShuPlanes[i]));
        }
    }
    std::string planeText;
    for (const std::string& plane : planes) {
        planeText += (planeText.empty() ? "" : ", ") + plane;
    }
    Paragraph(w, std::string(Say(language, "Complete planes: ", "पूरी पंक्तियाँ: ")) +
                     (planeText.empty() ? Say(language, "none", "कोई नहीं") : planeText));
    w.EmptyLines(1);
    w.AfterTextLine();
    // One paragraph is printed for each reading the grid calls for, in the order LoShuReadingKeys
    // returns them.
    for (const std::string& key : LoShuReadingKeys(grid)) {
        Paragraph(w, NumberReadingText(readings, key, language));
    }
}

void PrintNumbersSheet(const NumbersSheet& sheet, const NumberReadingTable& readings,
                       const Letterhead& letterhead, const PersonBlockTexts& person,
                       PrintDevice& device) {
    PageWriter w(device, sheet.language, letterhead, person);
    w.Describe("Destiny Number and Lo Shu Grid", person.name);
    w.SetPage(1);
    w.PersonBlock();
    PrintNumbersSection(w, sheet, readings);
    w.EndListing();
}

} // namespace ori9
