/*
 * Checks the front of the CLI: the help and version text, how options are parsed, the refusal of
 * input the screens refuse, the hiding of a password in an address that is echoed back, the
 * capitalising of names, and the letterhead that a store keeps and each printing command prints.
 * OneObject requires standard output to be exactly one JSON object on one line. LayoutTexts
 * gathers every text of a recorded layout, so the printed content can be searched. CliLetterhead
 * points each run at a temporary store of its own.
 */
#include "cli/cli.h"
#include "print/print_device.h"
#include "support/cli_run.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace ori9 {
namespace {

using nlohmann::json;

// Exactly one JSON object on standard output.
json OneObject(const CliRun& run) {
    // Exactly one newline: the object and its line end, with no other output.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    const json parsed = json::parse(run.out);
    EXPECT_TRUE(parsed.is_object());
    return parsed;
}

TEST(CliFront, HelpListsEveryCommandOnStandardOutput) {
    // All three ways of asking for help give the listing on standard output and leave standard
    // error empty.
    for (const char* asking : {"--help", "-h", "help"}) {
        const CliRun run = RunCliWith({asking}, ShippedContext());
        EXPECT_EQ(run.code, 0) << asking;
        EXPECT_EQ(run.err, "");
        for (const char* command :
             {"name",       "date",           "person",          "day",
              "match",      "number",         "schedule",        "baby-number",
              "hindi",      "section",        "characteristics", "suggest-names",
              "report",     "print",          "batch",           "daily",
              "print-days", "print-match",    "letters",         "calendar",
              "lucky-days", "screen-numbers", "clients",         "letterhead",
              "baby-names"}) {
            // Each command must open a line indented by two spaces and be followed by a space, so
            // a name that is only mentioned inside prose does not count.
            EXPECT_NE(run.out.find("\n  " + std::string(command) + " "), std::string::npos)
                << command;
        }
    }
    // Help for a single command lists that command's own options; "help clients" is the other
    // spelling of this.
    const CliRun print = RunCliWith({"print", "--help"}, ShippedContext());
    EXPECT_EQ(print.code, 0);
    for (const char* option : {"--select", "--store", "--pdf", "--layout", "--start-page"}) {
        EXPECT_NE(print.out.find(option), std::string::npos) << option;
    }
    const CliRun clients = RunCliWith({"help", "clients"}, ShippedContext());
    EXPECT_NE(clients.out.find("next-ref"), std::string::npos);
    const CliRun version = RunCliWith({"--version"}, ShippedContext());
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, "ori9-cli 2.0\n");
}

TEST(CliFront, OptionsMayCarryTheirValueAndEndWithTwoDashes) {
    // Options written as --opt=value act like the two-word form.
    const CliRun joined =
        RunCliWith({"person", "--name=ram", "--dob=11/11/1999"}, ShippedContext());
    ASSERT_EQ(joined.code, 0) << joined.err;
    EXPECT_EQ(OneObject(joined)["birth_number"], 2);
    // After --, "-RAM" is taken as the name and not as an option; the dash is then refused as a
    // character of the name, with exit 2 and JSON that names it.
    const CliRun dashed = RunCliWith({"name", "--", "-RAM"}, ShippedContext());
    EXPECT_EQ(dashed.code, 2);
    EXPECT_EQ(OneObject(dashed)["invalid_char"], "-");
    // An option given twice is a usage error: exit 1, the option named on standard error and
    // nothing on standard output.
    const CliRun twice = RunCliWith(
        {"person", "--name", "RAM", "--name", "SITA", "--dob", "11/11/1999"}, ShippedContext());
    EXPECT_EQ(twice.code, 1);
    EXPECT_NE(twice.err.find("--name"), std::string::npos);
    EXPECT_EQ(twice.out, "");
}

