#include "cli/cli.h"
#include "cli/cli_command.h"
#include "cli/cli_errors.h"
#include "cli/cli_parser.h"
#include "cli/json.h"
#include "core/io_error.h"
#include "records/register_address.h"
#include "store/sqlite_db.h"

#include <ostream>

// The one dispatcher of ori9-cli: parse, run the chosen command, and turn every error
// into a message and an exit code, so that no input ends the program abnormally. No
// message shows a password, even one typed where it does not belong.
namespace ori9 {

namespace {

void PrintObject(JsonWriter& json, std::ostream& out) {
    json.EndObject();
    out << json.text() << "\n";
}

int RunParsed(const ParsedCommandLine& parsed, std::ostream& out, std::ostream& err,
              const CliContext& context) {
    JsonWriter json;
    json.BeginObject();
    CommandOutput output{json, out, err};
    try {
        parsed.command->run(parsed.args, context, output);
    } catch (const Refusal& refusal) {
        if (refusal.withJson && !output.plainText) {
            PrintObject(json, out);
        }
        throw;
    } catch (const UsageError& usage) {
        throw UsageError(usage.message + "\nRun 'ori9-cli " + parsed.command->name +
                         " --help' for the options.");
    }
    if (!output.plainText) {
        PrintObject(json, out);
    }
    return 0;
}

} // namespace

ToldError Told(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CliError& failure) {
        return {failure.message, failure.exitCode};
    } catch (const IoError& failure) {
        return {failure.what(), 2};
    } catch (const std::exception& failure) {
        return {std::string("ori9-cli could not finish: ") + failure.what(), 2};
    } catch (...) {
        return {"ori9-cli could not finish: an unexpected error", 2};
    }
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliContext& context) {
    try {
        const ParsedCommandLine parsed = ParseCommandLine(args, CliCommands());
        if (parsed.kind != ParsedCommandLine::Kind::Run) {
            out << parsed.text;
            return 0;
        }
        return RunParsed(parsed, out, err, context);
    } catch (...) {
        const ToldError told = Told(std::current_exception());
        err << WithoutPasswords(told.message) << "\n";
        return told.exitCode;
    }
}

} // namespace ori9
