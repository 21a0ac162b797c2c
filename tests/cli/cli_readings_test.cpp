/*
 * Drives the CLI in-process through RunCliWith with the shipped context, each run pointed at a
 * temporary register by --store, and checks the texts commands that edit readings: set from a
 * file, show, list, reset, export and import, in English and Hindi. Edits must reach the text
 * report and the print layout, while a register without them gives the shipped text. Refused input
 * must exit with 2 and leave the edits as they were, and read-only commands must not create a
 * register, while a writing one does. m_store holds the register and m_inputs the files the
 * commands read or write.
 */
#include "cli/cli.h"
#include "support/cli_json.h"
#include "support/cli_run.h"
#include "support/temp_folder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace ori9 {
namespace {

using nlohmann::json;

// The empty line and the leading space are kept exactly, as the round trip below compares whole
// lines: nothing is trimmed or dropped.
const std::vector<std::string> kEnglish = {"My own reading of three.", "",
                                           " Emphasis: the bold line."};
// Conjuncts, nuktas, straight and curly quotes and an en dash, so that the bytes must pass set,
// show and export unchanged.
const std::vector<std::string> kHindi = {"श्रद्धा, क्षमा और ज़िम्मेदारी - \"सफ़ेद\" 'फ़ैसला' – त्र्य।",
                                         "दूसरी पंक्ति"};

class CliReadings : public testing::Test {
  protected:
    // --store goes after the command's own words, so it also follows any positional.
    CliRun Run(std::vector<std::string> args, const TempFolder& store) {
        args.push_back("--store");
        args.push_back(store.path().string());
        return RunCliWith(args, ShippedContext());
    }
    CliRun Run(std::vector<std::string> args) { return Run(std::move(args), m_store); }

