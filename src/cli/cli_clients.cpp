/*
 * Runs the register commands of the command line (adding, editing, showing, listing, deleting,
 * exporting, importing and backing up clients), the letterhead and the baby-name lookups, and
 * ClientCommands lists them with their options. A command checks the options it can first, then
 * resolves the store paths, opens the client register with OpenClients (making it only where
 * kCreate is passed) and writes its result to the JsonWriter; problems leave as Refusal or
 * UsageError. Names typed as UTF-8 become Windows-1252 bytes for storage and are turned back to
 * UTF-8 for output, while addresses, card fields and letterhead lines stay UTF-8 throughout. A CSV
 * import reads its file twice through ImportRows: once to check every row and gather its numbers,
 * then inside NumberedImport while the register stores the rows.
 */
#include "cli/cli_clients.h"

#include "babynames/baby_name_finder.h"
#include "babynames/baby_number.h"
#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/cli_consult.h"
#include "cli/cli_errors.h"
#include "cli/cli_family.h"
#include "cli/cli_options.h"
#include "cli/cli_stores.h"
#include "cli/json.h"
#include "cli/register_bundle.h"
#include "cli/store_safety_commands.h"
#include "codecs/cp1252.h"
#include "core/message_texts.h"
#include "core/safe_file_writer.h"
#include "records/client_csv.h"
#include "records/client_validation.h"
#include "records/consultation.h"
#include "records/import_numbering.h"
#include "records/letterhead.h"
#include "records/save_check.h"
#include "records/store_location.h"
#include "store/baby_store.h"
#include "store/client_store.h"
#include "store/register_contents.h"
#include "store/store_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string_view>

