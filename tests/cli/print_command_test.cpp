/*
 * Drives the print command and checks the layout JSON it emits: which items stand on which line
 * and page, with their column, font, size and style. It also checks how page numbers start and
 * where a typed Devanagari name appears. PDF output is checked only through a writer handed to the
 * context. Each case builds the options, runs the command and reads the result with OutJson,
 * LayoutItems or LayoutTexts.
 */
#include "cli/cli.h"
#include "print/print_device.h"
#include "support/cli_json.h"
#include "support/cli_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace ori9 {
namespace {

// With the default null writer the context has no way to write a PDF, which the PDF test relies on
// to get the refusal.
CliRun RunPrint(std::vector<std::string> args, PdfWriter writePdf = nullptr) {
    args.insert(args.begin(), "print");
    return RunCliWith(args, ShippedContext(std::move(writePdf)));
}

// The items of a layout whose text is `text`, in order.
std::vector<nlohmann::json> ItemsWithText(const nlohmann::json& layout, const std::string& text) {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& item : LayoutItems(layout)) {
        // The whole text of one item must match; a phrase wrapped over two items is not found.
        if (item["text"] == text) {
            found.push_back(item);
        }
    }
    return found;
}

// Whether one of `items` stands at `column` in `font`.
bool AnyAt(const std::vector<nlohmann::json>& items, int column, const std::string& font) {
    for (const nlohmann::json& item : items) {
        // Both must hold on the same item; a matching column on one item and a matching font on
        // another do not count.
        if (item["column"] == column && item["font"] == font) {
            return true;
        }
    }
    return false;
}

TEST(CliPrint, LayoutListsEveryLineWithItsItemsAndFonts) {
    const CliRun run =
        RunPrint({"--name", "RAM", "--dob", "11/11/1999", "--select", "Lucky", "--layout"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto layout = OutJson(run);
    // Lucky alone fills one page here. The first three lines carry no items, and the fourth begins
    // with the name at column 15.
    ASSERT_EQ(layout["pages"].size(), 1u);
    const auto& lines = layout["pages"][0]["lines"];
    ASSERT_GE(lines.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(lines[i]["items"].empty()) << i;
    }
    ASSERT_FALSE(lines[3]["items"].empty());
    EXPECT_EQ(lines[3]["items"][0], nlohmann::json::parse(R"({"column":15,"text":"Name:  RAM",)"
                                                          R"("font":"Times New Roman","points":12,)"
                                                          R"("bold":true,"underline":true,)"
                                                          R"("colour":0})"));
    // The notice and the page number are the two items of the footer's last line.
    const auto& footer = lines.back()["items"];
    ASSERT_EQ(footer.size(), 2u) << lines.back();
    // The notice is pinned exactly at column 18, and the page number stands at 118; both are
    // 9-point Times New Roman.
    EXPECT_EQ(footer[0], nlohmann::json::parse(
                             R"({"column":18,"text":"These predictions are meant as guidance )"
                             R"(only; your own judgement decides.","font":"Times New Roman",)"
                             R"("points":9,"bold":true,"underline":false,"colour":0})"));
    EXPECT_EQ(footer[1]["column"], 118);
    EXPECT_EQ(footer[1]["text"], "Page - 1");
    EXPECT_EQ(footer[1]["font"], "Times New Roman");
    EXPECT_EQ(footer[1]["points"], 9);
}

