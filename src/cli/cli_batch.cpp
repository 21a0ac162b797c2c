#include "cli/cli_batch.h"

#include "cli/cli_command.h"
#include "cli/cli_errors.h"
#include "cli/cli_options.h"
#include "cli/cli_readings.h"
#include "cli/cli_stores.h"
#include "cli/print_command.h"
#include "core/date.h"
#include "core/io_error.h"
#include "print/batch_pool.h"
#include "records/client_csv.h"

#include <charconv>
#include <iostream>
#include <mutex>
#include <optional>
#include <ostream>
#include <unistd.h>

namespace ori9 {

namespace {

// One row of the register file as the batch will treat it, worked out before any worker
// starts: the person and the file name to print, or why the row is not printed.
struct PlannedRow {
    std::size_t line = 0;
    std::optional<PrintPerson> person;
    std::string file;    // when there is a person
    std::string refusal; // when there is none
};

// What became of a row.
struct RowOutcome {
    enum class State { NotRun, Written, Refused, Stopped } state = State::NotRun;
    std::string message; // the refusal of a row, or why the batch stopped
};

// --jobs N: a whole number from 1 up; the number of cores when it is not given.
unsigned JobsOption(const CliArgs& args) {
    const auto text = args.Value("--jobs");
    if (!text) {
        return DefaultBatchJobs();
    }
    unsigned jobs = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), jobs);
    if (error != std::errc() || end != text->data() + text->size() || jobs < 1 || jobs > 1024) {
        throw UsageError{"--jobs takes the number of clients printed at once, from 1 to 1024"};
    }
    return jobs;
}

// The progress lines: "[done/count] line L: FILE" as each client finishes, in the order
// they finish. On a terminal the printed files share one line that is written over; a
// row that is not printed keeps a line of its own.
class Progress {
  public:
    Progress(std::ostream& out, std::size_t count)
        : m_out(out), m_count(count), m_terminal(&out == &std::cerr && isatty(STDERR_FILENO)) {}

    void Done(std::size_t line, const std::string& what, bool keep) {
        const std::lock_guard<std::mutex> lock(m_guard);
        ++m_done;
        const std::string text = "[" + std::to_string(m_done) + "/" + std::to_string(m_count) +
                                 "] line " + std::to_string(line) + ": " + what;
        if (!m_terminal) {
            m_out << text << "\n";
            return;
        }
        m_out << "\r\x1b[K" << text << (keep ? "\n" : "") << std::flush;
        m_open = !keep;
    }

    // Ends an updating line before the summary.
    void Finish() {
        if (m_open) {
            m_out << "\n";
            m_open = false;
        }
    }

  private:
    std::mutex m_guard;
    std::ostream& m_out;
    std::size_t m_count;
    std::size_t m_done = 0;
    bool m_terminal;
    bool m_open = false;
};

// The people and file names in the order of the file, whatever the order of printing.
std::vector<PlannedRow> PlanRows(const std::vector<ClientCsvRow>& rows, const CliArgs& args,
                                 const CliContext& context) {
    std::vector<PlannedRow> plan;
    BatchFileNames names;
    for (const ClientCsvRow& row : rows) {
        PlannedRow planned{row.line, std::nullopt, {}, {}};
        try {
            if (!row.record.ok()) {
                throw Refusal{row.record.reason()};
            }
            const ClientRecord& client = row.record.value();
            planned.person =
                PrintPersonFromArgs(args, context, client.name, FormatDate(client.dob));
            planned.file = names.Take(client.refNo, client.name);
        } catch (const Refusal& refusal) {
            planned.refusal = refusal.message;
        }
        plan.push_back(std::move(planned));
    }
    return plan;
}

// What the batch prints: the job, the letterhead read once, and where the files go.
struct BatchOutput {
    const PrintJob& job;
    const LetterheadSource& letterhead;
    std::filesystem::path folder;
};

// Prints the planned rows on `jobs` workers and tells each as it finishes. A row whose file
// cannot be written stops the workers; each worker keeps its own reader of the texts, whose
// caches are not shared.
std::vector<RowOutcome> PrintRows(const std::vector<PlannedRow>& plan, unsigned jobs,
                                  const BatchOutput& output, const CliContext& context,
                                  std::ostream& progress) {
    std::vector<DataFolder> data(BatchPoolWorkers(plan.size(), jobs), ReadingData(context));
    std::vector<RowOutcome> outcomes(plan.size());
    Progress shown(progress, plan.size());
    RunBatchPool(plan.size(), jobs, [&](std::size_t index, unsigned worker) {
        const PlannedRow& row = plan[index];
        RowOutcome& outcome = outcomes[index];
        if (!row.person) {
            outcome = {RowOutcome::State::Refused, row.refusal};
            shown.Done(row.line, "not printed: " + row.refusal, true);
            return BatchStep::GoOn;
        }
        try {
            PrintReportToPdf(output.job, *row.person, output.letterhead, context, data[worker],
                             output.folder / row.file);
            outcome = {RowOutcome::State::Written, {}};
            shown.Done(row.line, row.file, false);
            return BatchStep::GoOn;
        } catch (...) {
            outcome = {RowOutcome::State::Stopped, Told(std::current_exception()).message};
        }
        return BatchStep::Stop;
    });
    shown.Finish();
    return outcomes;
}

