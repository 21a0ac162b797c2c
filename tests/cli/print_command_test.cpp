#include "cli/cli.h"
#include "print/print_device.h"
#include "support/cli_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace ori9 {
namespace {

CliRun RunPrint(std::vector<std::string> args, PdfWriter writePdf = nullptr) {
    args.insert(args.begin(), "print");
    return RunCliWith(args, ShippedContext(std::move(writePdf)));
}

TEST(CliPrint, LayoutListsEveryLineWithItsItemsAndFonts) {
    const CliRun run =
        RunPrint({"--name", "RAM", "--dob", "11/11/1999", "--select", "Lucky", "--layout"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out.rfind("{\"pages\":[{\"lines\":[{\"items\":[]},{\"items\":[]},{\"items\":[]},"
                            "{\"items\":[{\"column\":15,\"text\":\"Name:  RAM\",\"font\":\"Times "
                            "New Roman\",\"points\":12,\"bold\":true,\"underline\":true,"
                            "\"colour\":0},",
                            0),
              0u)
        << run.out.substr(0, 300);
    // The notice and the page number are two items of the footer's last line.
    EXPECT_NE(run.out.find("\"column\":18,\"text\":\"These predictions are meant as guidance "
                           "only; your own judgement decides.\",\"font\":\"Times New "
                           "Roman\",\"points\":9,\"bold\":true,\"underline\":false,\"colour\":0},"
                           "{\"column\":118,\"text\":\"Page - 1\",\"font\":\"Times New "
                           "Roman\",\"points\":9"),
              std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(run.out)["pages"].size(), 1u);
}

TEST(CliPrint, SeveralItemsActAsTickedBoxesAndHindiIsUnicode) {
    const CliRun run =
        RunPrint({"--name", "RAM", "--dob", "11/11/1999", "--select", "Title,Lucky,Rep", "--lang",
                  "Hindi", "--start-page", "3", "--layout"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["pages"].size(), 3u);
    EXPECT_NE(run.out.find("\"decoration\":\"emblem\""), std::string::npos);
    EXPECT_NE(run.out.find("\"text\":\"आपके  नामांक  7  का  फल\",\"font\":\"Bhasha\",\"points\":14"),
              std::string::npos);
    EXPECT_NE(run.out.find("\"पृष्ठ - 3\""), std::string::npos);
    EXPECT_NE(run.out.find("\"पृष्ठ - 4\""), std::string::npos);
    EXPECT_EQ(run.out.find("\"पृष्ठ - 5\""), std::string::npos);
}

// A name typed in Devanagari is printed so on Hindi pages (person block and title page),
// and in its Roman spelling on English pages.
TEST(CliPrint, HindiPagesShowADevanagariNameAsTyped) {
    const CliRun hindi = RunPrint({"--name", "राम कुमार", "--dob", "11/11/1999", "--select",
                                   "Title,Lucky", "--lang", "Hindi", "--layout"});
    ASSERT_EQ(hindi.code, 0) << hindi.err;
    EXPECT_NE(hindi.out.find("{\"column\":15,\"text\":\"नाम:\",\"font\":\"Bhasha\""),
              std::string::npos)
        << hindi.out.substr(0, 600);
    EXPECT_NE(hindi.out.find("{\"column\":22,\"text\":\"राम कुमार\",\"font\":\"Bhasha\""),
              std::string::npos);
    EXPECT_NE(hindi.out.find("{\"column\":18,\"text\":\"राम कुमार\",\"font\":\"Bhasha\""),
              std::string::npos)
        << "the title page";
    EXPECT_EQ(hindi.out.find("Name:  RAM KUMAR"), std::string::npos);

    const CliRun english =
        RunPrint({"--name", "राम कुमार", "--dob", "11/11/1999", "--select", "Lucky", "--layout"});
    ASSERT_EQ(english.code, 0) << english.err;
    EXPECT_NE(english.out.find("\"text\":\"Name:  RAM KUMAR\""), std::string::npos);
    EXPECT_NE(english.out.find("\"name_devanagari\":\"राम कुमार\""), std::string::npos);
    EXPECT_EQ(english.out.find("राम", english.out.find("\"pages\"")), std::string::npos);
}

TEST(CliPrint, PdfGoesThroughTheWriterAndIsRefusedWithoutOne) {
    const std::vector<std::string> args = {"--name",   "RAM", "--dob", "11/11/1999",
                                           "--select", "All", "--pdf", "out.pdf"};
    const CliRun without = RunPrint(args);
    EXPECT_EQ(without.code, 2);
    EXPECT_NE(without.err.find("PDF output is not available"), std::string::npos);

    std::string writtenTo;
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
    EXPECT_EQ(with.out,
              "{\"pdf\":\"out.pdf\",\"printed\":[\"Title\",\"Lucky\",\"Alpha\",\"Gen1\","
              "\"Gen2\",\"Gen3\",\"Sun\",\"Rep\"],\"last_page\":8}\n"); // Gen3 takes two pages
}

TEST(CliPrint, RefusesBadInput) {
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
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunPrint(c.args).code, c.code) << c.args[5] << " " << c.args.size();
    }
}

} // namespace
} // namespace ori9
