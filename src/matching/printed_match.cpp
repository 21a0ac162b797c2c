#include "matching/printed_match.h"

#include "core/text_trim.h"
#include "matching/match_texts.h"
#include "print/page_writer.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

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

// The couple's table: the column heads, then the man and the woman, each row a label and
// four cells (name, date of birth, sign, number). A column stands where it was designed
// to, or further right when the column before it holds a wider text (a long caption, a
// Hindi label); a name wider than its designed room goes on below, on as many lines as it
// needs. No two texts of a line ever overlap.
struct TableRowTexts {
    std::string label;
    std::array<std::string, 4> cells;
    std::array<bool, 4> words; // in the language's face, else Latin text in Times
};

class CoupleTable {
  public:
    CoupleTable(PageWriter& w, Language language) : m_w(w), m_language(language) {}

    // Places the columns for these rows (the first is the heads, printed bold).
    void Place(const std::vector<TableRowTexts>& rows) {
        constexpr int kDesigned[4] = {kNameColumn, kDateColumn, kSignColumn, kNumberColumn};
        UseLatinFont(m_w);
        m_gap = m_w.ColumnX(2) - m_w.ColumnX(1); // a column of space between two texts
        UseWordFont(m_w, m_language, kEnglishPoints);
        m_labelX = m_w.ColumnX(kLabelColumn);
        double labelWidth = 0;
        std::array<double, 4> widths{};
        for (std::size_t r = 0; r < rows.size(); ++r) {
            m_w.SetBold(r == 0);
            UseWordFont(m_w, m_language, kEnglishPoints);
            labelWidth = std::max(labelWidth, m_w.TextWidth(rows[r].label));
            for (std::size_t c = 0; c < 4; ++c) {
                UseFont(rows[r].words[c]);
                widths[c] = std::max(widths[c], m_w.TextWidth(rows[r].cells[c]));
            }
        }
        // Each column where it was designed to stand, or right after the widest text of
        // the column before it (the name column holding `nameWidth`).
        const auto lay = [&](double nameWidth) {
            for (std::size_t c = 0; c < 4; ++c) {
                UseFont(rows.back().words[c]); // the designed place is the person rows'
                const double designed = m_w.ColumnX(kDesigned[c]);
                const double after = c == 0   ? m_labelX + labelWidth
                                     : c == 1 ? m_x[0] + nameWidth
                                              : m_x[c - 1] + widths[c - 1];
                m_x[c] = std::max(designed, after + m_gap);
            }
        };
        lay(0);
        UseLatinFont(m_w);
        const double designedRoom = std::max(m_w.ColumnX(kDateColumn) - m_gap - m_x[0], 8 * m_gap);
        double nameWidth = std::min(widths[0], designedRoom);
        lay(nameWidth);
        // A longer name takes what room the line has left, and goes on below beyond that.
        const double slack = m_w.LineWidth() - (m_x[3] + widths[3]);
        if (widths[0] > nameWidth && slack > 0) {
            nameWidth += std::min(widths[0] - nameWidth, slack);
            lay(nameWidth);
        }
        m_nameRoom = m_x[1] - m_gap - m_x[0];
        m_w.SetBold(false);
    }

    // Prints one row; returns the lines it took.
    int Print(const TableRowTexts& row) {
        UseLatinFont(m_w);
        const std::vector<std::string> name = row.words[0]
                                                  ? std::vector<std::string>{row.cells[0]}
                                                  : m_w.Wrap(ColumnFor(m_x[0]), Trim(row.cells[0]),
                                                             ColumnBefore(m_x[0] + m_nameRoom));
        for (std::size_t line = 0; line < name.size(); ++line) {
            if (line == 0) {
                UseWordFont(m_w, m_language, kEnglishPoints);
                if (!row.label.empty()) {
                    m_w.Print(kLabelColumn, row.label);
                }
            }
            UseFont(row.words[0]);
            m_w.Print(ColumnFor(m_x[0]), name[line]);
            for (std::size_t c = 1; line == 0 && c < 4; ++c) {
                UseFont(row.words[c]);
                m_w.Print(ColumnFor(m_x[c]), row.cells[c]);
            }
            m_w.EndLine();
        }
        return static_cast<int>(name.size());
    }

  private:
    void UseFont(bool words) {
        if (words) {
            UseWordFont(m_w, m_language, kEnglishPoints);
        } else {
            UseLatinFont(m_w);
        }
    }
    // The first column of the font in force that begins at `x` or after it.
    int ColumnFor(double x) const {
        int column = 1;
        while (m_w.ColumnX(column) < x - 0.01) {
            ++column;
        }
        return column;
    }
    // The last column of the font in force that begins at `x` or before it.
    int ColumnBefore(double x) const {
        int column = ColumnFor(x);
        while (column > 1 && m_w.ColumnX(column) > x + 0.01) {
            --column;
        }
        return column;
    }

    PageWriter& m_w;
    Language m_language;
    double m_gap = 0;
    double m_labelX = 0;
    double m_nameRoom = 0;
    std::array<double, 4> m_x{};
};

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
    const std::vector<TableRowTexts> rows = {
        {"",
         {captions.name, captions.dateOfBirth, captions.sign, captions.number},
         {true, true, true, true}},
        {captions.male,
         {couple.maleName, FormatDate(couple.maleBirth),
          SignName(couple.maleBirth.day, couple.maleBirth.month, language),
          std::to_string(result.maleNumber)},
         {false, false, true, false}},
        {captions.female,
         {couple.femaleName, FormatDate(couple.femaleBirth),
          SignName(couple.femaleBirth.day, couple.femaleBirth.month, language),
          std::to_string(result.femaleNumber)},
         {false, false, true, false}},
    };
    CoupleTable table(w, language);
    table.Place(rows);
    // The rows take more than a line each only when a name goes on below.
    int extraLines = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        w.SetBold(r == 0);
        extraLines += table.Print(rows[r]) - 1;
    }
    w.SetBold(false);
    w.EmptyLines(1);
    w.UseLanguageFont(language == Language::English ? kEnglishPoints : kHindiPoints);
    w.SetBold(true);
    w.Print(kTitleColumn, VerdictTitle(result.keyBase, language));
    w.EndLine();
    w.SetBold(false);
    w.EmptyLines(1);
    w.SetLineCounter(kMatchHeadingLines + extraLines);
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
        w.SetBold(line.starts_with(' ')); // a sub-heading, in both languages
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
