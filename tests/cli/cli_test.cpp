/*
 * Checks the program's exact outputs and exit codes for the name, date, person, day, match,
 * number, schedule, baby-number, hindi, section, characteristics, baby-names and report commands.
 * Exit 0 is success, 2 is a refused input, and 1 is a usage error. For name and date, the refused
 * answer is still read as JSON alongside the stderr message. Several checks compare whole stdout
 * strings, so key order and the trailing newline are tested too. The later blocks reopen the same
 * unnamed namespace and so reuse RunCommand.
 */
#include "cli/cli.h"
#include "support/cli_json.h"
#include "support/cli_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace ori9 {
namespace {

CliRun RunCommand(std::vector<std::string> args) {
    return RunCliWith(args, ShippedContext());
}

TEST(Cli, NameGivesTheNumbersOfAName) {
    const CliRun run = RunCommand({"name", "RAM"});
    EXPECT_EQ(run.code, 0);
    // The whole string is compared, so key order matters. working lists each letter's value in
    // input order: R2 A1 M4, which sums to 7.
    EXPECT_EQ(run.out, "{\"system\":\"chaldean\",\"accepted\":true,\"total\":7,\"name_number\":7,"
                       "\"key_number\":97,"
                       "\"lky_tag\":\"97LKY\",\"bno_tag\":\"7BNO\",\"bad\":false,"
                       "\"working\":[{\"char\":\"R\",\"value\":2},{\"char\":\"A\",\"value\":1},"
                       "{\"char\":\"M\",\"value\":4}]}\n");
}

// The first character that is not a letter is reported in invalid_char, and name_number is null
// rather than a partial total.
TEST(Cli, ARefusedNameExitsTwoWithTheMessageAndTheCharacter) {
    const CliRun run = RunCommand({"name", "RAM-LAL"});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, "You have entered special character\n");
    const auto refused = OutJson(run);
    EXPECT_EQ(refused["accepted"], false);
    EXPECT_EQ(refused["error"], "You have entered special character");
    EXPECT_EQ(refused["invalid_char"], "-");
    EXPECT_TRUE(refused["name_number"].is_null());

    // The accented letter is two UTF-8 bytes and comes back whole, so the check works per
    // character, not per byte.
    const CliRun accented = RunCommand({"name", "JOS\xc3\x89"});
    EXPECT_EQ(OutJson(accented)["invalid_char"], "\xc3\x89");

    // An empty name gets its own message and no invalid_char.
    const CliRun empty = RunCommand({"name", ""});
    EXPECT_EQ(empty.err, "Please Type Your Name\n");
    EXPECT_TRUE(OutJson(empty)["invalid_char"].is_null());
}

// bad only flags the total; the name is still accepted and the exit code is 0.
TEST(Cli, ABadTotalIsStillAccepted) {
    const CliRun run = RunCommand({"name", "SURESHK"});
    EXPECT_EQ(run.code, 0);
    const auto name = OutJson(run);
    EXPECT_EQ(name["accepted"], true);
    EXPECT_EQ(name["bad"], true);
}

TEST(Cli, DateRefusesNonCalendarDates) {
    // 19/03/1980 gives birth number 1+9 = 10 -> 1.
    EXPECT_EQ(RunCommand({"date", "19/03/1980"}).out,
              "{\"valid\":true,\"birth_number\":1,\"error\":null}\n");
    // 1900 is not a leap year, day 00 does not exist, one-digit day and month break dd/mm/yyyy,
    // and letters are not digits. Each case gives exit 2 and a null birth_number.
    for (const char* text : {"29/02/1900", "00/01/1990", "1/1/1990", "ab/cd/efgh"}) {
        const CliRun run = RunCommand({"date", text});
        EXPECT_EQ(run.code, 2) << text;
        EXPECT_EQ(run.err, "Please enter PROPER date of birth - dd/mm/yyyy\n");
        const auto date = OutJson(run);
        EXPECT_EQ(date["valid"], false) << text;
        EXPECT_TRUE(date["birth_number"].is_null()) << text;
    }
}

