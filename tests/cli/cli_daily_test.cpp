/*
 * Runs the daily-prediction and print-days commands in memory and checks the JSON they print, the
 * calendar checks on the birth and prediction dates, and how print-days lays many dates out in one
 * job. RunCommand wraps RunCliWith with the shipped context. It can also carry a PDF writer, so
 * the PDF path is seen through the writer's calls alone. A refused value ends with exit 2 and the
 * screen's message, while a command that is wrong as typed ends with exit 1.
 */
#include "cli/cli.h"
#include "print/print_device.h"
#include "support/cli_json.h"
#include "support/cli_run.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ori9 {
namespace {

// writePdf is null by default; only the PDF test passes a writer of its own.
CliRun RunCommand(std::vector<std::string> args, PdfWriter writePdf = nullptr) {
    return RunCliWith(args, ShippedContext(std::move(writePdf)));
}

TEST(CliDaily, GivesTheNumberClassKeyAndTheListAsTheScreenShowsIt) {
    const CliRun monday =
        RunCommand({"daily", "--kind", "share", "--dob", "15/08/1975", "--date", "11/03/2024"});
    ASSERT_EQ(monday.code, 0) << monday.err;
    // The whole output string is compared, with key order, the closing newline and the leading
    // spaces of each line, so any change in formatting fails here.
    EXPECT_EQ(monday.out, "{\"weekday\":2,\"daily_number\":3,\"class\":\"U\",\"key\":\"cancel\","
                          "\"bold\":false,\"lines\":[\" \",\"                  DON't SELL OR "
                          "PURCHASE ANY SHARE. \"]}\n");

    const CliRun sunday = RunCommand({"daily", "--kind", "general", "--dob", "15/08/1975", "--date",
                                      "10/03/2024", "--lang", "Hindi"});
    ASSERT_EQ(sunday.code, 0) << sunday.err;
    const auto hindi = OutJson(sunday);
    // Going by the two runs, weekday counts Sunday as 1 and Monday as 2.
    EXPECT_EQ(hindi["weekday"], 1);
    EXPECT_EQ(hindi["daily_number"], 1);
    EXPECT_EQ(hindi["class"], "F");
    EXPECT_EQ(hindi["key"], "1-FH");
    ASSERT_FALSE(hindi["lines"].empty()) << sunday.out;
    // rfind at position 0 tests for a prefix: the first line must begin with two spaces and then
    // the lead bytes of a Devanagari character.
    EXPECT_EQ(hindi["lines"][0].get<std::string>().rfind("  \xE0\xA4", 0), 0u) // Devanagari
        << sunday.out;
}

TEST(CliDaily, RefusesDatesThatAreNoCalendarDatesAndUnknownKinds) {
    // Day 0, month 0, a letter in the day and a 31st in a 30-day month are all refused with the
    // same fixed message.
    for (const char* birth : {"00/08/1975", "15/00/1975", "1a/08/1975", "31/04/2000"}) {
        const CliRun run =
            RunCommand({"daily", "--kind", "general", "--dob", birth, "--date", "10/03/2024"});
        EXPECT_EQ(run.code, 2) << birth;
        EXPECT_EQ(run.err, "Please enter proper date of birth 'dd/mm/yyyy'\n");
    }
    // An unknown kind is a usage error, exit 1, not the exit 2 of a bad date.
    EXPECT_EQ(
        RunCommand({"daily", "--kind", "weekly", "--dob", "15/08/1975", "--date", "10/03/2024"})
            .code,
        1);
}

TEST(CliPrintDays, CollectsTheDatesIntoOneJob) {
    std::string dates;
    // Builds 31 comma-separated dates, each day padded to two digits, so the job spans several
    // pages.
    for (int day = 1; day <= 31; ++day) {
        dates += (day > 1 ? "," : "") + std::string(day < 10 ? "0" : "") + std::to_string(day) +
                 "/03/2024";
    }
    const CliRun run = RunCommand({"print-days", "--kind", "general", "--dob", "15/08/1975",
                                   "--name", "RAM KUMAR", "--dates", dates, "--layout"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto layout = OutJson(run);
    const std::vector<std::string> texts = LayoutTexts(layout);
    std::size_t dated = 0;
    std::size_t pageFooters = 0;
    for (const std::string& text : texts) {
        dated += text.find("Daily Prediction Dated:  ") != std::string::npos ? 1 : 0;
        pageFooters += text.rfind("Page - ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(dated, 31u);
    // Every page names the person and carries its number; the job counts its own pages.
    const std::size_t pages = layout["pages"].size();
    // At least three pages are needed for the check of the third page's footer below to mean
    // anything.
    EXPECT_GE(pages, 3u);
    EXPECT_EQ(CountOf(texts, "Name:  RAM KUMAR"), pages);
    EXPECT_EQ(pageFooters, pages);
    // Exactly one text carries the third page's number, so footers are not repeated.
    EXPECT_EQ(CountOf(texts, "Page - 3"), 1u);
    EXPECT_EQ(layout["last_page"], pages);

    // A single impossible date in the list refuses the whole job with the prediction-date message.
    const CliRun bad = RunCommand({"print-days", "--kind", "share", "--dob", "15/08/1975", "--name",
                                   "RAM", "--dates", "10/03/2024,30/02/2024", "--layout"});
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.err, "Please enter a PROPER prediction date - dd/mm/yyyy\n");
}

TEST(CliPrintDays, WritesAPdfThroughTheWriter) {
    int writerCalls = 0;
    // The writer only counts its calls and writes no file.
    const PdfWriter writer = [&](const std::filesystem::path&,
                                 const std::function<void(PrintDevice&)>&) { ++writerCalls; };
    const CliRun run = RunCommand({"print-days", "--kind", "share", "--dob", "15/08/1975", "--name",
                                   "RAM", "--dates", "10/03/2024", "--pdf", "out.pdf"},
                                  writer);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(writerCalls, 1);
    // Without --pdf or --layout the command has nowhere to send its pages, which is a usage error.
    EXPECT_EQ(RunCommand({"print-days", "--kind", "share", "--dob", "15/08/1975", "--name", "RAM",
                          "--dates", "10/03/2024"})
                  .code,
              1); // neither --pdf nor --layout
}

} // namespace
} // namespace ori9
