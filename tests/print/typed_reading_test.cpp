// A practitioner's own reading keeps every character as typed on the printed page and in
// the PDF as a reader's tools read it back: dashes, curly quotes, the ellipsis and the rupee
// sign, in English and in Hindi.
#include "support/pdf_words.h"
#include "support/temp_folder.h"

#include "print/pdf/pdf_file_writer.h"
#include "print/recording_device.h"
#include "reports/printed_report.h"
#include "texts/data_folder.h"
#include "texts/keys.h"
#include "texts/reading_edits.h"
#include "texts/reading_text.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace ori9 {
namespace {

class OneEdit final : public ReadingEdits {
  public:
    OneEdit(std::string file, std::string key, std::vector<std::string> lines)
        : m_file(std::move(file)), m_key(std::move(key)), m_lines(std::move(lines)) {}
    std::optional<std::vector<std::string>> EditedLines(std::string_view file,
                                                        std::string_view key) const override {
        if (file == m_file && key == m_key) {
            return m_lines;
        }
        return std::nullopt;
    }

  private:
    std::string m_file, m_key;
    std::vector<std::string> m_lines;
};

PrintPerson Person(Language language) {
    PrintPerson person;
    person.luckyNumber = 23;
    person.birthNumber = 5;
    person.nameOk = person.nameField = "RAJESH";
    person.birthDateText = person.birthDateField = "14/05/1985";
    person.language = language;
    person.today = {15, 1, 2025};
    return person;
}

struct Case {
    Language language;
    std::string typed;
    std::vector<std::string> pieces; // what a reader searches for in the PDF
};

TEST(TypedReading, EveryTypedCharacterReachesThePageAndThePdf) {
    const Case cases[] = {
        {Language::Hindi,
         "राम \u2014 \u201Cशुभ\u201D \u2018दिन\u2019\u2026 \u20B9 500",
         {"\u2014", "\u201Cशुभ\u201D", "\u2018दिन\u2019\u2026", "\u20B9"}},
        {Language::English,
         "Fee \u2014 \u201CRupees\u201D \u2026 \u20B9 500",
         {"\u2014", "\u201CRupees\u201D", "\u2026", "\u20B9"}},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const PreparedReading prepared = PrepareReading(c.typed, c.language);
        ASSERT_TRUE(prepared.ok()) << prepared.reason();
        DataFolder data(ORI9_BUILT_DATA);
        data.SetEdits(std::make_shared<OneEdit>(LuckyFile(c.language), LuckyKey(23, c.language),
                                                prepared.value()));
        PrintJob job;
        job.named = {ReportItem::Lucky};
        const auto print = [&](PrintDevice& device) {
            PrintReport(job, Person(c.language), data, EmptyLetterhead(), device);
        };

        RecordingDevice device;
        print(device);
        int found = 0;
        for (const RecordedLine& line : device.pages().at(0).lines) {
            found += line.Text() == c.typed;
        }
        EXPECT_EQ(found, 1) << c.typed;

        const auto file = folder.path() / "typed.pdf";
        ASSERT_NO_THROW(WritePdfFile(file, print));
        // Read without the blanks: where a viewer puts a blank inside Devanagari is the
        // text layer's own matter; the characters must all be there, in order.
        std::string words;
        for (const PdfWord& word : ReadPdfWords(file).words) {
            words += word.text;
        }
        for (const std::string& piece : c.pieces) {
            EXPECT_NE(words.find(piece), std::string::npos) << piece << " in: " << words;
        }
    }
}

} // namespace
} // namespace ori9