namespace ori9 {

namespace {

// Used by the commands that may be the first to touch a register: add, import, and a letterhead
// change.
constexpr RegisterOpening kCreate = RegisterOpening::CreateWhenMissing;

// Operator text arrives as UTF-8; the program keeps a name as Windows-1252 bytes.
std::string Bytes(const std::string& utf8, const std::string& what) {
    // Utf8ToCp1252 gives no value when a character has no Windows-1252 byte, which is refused here
    // rather than stored altered.
    auto bytes = Utf8ToCp1252(PlainText(utf8, what));
    if (!bytes) {
        throw Refusal{"The " + what + " holds a character the program cannot keep"};
    }
    return *bytes;
}

// Addresses and letterhead lines are kept as UTF-8, in any script.
std::string Text(const std::string& utf8, const std::string& what) {
    // Only the check converts; the text goes back unchanged, so nothing is lost for scripts
    // outside Windows-1252.
    if (!IsUtf8(PlainText(utf8, what))) {
        throw Refusal{"The " + what + " is not UTF-8 text"};
    }
    return utf8;
}

Date TodayOption(const CliArgs& args, const CliContext& context) {
    // A given --today replaces the context's day for numbering and checks; an unreadable one is
    // refused rather than falling back.
    if (const auto text = args.Value("--today")) {
        const auto date = ReadDate(*text);
        if (!date) {
            throw Refusal{"Please enter a PROPER date for --today - dd/mm/yyyy"};
        }
        return *date;
    }
    return context.today;
}

// A client's text as UTF-8: most names and addresses are ASCII, the same in both, and a
// long list is written without a copy of each.
std::string_view Utf8Text(const std::string& bytes, std::string& converted) {
    // ORing every byte leaves the high bit set if any byte is 0x80 or above. For "RAM" the result
    // stays below 0x80 and a view of the stored bytes is returned without conversion.
    unsigned char high = 0;
    for (const char c : bytes) {
        high |= static_cast<unsigned char>(c); // no early exit: the loop stays vectorised
    }
    if (high >= 0x80) {
        // The view returned points into `converted` or into `bytes`, so the caller must keep both
        // alive while it is used.
        converted = Cp1252ToUtf8(bytes);
        return converted;
    }
    return bytes;
}

// --lang of a client: English or Hindi.
Language StoredLanguage(const std::string& text) {
    // The comparison is exact, so "english" or "hindi" is refused before LanguageFromText sees it.
    if (text != "English" && text != "Hindi") {
        throw Refusal{"--lang takes English or Hindi, not " + text};
    }
    return LanguageFromText(text);
}

// The card's own fields as given to `clients add` or `clients edit`; the others stay.
void ApplyCardOptions(const CliArgs& args, ClientRecord& record) {
    // Each option overwrites its field only when given, which lets `clients edit` call this on the
    // stored record and keep the rest.
    if (const auto text = args.Value("--name-devanagari")) {
        record.nameDevanagari = Text(*text, "name in Devanagari");
    }
    if (const auto text = args.Value("--phone")) {
        record.phone = Text(*text, "phone");
    }
    if (const auto text = args.Value("--email")) {
        record.email = Text(*text, "e-mail");
    }
    if (const auto text = args.Value(cli::kLang)) {
        record.language = StoredLanguage(*text);
    }
    if (const auto text = args.Value("--notes")) {
        record.notes = Text(*text, "notes");
    }
}

// A name prefix in Roman letters is matched against the names as kept (Windows-1252); one
// in Devanagari, against the names typed in Devanagari.
ClientFilter NameFilter(const std::string& utf8) {
    // Text that converts to Windows-1252 is matched as bytes; Devanagari cannot convert and falls
    // through to be matched as UTF-8 after its check.
    if (const auto bytes = Utf8ToCp1252(utf8)) {
        return ClientFilter::NamePrefix(*bytes);
    }
    return ClientFilter::NamePrefix(Text(utf8, "name"));
}

// A client that breaks a rule of the register is refused before the register is opened.
void CheckOrRefuse(const ClientRecord& record) {
    // Run on the finished record, after the card options are applied, so the rules see the client
    // as it would be saved.
    if (const Result<> check = CheckClient(record); !check.ok()) {
        throw Refusal{check.reason()};
    }
}

// How much a bundle carried.
void WriteBundleCounts(JsonWriter& json, const RegisterContents& contents) {
    // The counts are cast to long long, the integer type the other Field calls in this file are
    // given.
    json.Field("count", static_cast<long long>(contents.clients.size()))
        .Field("consultations", static_cast<long long>(contents.consultations.size()))
        .Field("payments", static_cast<long long>(contents.payments.size()))
        .Field("receipts", static_cast<long long>(contents.receipts.size()))
        .Field("documents", static_cast<long long>(contents.documents.size()))
        .Field("family", static_cast<long long>(contents.links.size()));
}

std::string OnePositional(const CliArgs& args, const char* what) {
    // Zero words and two words are both refused, so a stray extra argument is not ignored.
    if (args.positional().size() != 1) {
        throw UsageError{std::string("clients ") + what + " takes one FILE"};
    }
    return args.positional()[0];
}

} // namespace

long long RefOrRefuse(const std::string& text) {
    // One refusal message covers every unreadable number, the same one the save form uses.
    const auto refNo = ReadRegistrationNumber(text);
    if (!refNo) {
        throw Refusal{SaveProblemMessage(SaveProblem::BadRegistrationNumber)};
    }
    return *refNo;
}

std::string ClientNameText(const ClientRecord& record) {
    // Always converts, unlike Utf8Text, and returns its own string.
    return Cp1252ToUtf8(record.name);
}

void WriteClient(JsonWriter& json, const ClientRecord& record) {
    // Kept in this scope so the view Utf8Text may return into it still points to live text when
    // Field reads it.
    std::string converted;
    json.Field("ref_no", record.refNo).Field("name", Utf8Text(record.name, converted));
    json.Field("name_devanagari", record.nameDevanagari);
    json.Field("dob", FormatDate(record.dob)).Field("prd_date", FormatDate(record.prdDate));
    json.Field("add1", record.add1).Field("add2", record.add2).Field("add3", record.add3);
    json.Field("phone", record.phone).Field("email", record.email);
    json.Field("lang", LanguageText(record.language)).Field("notes", record.notes);
}

StoredClient ClientByRef(ClientRegister& store, const std::string& refText) {
    const long long refNo = RefOrRefuse(refText);
    std::vector<StoredClient> holders;
    // The prefix search can return other numbers that start the same way: for 12 it may find 12,
    // 120 and 1234, and only the exact match 12 is kept.
    store.ForEachFound(ClientFilter::RefPrefix(std::to_string(refNo)),
                       [&](const StoredClient& client) {
                           if (client.record.refNo == refNo) {
                               holders.push_back(client);
                           }
                       });
    // Several holders are refused, not resolved, because any one picked could be the wrong client.
    if (holders.empty()) {
        throw Refusal{"There is no client with the registration number " + std::to_string(refNo)};
    }
    if (holders.size() > 1) {
        throw Refusal{"The registration number " + std::to_string(refNo) + " is held by " +
                      std::to_string(holders.size()) +
                      " clients: which one is meant cannot be told. Give each its own number "
                      "first (clients check lists such numbers)"};
    }
    return holders.front();
}

void RunClientsAdd(const CliArgs& args, const CliContext& context, JsonWriter& json,
                   std::ostream& err) {
    SaveForm form;
    // Each address is checked as UTF-8; --add2 may be left out and is then kept empty.
    form.name = Bytes(NameOption(args, "--name"), "name");
    form.dobText = Required(args, "--dob");
    form.add1 = Text(Required(args, "--add1"), "address");
    form.add2 = Text(args.Value("--add2").value_or(""), "address");
    form.add3 = Text(Required(args, "--add3"), "address");
    const Date today = TodayOption(args, context);
    const auto typedRef = args.Value("--ref");
    // The number is checked as typed; an automatic one is only known when it is saved.
    form.refText = typedRef.value_or("1");
    // CheckSave sees the form's texts before any record is built, so a bad name, date or number is
    // refused in the form's own words.
    const SaveProblem problem = CheckSave(form);
    if (problem != SaveProblem::None) {
        throw Refusal{SaveProblemMessage(problem)};
    }
    ClientRecord record = RecordFromForm(form, today);
    ApplyCardOptions(args, record);
    CheckOrRefuse(record);
    // The register is opened, and made if missing, only after every check has passed.
    const auto store = OpenClients(ResolveStores(args, context), err, context, kCreate);
    // A typed number is stored as given; without one AppendWithNextNumber picks it, and the JSON
    // shows the number actually saved.
    WriteClient(json,
                (typedRef ? store->Append(record) : store->AppendWithNextNumber(record)).record);
}

// Only what is given changes; the number, the day the client was saved and everything else
// stay. Every option is checked before the register is opened.
void RunClientsEdit(const CliArgs& args, const CliContext& context, JsonWriter& json,
                    std::ostream& err) {
    const std::string refText = Required(args, "--ref");
    // Checked here so a bad number is refused before anything else; the value itself is read again
    // by ClientByRef.
    RefOrRefuse(refText);
    bool changes = false;
    // The list covers every field this command can change, so the same options must be kept in
    // step with the loops below.
    for (const char* option : {cli::kName, cli::kDob, "--add1", "--add2", "--add3",
                               "--name-devanagari", "--phone", "--email", cli::kLang, "--notes"}) {
        changes = changes || args.Has(option);
    }
    if (!changes) {
        throw UsageError{"clients edit needs at least one field to change"};
    }
    // Filled only from the options, so each given value is read and checked before the register is
    // opened.
    ClientRecord given; // the options checked on their own, before the register opens
    if (args.Has(cli::kName)) {
        given.name = Bytes(NameOption(args, cli::kName), "name");
    }
    if (const auto text = args.Value(cli::kDob)) {
        const auto dob = ReadDate(*text);
        if (!dob) {
            throw Refusal{SaveProblemMessage(SaveProblem::BadBirthDate)};
        }
        given.dob = *dob;
    }
    for (const auto& [option, field] :
         {std::pair{"--add1", &ClientRecord::add1}, std::pair{"--add2", &ClientRecord::add2},
          std::pair{"--add3", &ClientRecord::add3}}) {
        if (const auto text = args.Value(option)) {
            given.*field = Text(*text, "address");
        }
    }
    ApplyCardOptions(args, given);

    // No kCreate here: editing needs the client to be in an existing register.
    const auto store = OpenClients(ResolveStores(args, context), err, context);
    const StoredClient client = ClientByRef(*store, refText);
    ClientRecord record = client.record;
    // Args.Has decides, not the value in `given`, so a field that was not typed keeps the stored
    // value.
    if (args.Has(cli::kName)) {
        record.name = given.name;
    }
    if (args.Has(cli::kDob)) {
        record.dob = given.dob;
    }
    for (const auto& [option, field] :
         {std::pair{"--add1", &ClientRecord::add1}, std::pair{"--add2", &ClientRecord::add2},
          std::pair{"--add3", &ClientRecord::add3}}) {
        if (args.Has(option)) {
            record.*field = given.*field;
        }
    }
    // Applied a second time, now onto the stored record; the first pass only checked the texts.
    ApplyCardOptions(args, record);
    CheckOrRefuse(record);
    // Update is keyed by the stored id, not the number, so the edited client is the one
    // ClientByRef found.
    WriteClient(json, store->Update(client.id, record).record);
}

// The client card: the client, its consultations (newest first), its relatives and the
// documents handed to it.
void RunClientsShow(const CliArgs& args, const CliContext& context, JsonWriter& json,
                    std::ostream& err) {
    const std::string refText = Required(args, "--ref");
    // Validated before the register opens; ClientByRef reads the number again.
    RefOrRefuse(refText);
    const auto store = OpenClients(ResolveStores(args, context), err, context);
    const StoredClient client = ClientByRef(*store, refText);
    json.Key("client").BeginObject();
    WriteClient(json, client.record);
    json.EndObject();
    // One book serves both the consultations and the documents written below.
    ConsultationBook& book = store->Consultations();
    json.Key("consultations").BeginArray();
    for (const Consultation& consultation : book.ConsultationsOf(client.id)) {
        json.BeginObject();
        WriteConsultation(json, consultation);
        json.EndObject();
    }
    json.EndArray();
    WriteRelatives(json, store->Family().RelativesOf(client.id));
    json.Key("documents").BeginArray();
    for (const HandedDocument& document : book.DocumentsOf(client.id)) {
        json.BeginObject()
            .Field("what", document.what)
            .Field("date", FormatDate(document.date))
            .Field("lang", LanguageText(document.language))
            .Field("pdf", document.pdf)
            .EndObject();
    }
    json.EndArray();
}

void RunClientsList(const CliArgs& args, const CliContext& context, JsonWriter& json,
                    std::ostream& err) {
    // Each Has adds 0 or 1; with --ref and --name both given the sum is 2 and the command is
    // refused.
    const int given =
        args.Has("--ref") + args.Has("--name") + args.Has("--month") + args.Has("--phone");
    if (given > 1) {
        throw UsageError{"clients list takes one of --ref, --name, --phone and --month"};
    }
    ClientFilter filter = ClientFilter::All();
    if (const auto ref = args.Value("--ref")) {
        // A number prefix is kept as text, so "12" lists 12, 120 and so on.
        filter = ClientFilter::RefPrefix(PlainText(*ref, "registration number"));
    } else if (args.Has("--name")) {
        filter = NameFilter(NameOption(args, "--name"));
    } else if (const auto phone = args.Value("--phone")) {
        // An empty value or any non-digit such as "98 76" is refused; only "9876"-style input
        // reaches the filter.
        if (phone->empty() || phone->find_first_not_of("0123456789") != std::string::npos) {
            throw Refusal{"Please give --phone as digits only, not " + *phone};
        }
        filter = ClientFilter::PhoneDigits(*phone);
    } else if (const auto month = args.Value("--month")) {
        filter =
            ClientFilter::BirthMonth(MonthOrRefuse(*month, "Please give a month from 1 to 12"));
    }
    const auto store = OpenClients(ResolveStores(args, context), err, context);
    json.Key("clients").BeginArray();
    // Clients are written as they are found, so the list is not gathered in memory first.
    store->ForEachFound(filter, [&json](const StoredClient& client) {
        json.BeginObject();
        WriteClient(json, client.record);
        json.EndObject();
    });
    json.EndArray();
}

void RunClientsNextRef(const CliArgs& args, const CliContext& context, JsonWriter& json,
                       std::ostream& err) {
    const auto store = OpenClients(ResolveStores(args, context), err, context);
    json.Field("ref_no", store->NextReferenceNumber());
}

// A number held by more than one client (a register from before imports kept numbers
// apart) deletes none of them: the operator picks the one meant from the client list.
void RunClientsDelete(const CliArgs& args, const CliContext& context, JsonWriter& json,
                      std::ostream& err) {
    const long long refNo = RefOrRefuse(Required(args, "--ref"));
    const auto store = OpenClients(ResolveStores(args, context), err, context);
    // The store returns every holder of the number; the count decides what the JSON and the exit
    // say.
    const std::vector<StoredClient> holders = store->DeleteByRef(refNo);
    // False both when no client holds the number and when several do.
    json.Field("deleted", holders.size() == 1);
    if (holders.size() == 1) {
        WriteClient(json, holders.front().record);
        return;
    }
    // An absent number is not an error: the JSON just says nothing was deleted.
    if (holders.empty()) {
        return;
    }
    std::string names;
    json.Key("clients").BeginArray();
    for (const StoredClient& client : holders) {
        json.BeginObject();
        WriteClient(json, client.record);
        json.EndObject();
        names +=
            "\n  " + ClientInMessage(client.record) + ", born " + FormatDate(client.record.dob);
    }
    json.EndArray();
    // The second argument `true`, as in the batch command, lets the holders already written to the
    // JSON go out with the refusal.
    throw Refusal{"The registration number " + std::to_string(refNo) + " is held by " +
                      std::to_string(holders.size()) +
                      " clients; none was deleted. Delete the one meant from the client "
                      "list:" +
                      names,
                  true};
}

namespace {

// The whole register with the clients' cards, as one JSON file (register_bundle.h).
void ExportBundle(const std::string& file, const CliArgs& args, const CliContext& context,
                  JsonWriter& json, std::ostream& err) {
    const StorePaths paths = ResolveStores(args, context);
    // The target is checked against the store's own files before the register opens, and the same
    // list is given again to the write.
    CheckWriteTarget(file, FileKind::RegisterBundle, StoreFilesOf(paths));
    const auto store = OpenClients(paths, err, context);
    // The whole register is read into memory before the bundle text is made.
    const RegisterContents contents = ReadContents(*store);
    WriteFileSafely(file, FileKind::RegisterBundle, RegisterBundleText(contents),
                    StoreFilesOf(paths));
    WriteBundleCounts(json, contents);
}

} // namespace

void RunClientsExport(const CliArgs& args, const CliContext& context, JsonWriter& json,
                      std::ostream& err) {
    if (const auto bundle = args.Value("--json")) {
        // A bundle and a CSV file cannot both be asked for in one run.
        if (!args.positional().empty()) {
            throw UsageError{"clients export takes one FILE, or --json FILE"};
        }
        ExportBundle(*bundle, args, context, json, err);
        return;
    }
    const std::string file = OnePositional(args, "export");
    const StorePaths paths = ResolveStores(args, context);
    // A refused target leaves the register unopened.
    CheckWriteTarget(file, FileKind::Csv, StoreFilesOf(paths)); // before the register opens
    const auto store = OpenClients(paths, err, context);
    std::vector<ClientRecord> records;
    // Every record is gathered in memory, then written as one CSV text.
    for (const StoredClient& client : store->Find(ClientFilter::All())) {
        records.push_back(client.record);
    }
    WriteFileSafely(file, FileKind::Csv, WriteClientsCsv(records), StoreFilesOf(paths));
    json.Field("count", static_cast<long long>(records.size()));
}

namespace {

// The rows of an import file, checked and handed on a batch at a time, so that memory holds
// one batch whatever the length of the file. A bad row refuses the whole file.
class ImportRows {
  public:
    // With 1000 rows a batch, a file of 2500 rows is handed on as 1000, 1000 and 500, then an
    // empty batch ends it.
    static constexpr std::size_t kBatchSize = 1000;