// The files written and the rows refused, as JSON. A file that cannot be written stops the
// batch: the clients before it stand, and any after it that were already being printed are
// taken away again, so the result is the same however many workers ran. A stopped batch or
// a refused row ends in a Refusal that prints the JSON too.
void TellOutcomes(const std::vector<PlannedRow>& plan, const std::vector<RowOutcome>& outcomes,
                  const std::filesystem::path& outFolder, JsonWriter& json) {
    std::size_t end = plan.size();
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (outcomes[i].state == RowOutcome::State::Stopped) {
            end = i;
            break;
        }
    }
    std::vector<std::string> written;
    std::size_t failed = 0;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (outcomes[i].state == RowOutcome::State::Written) {
            if (i < end) {
                written.push_back(plan[i].file);
            } else {
                std::error_code error;
                std::filesystem::remove(outFolder / plan[i].file, error);
            }
        }
    }
    json.StringList("written", written).Key("failed").BeginArray();
    for (std::size_t i = 0; i < end; ++i) {
        if (outcomes[i].state == RowOutcome::State::Refused) {
            ++failed;
            json.BeginObject()
                .Field("line", static_cast<long long>(plan[i].line))
                .Field("reason", outcomes[i].message)
                .EndObject();
        }
    }
    json.EndArray();
    if (end < plan.size()) {
        throw Refusal{outcomes[end].message + "\nThe batch stopped at line " +
                          std::to_string(plan[end].line) + ": " + std::to_string(written.size()) +
                          " of " + std::to_string(plan.size()) + " clients were printed",
                      true};
    }
    if (failed > 0) {
        throw Refusal{std::to_string(failed) + " of " + std::to_string(plan.size()) +
                          " clients were not printed",
                      true};
    }
}

} // namespace

void RunBatch(const CliArgs& args, const CliContext& givenContext, JsonWriter& json,
              std::ostream& progress) {
    const std::string csvFile = Required(args, "--clients");
    const std::filesystem::path outFolder = Required(args, "--out");
    const unsigned jobs = JobsOption(args);
    const PrintJob job = PrintJobFromArgs(args);
    LanguageOption(args);
    CheckPeriodOptions(args);
    if (!givenContext.writePdf) {
        throw Refusal{"PDF output is not available: this ori9-cli was built without Qt"};
    }
    // Everything the workers share is read here, once, and only read after: the letterhead,
    // the edited readings (a copy, so no worker reaches the store) and the clients.
    CliContext context = givenContext;
    if (const auto store = args.Value("--store")) {
        context.readingEdits = StoredReadingEditsCopy(*store);
    }
    const FixedLetterhead letterhead(PrintingLetterhead(args, context, progress));
    const std::vector<ClientCsvRow> rows =
        ReadClientsCsvRows(ReadInputFile(csvFile), context.today);
    std::error_code error;
    std::filesystem::create_directories(outFolder, error);
    if (error || !std::filesystem::is_directory(outFolder)) {
        throw Refusal{"The folder " + outFolder.string() + " cannot be made"};
    }
    const std::vector<PlannedRow> plan = PlanRows(rows, args, context);
    const std::vector<RowOutcome> outcomes =
        PrintRows(plan, jobs, {job, letterhead, outFolder}, context, progress);
    TellOutcomes(plan, outcomes, outFolder, json);
}

// The printed reports of many clients.
std::vector<CliCommand> BatchCommands() {
    return {
        {"batch", "one printed report per client of a register CSV file, as PDFs in a folder",
         With({{"--clients", 1, "FILE.csv", "the register file"},
               {"--out", 1, "DIR", "the folder of the PDFs"},
               {"--start-page", 1, "N", "number of the first page"},
               {"--jobs", 1, "N", "clients printed at once (one per core)"},
               kStoreOption},
              With(PeriodOptions(), ReportChoiceOptions())),
         "", 0, WithNotes(RunBatch)}, // reads the edits of --store once, for every worker
    };
}

} // namespace ori9
