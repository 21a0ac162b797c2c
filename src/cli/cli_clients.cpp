#include "cli/cli_clients.h"

#include "babynames/baby_name_finder.h"
#include "babynames/baby_number.h"
#include "cli/cli_args.h"
#include "cli/cli_options.h"
#include "cli/json.h"
#include "cli/register_access.h"
#include "cli/store_safety_commands.h"
#include "core/safe_file_writer.h"
#include "records/client_csv.h"
#include "records/save_check.h"
#include "records/store_location.h"
#include "store/baby_store.h"
#include "store/client_store.h"
#include "store/store_files.h"
#include "texts/cp1252.h"

#include <fstream>
#include <iterator>
#include <ostream>
#include <set>

namespace ori9 {

const char* const kStoreUsage =
    "  clients add --name N --dob D --add1 A1 [--add2 A2] --add3 A3 [--ref R] [--today D]\n"
    "  clients list [--ref PREFIX | --name PREFIX | --month M]\n"
    "  clients next-ref | clients delete --ref R\n"
    "  clients export FILE | clients import FILE [--today D] | clients backup FILE\n"
    "  clients check\n"
    "  store passphrase [--remove]   (the passphrase is read twice from the terminal or\n"
    "                                 standard input; ORI9_PASSPHRASE gives the current one)\n"
    "  letterhead [--set FIELD=VALUE ...]   (FIELD: HEADER H1 H2 H3 F1 F2)\n"
    "  baby-names --gender Male|Female\n"
    "  baby-names --day DAYTEXT --alpha A --gender G\n"
    "  (every store command takes --store DIR, the folder of Base and Baby)\n";

namespace {

struct Refusal {
    std::string message;
};

struct UsageError {
    std::string message;
};

// Where the two stores are, and what the operator is to be told about it.
struct StorePaths {
    std::filesystem::path base;
    std::filesystem::path baby;
    std::string note;
    bool makeFolder = false; // the program's own folders are made; a given one must exist
};

StorePaths ResolveStores(const CliArgs& args, const CliContext& context) {
    if (const auto folder = args.Value("--store")) {
        const std::filesystem::path dir = *folder;
        return {dir / kClientStoreFileName, dir / kBabyStoreFileName, "", false};
    }
    const std::filesystem::path program = context.storeFolder;
    const std::filesystem::path user = UserDataFolderFromEnvironment();
    const ClientStoreFolder choice =
        ChooseClientStoreFolder(program, user, ClientStoreMayLiveIn(program),
                                std::filesystem::exists(user / kClientStoreFileName));
    return {choice.folder / kClientStoreFileName, program / kBabyStoreFileName,
            choice.tellUser ? UserStoreFolderMessage(choice.folder) : "", true};
}

// Opens the client store. Commands that write create it (and the program's own folder)
// when it is missing; commands that only read never make one.
ClientStore OpenClients(const StorePaths& paths, std::ostream& err, const CliContext& context,
                        ClientStore::Opening opening = ClientStore::Opening::ExistingOnly) {
    std::error_code error;
    const std::filesystem::path folder = paths.base.parent_path();
    const bool writes = opening == ClientStore::Opening::CreateWhenMissing;
    if (paths.makeFolder && writes) {
        MakePrivateFolders(folder);
    } else if (!std::filesystem::is_directory(folder, error)) {
        throw Refusal{"The folder " + folder.string() + " does not exist"};
    }
    if (!paths.note.empty()) {
        err << paths.note << "\n";
    }
    return OpenClientRegister(paths.base, opening, context);
}

constexpr ClientStore::Opening kCreate = ClientStore::Opening::CreateWhenMissing;

// Operator text arrives as UTF-8; the program keeps Windows-1252 bytes.
std::string Bytes(const std::string& utf8, const std::string& what) {
    auto bytes = Utf8ToCp1252(utf8);
    if (!bytes) {
        throw Refusal{"The " + what + " holds a character the program cannot keep"};
    }
    return *bytes;
}

Date TodayOption(const CliArgs& args, const CliContext& context) {
    if (const auto text = args.Value("--today")) {
        const auto date = ReadDate(*text);
        if (!date) {
            throw Refusal{"Please enter a PROPER date for --today - dd/mm/yyyy"};
        }
        return *date;
    }
    return context.today;
}

long long RefOrRefuse(const std::string& text) {
    const auto refNo = ReadRegistrationNumber(text);
    if (!refNo) {
        throw Refusal{SaveProblemMessage(SaveProblem::BadRegistrationNumber)};
    }
    return *refNo;
}

void WriteClient(JsonWriter& json, const ClientRecord& record) {
    json.Field("ref_no", record.refNo)
        .Field("name", Cp1252ToUtf8(record.name))
        .Field("dob", FormatDate(record.dob))
        .Field("prd_date", FormatDate(record.prdDate))
        .Field("add1", Cp1252ToUtf8(record.add1))
        .Field("add2", Cp1252ToUtf8(record.add2))
        .Field("add3", Cp1252ToUtf8(record.add3));
}

std::string ReadWholeFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw Refusal{"The file " + file + " cannot be read"};
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string OnePositional(const CliArgs& args, const char* what) {
    if (args.positional().size() != 2) {
        throw UsageError{std::string("clients ") + what + " takes one FILE"};
    }
    return args.positional()[1];
}

void RunClients(const CliArgs& args, const CliContext& context, JsonWriter& json,
                std::ostream& err) {
    if (args.positional().empty()) {
        throw UsageError{
            "clients needs add, list, next-ref, delete, export, import, backup or check"};
    }
    const std::string action = args.positional()[0];
    const StorePaths paths = ResolveStores(args, context);
    if (action == "add") {
        SaveForm form;
        form.name = Bytes(Required(args, "--name"), "name");
        form.dobText = Required(args, "--dob");
        form.add1 = Bytes(Required(args, "--add1"), "address");
        form.add2 = Bytes(args.Value("--add2").value_or(""), "address");
        form.add3 = Bytes(Required(args, "--add3"), "address");
        const Date today = TodayOption(args, context);
        const auto typedRef = args.Value("--ref");
        // The number is checked as typed; an automatic one is only known when it is saved.
        form.refText = typedRef.value_or("1");
        const SaveProblem problem = CheckSave(form);
        if (problem != SaveProblem::None) {
            throw Refusal{SaveProblemMessage(problem)};
        }
        ClientStore store = OpenClients(paths, err, context, kCreate);
        const ClientRecord record = RecordFromForm(form, today);
        WriteClient(json,
                    (typedRef ? store.Append(record) : store.AppendWithNextNumber(record)).record);
    } else if (action == "list") {
        const int given = args.Has("--ref") + args.Has("--name") + args.Has("--month");
        if (given > 1) {
            throw UsageError{"clients list takes one of --ref, --name and --month"};
        }
        ClientFilter filter = ClientFilter::All();
        if (const auto ref = args.Value("--ref")) {
            filter = ClientFilter::RefPrefix(*ref);
        } else if (const auto name = args.Value("--name")) {
            filter = ClientFilter::NamePrefix(Bytes(*name, "name"));
        } else if (const auto month = args.Value("--month")) {
            const auto number = ReadRegistrationNumber(*month);
            if (!number || *number < 1 || *number > 12) {
                throw Refusal{"Please give a month from 1 to 12"};
            }
            filter = ClientFilter::BirthMonth(static_cast<int>(*number));
        }
        ClientStore store = OpenClients(paths, err, context);
        json.Key("clients").BeginArray();
        for (const StoredClient& client : store.Find(filter)) {
            json.BeginObject();
            WriteClient(json, client.record);
            json.EndObject();
        }
        json.EndArray();
    } else if (action == "next-ref") {
        ClientStore store = OpenClients(paths, err, context);
        json.Field("ref_no", store.NextReferenceNumber());
    } else if (action == "delete") {
        const long long refNo = RefOrRefuse(Required(args, "--ref"));
        ClientStore store = OpenClients(paths, err, context);
        json.Field("deleted", store.DeleteFirstWithRef(refNo).has_value());
    } else if (action == "export") {
        const std::string file = OnePositional(args, "export");
        ClientStore store = OpenClients(paths, err, context);
        std::vector<ClientRecord> records;
        for (const StoredClient& client : store.Find(ClientFilter::All())) {
            records.push_back(client.record);
        }
        const std::string problem =
            WriteFileSafely(file, WriteClientsCsv(records), {paths.base, paths.baby});
        if (!problem.empty()) {
            throw Refusal{problem};
        }
        json.Field("count", static_cast<long long>(records.size()));
    } else if (action == "import") {
        const std::string file = OnePositional(args, "import");
        const ClientCsv csv = ReadClientsCsv(ReadWholeFile(file), TodayOption(args, context));
        if (!csv.ok()) {
            throw Refusal{"The file " + file + " cannot be imported: line " +
                          std::to_string(csv.errorLine) + ": " + csv.error};
        }
        ClientStore store = OpenClients(paths, err, context, kCreate);
        json.Field("count", static_cast<long long>(store.AppendAll(csv.records)));
    } else if (action == "backup") {
        const std::string file = OnePositional(args, "backup");
        const std::string problem = WriteTargetProblem(file, {paths.baby});
        if (!problem.empty()) {
            throw Refusal{problem};
        }
        ClientStore store = OpenClients(paths, err, context);
        store.BackupTo(file);
        json.Field("backup", file);
    } else if (action == "check") {
        ClientStore store = OpenClients(paths, err, context);
        const std::string problem = RunClientsCheck(store, json);
        if (!problem.empty()) {
            throw Refusal{problem};
        }
    } else {
        throw UsageError{"unknown clients command " + action};
    }
}

void WriteLetterheadJson(JsonWriter& json, const Letterhead& letterhead) {
    json.Field("HEADER", Cp1252ToUtf8(letterhead.header))
        .Field("H1", Cp1252ToUtf8(letterhead.h1))
        .Field("H2", Cp1252ToUtf8(letterhead.h2))
        .Field("H3", Cp1252ToUtf8(letterhead.h3))
        .Field("F1", Cp1252ToUtf8(letterhead.f1))
        .Field("F2", Cp1252ToUtf8(letterhead.f2));
}

void RunLetterhead(const CliArgs& args, const std::vector<std::string>& settings,
                   const CliContext& context, JsonWriter& json, std::ostream& err) {
    ClientStore store =
        OpenClients(ResolveStores(args, context), err, context,
                    settings.empty() ? ClientStore::Opening::ExistingOnly : kCreate);
    Letterhead letterhead = store.Read();
    for (const std::string& setting : settings) {
        const auto equals = setting.find('=');
        std::string field = setting.substr(0, equals);
        for (char& c : field) {
            c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
        std::string* target = field == "HEADER" ? &letterhead.header
                              : field == "H1"   ? &letterhead.h1
                              : field == "H2"   ? &letterhead.h2
                              : field == "H3"   ? &letterhead.h3
                              : field == "F1"   ? &letterhead.f1
                              : field == "F2"   ? &letterhead.f2
                                                : nullptr;
        if (equals == std::string::npos || target == nullptr) {
            throw UsageError{"--set takes FIELD=VALUE with FIELD one of HEADER H1 H2 H3 F1 F2"};
        }
        *target = Bytes(setting.substr(equals + 1), "letterhead line");
    }
    if (!settings.empty()) {
        store.WriteLetterhead(letterhead);
        letterhead = store.Read();
    }
    WriteLetterheadJson(json, letterhead);
}

void RunBabyNames(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    const std::string gender = Required(args, "--gender");
    BabyStore store(ResolveStores(args, context).baby);
    if (!args.Has("--day")) {
        if (gender != "Male" && gender != "Female") {
            throw UsageError{"--gender must be Male or Female"};
        }
        json.Key("names").BeginArray();
        for (const BabyName& baby : store.Names(BabyListForGender(gender))) {
            json.BeginObject()
                .Field("NameE", Cp1252ToUtf8(baby.NameE))
                .Field("MeanE", Cp1252ToUtf8(baby.MeanE))
                .Field("alpha", baby.alpha)
                .Field("num", baby.num)
                .EndObject();
        }
        json.EndArray();
        return;
    }
    const std::string day = Required(args, "--day");
    const std::string alpha = Required(args, "--alpha");
    if (const char* message = BabyFinderCheck(day, "", "", alpha)) {
        throw Refusal{message};
    }
    const int birthNumber = BabyBirthNumber(day);
    const auto found = FindBabyNames(store.Names(BabyListForGender(gender)), birthNumber, alpha);
    json.Field("birth_number", birthNumber).Field("heading", BabyFinderHeading(birthNumber, alpha));
    json.Key("names").BeginArray();
    for (const BabyName& baby : found) {
        json.BeginObject()
            .Field("name", Cp1252ToUtf8(baby.NameE))
            .Field("meaning", Cp1252ToUtf8(baby.MeanE))
            .EndObject();
    }
    json.EndArray();
}

void RunStore(const CliArgs& args, const CliContext& context, JsonWriter& json, std::ostream& err) {
    if (args.positional().size() != 1 || args.positional()[0] != "passphrase") {
        throw UsageError{"store needs passphrase"};
    }
    ClientStore store = OpenClients(ResolveStores(args, context), err, context);
    const std::string problem = RunStorePassphrase(store, args.Has("--remove"), context, json);
    if (!problem.empty()) {
        throw Refusal{problem};
    }
}

const std::map<std::string, std::map<std::string, int>>& Options() {
    static const std::map<std::string, std::map<std::string, int>> options = {
        {"clients",
         {{"--store", 1},
          {"--name", 1},
          {"--dob", 1},
          {"--add1", 1},
          {"--add2", 1},
          {"--add3", 1},
          {"--ref", 1},
          {"--today", 1},
          {"--month", 1}}},
        {"letterhead", {{"--store", 1}}},
        {"store", {{"--store", 1}, {"--remove", 0}}},
        {"baby-names", {{"--store", 1}, {"--gender", 1}, {"--day", 1}, {"--alpha", 1}}},
    };
    return options;
}

} // namespace

bool IsStoreCommand(const std::string& command) {
    return Options().contains(command);
}

int RunStoreCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const CliContext& context) {
    const std::string& command = args.at(0);
    // "--set FIELD=VALUE" may be given many times; it is taken out before parsing.
    std::vector<std::string> words;
    std::vector<std::string> settings;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (command == "letterhead" && args[i] == "--set") {
            if (i + 1 >= args.size()) {
                err << "option --set needs 1 value(s)\n";
                return 1;
            }
            settings.push_back(args[++i]);
            continue;
        }
        words.push_back(args[i]);
    }
    std::string parseError;
    const auto parsed = CliArgs::Parse(words, Options().at(command), parseError);
    if (!parsed) {
        err << parseError << "\n";
        return 1;
    }
    JsonWriter json;
    json.BeginObject();
    try {
        if (command == "clients") {
            RunClients(*parsed, context, json, err);
        } else if (command == "letterhead") {
            RunLetterhead(*parsed, settings, context, json, err);
        } else if (command == "store") {
            RunStore(*parsed, context, json, err);
        } else {
            RunBabyNames(*parsed, context, json);
        }
    } catch (const Refusal& refusal) {
        err << refusal.message << "\n";
        return 2;
    } catch (const StoreError& error) {
        err << error.what() << "\n";
        return 2;
    } catch (const UsageError& usage) {
        err << usage.message << "\n" << kStoreUsage;
        return 1;
    }
    json.EndObject();
    out << json.text() << "\n";
    return 0;
}

} // namespace ori9