    // m_in is declared before m_reader, so the stream exists when the reader is built on it;
    // reordering the members would break this.
    ImportRows(const std::string& file, const Date& today)
        : m_file(file), m_in(OpenInputFile(file)), m_reader(m_in, today) {}

    // The next rows; empty at the end of the file.
    std::vector<ClientCsvRow> Next() {
        std::vector<ClientCsvRow> batch;
        batch.reserve(kBatchSize);
        while (batch.size() < kBatchSize) {
            auto row = m_reader.Next();
            if (!row) {
                break;
            }
            if (!row->record.ok()) {
                // Refuse throws, so one bad row ends the import and no batch after it is read.
                Refuse(row->line, row->record.reason());
            }
            batch.push_back(std::move(*row));
        }
        // The stream state is checked after the loop because the reader returns no row both at the
        // end of the file and on a read error.
        if (m_in.bad()) {
            throw Refusal{"The file " + m_file + " cannot be read: a read error"};
        }
        return batch;
    }

    // Every refusal names the file and its line, so the operator can find the row.
    [[noreturn]] void Refuse(std::size_t line, const std::string& why) const {
        throw Refusal{"The file " + m_file + " cannot be imported: line " + std::to_string(line) +
                      ": " + why};
    }

  private:
    std::string m_file;
    std::ifstream m_in;
    ClientCsvReader m_reader;
};

// The second reading of the file, into the register: each row numbered so that no number is
// held twice (ImportNumbering), given the numbers the register holds as the import begins.
class NumberedImport final : public ClientImport {
  public:
    NumberedImport(const std::string& file, const Date& today, ImportNumbering& numbering,
                   bool renumber)
        : m_rows(file, today), m_numbering(numbering), m_renumber(renumber) {}

