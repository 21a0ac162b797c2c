// The Name Correction sheet as a client's PDF: each spelling says which change made it,
// in the sheet's language, and a reader's tools read the letters and the arrow back.
#include "support/temp_folder.h"

#include "core/name_correction.h"
#include "print/pdf/pdf_file_writer.h"
#include "reports/printed_name_correction.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace ori9 {
namespace {

std::string PdfText(const std::filesystem::path& pdf) {
    const std::string command = "pdftotext -enc UTF-8 '" + pdf.string() + "' - 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string text;
    if (pipe == nullptr) {
        return text;
    }
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        text.append(buffer, n);
    }
    pclose(pipe);
    return text;
}

// LAKSHMI NARAYANAN, born 29/02/1992 (birth number 2): LAXMI NARAYANAN writes KSH as X.
TEST(PrintedNameCorrection, EachSpellingSaysWhichChangeWasMadeInTheSheetsLanguage) {
    const struct {
        Language language;
        std::string change;
        std::string notIn; // the other language's wording
    } cases[] = {
        {Language::English, "KSH \u2192 X in LAKSHMI", "में"},
        {Language::Hindi, "LAKSHMI में KSH \u2192 X", " in LAKSHMI"},
    };
    const auto candidates = SuggestNames("LAKSHMI NARAYANAN", 2);
    ASSERT_FALSE(candidates.empty());
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        const auto file = folder.path() / "sheet.pdf";
        WritePdfFile(file, [&](PrintDevice& device) {
            PrintNameCorrection("LAKSHMI NARAYANAN", Date{29, 2, 1992}, 2, candidates, c.language,
                                Letterhead{"SHARMA NUMEROLOGY", "4 MG ROAD", "SHIMLA", "", "", ""},
                                device);
        });
        const std::string text = PdfText(file);
        ASSERT_NE(text.find("LAXMI NARAYANAN"), std::string::npos) << text;
        EXPECT_NE(text.find(c.change), std::string::npos) << text;
        EXPECT_NE(text.find("KSH \u2192 X"), std::string::npos) << text;
        EXPECT_EQ(text.find(c.notIn), std::string::npos) << text;
    }
}

} // namespace
} // namespace ori9
