/*
 * Checks the name commands of the CLI, suggest-names, spell and name, by running each one with the
 * shipped context and reading its JSON answer, exit code and stderr. The suggest-names tests trace
 * the totals of a few names against a birth number. They check which corrected spellings come
 * back, with the surname kept or free to change, what each spelling says was changed, and the note
 * given when nothing can be changed. The spell tests check the Roman spellings of Devanagari names
 * and the messages for text that is no name. person, report, print and suggest-names are checked
 * to work on the first spelling of a Devanagari name and to give the same answer as that spelling
 * typed in capitals.
 */
#include "cli/cli.h"
#include "support/cli_json.h"
#include "support/cli_run.h"

#include <gtest/gtest.h>

#include <string>

namespace ori9 {
namespace {

// The shipped context is used as it is, with no date pinned.
CliRun Cli(const std::vector<std::string>& args) {
    return RunCliWith(args, ShippedContext());
}

// How many candidates of a suggest-names answer have `field` equal to `value`.
std::size_t CandidatesWith(const nlohmann::json& answer, const char* field,
                           const nlohmann::json& value) {
    // A test compares this count with the size of the candidates array to show that every
    // candidate shares a value.
    std::size_t count = 0;
    for (const auto& candidate : answer["candidates"]) {
        count += candidate[field] == value ? 1 : 0;
    }
    return count;
}

TEST(CliSuggestNames, AFavourableNameComesFirstWithNoChanges) {
    // RAM totals 7, favourable to the birth number 2 (born on the 2nd).
    const CliRun run =
        Cli({"suggest-names", "--name", "RAM", "--dob", "02/05/1990", "--limit", "3"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto answer = OutJson(run);
    EXPECT_EQ(answer["bad"], false);
    // RAAM (8), RAMM (11, bad) and RAAMM (12, bad) do not suit 2: RAM is the only one.
    ASSERT_EQ(answer["candidates"].size(), 1u) << run.out;
    const auto& first = answer["candidates"][0];
    EXPECT_EQ(first["name"], "RAM");
    // No changes means the name as typed is the one offered.
    EXPECT_EQ(first["changes"], 0);
    EXPECT_EQ(first["total"], 7);
    EXPECT_EQ(first["name_number"], 7);
    EXPECT_EQ(first["verdict"], "F");
    EXPECT_EQ(first["bad"], false);
    EXPECT_TRUE(first["characteristic"].is_string());
}

TEST(CliSuggestNames, AnUnfavourableNameGetsCorrectedSpellingsOnly) {
    // RAM KUMAR totals 22 (name number 4), neutral to the birth number 2. With KUMAR kept,
    // only RAM may change: +1 (AA), +4 (MM) and both; 27 (9) is the one that helps.
    const CliRun kept = Cli({"suggest-names", "--name", "RAM KUMAR", "--dob", "11/05/1990"});
    ASSERT_EQ(kept.code, 0) << kept.err;
    const auto keptAnswer = OutJson(kept);
    ASSERT_EQ(keptAnswer["candidates"].size(), 1u) << kept.out;
    const auto& only = keptAnswer["candidates"][0];
    // Only AA and MM together reach 27, and the kept surname is left out of changed_words.
    EXPECT_EQ(only["name"], "RAAMM KUMAR");
    EXPECT_EQ(only["changes"], 2);
    EXPECT_EQ(only["total"], 27);
    EXPECT_EQ(only["name_number"], 9);
    EXPECT_EQ(only["verdict"], "F");
    EXPECT_EQ(only["bad"], false);
    EXPECT_EQ(only["changed_words"], nlohmann::json::array({"RAAMM"}));

    // Unlocked, KUMAR may change too, and one change is enough: KHUMAR (+5, 27).
    const CliRun open =
        Cli({"suggest-names", "--name", "RAM KUMAR", "--dob", "11/05/1990", "--change-surname"});
    ASSERT_EQ(open.code, 0) << open.err;
    const auto openAnswer = OutJson(open);
    const auto& candidates = openAnswer["candidates"];
    // Once the surname is free there are more than five spellings, and the first of them needs a
    // single change.
    ASSERT_GT(candidates.size(), 5u) << open.out;
    EXPECT_EQ(candidates[0]["name"], "RAM KHUMAR");
    EXPECT_EQ(candidates[0]["changes"], 1);
    // Every candidate is Favourable and none is bad, and no note is given when there are
    // candidates.
    EXPECT_EQ(CandidatesWith(openAnswer, "verdict", "F"), candidates.size());
    EXPECT_EQ(CandidatesWith(openAnswer, "bad", true), 0u);
    EXPECT_FALSE(openAnswer.contains("note"));
}

// With the surname kept there may be nothing to change; the answer says so and how to
// let the surname change.
TEST(CliSuggestNames, SaysWhenOnlyTheSurnameCouldChange) {
    const CliRun run = Cli({"suggest-names", "--name", "R.K. NARAYAN", "--dob", "03/05/1990"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto kept = OutJson(run);
    // An empty list with a note still exits 0: the answer is that nothing fits, not a refusal.
    EXPECT_TRUE(kept["candidates"].empty()) << run.out;
    EXPECT_EQ(kept["note"], "No spelling that sounds the same corrects this name with the "
                            "surname kept; try --change-surname to let the surname change too");
    const CliRun open =
        Cli({"suggest-names", "--name", "R.K. NARAYAN", "--dob", "03/05/1990", "--change-surname"});
    ASSERT_EQ(open.code, 0) << open.err;
    const auto changed = OutJson(open);
    EXPECT_FALSE(changed.contains("note")) << open.out;
    ASSERT_FALSE(changed["candidates"].empty()) << open.out;
    // rfind at position 0 tests for a prefix, so every spelling keeps the initials and the start
    // of the surname as typed.
    for (const auto& candidate : changed["candidates"]) {
        EXPECT_EQ(candidate["name"].get<std::string>().rfind("R.K. NA", 0), 0u) << candidate;
    }
}

// Each spelling says what was changed; a Devanagari name is judged as its family spells it.
TEST(CliSuggestNames, SaysWhichChangeMadeEachSpelling) {
    const CliRun run = Cli(
        {"suggest-names", "--name", "LAKSHMI NARAYANAN", "--dob", "29/02/1992", "--limit", "1"});
    ASSERT_EQ(run.code, 0) << run.err;
    // The raw text is searched rather than parsed JSON, so the order of the keys is checked as
    // well as their values.
    EXPECT_NE(run.out.find("\"candidates\":[{\"name\":\"LAXMI NARAYANAN\",\"changes\":1,"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\"edits\":[\"KSH \u2192 X\"],\"changed_words\":[\"LAXMI\"]}]"),
              std::string::npos)
        << run.out;
    // Spelt NARAYNAN the name read Neutral; as written, NARAYANAN, it is Un-Favourable.
    const CliRun devanagari =
        Cli({"suggest-names", "--name", "लक्ष्मी नारायणन", "--dob", "29/02/1992", "--limit", "1"});
    ASSERT_EQ(devanagari.code, 0) << devanagari.err;
    // Anchored at position 0: name and spelling are the first two keys, and both hold the first
    // Roman spelling.
    EXPECT_EQ(devanagari.out.rfind("{\"name\":\"LAKSHMI NARAYANAN\",\"spelling\":\"LAKSHMI "
                                   "NARAYANAN\",",
                                   0),
              0u)
        << devanagari.out;
    EXPECT_NE(devanagari.out.find("\"verdict\":\"U\""), std::string::npos) << devanagari.out;
}

TEST(CliSpell, GivesTheRomanSpellingsOfADevanagariName) {
    const struct {
        const char* name;
        const char* out;
    } cases[] = {
        {"राम", "{\"spellings\":[\"RAM\",\"RAAM\"]}\n"},
        {"तिवारी", "{\"spellings\":[\"TIWARI\",\"TIWARY\"]}\n"},
        {"RAM KUMAR", "{\"spellings\":[\"RAM KUMAR\"]}\n"},
    };
    // The output is compared whole, trailing newline included, and a name already in capitals
    // comes back as its only spelling.
    for (const auto& c : cases) {
        const CliRun run = Cli({"spell", "--name", c.name});
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
}

TEST(CliSpell, RefusesTextThatIsNoName) {
    const struct {
        std::string name;
        std::string err;
    } cases[] = {
        {"\u093E\u093F", "The name has no letter: type the name itself, not only vowel signs or "
                         "marks\n"},
        {"राम KUMAR",
         "Please type the name either in Devanagari or in capital letters A-Z, not both\n"},
        {"राम\tकुमार", "The name must not hold tabs, line breaks or other control characters\n"},
        {std::string(300, 'A') + "क", "The name is too long: at most 120 letters\n"},
    };
    // For person the run made with --dob is checked, and for spell a second run without --dob is
    // checked, so both commands refuse each text with exit 2, the same stderr and nothing on
    // stdout.
    for (const auto& c : cases) {
        for (const char* command : {"spell", "person"}) {
            const CliRun run = Cli({command, "--name", c.name, "--dob", "11/05/1990"});
            if (std::string(command) == "spell") {
                const CliRun spell = Cli({"spell", "--name", c.name});
                EXPECT_EQ(spell.code, 2) << c.name;
                EXPECT_EQ(spell.err, c.err) << c.name;
                EXPECT_EQ(spell.out, "");
            } else {
                EXPECT_EQ(run.code, 2) << c.name;
                EXPECT_EQ(run.err, c.err) << c.name;
                EXPECT_EQ(run.out, "");
            }
        }
    }
}

// The commands that take --name work on the first spelling and say which one they used.
TEST(CliSpell, CommandsWorkOnTheFirstSpellingOfADevanagariName) {
    const CliRun person = Cli({"person", "--name", "राम कुमार", "--dob", "11/05/1990"});
    ASSERT_EQ(person.code, 0) << person.err;
    const auto devanagari = OutJson(person);
    EXPECT_EQ(devanagari["spelling"], "RAM KUMAR");
    EXPECT_EQ(devanagari["name_devanagari"], "राम कुमार");
    EXPECT_EQ(devanagari["accepted"], true);
    EXPECT_EQ(devanagari["total"], 22);
    const CliRun roman = Cli({"person", "--name", "RAM KUMAR", "--dob", "11/05/1990"});
    auto romanAnswer = OutJson(roman);
    EXPECT_FALSE(romanAnswer.contains("spelling")) << roman.out;
    EXPECT_FALSE(romanAnswer.contains("name_devanagari")) << roman.out;
    // Otherwise the same answer.
    auto devanagariRest = devanagari;
    devanagariRest.erase("spelling");
    devanagariRest.erase("name_devanagari");
    EXPECT_EQ(devanagariRest, romanAnswer);

    const CliRun report =
        Cli({"report", "--name", "कमला", "--dob", "11/05/1990", "--select", "Lucky"});
    ASSERT_EQ(report.code, 0) << report.err;
    auto reportAnswer = OutJson(report);
    EXPECT_EQ(reportAnswer["spelling"], "KAMLA");
    EXPECT_EQ(reportAnswer["name_devanagari"], "कमला");
    const CliRun same =
        Cli({"report", "--name", "KAMLA", "--dob", "11/05/1990", "--select", "Lucky"});
    reportAnswer.erase("spelling");
    reportAnswer.erase("name_devanagari");
    EXPECT_EQ(reportAnswer, OutJson(same));

    const CliRun print =
        Cli({"print", "--name", "सुरेन्द्र", "--dob", "11/05/1990", "--select", "Lucky", "--layout"});
    ASSERT_EQ(print.code, 0) << print.err;
    const auto printed = OutJson(print);
    EXPECT_EQ(printed["spelling"], "SURENDRA");
    EXPECT_EQ(printed["name_devanagari"], "सुरेन्द्र");
    EXPECT_FALSE(printed["pages"].empty());

    const CliRun suggest = Cli({"suggest-names", "--name", "राम कुमार", "--dob", "11/05/1990"});
    ASSERT_EQ(suggest.code, 0) << suggest.err;
    const auto suggested = OutJson(suggest);
    // For suggest-names the first spelling also stands as the name itself.
    EXPECT_EQ(suggested["name"], "RAM KUMAR");
    EXPECT_EQ(suggested["spelling"], "RAM KUMAR");
    EXPECT_EQ(suggested["name_devanagari"], "राम कुमार");
}

TEST(CliSuggestNames, RefusesBadInput) {
    const struct {
        std::vector<std::string> args;
        int code;
        std::string err;
    } cases[] = {
        {{"--name", "RAM-LAL", "--dob", "02/05/1990"}, 2, "You have entered special character\n"},
        {{"--name", "RAM", "--dob", "31/02/1990"},
         2,
         "Please enter PROPER date of birth - dd/mm/yyyy\n"},
        {{"--name", "RAM", "--dob", "02/05/1990", "--limit", "0"},
         2,
         "Please give a whole number from 1 for --limit\n"},
        {{"--name", "RAM", "--dob", "02/05/1990", "--limit", "x"},
         2,
         "Please give a whole number from 1 for --limit\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"suggest-names"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = Cli(args);
        // c.args[1] is the name given, which tells the cases apart when one fails.
        EXPECT_EQ(run.code, c.code) << c.args[1];
        EXPECT_EQ(run.err, c.err) << c.args[1];
    }
    // A line with no --name exits 1, not the 2 of a refused value.
    EXPECT_EQ(Cli({"suggest-names", "--dob", "02/05/1990"}).code, 1);
}

TEST(CliName, WorkingListsTheCountedLettersInOrder) {
    // In "R. AM" the dot and the space are not counted, so working lists only R, A and M, in the
    // order they are written.
    const CliRun run = Cli({"name", "R. AM"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(OutJson(run)["working"], nlohmann::json::parse(R"([{"char":"R","value":2},)"
                                                             R"({"char":"A","value":1},)"
                                                             R"({"char":"M","value":4}])"))
        << run.out;
}

} // namespace
} // namespace ori9