    // Called with the numbers the register already holds, before the first Next.
    void Begin(std::vector<long long> heldNumbers) override {
        m_numbering.Begin(std::move(heldNumbers));
    }

    std::vector<ClientRecord> Next() override {
        std::vector<ClientRecord> records;
        for (ClientCsvRow& row : m_rows.Next()) {
            // Safe to take the value: the first reading refused any row whose record did not
            // parse.
            ClientRecord record = std::move(row.record).value();
            // The numbering keeps the row's own number, gives it a new one, or refuses it, as set
            // up by RunClientsImport.
            const Result<long long> number = m_numbering.NumberFor(row.line, record.refNo);
            if (!number.ok()) {
                // Refuse does not return, so number.value() below is only reached for a number
                // that was given.
                m_rows.Refuse(row.line,
                              number.reason() + (m_renumber ? ""
                                                            : " (--renumber gives such rows new "
                                                              "numbers)"));
            }
            record.refNo = number.value();
            records.push_back(std::move(record));
        }
        return records;
    }

  private:
    ImportRows m_rows;
    ImportNumbering& m_numbering;
    bool m_renumber;
};

} // namespace

// The file is read twice: first every row is checked and its number noted, before any
// register is opened or made; then the rows are stored as they are read, all in one
// transaction, so that a refusal, however late, leaves the register as it was.
void RunClientsImport(const CliArgs& args, const CliContext& context, JsonWriter& json,
                      std::ostream& err) {
    // A bundle import takes no FILE and no --renumber, since numbers come whole from the bundle.
    if (const auto bundle = args.Value("--json")) {
        if (!args.positional().empty() || args.Has("--renumber")) {
            throw UsageError{"clients import takes one FILE, or --json FILE alone"};
        }
        // Every entry is checked before the register is opened; the register is filled in
        // one transaction, and only when it holds no client yet.
        RegisterContents contents = ReadRegisterBundle(ReadInputFile(*bundle));
        const auto store = OpenClients(ResolveStores(args, context), err, context, kCreate);
        // Any client found means the register is not empty and the bundle is refused with nothing
        // written.
        if (!store->Find(ClientFilter::All(), 0, 1).empty()) {
            throw Refusal{"The register already holds clients: a bundle is imported only into a "
                          "register without clients, and nothing was imported"};
        }
        // The bundle's own letterhead is replaced by the one the register already holds.
        contents.letterhead = store->Read();
        store->FillEmpty(contents);
        WriteBundleCounts(json, contents);
        return;
    }
    const std::string file = OnePositional(args, "import");
    const Date today = TodayOption(args, context);
    const bool renumber = args.Has("--renumber");
    std::vector<long long> fileNumbers;
    {
        ImportRows check(file, today);
        for (auto batch = check.Next(); !batch.empty(); batch = check.Next()) {
            for (const ClientCsvRow& row : batch) {
                // Every number in the file is collected, so duplicates within the file itself are
                // known before numbering starts.
                fileNumbers.push_back(row.record.value().refNo);
            }
        }
    }
    // Renumber gives clashing rows new numbers and records them; Refuse turns a clash into a
    // refusal of the whole file.
    ImportNumbering numbering(renumber ? HeldNumbers::Renumber : HeldNumbers::Refuse,
                              std::move(fileNumbers));
    NumberedImport rows(file, today, numbering, renumber);
    // The register is opened, or made, only after the whole file has passed the first reading.
    const auto store = OpenClients(ResolveStores(args, context), err, context, kCreate);
    json.Field("count", static_cast<long long>(store->Import(rows)));
    if (renumber) {
        json.Key("renumbered").BeginArray();
        // Each renumbered row is reported with its file line and both numbers, so the operator can
        // match it to the file.
        for (const RenumberedRow& row : numbering.renumbered()) {
            json.BeginObject()
                .Field("line", static_cast<long long>(row.line))
                .Field("old_ref_no", row.oldRefNo)
                .Field("ref_no", row.newRefNo)
                .EndObject();
        }
        json.EndArray();
    }
}

void RunClientsBackup(const CliArgs& args, const CliContext& context, JsonWriter& json,
                      std::ostream& err) {
    const std::string file = OnePositional(args, "backup");
    const StorePaths paths = ResolveStores(args, context);
    // The backup target is checked against the store's own files before the store file is opened.
    CheckWriteTarget(file, FileKind::Backup, StoreFilesOf(paths));
    // OpenClientFile is given the command's name, unlike the other commands, which use
    // OpenClients.
    const auto store = OpenClientFile(paths, err, context, "clients backup");
    store->FileCopy()->BackupTo(file);
    json.Field("backup", file);
}

namespace {

void WriteLetterheadJson(JsonWriter& json, const Letterhead& letterhead) {
    // The logo is shown only by its byte count, not its bytes.
    json.Field("HEADER", letterhead.header)
        .Field("H1", letterhead.h1)
        .Field("H2", letterhead.h2)
        .Field("H3", letterhead.h3)
        .Field("F1", letterhead.f1)
        .Field("F2", letterhead.f2)
        .Field("NOTICE", letterhead.noticeShown ? "on" : "off")
        .Field("NOTICE_E", letterhead.noticeEnglish)
        .Field("NOTICE_H", letterhead.noticeHindi)
        .Field("H3_ON_PAGES", letterhead.contactOnPages ? "on" : "off")
        .Field("LOGO_BYTES", static_cast<long long>(letterhead.logo.size()));
}

// "on" or "off", as the brand's switches are set.
bool Switch(const std::string& field, const std::string& value) {
    // Only lowercase "on" and "off" are taken; "ON" is refused.
    if (value != "on" && value != "off") {
        throw UsageError{"--set " + field + "= takes on or off, not " + value};
    }
    return value == "on";
}

// The logo file, checked: a PNG image of at most 1 MB.
std::string LogoOf(const std::string& file) {
    std::string bytes = ReadInputFile(file);
    // The size is checked before the PNG check, so an oversized file is refused as too large
    // whatever it holds.
    if (bytes.size() > kLargestLogo) {
        throw Refusal{messages::kLogoTooLarge};
    }
    if (!PngSize(bytes)) {
        throw Refusal{messages::kLogoNotPng};
    }
    return bytes;
}

} // namespace

// Every FIELD=VALUE pair is checked before the store changes: one bad pair changes nothing.
void RunLetterhead(const CliArgs& args, const CliContext& context, JsonWriter& json,
                   std::ostream& err) {
    const std::vector<std::string> settings = args.Values("--set");
    // Reading the letterhead alone does not make a register; a change does.
    const bool changes = !settings.empty() || args.Has("--logo") || args.Has("--remove-logo");
    const auto store = OpenClients(ResolveStores(args, context), err, context,
                                   changes ? kCreate : RegisterOpening::ExistingOnly);
    Letterhead letterhead = store->Read();
    for (const std::string& setting : settings) {
        // The first '=' splits the pair, so "F1=a=b" sets F1 to "a=b".
        const auto equals = setting.find('=');
        std::string field = setting.substr(0, equals);
        // ASCII letters only are raised to capitals, so "h1=..." names H1.
        for (char& c : field) {
            c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
        // The two switches map to no text field and are caught by isSwitch below.
        std::string* target = field == "HEADER"     ? &letterhead.header
                              : field == "H1"       ? &letterhead.h1
                              : field == "H2"       ? &letterhead.h2
                              : field == "H3"       ? &letterhead.h3
                              : field == "F1"       ? &letterhead.f1
                              : field == "F2"       ? &letterhead.f2
                              : field == "NOTICE_E" ? &letterhead.noticeEnglish
                              : field == "NOTICE_H" ? &letterhead.noticeHindi
                                                    : nullptr;
        const bool isSwitch = field == "NOTICE" || field == "H3_ON_PAGES";
        // Every pair is checked inside this loop before the letterhead is written below, so a bad
        // pair throws before any change is stored.
        if (equals == std::string::npos || (target == nullptr && !isSwitch)) {
            throw UsageError{"--set takes FIELD=VALUE with FIELD one of HEADER H1 H2 H3 F1 F2 "
                             "NOTICE NOTICE_E NOTICE_H H3_ON_PAGES, not " +
                             setting};
        }
        const std::string value = setting.substr(equals + 1);
        if (field == "NOTICE") {
            letterhead.noticeShown = Switch(field, value);
        } else if (field == "H3_ON_PAGES") {
            letterhead.contactOnPages = Switch(field, value);
        } else {
            *target = Text(value, "letterhead line");
        }
    }
    const bool logoChanged = args.Has("--logo") || args.Has("--remove-logo");
    if (args.Has("--logo")) {
        // --logo wins when both --logo and --remove-logo are given.
        letterhead.logo = LogoOf(*args.Value("--logo"));
    } else if (args.Has("--remove-logo")) {
        letterhead.logo.clear();
    }
    if (!settings.empty() || logoChanged) {
        store->WriteLetterhead(letterhead);
        // Read back after writing, so the JSON shows the letterhead as stored.
        letterhead = store->Read();
    }
    WriteLetterheadJson(json, letterhead);
}

void RunBabyNames(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    const std::string gender = Required(args, "--gender");
    BabyStore store(ResolveStores(args, context).baby);
    // Without --day the whole list for the gender is returned, and only then is the gender checked
    // here.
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
    // The day and first letter group are checked before the birth number is worked out from the
    // day.
    if (const Result<> check = BabyFinderCheck(day, "", "", alpha); !check.ok()) {
        throw Refusal{check.reason()};
    }
    // Worked out once and used both to find the names and for the heading.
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

namespace {

// The client card's own fields, as `clients add` and `clients edit` take them.
std::vector<CliOption> CardOptions() {
    // The same five options ApplyCardOptions reads, shared by add and edit so both accept them.
    return {{"--name-devanagari", 1, "N", "the name as written in Devanagari"},
            {"--phone", 1, "P", "phone number, as written"},
            {"--email", 1, "E", "e-mail address"},
            {cli::kLang, 1, "English|Hindi", "the client's language for letters and reports"},
            {"--notes", 1, "T", "the practitioner's own notes, never printed"}};
}

} // namespace

// The commands on the register: clients, its passphrase, the letterhead and the baby names.
std::vector<CliCommand> ClientCommands() {
    // Each entry names the command, its summary, options, the positional word and its count, and
    // the handler; baby-names is wrapped in Json because its handler takes no error stream.
    return {
        {"clients add", "save a client in the register",
         With({{cli::kName, 1, "N", "the name (small letters become capitals)"},
               kDobOption,
               {"--add1", 1, "A1", "address"},
               {"--add2", 1, "A2", "address"},
               {"--add3", 1, "A3", "city"},
               {"--ref", 1, "R", "registration number (the next one)"}},
              With(CardOptions(), {kTodayOption, kStoreOption})),
         "", 0, WithNotes(RunClientsAdd)},
        {"clients edit", "change what is given of a client, keeping its number",
         With({{"--ref", 1, "R", "the client's registration number"},
               {cli::kName, 1, "N", "the name (small letters become capitals)"},
               kDobOption,
               {"--add1", 1, "A1", "address"},
               {"--add2", 1, "A2", "address"},
               {"--add3", 1, "A3", "city"}},
              With(CardOptions(), {kStoreOption})),
         "", 0, WithNotes(RunClientsEdit)},
        {"clients show",
         "a client's card: the client, consultations, family and documents handed over",
         {{"--ref", 1, "R", "the client's registration number"}, kStoreOption},
         "",
         0,
         WithNotes(RunClientsShow)},
        {"clients list",
         "the clients, all or by number, name, phone or month of birth",
         {{"--ref", 1, "PREFIX", "numbers starting so"},
          {cli::kName, 1, "PREFIX", "names starting so, in Roman letters or in Devanagari"},
          {"--phone", 1, "DIGITS", "phone numbers holding these digits"},
          {"--month", 1, "M", "born in month M"},
          kStoreOption},
         "",
         0,
         WithNotes(RunClientsList)},
        {"clients next-ref",
         "the next registration number",
         {kStoreOption},
         "",
         0,
         WithNotes(RunClientsNextRef)},
        {"clients delete",
         "delete the client of a number (refused when several hold it)",
         {{"--ref", 1, "R", "the registration number"}, kStoreOption},
         "",
         0,
         WithNotes(RunClientsDelete)},
        {"clients export",
         "write the clients into a CSV file, or the whole register with consultations, "
         "receipts, documents and families into a JSON file (--json)",
         {{"--json", 1, "FILE", "the register bundle, in place of the CSV FILE"}, kStoreOption},
         "FILE",
         1,
         WithNotes(RunClientsExport)},
        {"clients import",
         "add every client of a CSV file, or none; or fill an empty register with a bundle "
         "(--json)",
         {{"--renumber", kFlag, "", "new numbers for rows whose REF_NO a client holds"},
          {"--json", 1, "FILE", "a register bundle, into a register without clients"},
          kTodayOption,
          kStoreOption},
         "FILE",
         1,
         WithNotes(RunClientsImport)},
        {"clients backup",
         "a copy of the client store",
         {kStoreOption},
         "FILE",
         1,
         WithNotes(RunClientsBackup)},
        {"clients check",
         "check the register file, and list numbers held by more than one client",
         {kStoreOption},
         "",
         0,
         WithNotes(RunClientsCheck)},
        {"store passphrase",
         "give the register a passphrase (read twice from the terminal or standard input; "
         "ORI9_PASSPHRASE gives the current one)",
         {{"--remove", kFlag, "", "put the built-in key back"}, kStoreOption},
         "",
         0,
         WithNotes(RunStorePassphrase)},
        {"letterhead",
         "show the letterhead, or change its lines (FIELD: HEADER H1 H2 H3 F1 F2), the notice "
         "under its pages (NOTICE_E, NOTICE_H; NOTICE=off for none), H3_ON_PAGES=on|off and "
         "the logo",
         {{"--set", kRepeatable, "FIELD=VALUE", "one or more lines to change"},
          {"--logo", 1, "FILE", "a PNG image printed on title pages and letters"},
          {"--remove-logo", kFlag, "", "print without a logo"},
          kStoreOption},
         "",
         0,
         WithNotes(RunLetterhead)},
        {"baby-names",
         "the baby names of one sex, or those for a day of birth and first letter",
         {{"--gender", 1, "Male|Female", ""},
          {"--day", 1, "DAYTEXT", "the day of birth"},
          {"--alpha", 1, "A", "the first letter group"},
          kStoreOption},
         "",
         0,
         Json(RunBabyNames)},
    };
}

} // namespace ori9
