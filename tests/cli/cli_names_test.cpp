#include "cli/cli.h"
#include "support/cli_run.h"

#include <gtest/gtest.h>

#include <string>

namespace ori9 {
namespace {

CliRun Cli(const std::vector<std::string>& args) {
    return RunCliWith(args, ShippedContext());
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(CliSuggestNames, AFavourableNameComesFirstWithNoChanges) {
    // RAM totals 7, favourable to the birth number 2 (born on the 2nd).
    const CliRun run =
        Cli({"suggest-names", "--name", "RAM", "--dob", "02/05/1990", "--limit", "3"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("\"candidates\":[{\"name\":\"RAM\",\"changes\":0,\"total\":7,"
                           "\"name_number\":7,\"verdict\":\"F\",\"bad\":false,"
                           "\"characteristic\":\""),
              std::string::npos)
        << run.out;
    // RAAM (8), RAMM (11, bad) and RAAMM (12, bad) do not suit 2: RAM is the only one.
    EXPECT_EQ(Count(run.out, "\"changes\":"), 1u);
    EXPECT_EQ(Count(run.out, "\"bad\":false"), 2u) << run.out; // the name and its spelling
}

TEST(CliSuggestNames, AnUnfavourableNameGetsCorrectedSpellingsOnly) {
    // RAM KUMAR totals 22 (name number 4), neutral to the birth number 2. With KUMAR kept,
    // only RAM may change: +1 (AA), +4 (MM) and both; 27 (9) is the one that helps.
    const CliRun kept = Cli({"suggest-names", "--name", "RAM KUMAR", "--dob", "11/05/1990"});
    ASSERT_EQ(kept.code, 0) << kept.err;
    EXPECT_NE(kept.out.find("\"candidates\":[{\"name\":\"RAAMM KUMAR\",\"changes\":2,"
                            "\"total\":27,\"name_number\":9,\"verdict\":\"F\",\"bad\":false,"),
              std::string::npos)
        << kept.out;
    EXPECT_NE(kept.out.find("\"changed_words\":[\"RAAMM\"]}]"), std::string::npos) << kept.out;
    EXPECT_EQ(Count(kept.out, "\"changes\":"), 1u);

    // Unlocked, KUMAR may change too, and one change is enough: KHUMAR (+5, 27).
    const CliRun open =
        Cli({"suggest-names", "--name", "RAM KUMAR", "--dob", "11/05/1990", "--change-surname"});
    ASSERT_EQ(open.code, 0) << open.err;
    EXPECT_NE(open.out.find("\"candidates\":[{\"name\":\"RAM KHUMAR\",\"changes\":1,"),
              std::string::npos)
        << open.out;
    EXPECT_GT(Count(open.out, "\"changes\":"), 5u);
    EXPECT_EQ(Count(open.out, "\"changes\":"), Count(open.out, "\"verdict\":\"F\""));
    EXPECT_EQ(Count(open.out, "\"bad\":true"), 0u);
    EXPECT_EQ(open.out.find("\"note\""), std::string::npos);
}

// With the surname kept there may be nothing to change; the answer says so and how to
// let the surname change.
TEST(CliSuggestNames, SaysWhenOnlyTheSurnameCouldChange) {
    const CliRun run = Cli({"suggest-names", "--name", "R.K. NARAYAN", "--dob", "03/05/1990"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("\"candidates\":[],\"note\":\"No spelling that sounds the same "
                           "corrects this name with the surname kept; try --change-surname"),
              std::string::npos)
        << run.out;
    const CliRun open =
        Cli({"suggest-names", "--name", "R.K. NARAYAN", "--dob", "03/05/1990", "--change-surname"});
    ASSERT_EQ(open.code, 0) << open.err;
    EXPECT_EQ(open.out.find("\"note\""), std::string::npos) << open.out;
    EXPECT_NE(open.out.find("{\"name\":\"R.K. NA"), std::string::npos) << open.out;
}

// Each spelling says what was changed; a Devanagari name is judged as its family spells it.
TEST(CliSuggestNames, SaysWhichChangeMadeEachSpelling) {
    const CliRun run = Cli(
        {"suggest-names", "--name", "LAKSHMI NARAYANAN", "--dob", "29/02/1992", "--limit", "1"});
    ASSERT_EQ(run.code, 0) << run.err;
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
    EXPECT_EQ(person.out.rfind("{\"spelling\":\"RAM KUMAR\",\"name_devanagari\":\"राम "
                               "कुमार\",\"accepted\":true,\"total\":22,",
                               0),
              0u)
        << person.out;
    const CliRun roman = Cli({"person", "--name", "RAM KUMAR", "--dob", "11/05/1990"});
    EXPECT_EQ(roman.out.find("\"spelling\""), std::string::npos) << roman.out;

    const CliRun report =
        Cli({"report", "--name", "कमला", "--dob", "11/05/1990", "--select", "Lucky"});
    ASSERT_EQ(report.code, 0) << report.err;
    EXPECT_EQ(report.out.rfind("{\"spelling\":\"KAMLA\",\"name_devanagari\":\"कमला\"", 0), 0u)
        << report.out;
    const CliRun same =
        Cli({"report", "--name", "KAMLA", "--dob", "11/05/1990", "--select", "Lucky"});
    EXPECT_EQ(report.out.substr(report.out.find("\"opens\"")),
              same.out.substr(same.out.find("\"opens\"")));

    const CliRun print =
        Cli({"print", "--name", "सुरेन्द्र", "--dob", "11/05/1990", "--select", "Lucky", "--layout"});
    ASSERT_EQ(print.code, 0) << print.err;
    EXPECT_NE(print.out.find("\"spelling\":\"SURENDRA\""), std::string::npos);
    EXPECT_NE(print.out.find("SURENDRA"), std::string::npos);

    const CliRun suggest = Cli({"suggest-names", "--name", "राम कुमार", "--dob", "11/05/1990"});
    ASSERT_EQ(suggest.code, 0) << suggest.err;
    EXPECT_NE(suggest.out.find("{\"name\":\"RAM KUMAR\",\"spelling\":\"RAM KUMAR\","),
              std::string::npos)
        << suggest.out;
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
        EXPECT_EQ(run.code, c.code) << c.args[1];
        EXPECT_EQ(run.err, c.err) << c.args[1];
    }
    EXPECT_EQ(Cli({"suggest-names", "--dob", "02/05/1990"}).code, 1);
}

TEST(CliName, WorkingListsTheCountedLettersInOrder) {
    const CliRun run = Cli({"name", "R. AM"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("\"working\":[{\"char\":\"R\",\"value\":2},{\"char\":\"A\",\"value\":1},"
                           "{\"char\":\"M\",\"value\":4}]"),
              std::string::npos)
        << run.out;
}

} // namespace
} // namespace ori9