// Input the screens would not take is refused with a message and exit 2, on every command.
TEST(CliFront, RefusesInputTheScreensRefuse) {
    const TempFolder folder;
    folder.Write("list.txt", "1234\n");
    // dir is given where a file is wanted, and also as the store, for the cases that must refuse a
    // folder.
    const std::string dir = folder.path().string();
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"person", "--name", "RAM\tKUMAR", "--dob", "11/11/1999"},
         "The name must not hold tabs, line breaks or other control characters"},
        {{"report", "--name", "RAM\n", "--dob", "11/11/1999", "--select", "Lucky"},
         "The name must not hold tabs"},
        {{"person", "--name", "   ", "--dob", "11/11/1999"}, "Please Type Your Name"},
        {{"print-days", "--kind", "general", "--dob", "15/08/1975", "--name", "  ", "--dates",
          "11/03/2024", "--layout"},
         "Please Type Your Name"},
        {{"print-match", "--male-name", "  ", "--male", "05/04/1980", "--female-name", "SITA",
          "--female", "10/12/1982", "--layout"},
         "Please Type Male's Name"},
        {{"number", "--number", "12\r34", "--dob", "24/01/1990"}, "The number must not hold"},
        {{"schedule", "--dob", "15/08/1960", "--yearly", "2005", "2003"},
         "The ending year of the Yearly Predictions is before the starting year"},
        {{"schedule", "--dob", "15/08/1960", "--monthly", "13", "2005", "2006"},
         "Please choose a month from 1 to 12"},
        {{"schedule", "--dob", "15/08/1960", "--monthly", "4", "2006", "2005"},
         "The ending year of the Monthly Predictions is before the starting year"},
        {{"report", "--name", "RAM", "--dob", "11/11/1999", "--select", "Ypred", "--yearly",
          "--years", "2030", "2026"},
         "The ending year of the Yearly Predictions is before the starting year"},
        {{"print", "--name", "RAM", "--dob", "11/11/1999", "--select", "Mpred", "--monthly", "0",
          "--layout"},
         "Please choose a month from 1 to 12"},
        {{"calendar", "--dob", "15/08/1975", "--month", "13", "--year", "2026"},
         "Please choose a month from 1 to 12"},
        {{"screen-numbers", "--dob", "24/05/1980", "--numbers", dir},
         "The file " + dir + " cannot be read: it is a folder"},
        {{"screen-numbers", "--dob", "24/05/1980", "--numbers", dir + "/none"},
         "cannot be read: it does not exist"},
        {{"screen-numbers", "--dob", "24/05/1980", "--numbers", "/dev/null"},
         "cannot be read: it is not a regular file"},
        {{"clients", "import", dir, "--store", dir}, "cannot be read: it is a folder"},
        {{"clients", "add", "--name", "RAM", "--dob", "05/08/1975", "--add1", "1\tMALL", "--add3",
          "DELHI", "--store", dir},
         "The address must not hold"},
        {{"letterhead", "--set", "HEADER=A\nB", "--store", dir}, "must not hold"},
        {{"batch", "--clients", dir, "--select", "Lucky", "--out", dir + "/out"},
         "cannot be read: it is a folder"},
    };
    for (const auto& c : cases) {
        // Each run gets a writer that does nothing, so no case can produce a PDF file.
        const CliRun run =
            RunCliWith(c.args, ShippedContext([](const std::filesystem::path&, const auto&) {}));
        EXPECT_EQ(run.code, 2) << c.args[0] << " " << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // The batch case must be refused before its --out folder is created.
    EXPECT_FALSE(std::filesystem::exists(folder / "out"));
}

