/*
 * Checks ParseCommandLine against a small table of commands of its own, without running any of
 * them. Each case gives the words of a line and expects one of three outcomes: a Run result naming
 * the command with its positionals and option values, a UsageError with exit code 1 whose message
 * holds a given part, or a Help or Version result whose text holds a given word. The table has a
 * one-word command with one positional, a command with options of one value, two values, no value
 * and repeated values, and two-word commands whose first word alone needs an action.
 */
#include "cli/cli_command.h"
#include "cli/cli_errors.h"
#include "cli/cli_parser.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace ori9 {
namespace {

// The action of every test command; the parser only chooses the command, so it is never called
// here.
void Nothing(const CliArgs&, const CliContext&, CommandOutput&) {}

// A small command set of every kind of option, apart from the program's own.
const std::vector<CliCommand>& TestCommands() {
    // Built once, on first call, and kept for the program's life, so the command that
    // parsed.command points to is still there after ParseCommandLine returns. The refusals below
    // rely on the counts given here: --years needs exactly two values, --dob one, and only --set
    // may be given more than once.
    static const std::vector<CliCommand> commands = {
        {"say", "", {}, "TEXT", 1, Nothing},
        {"plan",
         "",
         {{"--dob", 1, "D", ""},
          {"--years", 2, "Y", ""},
          {"--paper", kFlag, "", ""},
          {"--set", kRepeatable, "F=V", ""}},
         "",
         0,
         Nothing},
        {"group add", "", {{"--name", 1, "N", ""}}, "", 0, Nothing},
        {"group drop", "", {}, "FILE", 1, Nothing},
    };
    return commands;
}

using Options = std::map<std::string, std::vector<std::string>>;

// Each case names a command, the positionals it gets and the values of the options it names;
// options not named are not checked, apart from --dob at the end of the loop.
TEST(CliParser, ReadsOptionsPositionalsAndActions) {
    const struct {
        std::vector<std::string> words;
        std::string command;
        std::vector<std::string> positional;
        Options options;
    } cases[] = {
        {{"say", "RAM"}, "say", {"RAM"}, {}},
        {{"say", "--", "--dob"}, "say", {"--dob"}, {}},
        {{"say", ""}, "say", {""}, {}},
        {{"plan", "--dob", "01/01/2000"}, "plan", {}, {{"--dob", {"01/01/2000"}}}},
        {{"plan", "--dob=01/01/2000"}, "plan", {}, {{"--dob", {"01/01/2000"}}}},
        {{"plan", "--dob", ""}, "plan", {}, {{"--dob", {""}}}},
        {{"plan", "--years", "2003", "2005", "--paper"},
         "plan",
         {},
         {{"--years", {"2003", "2005"}}, {"--paper", {}}}},
        {{"plan", "--set", "A=1", "B=2", "--set", "C=3"},
         "plan",
         {},
         {{"--set", {"A=1", "B=2", "C=3"}}}},
        {{"group", "add", "--name", "RAM"}, "group add", {}, {{"--name", {"RAM"}}}},
        {{"group", "drop", "x.csv"}, "group drop", {"x.csv"}, {}},
    };
    // "--" ends the options, so in the second case "--dob" is a positional; an empty word counts
    // as a value and as a positional alike.
    for (const auto& c : cases) {
        const ParsedCommandLine parsed = ParseCommandLine(c.words, TestCommands());
        ASSERT_EQ(parsed.kind, ParsedCommandLine::Kind::Run) << c.words[0];
        EXPECT_EQ(parsed.command->name, c.command);
        EXPECT_EQ(parsed.args.positional(), c.positional) << c.words.back();
        for (const auto& [option, values] : c.options) {
            EXPECT_TRUE(parsed.args.Has(option)) << option;
            EXPECT_EQ(parsed.args.Values(option), values) << option;
        }
        // --dob must appear only where a case names it, so neither the "--dob" after "--" nor an
        // option of an earlier case is taken as given.
        EXPECT_FALSE(parsed.args.Has("--dob") && !c.options.contains("--dob"));
    }
}

// Any line here must throw; a return reaches ADD_FAILURE, and an exception of another type escapes
// the catch and fails the test.
TEST(CliParser, RefusesMalformedLinesAsUsageErrors) {
    const struct {
        std::vector<std::string> words;
        std::string says; // a part of the message
    } cases[] = {
        {{}, "Please name a command"},
        {{"sya", "RAM"}, "Unknown command sya"},
        {{"group"}, "group needs an action"},
        {{"group", "--name", "X"}, "group needs an action"},
        {{"group", "ad"}, "Unknown action ad of group"},
        {{"plan", "--dob", "1", "--dob", "2"}, "--dob"},
        {{"plan", "--dob=1", "--dob=1"}, "--dob"},
        {{"plan", "--years", "2003"}, "--years"},
        {{"plan", "--years", "1", "2", "--years", "3", "4"}, "--years"},
        {{"plan", "--dob"}, "--dob"},
        {{"plan", "--nothing"}, "--nothing"},
        {{"plan", "stray"}, "stray"},
        {{"say", "A", "B"}, "B"},
        {{"group", "add", "--dob", "1"}, "--dob"},
    };
    for (const auto& c : cases) {
        try {
            ParseCommandLine(c.words, TestCommands());
            // The first word is shown, or "(nothing)" for the empty line, which has no first word
            // to index.
            ADD_FAILURE() << "accepted: " << (c.words.empty() ? "(nothing)" : c.words[0]);
        } catch (const UsageError& error) {
            // A malformed line exits with 1, apart from the 2 that the other tests expect for
            // refused files and data.
            EXPECT_EQ(error.exitCode, 1);
            EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
        }
    }
}

// Help may come anywhere, even after an option with its value ("plan --dob 1 -h"), and its text is
// about what comes before it: the whole list, one command's options, or a group's actions.
TEST(CliParser, HelpAndVersionAreTextsToPrint) {
    const struct {
        std::vector<std::string> words;
        ParsedCommandLine::Kind kind;
        std::string says;
    } cases[] = {
        {{"--help"}, ParsedCommandLine::Kind::Help, "group"},
        {{"-h"}, ParsedCommandLine::Kind::Help, "plan"},
        {{"help"}, ParsedCommandLine::Kind::Help, "say"},
        {{"help", "plan"}, ParsedCommandLine::Kind::Help, "--years"},
        {{"plan", "--help"}, ParsedCommandLine::Kind::Help, "--paper"},
        {{"plan", "--dob", "1", "-h"}, ParsedCommandLine::Kind::Help, "--set"},
        {{"group", "add", "--help"}, ParsedCommandLine::Kind::Help, "--name"},
        {{"group", "--help"}, ParsedCommandLine::Kind::Help, "drop"},
        {{"--version"}, ParsedCommandLine::Kind::Version, "ori9-cli 2."},
    };
    for (const auto& c : cases) {
        const ParsedCommandLine parsed = ParseCommandLine(c.words, TestCommands());
        EXPECT_EQ(parsed.kind, c.kind) << c.words.back();
        EXPECT_NE(parsed.text.find(c.says), std::string::npos) << parsed.text;
    }
}

} // namespace
} // namespace ori9
