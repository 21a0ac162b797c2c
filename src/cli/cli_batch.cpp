#include "cli/cli_batch.h"

#include "cli/cli_errors.h"
#include "cli/cli_options.h"
#include "cli/cli_stores.h"
#include "cli/print_command.h"
#include "core/date.h"
#include "core/io_error.h"
#include "records/client_csv.h"

#include <ostream>
#include <set>

namespace ori9 {

namespace {

// A name no earlier client of this run took: a second "0007-RAM.pdf" becomes "0007-RAM-2.pdf".
std::string UnusedName(const std::string& name, std::set<std::string>& used) {
    const std::string stem = name.substr(0, name.size() - 4);
    std::string candidate = name;
    for (int copy = 2; !used.insert(candidate).second; ++copy) {
        candidate = stem + "-" + std::to_string(copy) + ".pdf";
    }
    return candidate;
}

struct Failure {
    std::size_t line;
    std::string reason;
};

} // namespace

std::string BatchFileName(long long refNo, const std::string& name) {
    std::string number = std::to_string(refNo);
    if (number.size() < 4) {
        number.insert(0, 4 - number.size(), '0');
    }
    // Any run of other bytes (spaces, dots, slashes, accented letters) becomes one dash.
    std::string safe;
    for (const char c : name) {
        const bool plain =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (plain) {
            safe += c;
        } else if (!safe.empty() && safe.back() != '-') {
            safe += '-';
        }
    }
    while (!safe.empty() && safe.back() == '-') {
        safe.pop_back();
    }
    return number + (safe.empty() ? "" : "-" + safe) + ".pdf";
}

void RunBatch(const CliArgs& args, const CliContext& context, JsonWriter& json,
              std::ostream& progress) {
    const std::string csvFile = Required(args, "--clients");
    const std::filesystem::path outFolder = Required(args, "--out");
    const PrintJob job = PrintJobFromArgs(args);
    LanguageOption(args);
    CheckPeriodOptions(args);
    if (!context.writePdf) {
        throw Refusal{"PDF output is not available: this ori9-cli was built without Qt"};
    }
    const FixedLetterhead letterhead(PrintingLetterhead(args, context, progress));
    const std::vector<ClientCsvRow> rows =
        ReadClientsCsvRows(ReadInputFile(csvFile), context.today);
    std::error_code error;
    std::filesystem::create_directories(outFolder, error);
    if (error || !std::filesystem::is_directory(outFolder)) {
        throw Refusal{"The folder " + outFolder.string() + " cannot be made"};
    }

    std::vector<std::string> written;
    std::vector<Failure> failed;
    std::set<std::string> used;
    const std::size_t count = rows.size();
    for (std::size_t i = 0; i < count; ++i) {
        const ClientCsvRow& row = rows[i];
        const std::string counter = "[" + std::to_string(i + 1) + "/" + std::to_string(count) +
                                    "] line " + std::to_string(row.line) + ": ";
        try {
            if (!row.record.ok()) {
                throw Refusal{row.record.reason()};
            }
            const ClientRecord& client = row.record.value();
            const PrintPerson person =
                PrintPersonFromArgs(args, context, client.name, FormatDate(client.dob));
            const std::string name = UnusedName(BatchFileName(client.refNo, client.name), used);
            PrintReportToPdf(job, person, letterhead, context, outFolder / name);
            written.push_back(name);
            progress << counter << name << "\n";
        } catch (const Refusal& refusal) {
            failed.push_back({row.line, refusal.message});
            progress << counter << "not printed: " << refusal.message << "\n";
        } catch (const IoError& error) {
            failed.push_back({row.line, error.what()});
            progress << counter << "not printed: " << error.what() << "\n";
        }
    }

    json.StringList("written", written).Key("failed").BeginArray();
    for (const Failure& failure : failed) {
        json.BeginObject()
            .Field("line", static_cast<long long>(failure.line))
            .Field("reason", failure.reason)
            .EndObject();
    }
    json.EndArray();
    if (!failed.empty()) {
        throw Refusal{std::to_string(failed.size()) + " of " + std::to_string(count) +
                          " clients were not printed",
                      true};
    }
}

} // namespace ori9
