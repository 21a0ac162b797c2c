/*
 * Turns the words after the program name into a ParsedCommandLine using CLI11. Before CLI11 sees
 * them, CheckCommandWords refuses unknown commands and groups with no action, so the message names
 * the fault in the program's words. BuildApplication then makes one subcommand per command word,
 * nesting "texts show" under a "texts" group, and remembers which CliCommand each leaf runs. After
 * parsing, ChosenLeaf finds the deepest chosen subcommand and ArgsOf copies its given options and
 * positional words into CliArgs. Help and version requests come back as text instead of
 * propagating as exceptions.
 */
#include "cli/cli_parser.h"

#include "cli/cli_errors.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#ifndef ORI9_VERSION
// Used when the build does not define ORI9_VERSION, so --version still prints a line.
#define ORI9_VERSION "unknown"
#endif

namespace ori9 {

namespace {

constexpr const char* kFooter =
    "Each command prints one JSON object on standard output and exits 0; refused input\n"
    "prints the program's message on standard error and exits 2; a wrong command line\n"
    "exits 1. Run 'ori9-cli COMMAND --help' for the options of a command.";

// The words of a command's name: "clients add" is the action add of clients.
std::vector<std::string> NameWords(const std::string& name) {
    std::vector<std::string> words;
    // Splits at single spaces: "texts show" gives {"texts", "show"}, and a name with no space
    // gives one word.
    for (std::size_t start = 0; start < name.size();) {
        const std::size_t space = std::min(name.find(' ', start), name.size());
        words.push_back(name.substr(start, space - start));
        start = space + 1;
    }
    return words;
}

// The CLI11 application of the commands, and which command each of its leaves runs.
struct Application {
    std::unique_ptr<CLI::App> app;
    std::map<const CLI::App*, const CliCommand*> leaves;
};

void AddOption(CLI::App& sub, const CliOption& option) {
    // A flag takes no value; ArgsOf records it as present with an empty list.
    if (option.values == kFlag) {
        sub.add_flag(option.name, option.help);
        return;
    }
    CLI::Option* added = sub.add_option(option.name, option.help);
    added->type_name(option.value);
    // A repeatable option takes one or more values and keeps every use; any other option takes
    // exactly its count of values, and a second use is a parse error.
    if (option.values == kRepeatable) {
        added->expected(1, CLI::detail::expected_max_vector_size)
            ->allow_extra_args(true)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    } else {
        added->expected(option.values)->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    }
}

Application BuildApplication(const std::vector<CliCommand>& commands) {
    Application built;
    built.app = std::make_unique<CLI::App>(
        "ori9-cli: the rules of ORI-9 Numerology from the command line", "ori9-cli");
    CLI::App& app = *built.app;
    app.set_version_flag("--version", std::string("ori9-cli ") + ORI9_VERSION);
    app.require_subcommand(1);
    app.footer(kFooter);
    for (const CliCommand& command : commands) {
        CLI::App* parent = &app;
        const std::vector<std::string> words = NameWords(command.name);
        // Every word but the last is a group, shared by commands with the same leading words and
        // created only once.
        for (std::size_t i = 0; i + 1 < words.size(); ++i) {
            const std::string& groupName = words[i];
            const auto found = parent->get_subcommands(
                [&](CLI::App* sub) { return sub->get_name() == groupName; });
            CLI::App* group = found.empty() ? nullptr : found.front();
            if (group == nullptr) {
                group = parent->add_subcommand(words[i], words[i] + " ACTION, one of:");
                // A group on its own does not run; CLI11 requires one of its actions.
                group->require_subcommand(1);
            }
            // Each action is appended to the group's description, so "texts list" then "texts
            // show" give "texts ACTION, one of: list show".
            group->description(group->get_description() + " " + words[i + 1]);
            parent = group;
        }
        CLI::App* sub = parent->add_subcommand(words.back(), command.summary);
        for (const CliOption& option : command.options) {
            AddOption(*sub, option);
        }
        if (command.positionalCount > 0) {
            sub->add_option("words", command.positional)
                ->type_name(command.positional)
                ->expected(command.positionalCount);
        }
        // The map is keyed by the leaf's address, which ParseCommandLine later looks up from
        // ChosenLeaf.
        built.leaves[sub] = &command;
    }
    return built;
}

// The command the words chose: the deepest chosen subcommand.
const CLI::App* ChosenLeaf(const CLI::App& app) {
    const CLI::App* at = &app;
    // Follows the first parsed subcommand at each level; with none chosen, the application itself
    // is returned.
    while (!at->get_subcommands().empty()) {
        at = at->get_subcommands().front();
    }
    return at;
}

CliArgs ArgsOf(const CLI::App& leaf, const CliCommand& command) {
    std::map<std::string, std::vector<std::string>> options;
    for (const CliOption& option : command.options) {
        const CLI::Option* given = leaf.get_option(option.name);
        // Options not given are left out, so CliArgs::Has is false for them.
        if (given->count() == 0) {
            continue;
        }
        options[option.name] =
            option.values == kFlag ? std::vector<std::string>{} : given->results();
    }
    std::vector<std::string> positional;
    if (command.positionalCount > 0) {
        positional = leaf.get_option("words")->results();
    }
    return CliArgs(std::move(positional), std::move(options));
}

// A usage error when the first words do not name a command: "bogus", "clients bogus".
void CheckCommandWords(const std::vector<std::string>& line,
                       const std::vector<CliCommand>& commands) {
    std::string named; // the group of actions reached so far ("clients")
    const auto needAction = [&] {
        return UsageError(named + " needs an action. Run 'ori9-cli " + named +
                          " --help' for its actions.");
    };
    for (std::size_t depth = 0; depth < line.size(); ++depth) {
        const std::string& word = line[depth];
        // An option word ends the check, but after a group name only --help or -h may come before
        // an action, so "clients --name X" is told it needs an action.
        if (word.rfind("-", 0) == 0) {
            if (!named.empty() && word != "--help" && word != "-h") {
                throw needAction();
            }
            return; // an option: CLI11 tells what is wrong with it
        }
        bool known = false;
        bool deeper = false;
        for (const CliCommand& command : commands) {
            const std::vector<std::string> words = NameWords(command.name);
            if (words.size() <= depth || words[depth] != word) {
                continue;
            }
            // A command counts only if its earlier words equal the words already read, so an
            // action word of one group does not match under another group.
            const bool samePath = std::equal(words.begin(), words.begin() + depth, line.begin());
            known = known || samePath;
            deeper = deeper || (samePath && words.size() > depth + 1);
        }
        if (!known) {
            throw UsageError(depth == 0
                                 ? "Unknown command " + word +
                                       ". Run 'ori9-cli --help' for the list of commands."
                                 : "Unknown action " + word + " of " + named + ". Run 'ori9-cli " +
                                       named + " --help' for its actions.");
        }
        if (!deeper) {
            return;
        }
        named += (named.empty() ? "" : " ") + word;
    }
    // The line ended on a group name, as with "texts" alone.
    if (!named.empty()) {
        throw needAction();
    }
}

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& words,
                                   const std::vector<CliCommand>& commands) {
    std::vector<std::string> line = words;
    if (!line.empty() && line.front() == "help") {
        line.erase(line.begin()); // "help print" is "print --help"
        line.push_back("--help");
    }
    if (line.empty()) {
        throw UsageError("Please name a command.\n" + UsageText(commands));
    }
    CheckCommandWords(line, commands);
    Application built = BuildApplication(commands);
    std::reverse(line.begin(), line.end()); // CLI11 takes the words last first
    try {
        built.app->parse(line);
    } catch (const CLI::CallForHelp&) {
        return {ParsedCommandLine::Kind::Help, built.app->help(), nullptr, {}};
    } catch (const CLI::CallForAllHelp&) {
        return {ParsedCommandLine::Kind::Help, built.app->help(), nullptr, {}};
    } catch (const CLI::CallForVersion& version) {
        return {ParsedCommandLine::Kind::Version, std::string(version.what()) + "\n", nullptr, {}};
    } catch (const CLI::ParseError& error) {
        const CLI::App* leaf = ChosenLeaf(*built.app);
        // The hint names the leaf and, when it sits in a group, that group too: a bad option to
        // "texts show" suggests 'ori9-cli texts show --help', and a fault at the top names no
        // command.
        const std::string name = leaf == built.app.get() ? "" : " " + leaf->get_name();
        throw UsageError(std::string(error.what()) + "\nRun 'ori9-cli" +
                         (leaf->get_parent() != nullptr && leaf->get_parent() != built.app.get()
                              ? " " + leaf->get_parent()->get_name()
                              : "") +
                         name + " --help' for the options.");
    }
    const CLI::App* leaf = ChosenLeaf(*built.app);
    const auto command = built.leaves.find(leaf);
    // A leaf absent from the map is treated as no command named, and the full help is shown.
    if (command == built.leaves.end()) {
        throw UsageError("Please name a command.\n" + UsageText(commands));
    }
    return {ParsedCommandLine::Kind::Run, "", command->second, ArgsOf(*leaf, *command->second)};
}

std::string UsageText(const std::vector<CliCommand>& commands) {
    // Builds a fresh application just to render its help, so the text lists every command and the
    // footer's exit codes.
    return BuildApplication(commands).app->help();
}

} // namespace ori9