    // texts set from a file holding the lines.
    CliRun Set(const std::string& file, const std::string& key,
               const std::vector<std::string>& lines, const TempFolder& store) {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\n";
        }
        // One input file serves every Set and is overwritten each time; each line gets its own
        // newline, e.g. {"a", ""} gives "a\n\n".
        m_inputs.Write("input.txt", text);
        return Run({"texts", "set", file, key, "--from", (m_inputs / "input.txt").string()}, store);
    }
    CliRun Set(const std::string& file, const std::string& key,
               const std::vector<std::string>& lines) {
        return Set(file, key, lines, m_store);
    }
    // Fails the test on a non-zero exit, then parses stdout as JSON.
    json Show(const std::string& file, const std::string& key, const TempFolder& store) {
        const CliRun run = Run({"texts", "show", file, key}, store);
        EXPECT_EQ(run.code, 0) << run.err;
        return json::parse(run.out);
    }
    std::vector<std::string> EditedKeys(const TempFolder& store) {
        const CliRun run = Run({"texts", "list", "--edited"}, store);
        EXPECT_EQ(run.code, 0) << run.err;
        std::vector<std::string> keys;
        const json listed = json::parse(run.out);
        for (const json& item : listed["texts"]) {
            // Each key as "file key", in the order the listing gives them.
            keys.push_back(item["file"].get<std::string>() + " " + item["key"].get<std::string>());
        }
        return keys;
    }
    std::string ReadAll(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempFolder m_store;
    TempFolder m_inputs;
};

TEST_F(CliReadings, SetShowListResetRoundTripInBothLanguages) {
    ASSERT_EQ(Set("Gn1.TXT", "GN13E", kEnglish).code, 0);
    // The file name is given in lower case here, yet both edits are listed under "Gn1.TXT" below,
    // so the name is matched without regard to case.
    const CliRun hindi = Set("gn1.txt", "GN13H", kHindi);
    ASSERT_EQ(hindi.code, 0) << hindi.err;
    EXPECT_EQ(json::parse(hindi.out)["lines"], kHindi);

    const json english = Show("Gn1.TXT", "GN13E", m_store);
    EXPECT_EQ(english["lines"], kEnglish);
    EXPECT_EQ(english["edited"], true);
    // The caption is expected to follow from GN13E: the general predictions of birth number 3, in
    // English.
    EXPECT_EQ(english["caption"], "General predictions, birth number 3 \u2014 English");
    EXPECT_EQ(Show("Gn1.TXT", "GN13H", m_store)["lines"], kHindi);
    EXPECT_EQ(EditedKeys(m_store), (std::vector<std::string>{"Gn1.TXT GN13E", "Gn1.TXT GN13H"}));

    ASSERT_EQ(Run({"texts", "reset", "Gn1.TXT", "GN13H"}).code, 0);
    const json back = Show("Gn1.TXT", "GN13H", m_store);
    EXPECT_EQ(back["edited"], false);
    // After the reset, show gives the shipped first line again and the section is no longer marked
    // as edited.
    EXPECT_EQ(back["lines"][0], "आपका जन्मांक 3 है और इसका स्वामी गुरु अर्थात बृहस्पति है।");
    EXPECT_EQ(EditedKeys(m_store), std::vector<std::string>{"Gn1.TXT GN13E"});

    const CliRun all = Run({"texts", "reset", "--all"});
    // Only the one edit still left is counted, since GN13H was reset above.
    EXPECT_EQ(json::parse(all.out)["reset"], 1);
    EXPECT_TRUE(EditedKeys(m_store).empty());
}

TEST_F(CliReadings, ListGivesEverySectionWithItsMark) {
    ASSERT_EQ(Set("mat.txt", "RECONH", {"मेल नहीं।"}).code, 0);
    const json list = json::parse(Run({"texts", "list"}).out)["texts"];
    // The plain listing gives every shipped section, more than 500 of them, of which only the one
    // edit is marked.
    ASSERT_GT(list.size(), 500u);
    int edited = 0;
    for (const json& item : list) {
        edited += item["edited"].get<bool>() ? 1 : 0;
    }
    EXPECT_EQ(edited, 1);
    EXPECT_EQ(list[0]["file"], "LNE.TXT");
}

TEST_F(CliReadings, AnExportImportsExactlyAndAnImportKeepsTheEditsItDoesNotName) {
    ASSERT_EQ(Set("Gn1.TXT", "GN13E", kEnglish).code, 0);
    ASSERT_EQ(Set("Gn1.TXT", "GN13H", kHindi).code, 0);
    const auto exported = m_inputs / "readings.json";
    ASSERT_EQ(Run({"texts", "export", exported.string()}).code, 0);

    TempFolder other;
    // The second register has its own edit of GN13E, which the import must replace, and an edit of
    // DLYE5F, which the export does not name and which must stay.
    ASSERT_EQ(Set("Gn1.TXT", "GN13E", {"To be replaced."}, other).code, 0);
    ASSERT_EQ(Set("Dly.TXT", "DLYE5F", {"Kept as it was."}, other).code, 0);
    const CliRun imported = Run({"texts", "import", exported.string()}, other);
    ASSERT_EQ(imported.code, 0) << imported.err;
    // The count is of the sections in the export, here 2.
    EXPECT_EQ(json::parse(imported.out)["imported"], 2);

    EXPECT_EQ(Show("Gn1.TXT", "GN13E", other)["lines"], kEnglish);
    EXPECT_EQ(Show("Gn1.TXT", "GN13H", other)["lines"], kHindi);
    EXPECT_EQ(Show("Dly.TXT", "DLYE5F", other)["lines"],
              std::vector<std::string>{"Kept as it was."});

    // The same edits, with their dates, come out of the second store.
    TempFolder third;
    ASSERT_EQ(Run({"texts", "import", exported.string()}, third).code, 0);
    const auto again = m_inputs / "again.json";
    ASSERT_EQ(Run({"texts", "export", again.string()}, third).code, 0);
    // The export from a third register, filled only by the import, is byte for byte the first one,
    // so the import keeps each edit's date as well as its lines.
    EXPECT_EQ(ReadAll(again), ReadAll(exported));
    EXPECT_NE(ReadAll(exported).find("ज़िम्मेदारी"), std::string::npos); // readable, not escaped
}

// Whether a printed line of a --layout object holds `part`.
bool AnyTextHas(const nlohmann::json& layout, const std::string& part) {
    // LayoutTexts, from the test support, gives the texts of the --layout JSON; a match on any
    // part of any one text is enough.
    const std::vector<std::string> texts = LayoutTexts(layout);
    return std::any_of(texts.begin(), texts.end(), [&part](const std::string& text) {
        return text.find(part) != std::string::npos;
    });
}

TEST_F(CliReadings, TheReportAndThePrintoutUseTheEditAndAStoreWithoutEditsTheShippedText) {
    const std::vector<std::string> report = {"report",     "--name",   "RAM",  "--dob",
                                             "03/01/1990", "--select", "Gen1", "--text"};
    ASSERT_EQ(Set("Gn1.TXT", "GN13E", kEnglish).code, 0);
    const CliRun edited = Run(report);
    ASSERT_EQ(edited.code, 0) << edited.err;
    EXPECT_NE(edited.out.find("My own reading of three."), std::string::npos);

    TempFolder plain;
    ASSERT_EQ(Set("Gn1.TXT", "GN14E", {"Another number."}, plain).code, 0);
    // The second register has an edit only for birth number 4, which does not apply to 03/01/1990,
    // a birth number 3.
    const CliRun shipped = Run(report, plain);
    EXPECT_EQ(shipped.out.find("My own reading of three."), std::string::npos);
    // The run on that register equals a run with no store at all, so an unrelated edit changes
    // nothing in the report.
    EXPECT_EQ(shipped.out, RunCliWith(report, ShippedContext()).out);

    const CliRun printed = Run({"print", "--name", "RAM", "--dob", "03/01/1990", "--select", "Gen1",
                                "--lang", "Hindi", "--layout"});
    // Before the Hindi edit is set, its second line is not printed.
    EXPECT_FALSE(AnyTextHas(OutJson(printed), "दूसरी पंक्ति"));
    ASSERT_EQ(Set("Gn1.TXT", "GN13H", kHindi).code, 0);
    const CliRun hindi = Run({"print", "--name", "RAM", "--dob", "03/01/1990", "--select", "Gen1",
                              "--lang", "Hindi", "--layout"});
    ASSERT_EQ(hindi.code, 0) << hindi.err;
    EXPECT_TRUE(AnyTextHas(OutJson(hindi), "दूसरी पंक्ति"));
}

// The readings of the Lo Shu grid are edited as sections of number_readings.tsv, a section
// per language, and the printed report's Lo Shu section reads the edit.
TEST_F(CliReadings, ALoShuReadingIsEditedPerLanguageAndTheReportPrintsTheEdit) {
    ASSERT_EQ(Set("number_readings.tsv", "plane-951H", {"इच्छाशक्ति का अपना पाठ।"}).code, 0);
    // The English section missing-3E is shown as shipped, even though its Hindi sibling plane-951H
    // was just edited.
    const json shown = Show("number_readings.tsv", "missing-3E", m_store);
    EXPECT_EQ(shown["caption"], "Lo Shu grid, missing number 3 \u2014 English");
    ASSERT_EQ(shown["lines"].size(), 1u);
    EXPECT_NE(shown["lines"][0].get<std::string>().find("missing 3"), std::string::npos);
    EXPECT_FALSE(shown["edited"].get<bool>());

    // 14/05/1985 has no 3.
    const std::vector<std::string> print = {"print",      "--name",   "RAJESH", "--dob",
                                            "14/05/1985", "--select", "LoShu",  "--layout"};
    // 14/05/1985 has digits 1, 4, 5, 1, 9, 8, 5, so 3 is missing and the reading for a missing 3
    // is printed.
    const CliRun before = Run(print);
    ASSERT_EQ(before.code, 0) << before.err;
    EXPECT_TRUE(AnyTextHas(OutJson(before), "imagination and memory"));

    // Two lines are given, and below they are expected to be printed joined by a space into one
    // paragraph.
    ASSERT_EQ(Set("number_readings.tsv", "missing-3E",
                  {"Without a 3 the practitioner asks for a diary,", "kept every evening."})
                  .code,
              0);
    EXPECT_EQ(EditedKeys(m_store), (std::vector<std::string>{"number_readings.tsv missing-3E",
                                                             "number_readings.tsv plane-951H"}));
    const CliRun after = Run(print);
    ASSERT_EQ(after.code, 0) << after.err;
    // The lines of the edit make one paragraph.
    EXPECT_TRUE(AnyTextHas(OutJson(after), "asks for a diary, kept every evening."));
    EXPECT_FALSE(AnyTextHas(OutJson(after), "imagination and memory"));

    // The Hindi reading is a section of its own, still the shipped one.
    std::vector<std::string> hindi = print;
    // --lang Hindi is added after --layout, at the end of the same print line.
    hindi.insert(hindi.end(), {"--lang", "Hindi"});
    const CliRun inHindi = Run(hindi);
    ASSERT_EQ(inHindi.code, 0) << inHindi.err;
    EXPECT_FALSE(AnyTextHas(OutJson(inHindi), "diary"));
    EXPECT_TRUE(AnyTextHas(OutJson(inHindi), "इच्छाशक्ति का अपना पाठ।"));
    // The missing numbers follow from the digits above: 1, 4, 5, 8 and 9 are present, so 2, 3, 6
    // and 7 are missing.
    EXPECT_TRUE(AnyTextHas(OutJson(inHindi), "अनुपस्थित अंक: 2, 3, 6, 7"));

    // There is no section missing-0E, and a name with a folder in it is refused, even one that
    // ends in a known file.
    EXPECT_NE(Run({"texts", "show", "number_readings.tsv", "missing-0E"}).code, 0);
    EXPECT_NE(Run({"texts", "show", "numbers/number_readings.tsv", "missing-3E"}).code, 0);
}

struct Refused {
    const char* name;
    std::vector<std::string> args;
    // Left empty for commands that read no --from file; it is written to text.txt all the same.
    std::string input; // the text of --from, when the command reads one
    std::string message;
};

TEST_F(CliReadings, BadInputIsRefusedAndChangesNothing) {
    ASSERT_EQ(Set("Gn1.TXT", "GN13E", kEnglish).code, 0);
    // Valid JSON, but without the marks of an export, so the import refuses it.
    m_inputs.Write("notexport.json", "{\"readings\": []}");
    // The first section is valid and the second names the unknown GN99E; the whole import must be
    // refused, so GN13E keeps kEnglish rather than taking "new".
    m_inputs.Write("broken.json",
                   "{\"format\": \"ori9-readings\", \"version\": 1, \"readings\": [{\"file\": "
                   "\"Gn1.TXT\", \"key\": \"GN13E\", \"lines\": [\"new\"]}, {\"file\": "
                   "\"Gn1.TXT\", \"key\": \"GN99E\", \"lines\": [\"x\"]}]}");
    // Every --from below reads this one file, rewritten with the case's input before each run.
    const std::string from = (m_inputs / "text.txt").string();
    const std::vector<Refused> cases = {
        {"UnknownFile",
         {"texts", "set", "Gn4.TXT", "GN13E", "--from", from},
         "x",
         "Gn4.TXT is not a file of readings"},
        {"UnknownKey",
         {"texts", "set", "Gn1.TXT", "GN99E", "--from", from},
         "x",
         "There is no reading GN99E in Gn1.TXT"},
        {"PathInName",
         {"texts", "set", "../data/Gn1.TXT", "GN13E", "--from", from},
         "x",
         "without a folder"},
        {"Empty",
         {"texts", "set", "Gn1.TXT", "GN13E", "--from", from},
         " \n\n",
         "The reading is empty; use Reset"},
        {"NotUtf8",
         {"texts", "set", "Gn1.TXT", "GN13E", "--from", from},
         "caf\xe9\n",
         "The text is not UTF-8"},
        {"ControlCharacterInHindi",
         {"texts", "set", "Gn1.TXT", "GN13H", "--from", from},
         "\u0930\u093E\u092E\x1E\n",
         "Line 1 holds a tab or another control character"},
        {"ShowUnknownKey", {"texts", "show", "Gn1.TXT", "GN1E"}, "", "There is no reading GN1E"},
        {"ResetUnknownFile",
         {"texts", "reset", "Sle.txt", "GN13E"},
         "",
         "Sle.txt is not a file of readings"},
        {"NotAnExport",
         {"texts", "import", (m_inputs / "notexport.json").string()},
         "",
         "not an export"},
        {"NotJson", {"texts", "import", from}, "just words", "not an export"},
        {"ImportWithABadSection",
         {"texts", "import", (m_inputs / "broken.json").string()},
         "",
         "There is no reading GN99E"},
    };
    // After each refusal, the one earlier edit must be unchanged and must still be the only one
    // listed.
    for (const Refused& c : cases) {
        m_inputs.Write("text.txt", c.input);
        const CliRun run = Run(c.args);
        EXPECT_EQ(run.code, 2) << c.name;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
        EXPECT_EQ(Show("Gn1.TXT", "GN13E", m_store)["lines"], kEnglish) << c.name;
        EXPECT_EQ(EditedKeys(m_store), std::vector<std::string>{"Gn1.TXT GN13E"}) << c.name;
    }
}

// Without a register, these four commands exit with 2 and must leave no Base behind; texts reset
// --all, which writes, creates it.
TEST_F(CliReadings, ReadCommandsDoNotMakeAStoreWritingCommandsDo) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"texts", "list"},
          std::vector<std::string>{"texts", "show", "Gn1.TXT", "GN13E"},
          std::vector<std::string>{"texts", "export", (m_inputs / "x.json").string()},
          std::vector<std::string>{"report", "--name", "RAM", "--dob", "03/01/1990", "--select",
                                   "Gen1"}}) {
        const CliRun run = Run(args);
        // args[1] names the case; for report it is "--name".
        EXPECT_EQ(run.code, 2) << args[1];
        EXPECT_EQ(run.err, "No client register in " + m_store.path().string() + "\n");
    }
    EXPECT_FALSE(std::filesystem::exists(m_store / "Base"));
    EXPECT_EQ(Run({"texts", "reset", "--all"}).code, 0);
    EXPECT_TRUE(std::filesystem::exists(m_store / "Base"));
}

} // namespace
} // namespace ori9