TEST(Cli, PersonInHindiTranscodesTheSentence) {
    const CliRun run =
        RunCommand({"person", "--name", "RAM", "--dob", "11/11/1999", "--lang", "Hindi"});
    ASSERT_EQ(run.code, 0) << run.err;
    // Birth number 2 against name number 7: favourable.
    const auto person = OutJson(run);
    EXPECT_EQ(person["verdict"], "F");
    // The Hindi sentence begins with a space, which the prefix test includes. With verdict F,
    // suggestion is null here.
    EXPECT_EQ(person["sentence"].get<std::string>().rfind(" जन्म", 0), 0u) << person["sentence"];
    EXPECT_TRUE(person["suggestion"].is_null());
    EXPECT_EQ(person["repetition_keys"],
              nlohmann::json::array({"REP_1_4H", "REP_9_2H", "REP_9_2_1H"}));
    EXPECT_EQ(person["zodiac_key"], "MRN11H");
}

TEST(Cli, DayGivesKeysAndAdvice) {
    const CliRun run = RunCommand({"day", "--dob", "15/08/1975", "--date", "11/03/2024"});
    ASSERT_EQ(run.code, 0) << run.err;
    // Exact output for one birth date and day, with the advice text compared as shipped, capitals
    // included.
    EXPECT_EQ(run.out,
              "{\"weekday\":2,\"daily_number\":3,\"class\":\"U\",\"general_key\":\"3-UE\","
              "\"share_key\":\"cancel\",\"advice\":\"DON't SELL OR PURCHASE ANY SHARE.\"}\n");
}

TEST(Cli, MatchNumberScheduleAndBabyNumber) {
    EXPECT_EQ(
        OutJson(RunCommand({"match", "--male", "14/02/1975", "--female", "18/02/1978"}))["key"],
        "EXECLE");
    // 1+2+3+4 = 10 reduces to 1. The birth number is 24 -> 6, giving verdict U and a suggestion
    // listing 3, 6 and 9.
    const auto number = OutJson(RunCommand({"number", "--number", "1234", "--dob", "24/01/1990"}));
    EXPECT_EQ(number["total"], 10);
    EXPECT_EQ(number["reduced"], 1);
    EXPECT_EQ(number["birth_number"], 6);
    EXPECT_EQ(number["verdict"], "U");
    EXPECT_EQ(number["suggestion"], "Your Favourable Numbers Are 3, 6 & 9");
    // The number command names the bad character in brackets, unlike name. A one-digit month is
    // refused with a different message.
    EXPECT_EQ(RunCommand({"number", "--number", "12-3", "--dob", "24/01/1990"}).err,
              "You have entered special character  [ - ]\n");
    EXPECT_EQ(RunCommand({"number", "--number", "123", "--dob", "24/1/1990"}).err,
              "Please Enter Valid Date of Birth\n");
    // The end year is excluded: 2003 to 2005 yields periods starting in 2003 and 2004, each on the
    // birth day and month.
    EXPECT_EQ(RunCommand({"schedule", "--dob", "15/08/1960", "--yearly", "2003", "2005"}).out,
              "{\"periods\":[{\"start\":\"15/08/2003\",\"number\":5,\"key\":\"Y-5E\"},"
              "{\"start\":\"15/08/2004\",\"number\":1,\"key\":\"Y-1E\"}]}\n");
    // 29 -> 11 -> 2, and the suitable numbers are listed for that birth number.
    EXPECT_EQ(RunCommand({"baby-number", "29"}).out, "{\"birth_number\":2,\"suitable\":[2,7,9]}\n");
}

TEST(Cli, HindiEncodesAndDecodes) {
    // Decode turns space-separated hex codes into Unicode, and encode gives both forms back. Text
    // with no mapping, and a code that is not hex, each exit 2.
    EXPECT_EQ(RunCommand({"hindi", "--decode", "53 61 75 42 61"}).out, "{\"unicode\":\"शुभ\"}\n");
    EXPECT_EQ(RunCommand({"hindi", "--encode", "शुभ"}).out,
              "{\"hex\":\"53 61 75 42 61\",\"unicode\":\"शुभ\"}\n");
    EXPECT_EQ(RunCommand({"hindi", "--encode", "abc"}).code, 2);
    EXPECT_EQ(RunCommand({"hindi", "--decode", "5G"}).code, 2);
}

