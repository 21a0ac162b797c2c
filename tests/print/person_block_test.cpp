/*
 * Checks the person line that PageWriter::PersonBlock prints, which is line four of the first
 * page, across languages and across the Tools printouts. PersonLineOf pulls that line's texts and
 * font faces from a RecordingDevice and checks that every item is bold and underlined. Each test
 * then compares whole lines through PersonLine's defaulted equality. English joins caption and
 * value into one Times item. Hindi splits them, so captions take the Bhasha face and each value
 * takes the face of its own script.
 */
#include "core/hindi_text.h"
#include "print/page_writer.h"
#include "print/recording_device.h"
#include "reports/printed_name_correction.h"
#include "tools/printed_tools.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ori9 {
namespace {

const Letterhead kHead{"SHRI GANESH", "MALL ROAD", "DELHI", "", "", ""};

// The texts and faces of the person line, the fourth line of the page.
struct PersonLine {
    std::vector<std::string> texts;
    std::vector<std::string> faces;
    // The defaulted equality compares both vectors element by element, so a test fails on a wrong
    // order, a missing item, or a face paired with the wrong text.
    friend bool operator==(const PersonLine&, const PersonLine&) = default;
};

PersonLine PersonLineOf(const RecordingDevice& device) {
    PersonLine line;
    // at(0) and at(3) throw std::out_of_range when the page or line is absent, and gtest reports
    // that as a failed test.
    for (const RecordedItem& item : device.pages().at(0).lines.at(3).items) {
        line.texts.push_back(item.text);
        line.faces.push_back(item.font.face);
        // Streaming the text names the offending item. The check sits in the helper, so every
        // caller applies it.
        EXPECT_TRUE(item.font.bold && item.font.underline) << item.text;
    }
    return line;
}

TEST(PersonBlockTest, CaptionsAreInThePrintoutsLanguage) {
    const std::string times = faces::kTimes;
    const std::string bhasha = faces::kBhasha;
    struct Case {
        const char* what;
        Language language;
        PersonBlockTexts person;
        PersonLine expected;
    };
    // The first two cases show that trailing blanks of the name are dropped. The third case's
    // HindiText replaces the Roman name and is set in Bhasha. With an empty name, the Hindi line
    // drops the name item and keeps three items.
    const Case cases[] = {
        {"English",
         Language::English,
         {"RAM KUMAR  ", "15/08/1975"},
         {{"Name:  RAM KUMAR", "Date of Birth:  15/08/1975"}, {times, times}}},
        {"Hindi, a name in Roman letters",
         Language::Hindi,
         {"RAM KUMAR  ", "15/08/1975"},
         {{"नाम:", "RAM KUMAR", "जन्म तिथि:", "15/08/1975"}, {bhasha, times, bhasha, times}}},
        {"Hindi, a name typed in Devanagari",
         Language::Hindi,
         {"RAM KUMAR", "15/08/1975", HindiText("राम कुमार")},
         {{"नाम:", "राम कुमार", "जन्म तिथि:", "15/08/1975"}, {bhasha, bhasha, bhasha, times}}},
        {"Hindi, no name",
         Language::Hindi,
         {"", "15/08/1975"},
         {{"नाम:", "जन्म तिथि:", "15/08/1975"}, {bhasha, bhasha, times}}},
    };
    // Each case gets a fresh device and writer, so no page recorded by an earlier case is read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingDevice device;
        PageWriter w(device, c.language, kHead, c.person);
        w.PersonBlock();
        w.EndDocument();
        EXPECT_EQ(PersonLineOf(device), c.expected);
        // What follows is in the page's language font again.
        EXPECT_EQ(w.font().face, c.language == Language::English ? times : bhasha);
        // Underlining was on for the person line and must be off again for what follows.
        EXPECT_FALSE(w.font().underline);
    }
}

// Every Hindi printout of a person starts with the Hindi captions.
TEST(PersonBlockTest, HindiPrintoutsCarryTheHindiCaptions) {
    const PersonBlockTexts person{"RAM KUMAR", "15/08/1975"};
    const Date birth{15, 8, 1975};
    // Each printout pairs a trace label with a job. The jobs capture person and birth by
    // reference, which both outlive the loop.
    const std::pair<const char*, std::function<void(RecordingDevice&)>> printouts[] = {
        {"lucky month",
         [&](RecordingDevice& device) {
             PrintLuckyMonth(MonthCalendar(birth, 3, 2027), 3, 2027, Language::Hindi, kHead, person,
                             device);
         }},
        {"number screening",
         [&](RecordingDevice& device) {
             PrintScreenedNumbers(ScreenNumbers("9876543210", 6), Language::Hindi, kHead, person,
                                  device);
         }},
        {"name correction",
         [&](RecordingDevice& device) {
             // This call takes no PersonBlockTexts: the name and birth come from its own
             // arguments, and Date{15, 8, 1975} prints as "15/08/1975".
             PrintNameCorrection("RAM KUMAR", birth, 6, {}, Language::Hindi, kHead, device);
         }},
    };
    for (const auto& [what, print] : printouts) {
        SCOPED_TRACE(what);
        RecordingDevice device;
        print(device);
        const PersonLine line = PersonLineOf(device);
        // Only the texts are compared here. The faces were covered by the test above.
        EXPECT_EQ(line.texts,
                  (std::vector<std::string>{"नाम:", "RAM KUMAR", "जन्म तिथि:", "15/08/1975"}));
    }
}

// A device that does not measure (a text export, a test's printer) has endless room: the
// name goes whole onto the person line.
TEST(PersonBlockTest, ADeviceThatDoesNotMeasureGetsTheWholeName) {
    // Records each printed text in order and ignores fonts, positions, decorations and page
    // breaks.
    class TextsOnly final : public PrintDevice {
      public:
        std::vector<std::string> texts;
        void SetFont(const PrintFont&) override {}
        void Print(int, std::string_view text) override { texts.emplace_back(text); }
        void Decorate(Decoration, int) override {}
        void EndLine() override {}
        void NewPage() override {}
        void EndDocument() override {}
    } device;
    PageWriter writer(device, Language::English, {}, {"RAM KUMAR", "15/08/1975"});
    writer.PersonBlock();
    // Exactly two texts show that, with an empty letterhead, only the person block reached Print
    // and the name was not cut.
    EXPECT_EQ(device.texts,
              (std::vector<std::string>{"Name:  RAM KUMAR", "Date of Birth:  15/08/1975"}));
}

} // namespace
} // namespace ori9
