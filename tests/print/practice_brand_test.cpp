// The practice's brand on its printouts: the logo on the title page and the letters (in the
// PDF as an image a reader's tools find), the phone line on report pages when wanted, and
// the notice under each page in its own words or none.
#include "support/temp_folder.h"
#include "support/tiny_png.h"

#include "print/page_writer.h"
#include "print/pdf/pdf_file_writer.h"
#include "print/recording_device.h"
#include "records/greeting_letter.h"
#include "reports/printed_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>

namespace ori9 {
namespace {

// Returns the same head on each Read, so a test can give PrintReport a chosen letterhead without a
// store.
class FixedLetterhead final : public LetterheadSource {
  public:
    explicit FixedLetterhead(Letterhead head) : m_head(std::move(head)) {}
    Letterhead Read() const override { return m_head; }

  private:
    Letterhead m_head;
};

// The fourth line is the phone text the phone test counts. The third, SHIMLA, is the line that
// must sit just above it.
Letterhead Head() {
    return {"SHARMA NUMEROLOGY", "4 MG ROAD", "SHIMLA", "PHONE 98100 12345", "f1", "f2"};
}

PrintPerson Person(Language language) {
    PrintPerson person;
    person.luckyNumber = 23;
    person.birthNumber = 5;
    person.nameOk = person.nameField = "RAJESH";
    person.birthDateText = person.birthDateField = "14/05/1985";
    person.verdictText = "Favourable";
    person.language = language;
    // A fixed date keeps the printout independent of the clock.
    person.today = {15, 1, 2025};
    return person;
}

// The FixedLetterhead temporary lives until the end of the full expression, so it lasts through
// PrintReport. The texts come from the built data folder.
void PrintReportOf(const Letterhead& head, Language language, std::vector<ReportItem> items,
                   PrintDevice& device) {
    PrintJob job;
    job.named = std::move(items);
    PrintReport(job, Person(language), DataFolder(ORI9_BUILT_DATA), FixedLetterhead(head), device);
}

// The last line of every page: the notice (if any) and the page number.
std::vector<const RecordedLine*> LastLines(const RecordingDevice& device) {
    std::vector<const RecordedLine*> lines;
    for (const RecordedPage& page : device.pages()) {
        // These are pointers into the device's pages, valid only while the device lives and
        // records nothing more.
        lines.push_back(&page.lines.back());
    }
    return lines;
}

int Images(const RecordedPage& page) {
    int images = 0;
    for (const RecordedLine& line : page.lines) {
        for (const RecordedItem& item : line.items) {
            // The bool adds 0 or 1: an item counts as an image when it has a positive image
            // height.
            images += item.imageHeight > 0;
        }
    }
    return images;
}

TEST(PracticeBrand, TheNoticeIsThePracticesOwnOrTheProgramsOrNone) {
    struct Case {
        const char* what;
        Language language;
        std::string english, hindi;
        bool shown;
        std::string expected; // "" for no notice
    };
    // The page's language picks which notice is used, and an empty one falls back to the program's
    // default. So an English notice on a Hindi page still yields kFooterNoticeHindi. When
    // noticeShown is false, no text is printed at all.
    const Case cases[] = {
        {"default English", Language::English, "", "", true, kFooterNotice},
        {"default Hindi", Language::Hindi, "", "", true, kFooterNoticeHindi},
        {"own English", Language::English, "Our readings guide \u2014 you decide.", "परामर्श", true,
         "Our readings guide \u2014 you decide."},
        {"own Hindi", Language::Hindi, "Our readings", "ये फल परामर्श हैं।", true, "ये फल परामर्श हैं।"},
        {"own English, Hindi page", Language::Hindi, "Our readings", "", true, kFooterNoticeHindi},
        {"switched off", Language::Hindi, "Our readings", "परामर्श", false, ""},
    };
    for (const Case& c : cases) {
        Letterhead head = Head();
        head.noticeEnglish = c.english;
        head.noticeHindi = c.hindi;
        head.noticeShown = c.shown;
        RecordingDevice device;
        PrintReportOf(head, c.language, {ReportItem::Lucky, ReportItem::Alpha}, device);
        // Lucky and Alpha each take a page, so every case must give two pages.
        ASSERT_EQ(device.pages().size(), 2u) << c.what;
        for (const RecordedLine* last : LastLines(device)) {
            // Without a notice, the last line holds only the page number. With one, it holds two
            // items.
            ASSERT_EQ(last->items.size(), c.expected.empty() ? 1u : 2u) << c.what;
            if (!c.expected.empty()) {
                // The notice comes first, ahead of the page number.
                EXPECT_EQ(last->items[0].text, c.expected) << c.what;
            }
        }
    }
}

TEST(PracticeBrand, ThePhoneLineStandsOnReportPagesOnlyWhenWanted) {
    for (const bool wanted : {false, true}) {
        Letterhead head = Head();
        head.contactOnPages = wanted;
        RecordingDevice device;
        PrintReportOf(head, Language::English, {ReportItem::Lucky}, device);
        const auto& lines = device.pages().at(0).lines;
        int phone = 0;
        for (const RecordedLine& line : lines) {
            // A line counts only when its whole text equals the phone text.
            phone += line.Text() == "PHONE 98100 12345";
        }
        EXPECT_EQ(phone, wanted ? 1 : 0);
        // It stands under H1 and H2, above the rule.
        if (wanted) {
            // Counted from the end, the phone line is third from last and the SHIMLA line sits
            // directly above it.
            EXPECT_EQ(lines[lines.size() - 3].Text(), "PHONE 98100 12345");
            EXPECT_EQ(lines[lines.size() - 4].Text(), "SHIMLA");
        }
    }
}

TEST(PracticeBrand, TheLogoStandsOnTheTitlePageAndTheLettersInBothLanguages) {
    for (const Language language : {Language::English, Language::Hindi}) {
        Letterhead head = Head();
        head.logo = TinyPng();
        RecordingDevice report;
        // Title and Lucky give two pages, and only the title page may carry the logo.
        PrintReportOf(head, language, {ReportItem::Title, ReportItem::Lucky}, report);
        ASSERT_EQ(report.pages().size(), 2u);
        EXPECT_EQ(Images(report.pages()[0]), 1) << "the title page";
        EXPECT_EQ(Images(report.pages()[1]), 0) << "a page of readings";

        RecordingDevice letters;
        GreetingLetter letter;
        letter.refNo = 7;
        letter.name = "RAM KUMAR";
        letter.letterDate = {5, 8, 2026};
        // Two identical letters must give two pages with one logo each.
        PrintGreetingLetters({letter, letter}, head, language, {1, 8, 2026}, letters);
        ASSERT_EQ(letters.pages().size(), 2u);
        for (const RecordedPage& page : letters.pages()) {
            EXPECT_EQ(Images(page), 1) << "every letter";
        }
        // The same pages without a logo keep their depth: the logo takes the empty lines
        // above the practice's name.
        RecordingDevice plain;
        // One letter with no logo must have as many lines as a logo letter, showing the logo fills
        // lines already there.
        PrintGreetingLetters({letter}, Head(), language, {1, 8, 2026}, plain);
        EXPECT_EQ(plain.pages().at(0).lines.size(), letters.pages().at(0).lines.size());
    }
}

TEST(PracticeBrand, TheLogoIsAnImageOfThePdf) {
    TempFolder folder;
    Letterhead head = Head();
    head.logo = TinyPng();
    const auto file = folder.path() / "title.pdf";
    WritePdfFile(file, [&](PrintDevice& device) {
        PrintReportOf(head, Language::Hindi, {ReportItem::Title}, device);
    });
    // stderr is discarded. If pdfimages is missing, the listing is empty and both counts below
    // fail.
    const std::string command = "pdfimages -list '" + file.string() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string listing;
    char buffer[512];
    // Reads until fread returns 0, appending only the bytes actually read.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        listing.append(buffer, n);
    }
    pclose(pipe);
    // Two lines of heading, then one line per image: one, of 4 by 2 pixels, on page 1.
    const std::regex image(R"(^\s*1\s+\d+\s+image\s+4\s+2\s)");
    int images = 0;
    int logos = 0;
    std::istringstream lines(listing);
    std::string line;
    for (int number = 0; std::getline(lines, line); ++number) {
        // Lines from the third on count as images unless empty. The first two are the listing's
        // heading.
        images += number >= 2 && !line.empty();
        logos += std::regex_search(line, image);
    }
    EXPECT_EQ(images, 1) << listing;
    EXPECT_EQ(logos, 1) << listing;
}

} // namespace
} // namespace ori9
