/*
 * Runs the command-line program in-process and checks the JSON it prints for the person, name,
 * loshu, kua and print-numbers commands. Each run goes through RunCliWith with ShippedContext.
 * JsonOf records a failure, with stderr, for a nonzero exit and then parses stdout. Expected
 * values are worked by hand from the dates and letter tables given in the comments. PrintedLines
 * flattens a print layout into text lines so that Has can look for whole lines.
 */
#include "cli/cli.h"
#include "core/date.h"
#include "support/cli_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace ori9 {
namespace {

CliRun RunCommand(std::vector<std::string> args) {
    return RunCliWith(args, ShippedContext());
}

nlohmann::json JsonOf(const CliRun& run) {
    // EXPECT rather than ASSERT: a nonzero exit is recorded with its stderr and parsing still
    // runs, so stdout that is not JSON then throws from parse and fails the test as well.
    EXPECT_EQ(run.code, 0) << run.err;
    return nlohmann::json::parse(run.out);
}

TEST(CliSystems, PersonGivesTheDestinyNumberAndItsTotal) {
    const struct {
        const char* dob;
        int total;
        // Destiny total sums all eight date digits and is reduced by repeated digit sums:
        // 15/08/1975 is 1+5+0+8+1+9+7+5 = 36 -> 9, and 09/09/1999 is 46 -> 10 -> 1, which shows
        // the reduction must repeat until one digit is left.
        int number;
    } cases[] = {{"15/08/1975", 36, 9}, {"29/02/2000", 15, 6}, {"09/09/1999", 46, 1}};
    for (const auto& c : cases) {
        const auto json = JsonOf(RunCommand({"person", "--name", "RAM", "--dob", c.dob}));
        EXPECT_EQ(json["destiny_total"], c.total) << c.dob;
        EXPECT_EQ(json["destiny_number"], c.number) << c.dob;
        // birth_number is compared with the library's own BirthNumber of the day, not with a
        // literal, so this only checks that person agrees with it.
        EXPECT_EQ(json["birth_number"], BirthNumber(ReadDate(c.dob)->day)) << c.dob;
    }
}

TEST(CliSystems, NameReadsThePythagoreanTableWhenAskedAndNamesTheTable) {
    // Worked by hand: A1 B2 C3 D4 E5 F6 G7 H8 I9 J1 K2 L3 M4 N5 O6 P7 Q8 R9 S1 T2 U3 V4 W5
    // X6 Y7 Z8.
    const std::pair<const char*, int> names[] = {
        {"RAM", 14},     {"ANITA", 18},      {"MOHAN", 24},   {"PRIYA", 33}, {"GEETA", 20},
        {"DEEPAK", 24},  {"SURESH", 27},     {"LAKSHMI", 28}, {"ARJUN", 19}, {"NEHA", 19},
        {"FARHAN", 30},  {"YUSUF", 20},      {"BOB", 10},     {"WAQAR", 24}, {"XENIA", 26},
        {"ZUBIN", 27},   {"VIJAY", 22},      {"KAVYA", 15},   {"OMKAR", 22}, {"TINA", 17},
        {"HARI OM", 37}, {"JOHN SMITH", 44},
    };
    // Spaces add nothing to the total: HARI OM is 8+1+9+9+6+4 = 37, so the space is skipped rather
    // than refused.
    for (const auto& [name, total] : names) {
        const auto json = JsonOf(RunCommand({"name", "--system", "pythagorean", name}));
        EXPECT_EQ(json["system"], "pythagorean") << name;
        EXPECT_EQ(json["total"], total) << name;
    }
}

// Under the program's own table RAM is R2 A1 M4 = 7. Naming chaldean explicitly must give the same
// JSON, and an unknown table is refused with exit code 2, not treated as a usage error.
TEST(CliSystems, TheProgramsOwnTableStaysTheDefault) {
    const auto plain = JsonOf(RunCommand({"name", "RAM"}));
    EXPECT_EQ(plain["system"], "chaldean");
    EXPECT_EQ(plain["total"], 7);
    EXPECT_EQ(JsonOf(RunCommand({"name", "--system", "chaldean", "RAM"})), plain);
    const CliRun other = RunCommand({"name", "--system", "western", "RAM"});
    EXPECT_EQ(other.code, 2);
    EXPECT_EQ(other.err, "Please choose the letter table chaldean or pythagorean\n");
}

TEST(CliSystems, LoShuWithAndWithoutDriverAndConductor) {
    // 24/05/1980: digits 2 4 5 1 9 8; driver 6, conductor 2.
    const auto plain = JsonOf(RunCommand({"loshu", "--dob", "24/05/1980"}));
    // The zeros of 24/05/1980 are not counted. The driver is the day, 2+4 = 6, and the conductor
    // is the digit total, 29 -> 11 -> 2.
    EXPECT_EQ(plain["counts"], nlohmann::json::parse(R"({"1":1,"2":1,"3":0,"4":1,"5":1,"6":0,
        "7":0,"8":1,"9":1})"));
    EXPECT_EQ(plain["missing"], nlohmann::json::parse("[3,6,7]"));
    // A plane is true only when all three of its digits appear, which here holds for 492, 951 and
    // 258.
    EXPECT_EQ(plain["planes"], nlohmann::json::parse(R"({"492":true,"357":false,"816":false,
        "438":false,"951":true,"276":false,"456":false,"258":true})"));
    EXPECT_EQ(plain["readings"].size(), 6u); // three missing, three planes

    // Adding driver 6 and conductor 2 raises the count of 2 to two and fills 6. That completes 816
    // and 456 and removes 6 from missing. The keys list missing digits first, then repeats, then
    // the true planes in the order of the planes object.
    const auto with =
        JsonOf(RunCommand({"loshu", "--dob", "24/05/1980", "--with", "driver,conductor"}));
    EXPECT_EQ(with["counts"]["2"], 2);
    EXPECT_EQ(with["counts"]["6"], 1);
    EXPECT_EQ(with["missing"], nlohmann::json::parse("[3,7]"));
    EXPECT_EQ(with["planes"]["816"], true);
    EXPECT_EQ(with["planes"]["456"], true);
    EXPECT_EQ(with["reading_keys"],
              nlohmann::json::parse(R"(["missing-3","missing-7","repeated-2-2","plane-492",
                  "plane-816","plane-951","plane-456","plane-258"])"));

    // Only the full pair is accepted: driver alone exits 2, as an impossible 31 February does.
    const CliRun half = RunCommand({"loshu", "--dob", "24/05/1980", "--with", "driver"});
    EXPECT_EQ(half.code, 2);
    EXPECT_EQ(RunCommand({"loshu", "--dob", "31/02/1980"}).code, 2);
}

// 15/08/1975 lacks 2, 3, 4 and 6, so the first reading is the one for missing 2. Both languages
// must give the same keys, so only the text differs. rfind at position 0 is a prefix test.
TEST(CliSystems, LoShuReadsTheMissingNumbersInBothLanguages) {
    const auto english = JsonOf(RunCommand({"loshu", "--dob", "15/08/1975"}));
    const auto hindi = JsonOf(RunCommand({"loshu", "--dob", "15/08/1975", "--lang", "Hindi"}));
    ASSERT_EQ(english["readings"].size(), hindi["readings"].size());
    EXPECT_EQ(english["reading_keys"], hindi["reading_keys"]);
    EXPECT_EQ(english["readings"][0], "Tradition reads a missing 2 as a call to patience and to "
                                      "noticing how others feel; working together can be learned.");
    // "अंक 2 न हो ..."
    EXPECT_EQ(
        hindi["readings"][0].get<std::string>().rfind("\xe0\xa4\x85\xe0\xa4\x82\xe0\xa4\x95 2", 0),
        0u);
}

// A birth before 4 February counts toward the previous year, so 03/02/1975 gives 1974 and
// 04/02/1975 gives 1975. Kua 5 is replaced by a value that depends on the sex, and each answer
// lists four directions.
TEST(CliSystems, KuaOfEachSexAroundTheStartOfSpring) {
    const struct {
        const char* dob;
        const char* sex;
        int year;
        int kua;
        const char* group;
        const char* first;
    } cases[] = {
        {"03/02/1975", "male", 1974, 8, "west", "SW"},
        {"04/02/1975", "male", 1975, 7, "west", "NW"},
        {"04/02/1975", "female", 1975, 8, "west", "SW"},
        {"15/05/1977", "male", 1977, 2, "west", "NE"},   // 5 becomes 2
        {"10/10/1990", "female", 1990, 8, "west", "SW"}, // 5 becomes 8
        {"10/10/1990", "male", 1990, 1, "east", "SE"},
        {"29/02/2024", "female", 2024, 3, "east", "S"},
    };
    for (const auto& c : cases) {
        const auto json = JsonOf(RunCommand({"kua", "--dob", c.dob, "--sex", c.sex}));
        EXPECT_EQ(json["kua_year"], c.year) << c.dob;
        EXPECT_EQ(json["kua"], c.kua) << c.dob << " " << c.sex;
        EXPECT_EQ(json["group"], c.group) << c.dob;
        EXPECT_EQ(json["directions"].size(), 4u);
        EXPECT_EQ(json["directions"][0]["direction"], c.first) << c.dob;
        EXPECT_FALSE(json["reading"].get<std::string>().empty());
    }
    // A sex other than male or female is refused with exit code 2.
    EXPECT_EQ(RunCommand({"kua", "--dob", "04/02/1975", "--sex", "other"}).code, 2);
}

// The printed lines of a layout, each the texts of its items joined by "|".
std::vector<std::string> PrintedLines(const nlohmann::json& layout) {
    std::vector<std::string> lines;
    for (const auto& page : layout["pages"]) {
        for (const auto& line : page["lines"]) {
            std::string text;
            for (const auto& item : line["items"]) {
                // The separator goes only between items. A line whose items are all empty stays
                // empty and is dropped below, so spacer lines never reach the result.
                text += (text.empty() ? "" : "|") + item["text"].get<std::string>();
            }
            if (!text.empty()) {
                lines.push_back(text);
            }
        }
    }
    return lines;
}

// Only exact whole-line matches count; text that may be split over lines needs the joined search
// used further down.
bool Has(const std::vector<std::string>& lines, const std::string& wanted) {
    return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

// The grid rows are 4 9 2 / 3 5 7 / 8 1 6, with "-" for an absent digit. 24/05/1980 lacks 3, 6 and
// 7, which gives -|5|- and 8|1|-.
TEST(CliSystems, ThePrintedPageGivesTheNumbersTheGridTheReadingsAndTheLetterTable) {
    // 24/05/1980: 2 4 5 1 9 8; destiny 29 -> 2. RAM: 7 in the program's table, 14 (R9 A1 M4)
    // in the Pythagorean one.
    const auto own =
        JsonOf(RunCommand({"print-numbers", "--name", "RAM", "--dob", "24/05/1980", "--layout"}));
    EXPECT_EQ(own["system"], "chaldean");
    const auto lines = PrintedLines(own);
    EXPECT_TRUE(Has(lines, "DESTINY NUMBER AND LO SHU GRID"));
    EXPECT_TRUE(Has(lines, "Birth number 6    Destiny number 2 (29)    Name total 7"));
    EXPECT_TRUE(Has(lines, "Letter table: the program's own (Chaldean)."));
    EXPECT_TRUE(Has(lines, "4|9|2"));
    EXPECT_TRUE(Has(lines, "-|5|-"));
    EXPECT_TRUE(Has(lines, "8|1|-"));
    EXPECT_TRUE(Has(lines, "Missing numbers: 3, 6, 7"));
    EXPECT_TRUE(Has(lines, "Complete planes: 492, 951, 258"));

    const auto pythagorean =
        JsonOf(RunCommand({"print-numbers", "--name", "RAM", "--dob", "24/05/1980", "--system",
                           "pythagorean", "--with", "driver,conductor", "--layout"}));
    EXPECT_EQ(pythagorean["system"], "pythagorean");
    const auto withBoth = PrintedLines(pythagorean);
    EXPECT_TRUE(Has(withBoth, "Birth number 6    Destiny number 2 (29)    Name total 14"));
    // With the conductor added, the 2 cell holds two 2s, printed as "2 2" within one item.
    EXPECT_TRUE(Has(withBoth, "4|9|2 2"));
    EXPECT_TRUE(Has(withBoth, "8|1|6"));
    // Joining every line with spaces lets the table note be found even if it spans several printed
    // lines, which Has cannot do.
    std::string all;
    for (const std::string& line : withBoth) {
        all += line + " ";
    }
    EXPECT_NE(all.find("Letter table: Pythagorean. The bad numbers and the readings of the name "
                       "were written for the program's own (Chaldean) table."),
              std::string::npos);
    EXPECT_NE(all.find("Tradition reads a missing 3"), std::string::npos);

    const auto hindi = PrintedLines(JsonOf(RunCommand(
        {"print-numbers", "--name", "RAM", "--dob", "15/08/1975", "--lang", "Hindi", "--layout"})));
    EXPECT_TRUE(Has(hindi, "अनुपस्थित अंक: 2, 3, 4, 6"));
    // Without --layout, print-numbers is a usage error and exits 1.
    EXPECT_EQ(RunCommand({"print-numbers", "--name", "RAM", "--dob", "15/08/1975"}).code, 1);
}

} // namespace
} // namespace ori9
