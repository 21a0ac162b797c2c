/*
 * Lays out the fee receipt through a PageWriter: the letterhead block, the underlined title, the
 * labelled rows, the signature and the footer, in that order, before ending the document. Fixed
 * texts come as English or as Hindi font bytes for the language's face. Texts typed by the
 * practice or stored for the client go through the typed-text calls as UTF-8.
 */
#include "reports/fee_receipt.h"

#include "codecs/cp1252.h"
#include "core/hindi_text.h"
#include "core/text_trim.h"
#include "print/page_writer.h"
#include "records/amount_in_words.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace ori9 {

namespace {

// Point sizes for the rows' language font, the columns where labels and the signature start, and
// the logo's size.
constexpr int kEnglishPoints = 12;
constexpr int kHindiPoints = 14;
constexpr int kLabelColumn = 14;
constexpr int kSignatureColumn = 58;
constexpr double kLogoPoints = 48;

// A fixed text of the receipt as the language's face reads it: Windows-1252 (here plain
// ASCII) in English, the Hindi font bytes in Hindi.
std::string Fixed(Language language, const char* english, const char* hindi) {
    return language == Language::English ? std::string(english) : HindiText(hindi);
}

std::string Rupees(Language language, Paise amount) {
    return (language == Language::English ? "Rs. " : "रु. ") + AmountInFigures(amount);
}

// A line the practice typed, in the middle of the page; a line wider than the page is
// broken over several from the left.
void CentredTyped(PageWriter& w, const std::string& utf8) {
    // A blank or all-space line prints nothing, so empty letterhead lines leave no gap.
    if (Trim(utf8).empty()) {
        return;
    }
    const int column = w.CentredTypedColumn(utf8);
    if (column > 1) {
        w.PrintTyped(column, utf8);
        w.EndLine();
    } else {
        w.PrintTypedLines(1, utf8);
    }
}

void LetterheadBlock(PageWriter& w, const Letterhead& head) {
    w.SetFace(faces::kTimes);
    w.SetPoints(kEnglishPoints);
    w.SetBold(false);
    // Subtracts PrintLogo's result from one empty line and never goes below zero: a result of 0
    // leaves one empty line, and a result of 1 or more leaves none.
    w.EmptyLines(std::max(0, 1 - w.PrintLogo(kLogoPoints)));
    w.SetPoints(16);
    w.SetBold(true);
    CentredTyped(w, head.header);
    w.SetPoints(10);
    w.SetBold(false);
    CentredTyped(w, head.h1);
    CentredTyped(w, head.h2);
    CentredTyped(w, head.h3);
    // The rule starts at column 1 and is given the largest possible length as its limit.
    w.PrintRule(1, '_', std::numeric_limits<std::size_t>::max());
    w.EndLine();
    w.EmptyLines(1);
}

void Title(PageWriter& w, Language language) {
    w.UseLanguageFont(language == Language::English ? 14 : 16);
    w.SetBold(true);
    w.SetUnderline(true);
    const std::string title = Fixed(language, "FEE RECEIPT", "शुल्क रसीद");
    w.Print(w.CentredColumn(title), title);
    w.EndLine();
    w.SetUnderline(false);
    w.SetBold(false);
    w.EmptyLines(1);
}

struct Row {
    std::string label; // bytes of the language's face
    std::string value; // UTF-8
    bool bold = false;
    bool inWords = false; // the amount in words follows, under the value
};

// The rows of the receipt, label and value, with the amount in words under the amount.
void Rows(PageWriter& w, const FeeReceiptPrintout& receipt, Language language) {
    const bool english = language == Language::English;
    // A Hindi receipt uses the Devanagari name when one is stored. Otherwise the stored
    // Windows-1252 name is converted to UTF-8.
    const std::string name = !english && !Trim(receipt.nameDevanagari).empty()
                                 ? std::string(Trim(receipt.nameDevanagari))
                                 : Cp1252ToUtf8(Trim(receipt.name));
    std::vector<Row> rows = {
        {Fixed(language, "Receipt No.", "रसीद संख्या"), std::to_string(receipt.number), true},
        {Fixed(language, "Date", "दिनांक"), FormatDate(receipt.date)},
        {Fixed(language, "Received from", "नाम"), name, true},
        {Fixed(language, "Registration No.", "पंजीकरण संख्या"), std::to_string(receipt.refNo)},
        {Fixed(language, "Consultation of", "परामर्श दिनांक"), FormatDate(receipt.consultationDate)},
        {Fixed(language, "Fee", "शुल्क"), Rupees(language, receipt.fee)},
        {Fixed(language, "Amount received", "प्राप्त राशि"), Rupees(language, receipt.amount), true,
         true},
    };
    // The balance row appears only when the fee exceeds the amount: a fee of 500 with 300 received
    // gives 200. Overpayment gives 0, and no row is added.
    const Paise owed = receipt.fee > receipt.amount ? receipt.fee - receipt.amount : 0;
    if (owed > 0) {
        rows.push_back({Fixed(language, "Balance due", "शेष राशि"), Rupees(language, owed)});
    }
    w.UseLanguageFont(english ? kEnglishPoints : kHindiPoints);
    // Every label is measured in bold, because any row may print bold. The shared value column is
    // the furthest column ColumnAfter gives, and never left of kLabelColumn.
    int valueColumn = kLabelColumn;
    for (const Row& row : rows) {
        w.SetBold(true);
        valueColumn = std::max(valueColumn, w.ColumnAfter(kLabelColumn, row.label, 2));
    }
    for (const Row& row : rows) {
        w.SetBold(row.bold);
        w.Print(kLabelColumn, row.label);
        // Each value starts with ":  " at the shared column, so the colons line up under one
        // another.
        w.PrintTyped(valueColumn, ":  " + row.value);
        w.EndLine();
        w.SetBold(false);
        // Only the amount-received row has the amount in words, wrapped from the value column.
        if (row.inWords) {
            w.PrintTypedLines(valueColumn, "(" + AmountInWords(receipt.amount, language) + ")");
        }
        w.EmptyLines(1);
    }
    w.Print(kLabelColumn, Fixed(language, "Received with thanks.", "धन्यवाद सहित प्राप्त।"));
    w.EndLine();
}

void Signature(PageWriter& w, const Letterhead& head, Language language) {
    w.EmptyLines(3);
    w.SetBold(true);
    const std::string practice(Trim(head.header));
    // The "for <practice>" line is printed only when the letterhead header is not blank.
    if (!practice.empty()) {
        w.PrintTyped(kSignatureColumn,
                     (language == Language::English ? "for  " : "कृते  ") + practice);
        w.EndLine();
    }
    w.SetBold(false);
    w.EmptyLines(3);
    w.Print(kSignatureColumn, Fixed(language, "Authorised Signatory", "अधिकृत हस्ताक्षर"));
    w.EndLine();
}

// The practice's two footer lines under a rule, as its letters carry them.
void Footer(PageWriter& w, const Letterhead& head) {
    w.EmptyLines(4);
    w.SetFace(faces::kTimes);
    w.SetPoints(9);
    w.SetBold(true);
    w.PrintRule(kRuleColumn, '_', std::numeric_limits<std::size_t>::max());
    w.EndLine();
    w.SetPoints(10);
    // Each footer line that is blank is skipped.
    for (const std::string* line : {&head.f1, &head.f2}) {
        if (!Trim(*line).empty()) {
            w.PrintTypedLines(16, *line);
        }
    }
    w.SetBold(false);
}

} // namespace

std::string FeeReceiptTitle(Language language) {
    return language == Language::English ? "Fee Receipt" : "शुल्क रसीद";
}

void PrintFeeReceipt(const FeeReceiptPrintout& receipt, const Letterhead& letterhead,
                     Language language, PrintDevice& device) {
    PageWriter w(device, language, letterhead, {});
    // Describes the document by its title and receipt number, together with the client's stored
    // name.
    w.Describe(FeeReceiptTitle(language) + " " + std::to_string(receipt.number), receipt.name);
    LetterheadBlock(w, letterhead);
    Title(w, language);
    Rows(w, receipt, language);
    Signature(w, letterhead, language);
    Footer(w, letterhead);
    w.EndDocument();
}

} // namespace ori9