TEST(CliPrint, SeveralItemsActAsTickedBoxesAndHindiIsUnicode) {
    const CliRun run =
        RunPrint({"--name", "RAM", "--dob", "11/11/1999", "--select", "Title,Lucky,Rep", "--lang",
                  "Hindi", "--start-page", "3", "--layout"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto layout = OutJson(run);
    // Title, Lucky and Rep make three pages here, and only the title page bears the emblem.
    EXPECT_EQ(layout["pages"].size(), 3u);
    std::size_t emblems = 0;
    for (const auto& item : LayoutItems(layout)) {
        // value with a default counts an item that has no decoration key as none.
        emblems += item.value("decoration", "") == "emblem" ? 1 : 0;
    }
    EXPECT_EQ(emblems, 1u); // the title page's
    const auto heading = ItemsWithText(layout, "आपके  नामांक  7  का  फल");
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(heading[0]["font"], "Bhasha");
    EXPECT_EQ(heading[0]["points"], 14);
    // Numbered from 3: the title page carries no number, the next two 3 and 4.
    const std::vector<std::string> texts = LayoutTexts(layout);
    EXPECT_EQ(CountOf(texts, "पृष्ठ - 3"), 1u);
    EXPECT_EQ(CountOf(texts, "पृष्ठ - 4"), 1u);
    EXPECT_EQ(CountOf(texts, "पृष्ठ - 5"), 0u);
}

// A name typed in Devanagari is printed so on Hindi pages (person block and title page),
// and in its Roman spelling on English pages.
TEST(CliPrint, HindiPagesShowADevanagariNameAsTyped) {
    const CliRun hindi = RunPrint({"--name", "राम कुमार", "--dob", "11/11/1999", "--select",
                                   "Title,Lucky", "--lang", "Hindi", "--layout"});
    ASSERT_EQ(hindi.code, 0) << hindi.err;
    const auto hindiLayout = OutJson(hindi);
    // The label is at 15 and the typed name at 22 in the person block and at 18 on the title page,
    // all in Bhasha; no Roman spelling may appear anywhere.
    EXPECT_TRUE(AnyAt(ItemsWithText(hindiLayout, "नाम:"), 15, "Bhasha"));
    const auto typed = ItemsWithText(hindiLayout, "राम कुमार");
    EXPECT_TRUE(AnyAt(typed, 22, "Bhasha")) << "the person block";
    EXPECT_TRUE(AnyAt(typed, 18, "Bhasha")) << "the title page";
    for (const std::string& text : LayoutTexts(hindiLayout)) {
        EXPECT_EQ(text.find("RAM KUMAR"), std::string::npos) << text;
    }

    const CliRun english =
        RunPrint({"--name", "राम कुमार", "--dob", "11/11/1999", "--select", "Lucky", "--layout"});
    ASSERT_EQ(english.code, 0) << english.err;
    const auto englishLayout = OutJson(english);
    // The English layout still reports the typed spelling at its top level, while the printed name
    // is the Roman RAM KUMAR and no text holds the typed name.
    EXPECT_EQ(englishLayout["name_devanagari"], "राम कुमार");
    EXPECT_EQ(ItemsWithText(englishLayout, "Name:  RAM KUMAR").size(), 1u);
    for (const std::string& text : LayoutTexts(englishLayout)) {
        EXPECT_EQ(text.find("राम"), std::string::npos) << text;
    }
}

TEST(CliPrint, PdfGoesThroughTheWriterAndIsRefusedWithoutOne) {
    const std::vector<std::string> args = {"--name",   "RAM", "--dob", "11/11/1999",
                                           "--select", "All", "--pdf", "out.pdf"};
    const CliRun without = RunPrint(args);
    // Without a writer, PDF output is refused with code 2 and a message on standard error.
    EXPECT_EQ(without.code, 2);
    EXPECT_NE(without.err.find("PDF output is not available"), std::string::npos);

    std::string writtenTo;
    // The writer receives the target path and a job to run on a device. Running the job on a
    // device whose every call does nothing runs the whole print without making a file.
    const CliRun with = RunPrint(args, [&](const std::filesystem::path& file, const auto& job) {
        writtenTo = file.string();
        class Null final : public PrintDevice {
            void SetFont(const PrintFont&) override {}
            void Print(int, std::string_view) override {}
            void Decorate(Decoration, int) override {}
            void EndLine() override {}
            void NewPage() override {}
            void EndDocument() override {}
        } device;
        job(device);
    });
    ASSERT_EQ(with.code, 0) << with.err;
    EXPECT_EQ(writtenTo, "out.pdf");
    // All expands to these nine items in this order, and the summary gives the path and the last
    // page number.
    EXPECT_EQ(with.out,
              "{\"pdf\":\"out.pdf\",\"printed\":[\"Title\",\"Lucky\",\"Alpha\",\"Gen1\","
              "\"Gen2\",\"Gen3\",\"Sun\",\"Rep\",\"LoShu\"],\"last_page\":9}\n"); // Gen3 takes
                                                                                  // two pages
}

// The texts of a layout joined by blanks: a paragraph wrapped over lines reads as one.
std::string JoinedTexts(const nlohmann::json& layout) {
    std::string joined;
    for (const std::string& text : LayoutTexts(layout)) {
        // Each text is followed by a blank, so a phrase split at a line break still matches.
        joined += text + " ";
    }
    return joined;
}

// For 14/05/1985 the digits 1,4,0,5,1,9,8,5 sum to 33, and 3+3 = 6 gives Destiny number 6 (33).
// The digits present leave 2, 3, 6 and 7 missing and have 9, 5 and 1 together. These stay the same
// for every table, while the name total moves from 7 to 14 under Pythagorean.
TEST(CliPrint, TheLoShuItemFollowsTheLetterTableAndTheVerdictChosen) {
    const struct {
        std::vector<std::string> choices;
        const char* table; // what the section says of the letter table
        const char* total; // the name total in that table
        bool destinyVerdict;
    } cases[] = {
        {{}, "Letter table: the program's own (Chaldean).", "Name total 7", false},
        {{"--system", "pythagorean"},
         "Letter table: Pythagorean. The bad numbers and the readings of the name were written "
         "for the program's own (Chaldean) table.",
         "Name total 14",
         false},
        {{"--system", "chaldean", "--verdict", "both"},
         "Letter table: the program's own (Chaldean).",
         "Name total 7",
         true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--name",   "RAM",   "--dob",   "14/05/1985",
                                         "--select", "LoShu", "--layout"};
        args.insert(args.end(), c.choices.begin(), c.choices.end());
        const CliRun run = RunPrint(args);
        ASSERT_EQ(run.code, 0) << run.err;
        const std::string texts = JoinedTexts(OutJson(run));
        EXPECT_NE(texts.find(c.table), std::string::npos) << texts;
        EXPECT_NE(texts.find(c.total), std::string::npos) << texts;
        EXPECT_NE(texts.find("Destiny number 6 (33)"), std::string::npos);
        EXPECT_NE(texts.find("Missing numbers: 2, 3, 6, 7"), std::string::npos);
        EXPECT_NE(texts.find("Complete planes: 951"), std::string::npos);
        // The verdict line is told apart by its capital N, and among these cases it appears only
        // with --verdict both.
        EXPECT_EQ(texts.find("Destiny Number 6") != std::string::npos, c.destinyVerdict);
    }
}

TEST(CliPrint, RefusesBadInput) {
    // Code 1 marks a malformed command: no output chosen, both --layout and --pdf, an unknown
    // item, or All with another item. Code 2 marks refused values: a hyphen in the name, 31 April,
    // start page 0, an unknown letter table or an unknown verdict.
    const struct {
        std::vector<std::string> args;
        int code;
    } cases[] = {
        {{"--name", "RAM", "--dob", "11/11/1999", "--select", "Lucky"}, 1},
        {{"--name", "RAM", "--dob", "11/11/1999", "--select", "Lucky", "--layout", "--pdf", "x"},
         1},
        {{"--name", "RAM", "--dob", "11/11/1999", "--select", "Luck", "--layout"}, 1},
        {{"--name", "RAM", "--dob", "11/11/1999", "--select", "All,Lucky", "--layout"}, 1},
        {{"--name", "R-M", "--dob", "11/11/1999", "--select", "Lucky", "--layout"}, 2},
        {{"--name", "RAM", "--dob", "31/04/1999", "--select", "Lucky", "--layout"}, 2},
        {{"--name", "RAM", "--dob", "11/11/1999", "--select", "Lucky", "--start-page", "0",
          "--layout"},
         2},
        {{"--name", "RAM", "--dob", "11/11/1999", "--select", "LoShu", "--system", "vedic",
          "--layout"},
         2},
        {{"--name", "RAM", "--dob", "11/11/1999", "--select", "LoShu", "--verdict", "destiny",
          "--layout"},
         2},
    };
    for (const auto& c : cases) {
        // args[5] is the --select value, and the size tells apart the cases that share it.
        EXPECT_EQ(RunPrint(c.args).code, c.code) << c.args[5] << " " << c.args.size();
    }
}

} // namespace
} // namespace ori9