// An address typed where it does not belong (a misspelt option, the place of the command)
// is named in the message without its password.
TEST(CliFront, NoMessageShowsThePasswordOfAnAddress) {
    const std::string secret = "Sup3rSecret";
    const std::string address = "postgresql://u:" + secret + "@h/db";
    const struct {
        std::vector<std::string> args;
        int code;
        std::string says;
    } cases[] = {
        {{"clients", "list", "--stor", address}, 1, "postgresql://u@h/db"},
        {{"clients", "list", "--stor=" + address}, 1, "postgresql://u@h/db"},
        {{address, "clients", "list"}, 1, "Unknown command postgresql://u@h/db."},
        {{"clients", address}, 1, "Unknown action postgresql://u@h/db of clients."},
        {{"host=h password=" + secret + " dbname=x", "clients"},
         1,
         "Unknown command host=h password=... dbname=x."},
        {{"clients", "list", "--store", "postgresql://u:" + secret + "@/db?host=/nowhere"},
         2,
         "holds a password"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCliWith(c.args, ShippedContext());
        EXPECT_EQ(run.code, c.code) << c.args[0] << " " << c.args[1];
        // The secret must be absent from every message, not only from the part that is matched.
        EXPECT_EQ(run.err.find(secret), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

TEST(CliFront, NamesBecomeCapitalsAsTheNameFieldMakesThem) {
    const struct {
        const char* typed;
        const char* capitals;
    } cases[] = {{"ram", "RAM"}, {"Ram kumar", "RAM KUMAR"}, {"jos\xc3\xa9", "JOS\xc3\x89"}};
    for (const auto& c : cases) {
        const CliRun typed = RunCliWith({"name", c.typed}, ShippedContext());
        const CliRun capitals = RunCliWith({"name", c.capitals}, ShippedContext());
        EXPECT_EQ(typed.code, capitals.code) << c.typed;
        // The whole JSON objects must be equal, so typing in lowercase changes nothing that the
        // name command reports.
        EXPECT_EQ(OneObject(typed), OneObject(capitals)) << c.typed;
    }
    EXPECT_EQ(OneObject(RunCliWith({"name", "ram"}, ShippedContext()))["total"], 7);
    const CliRun suggested =
        RunCliWith({"suggest-names", "--name", "ram", "--dob", "11/11/1999", "--limit", "1"},
                   ShippedContext());
    EXPECT_EQ(OneObject(suggested)["name"], "RAM");
    const CliRun accented = RunCliWith({"name", "jos\xc3\xa9"}, ShippedContext());
    // The non-ASCII capital is the character reported as invalid, so capitalising happens before
    // the character check.
    EXPECT_EQ(OneObject(accented)["invalid_char"], "\xc3\x89");
}

// Every Run is aimed at this fixture's own temporary folder, so a letterhead set in one test stays
// in that test's store.
class CliLetterhead : public testing::Test {
  protected:
    CliRun Run(std::vector<std::string> args) {
        args.insert(args.end(), {"--store", m_folder.path().string()});
        return RunCliWith(args, ShippedContext());
    }
    TempFolder m_folder;
};

TEST_F(CliLetterhead, SetChangesEveryPairOrNothing) {
    // Several KEY=VALUE pairs may follow one --set, and keys are stored in capitals: h1 comes back
    // as H1.
    const CliRun both = Run({"letterhead", "--set", "HEADER=SHARMA", "h1=4 MG ROAD"});
    ASSERT_EQ(both.code, 0) << both.err;
    EXPECT_EQ(OneObject(both)["HEADER"], "SHARMA");
    EXPECT_EQ(OneObject(both)["H1"], "4 MG ROAD");

    // Each bad list holds a good pair and then a bad one, either an unknown key or a pair without
    // "=". The run fails with exit 1, and the check after the loop shows that the good H2 pair was
    // not stored either.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--set", "H2=NEW", "H9=X"},
          std::vector<std::string>{"--set", "H2=NEW", "--set", "NOEQUALS"}}) {
        std::vector<std::string> args = {"letterhead"};
        args.insert(args.end(), bad.begin(), bad.end());
        const CliRun refused = Run(args);
        EXPECT_EQ(refused.code, 1);
        EXPECT_EQ(refused.out, "");
    }
    const json after = OneObject(Run({"letterhead"}));
    EXPECT_EQ(after["HEADER"], "SHARMA");
    EXPECT_NE(after["H2"], "NEW");
}

// All the texts a recorded layout prints, joined by newlines.
std::string LayoutTexts(const json& node) {
    // Walks objects and arrays depth first. A string "text" field adds its value and a newline,
    // and then every member, "text" included, is walked as well, so texts nested at any depth are
    // found. Scalars add nothing.
    std::string texts;
    if (node.is_object()) {
        if (node.contains("text") && node["text"].is_string()) {
            texts += node["text"].get<std::string>() + "\n";
        }
        for (const auto& [key, value] : node.items()) {
            texts += LayoutTexts(value);
        }
    } else if (node.is_array()) {
        for (const json& item : node) {
            texts += LayoutTexts(item);
        }
    }
    return texts;
}

TEST_F(CliLetterhead, EveryPrintingCommandPrintsTheLetterheadOfItsStore) {
    ASSERT_EQ(Run({"letterhead", "--set", "HEADER=SHARMA NUMEROLOGY", "H1=4 MG ROAD",
                   "F1=HAPPY BIRTHDAY"})
                  .code,
              0);
    ASSERT_EQ(Run({"clients", "add", "--name", "RAM", "--dob", "05/08/1975", "--add1", "1 MALL",
                   "--add3", "DELHI"})
                  .code,
              0);
    const std::vector<std::vector<std::string>> commands = {
        {"print", "--name", "RAM", "--dob", "11/11/1999", "--select", "Lucky", "--layout"},
        {"print-days", "--kind", "general", "--dob", "15/08/1975", "--name", "RAM", "--dates",
         "11/03/2024", "--layout"},
        {"print-match", "--male-name", "RAM", "--male", "05/04/1980", "--female-name", "SITA",
         "--female", "10/12/1982", "--layout"},
        {"letters", "--month", "8", "--layout"},
    };
    for (const auto& command : commands) {
        const CliRun run = Run(command);
        ASSERT_EQ(run.code, 0) << command[0] << ": " << run.err;
        const std::string texts = LayoutTexts(OneObject(run));
        EXPECT_NE(texts.find("SHARMA NUMEROLOGY"), std::string::npos) << command[0];
        // The program's own store folder, which is another store, prints another letterhead.
        const CliRun own = RunCliWith(command, ShippedContext());
        // Empty output is parsed as an empty object, so a run that printed nothing yields no texts
        // instead of a parse error.
        EXPECT_EQ(LayoutTexts(json::parse(own.out.empty() ? "{}" : own.out)).find("SHARMA"),
                  std::string::npos)
            << command[0];
    }
}

TEST_F(CliLetterhead, AStoreThatCannotBeOpenedLeavesNoPdf) {
    // A Base file filled with 4096 junk bytes makes a store that cannot be opened.
    m_folder.Write("Base", std::string(4096, 'z'));
    const std::filesystem::path pdf = m_folder / "out.pdf";
    // The writer creates the file it is handed, so a PDF found afterwards would show that the
    // writer was reached.
    const PdfWriter writer = [](const std::filesystem::path& file, const auto&) {
        std::ofstream(file) << "%PDF";
    };
    const std::string missing = (m_folder / "missing").string();
    const std::vector<std::vector<std::string>> commands = {
        {"print", "--name", "RAM", "--dob", "11/11/1999", "--select", "Lucky", "--pdf",
         pdf.string()},
        {"print-days", "--kind", "share", "--dob", "15/08/1975", "--name", "RAM", "--dates",
         "11/03/2024", "--pdf", pdf.string()},
        {"print-match", "--male-name", "RAM", "--male", "05/04/1980", "--female-name", "SITA",
         "--female", "10/12/1982", "--pdf", pdf.string()},
        {"letters", "--month", "2", "--pdf", pdf.string()},
        {"letters", "--month", "2", "--layout"},
    };
    for (const auto& command : commands) {
        // Each command runs against the broken store and against a path that does not exist. Both
        // must end with exit 2, name the store, print nothing and leave no PDF.
        for (const std::string& store : {m_folder.path().string(), missing}) {
            std::vector<std::string> args = command;
            args.insert(args.end(), {"--store", store});
            const CliRun run = RunCliWith(args, ShippedContext(writer));
            EXPECT_EQ(run.code, 2) << command[0] << " " << store;
            EXPECT_NE(run.err.find(store), std::string::npos) << run.err;
            EXPECT_EQ(run.out, "");
            EXPECT_FALSE(std::filesystem::exists(pdf)) << command[0];
        }
    }
    // The failed runs must not create the missing store folder.
    EXPECT_FALSE(std::filesystem::exists(missing));
}

} // namespace
} // namespace ori9
