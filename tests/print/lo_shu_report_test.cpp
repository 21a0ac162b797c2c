// The destiny number and Lo Shu grid of the printed report, read back from the PDF as a
// reader of the file gets it (pdftotext), in both languages.
#include "support/temp_folder.h"

#include "print/pdf/pdf_file_writer.h"
#include "reports/printed_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace ori9 {
namespace {

PrintPerson Rajesh(Language language, LetterTable table) {
    PrintPerson person;
    person.luckyNumber = 23;
    person.birthNumber = 5;
    person.nameOk = person.nameField = "RAJESH";
    person.birthDateText = person.birthDateField = "14/05/1985";
    person.verdictText = "Favourable";
    person.language = language;
    person.today = {15, 1, 2025};
    person.letterTable = table;
    return person;
}

// The text of the PDF as pdftotext reads it, every run of white space one blank (the word
// boxes of -bbox split Devanagari words at their clusters; the plain text keeps them whole).
std::string PdfText(const std::filesystem::path& pdf) {
    const std::string command = "pdftotext '" + pdf.string() + "' - 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return "";
    }
    std::string text;
    bool blank = false;
    for (int c; (c = fgetc(pipe)) != EOF;) {
        if (c == ' ' || c == '\n' || c == '\t' || c == '\f') {
            blank = true;
            continue;
        }
        if (blank && !text.empty()) {
            text += ' ';
        }
        blank = false;
        text += static_cast<char>(c);
    }
    pclose(pipe);
    return text;
}

TEST(LoShuReport, ThePdfNamesTheMissingNumbersThePlanesAndTheLetterTableInBothLanguages) {
    const struct {
        Language language;
        LetterTable table;
        std::vector<std::string> wanted;
    } cases[] = {
        {Language::English,
         LetterTable::Chaldean,
         {"DESTINY NUMBER AND LO SHU GRID", "Destiny number 6 (33)", "Missing numbers: 2, 3, 6, 7",
          "Repeated numbers: 1, 5", "Complete planes: 951",
          "Letter table: the program's own (Chaldean).", "imagination and memory"}},
        {Language::English,
         LetterTable::Pythagorean,
         {"Letter table: Pythagorean.", "written for the program's own (Chaldean) table."}},
        {Language::Hindi,
         LetterTable::Chaldean,
         {"भाग्यांक 6 (33)", "अनुपस्थित अंक: 2, 3, 6, 7", "951", "कैल्डियन"}},
        {Language::Hindi, LetterTable::Pythagorean, {"पाइथागोरियन"}},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        const auto file = folder.path() / "report.pdf";
        PrintJob job;
        job.options.Tick(ReportItem::LoShu);
        WritePdfFile(file, [&](PrintDevice& device) {
            PrintReport(job, Rajesh(c.language, c.table), DataFolder(ORI9_BUILT_DATA),
                        EmptyLetterhead(), device);
        });
        const std::string text = PdfText(file);
        for (const std::string& wanted : c.wanted) {
            EXPECT_NE(text.find(wanted), std::string::npos)
                << LanguageText(c.language) << ": " << wanted << "\n"
                << text;
        }
    }
}

} // namespace
} // namespace ori9