// No command, an unknown command, an option without its value, an unsupported language and a
// schedule without a period all exit 1.
TEST(Cli, UsageErrorsExitOne) {
    EXPECT_EQ(RunCommand({}).code, 1);
    EXPECT_EQ(RunCommand({"nonsense"}).code, 1);
    EXPECT_EQ(RunCommand({"person", "--name"}).code, 1);
    EXPECT_EQ(
        RunCommand({"person", "--name", "RAM", "--dob", "01/01/2000", "--lang", "French"}).code, 1);
    EXPECT_EQ(RunCommand({"schedule", "--dob", "01/01/2000"}).code, 1);
}

} // namespace
} // namespace ori9

namespace ori9 {
namespace {

// section takes a file and a key. The Hindi section is transcoded, so its lines hold Devanagari
// UTF-8. An unknown key yields empty lines, while an unknown file exits 2.
TEST(CliData, SectionReadsTheShippedTextsAndTranscodesHindi) {
    const CliRun english = RunCommand({"section", "LNE.TXT", "LKY97E"});
    ASSERT_EQ(english.code, 0) << english.err;
    EXPECT_FALSE(OutJson(english)["lines"].empty());
    const CliRun hindi = RunCommand({"section", "dly.txt", "DLYH1F"});
    ASSERT_EQ(hindi.code, 0) << hindi.err;
    const auto hindiLines = OutJson(hindi)["lines"];
    ASSERT_FALSE(hindiLines.empty());
    EXPECT_NE(hindiLines.dump(-1, ' ', false).find("\xe0\xa4"), std::string::npos); // Devanagari
    EXPECT_EQ(RunCommand({"section", "LNE.TXT", "NOSUCHKEY"}).out, "{\"lines\":[]}\n");
    EXPECT_EQ(RunCommand({"section", "NOFILE.TXT", "LKY97E"}).code, 2);
}

TEST(CliData, CharacteristicsListTheLuckyAndNameNumberLines) {
    const CliRun run = RunCommand({"characteristics", "--name", "RAM"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto lines = OutJson(run)["lines"];
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
        const std::string text = line.get<std::string>();
        EXPECT_EQ(text.substr(text.size() - 2), "  ") << text; // items end with two blanks
    }
    // The same name check applies here, so a hyphen exits 2.
    EXPECT_EQ(RunCommand({"characteristics", "--name", "R-M"}).code, 2);
    const CliRun hindi = RunCommand({"characteristics", "--name", "RAM", "--lang", "Hindi"});
    const auto hindiLines = OutJson(hindi)["lines"];
    ASSERT_FALSE(hindiLines.empty()) << hindi.out;
    EXPECT_NE(hindiLines[0].get<std::string>().find("\xe0\xa4"), std::string::npos); // Devanagari
}

// The gender value is case-sensitive: Male lists names, while male is a usage error and exits 1.
TEST(CliData, BabyNamesListEveryNameOfOneSex) {
    const CliRun boys = RunCommand({"baby-names", "--gender", "Male"});
    ASSERT_EQ(boys.code, 0) << boys.err;
    const auto names = OutJson(boys)["names"];
    ASSERT_FALSE(names.empty()) << boys.out;
    EXPECT_NE(std::find_if(names.begin(), names.end(),
                           [](const auto& name) { return name["NameE"] == "Aarav"; }),
              names.end());
    EXPECT_EQ(RunCommand({"baby-names", "--gender", "male"}).code, 1);
}

} // namespace
} // namespace ori9

namespace ori9 {
namespace {

TEST(CliReport, PrintsTheReportLinesAsTheWindowShowsThem) {
    const CliRun run = RunCommand(
        {"report", "--text", "--name", "RAM", "--dob", "11/11/1999", "--select", "Lucky"});
    ASSERT_EQ(run.code, 0) << run.err;
    // With --text the report lines are printed one per line. The Lucky section opens with two
    // lines of two blanks, then its heading carrying name number 7.
    EXPECT_EQ(run.out.rfind("  \n  \n      PREDICTIONS FOR YOUR LUCKY NUMBER   7\n   ", 0), 0u);

    const CliRun repetition =
        RunCommand({"report", "--text", "--name", "RAM", "--dob", "11/11/1999", "--select", "Rep"});
    EXPECT_EQ(repetition.out.rfind("       REPETITION OF NUMBERS IN DATE OF BIRTH\n", 0), 0u);

    const CliRun hindi = RunCommand({"report", "--text", "--name", "RAM", "--dob", "11/11/1999",
                                     "--select", "Lucky", "--lang", "Hindi"});
    EXPECT_NE(hindi.out.find("       आपके नामांक 7 का फल\n"), std::string::npos);
}

// Yearly periods for a 29 February birth start on 28/02 in non-leap years and on 29/02 in 2008.
// 2005 to 2009 gives four periods, with the end year excluded.
TEST(CliReport, TicksTheScheduleBoxesAndRefusesBadInput) {
    const CliRun yearly = RunCommand({"report", "--text", "--name", "RAM", "--dob", "29/02/1960",
                                      "--select", "Ypred", "--yearly", "--years", "2005", "2009"});
    ASSERT_EQ(yearly.code, 0) << yearly.err;
    for (const char* start : {"28/02/2005", "28/02/2006", "28/02/2007", "29/02/2008"}) {
        EXPECT_NE(yearly.out.find(std::string("        YEARLY PREDICTION FROM ") + start),
                  std::string::npos);
    }
    // Ypred without --yearly prints nothing.
    EXPECT_EQ(RunCommand(
                  {"report", "--text", "--name", "RAM", "--dob", "29/02/1960", "--select", "Ypred"})
                  .out,
              "");
    const CliRun daily = RunCommand({"report", "--text", "--name", "RAM", "--dob", "15/08/1975",
                                     "--select", "Dpred", "--daily", "10/03/2024", "10/03/2024"});
    EXPECT_NE(daily.out.find("        Daily Prediction Dated:  10/03/2024\n"), std::string::npos);
    // A refused name or an impossible 31 April exits 2 before any report is printed.
    EXPECT_EQ(
        RunCommand({"report", "--text", "--name", "R-M", "--dob", "15/08/1975", "--select", "All2"})
            .code,
        2);
    EXPECT_EQ(
        RunCommand({"report", "--text", "--name", "RAM", "--dob", "31/04/1975", "--select", "All2"})
            .code,
        2);
}

// Without --text the report is one JSON object whose lines match the text form. daily_cut_at stays
// null when no daily range is given.
TEST(CliReport, PrintsOneJsonObjectUnlessAskedForText) {
    const CliRun run =
        RunCommand({"report", "--name", "RAM", "--dob", "11/11/1999", "--select", "Lucky"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto report = OutJson(run);
    EXPECT_EQ(report["opens"], true);
    EXPECT_EQ(report["caption"], "Predictions for Lucky Number");
    ASSERT_GE(report["lines"].size(), 3u);
    EXPECT_EQ(report["lines"][0], "  ");
    EXPECT_EQ(report["lines"][1], "  ");
    EXPECT_EQ(report["lines"][2], "      PREDICTIONS FOR YOUR LUCKY NUMBER   7");
    EXPECT_TRUE(report["daily_cut_at"].is_null());
}

// The daily listing stops after 36,600 days. daily_cut_at and a closing line both name the last
// date, while a five-day range is not cut.
TEST(CliReport, ADailyRangeLongerThanTheScheduleSaysWhereItEnds) {
    const CliRun run = RunCommand({"report", "--name", "RAM", "--dob", "15/08/1975", "--select",
                                   "Dpred", "--daily", "01/01/2027", "01/01/2200"});
    ASSERT_EQ(run.code, 0) << run.err;
    // 36,600 days from 01/01/2027 end on 17/03/2127.
    const auto report = OutJson(run);
    EXPECT_EQ(report["daily_cut_at"], "17/03/2127");
    const auto& lines = report["lines"];
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "   Daily predictions end at 17/03/2127: at most 100 years are listed"),
              lines.end());
    const CliRun shortRange =
        RunCommand({"report", "--name", "RAM", "--dob", "15/08/1975", "--select", "Dpred",
                    "--daily", "01/01/2027", "05/01/2027"});
    EXPECT_TRUE(OutJson(shortRange)["daily_cut_at"].is_null());
}

} // namespace
} // namespace ori9
