/*
 * Keeps the client register in a PostgreSQL database over one PgConnection. The constructor first
 * checks, makes or upgrades the tables under a session advisory lock, then prepares the named
 * statements every method runs; when the connection is made anew, its callback prepares them again
 * and drops the cache of edited readings. Each public method takes m_mutex, and each write runs
 * inside a PgTransaction and calls pg_notify before it commits, so a PgChanges listening on a
 * connection of its own wakes on other desks. Imports travel as one array per column into an
 * unnest insert, and the edited readings are cached until a counter in ori9_schema moves.
 */
#include "store/pg/pg_register.h"

#include "core/devanagari_spelling.h"
#include "core/language.h"
#include "core/message_texts.h"
#include "store/pg/pg_rows.h"
#include "store/pg/server_schema_step.h"
#include "store/stored_text.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

namespace ori9 {

namespace {

// The thirteen columns of every full-row read, in the positions PgClientRow reads them;
// kSearchColumns keeps the same order so both kinds of result read alike.
constexpr const char* kColumns =
    "id, ref_no, m_name, d_o_b, prd_date, add1, add2, add3, m_name_devanagari, phone, email, "
    "lang, notes";

// The same for the searches: the notes are not in the name index, so they are read from the
// table only for the clients that have some, and a search can read the index alone.
constexpr const char* kSearchColumns =
    "id, ref_no, m_name, d_o_b, prd_date, add1, add2, add3, m_name_devanagari, phone, email, "
    "lang, CASE WHEN noted THEN (SELECT n.notes FROM ori9_clients n WHERE n.id = "
    "ori9_clients.id) ELSE '' END";

// kColumns without id: the server gives the id, unless insert_at appends it as $13.
constexpr const char* kInsertColumns =
    "ref_no, m_name, d_o_b, prd_date, add1, add2, add3, m_name_devanagari, phone, email, lang, "
    "notes";
// Matches the twelve values RecordParams returns, the $1..$12 of the inserts and update, and the
// twelve arrays of insert_many.
constexpr int kInsertParams = 12;

// Held by whoever makes the tables, so that two desks opening a new database at once
// make them once. A lock of the session, taken before the transaction that looks again:
// a transaction begun before the other desk's commit could still miss its tables.
constexpr const char* kSchemaLock = "SELECT pg_advisory_lock(7079010)";
// Must name the same key as kSchemaLock; the Unlock guard in CreateSchema sends it on every way
// out.
constexpr const char* kSchemaUnlock = "SELECT pg_advisory_unlock(7079010)";

// How many records one statement of an import carries.
constexpr std::size_t kRowsPerStatement = 2000;

// After an import this large the server's picture of the register is renewed at once, so
// that searches are planned for the clients it now holds.
constexpr std::size_t kRowsForAnalyze = 1000;

// The parameters of one client, in the order of kInsertColumns.
std::vector<PgParam> RecordParams(const ClientRecord& record) {
    // Dates go as ISO text and the number as decimal text; only an empty Devanagari name becomes
    // NULL, while the other empty fields stay empty strings.
    return {std::to_string(record.refNo),
            ToStoredText(record.name),
            IsoDate(record.dob),
            IsoDate(record.prdDate),
            record.add1,
            record.add2,
            record.add3,
            record.nameDevanagari.empty() ? PgParam() : PgParam(record.nameDevanagari),
            record.phone,
            record.email,
            LanguageText(record.language),
            record.notes};
}

// Keyset paging: $1 is the last id of the previous page and $2 the page size, so a filter's own
// value is always $3. Find passes NULL for $2 when it wants every row, and PostgreSQL reads LIMIT
// NULL as no limit.
std::string Select(const std::string& condition) {
    return std::string("SELECT ") + kSearchColumns + " FROM ori9_clients WHERE " + condition +
           " AND id > $1 ORDER BY id LIMIT $2";
}

// A literal prefix of a key column kept in byte order: the range lets the index find the
// rows, starts_with keeps every character ordinary (quotes, %, _ and backslashes too).
std::string PrefixOf(const std::string& column, const std::string& prefix) {
    // `prefix` is an SQL expression such as kRefPrefix, never typed text, which always travels as
    // $3. For the column ref_key and the value "12", the range runs from '12' up to '12' followed
    // by chr(1114111), and starts_with then keeps only the rows that really begin with "12".
    return column + " >= " + prefix + " AND " + column + " < " + prefix +
           " || chr(1114111) AND starts_with(" + column + ", " + prefix + ")";
}

// The typed prefix as each key holds it.
const std::string kRefPrefix = "($3::text COLLATE \"C\")";
// The typed name is upper-cased on the server and compared in byte order, the same way the range
// in PrefixOf compares it.
const std::string kNamePrefix = "upper($3::text COLLATE \"C\")";

// A page of a prefix: the clients read in stored order until the page is full, which a
// common prefix fills at once, or the few matches of a rare prefix found through the key's
// index and sorted. Which is quicker depends on the prefix, so the server plans these
// for the prefix each time.
const std::string kRefPage = Select("starts_with(ref_key, " + kRefPrefix + ")");
// Unlike find_ref and find_name, these pages carry no range, only starts_with; Find sends them
// through RunPlannedForValues, and only when a limit is given.
const std::string kNamePage = Select("starts_with(name_key, " + kNamePrefix + ")");

// A prefix typed in Devanagari is looked for among the names in Devanagari only, as typed
// (no name in M_NAME holds a Devanagari letter).
const std::string kDevanagariName = "(m_name_devanagari COLLATE \"C\")";
// Not upper-cased: a Devanagari prefix is compared byte for byte as typed.
const std::string kDevanagariPrefix = "($3::text COLLATE \"C\")";

// Waits on a connection of its own, so a long wait never holds the register's connection or its
// mutex.
class PgChanges final : public RegisterChanges {
  public:
    // A connection lost with its server connects again (and listens again) at the next
    // wait, which then tells of a change: what was announced meanwhile was missed.
    explicit PgChanges(const PgAddress& address)
        : m_connection(address, [this] {
              Listen();
              m_missed = true;
          }) {
        Listen();
    }
    // The wait runs first: a reconnect inside WaitForNotifications sets m_missed before
    // std::exchange reads it and clears it, so that wait already reports the change.
    bool WaitForChange(std::chrono::milliseconds timeout) override {
        const int arrived = m_connection.WaitForNotifications(timeout);
        return std::exchange(m_missed, false) || arrived > 0;
    }

  private:
    void Listen() { m_connection.Execute(std::string("LISTEN ") + PgRegister::kChannel); }

    PgConnection m_connection;
    bool m_missed = false;
};

} // namespace

// Prepared statements belong to a server session, so a new connection needs them again; the edit
// cache is dropped because edits announced while the connection was down were never heard.
PgRegister::PgRegister(const std::string& address, RegisterOpening opening)
    : m_address(address), m_connection(m_address, [this] {
          // A connection made anew (the server was restarted): a session of its own.
          PrepareStatements();
          m_editCache.reset();
      }) {
    // The statements name the tables, so the tables have to exist before they are prepared.
    CreateSchema(opening);
    PrepareStatements();
}

void PgRegister::CreateSchema(RegisterOpening opening) {
    // Returns nullopt for a database with neither table and the stored version otherwise; it
    // throws for a database that has only one of the two tables, or a version above
    // kSchemaVersion.
    const auto version = [this]() -> std::optional<int> {
        const PgResult found = m_connection.Execute(
            "SELECT to_regclass('ori9_schema') IS NOT NULL, to_regclass('ori9_clients') IS "
            "NOT NULL");
        // PostgreSQL writes a boolean as "t" or "f" in text results.
        const bool schema = found.Text(0, 0) == "t";
        const bool clients = found.Text(0, 1) == "t";
        if (schema != clients) {
            // Neither empty nor a register: nothing is made over it.
            throw IoError(IoError::Kind::Damaged, Describe(),
                          "The database on " + Describe() + " holds the table " +
                              (clients ? "ori9_clients" : "ori9_schema") + " but not " +
                              (clients ? "ori9_schema" : "ori9_clients") +
                              ", which a client register always has: it is not a whole client "
                              "register of this program, and it was left as it is. Point the "
                              "program at an empty database or at a whole register.");
        }
        if (!schema) {
            return std::nullopt;
        }
        const PgResult rows = m_connection.Execute("SELECT max(version) FROM ori9_schema");
        // max() over an empty ori9_schema is NULL, which counts as version 0, so every upgrade
        // step applies.
        const int stored = rows.IsNull(0, 0) ? 0 : static_cast<int>(rows.Int64(0, 0));
        if (stored > kSchemaVersion) {
            throw IoError(IoError::Kind::NewerVersion, Describe(),
                          "The client register on " + Describe() +
                              " was made by a newer version of the program");
        }
        return stored;
    };
    const std::optional<int> found = version();
    // The usual case returns at once, without the advisory lock or a transaction.
    if (found == kSchemaVersion) {
        return;
    }
    if (!found && opening == RegisterOpening::ExistingOnly) {
        throw IoError(IoError::Kind::Missing, Describe(),
                      "No client register on " + Describe() + " (the database has no tables)");
    }
    // `unlock` is declared before `transaction`, so it is destroyed after it: the lock is let go
    // only once the transaction has committed or rolled back, and the next desk's second look sees
    // the finished tables.
    m_connection.Execute(kSchemaLock);
    struct Unlock {
        PgConnection& connection;
        ~Unlock() {
            try {
                connection.Execute(kSchemaUnlock);
            } catch (const IoError&) {
                // A lost connection has let go of the lock by itself.
            }
        }
    } unlock{m_connection};
    // Looks again under the lock, in a new statement; a desk that waited for the lock finds the
    // version already current and makes nothing.
    const std::optional<int> now = version(); // another desk may have done it meanwhile
    if (now == kSchemaVersion) {
        return;
    }
    // Making or upgrading runs in one transaction: an exception rolls every step back and leaves
    // the database as it was found.
    PgTransaction transaction(m_connection);
    if (now) {
        UpgradeSchema(*now);
    } else {
        MakeSchema();
    }
    transaction.Commit();
}

// Writes one row with the current version (readings_changed takes its default of 0), then lets
// each kind in RegisterServerSchema create its own tables.
void PgRegister::MakeSchema() {
    // readings_changed counts the changes of the edited readings, so that every desk reads
    // them again after any desk's change.
    m_connection.Execute("CREATE TABLE ori9_schema (version integer NOT NULL, "
                         "readings_changed bigint NOT NULL DEFAULT 0)");
    m_connection.Execute("INSERT INTO ori9_schema VALUES (" + std::to_string(kSchemaVersion) + ")");
    for (const ServerKindSchema& kind : RegisterServerSchema()) {
        kind.create(m_connection);
    }
}

// Applies, in the order RegisterServerUpgrades lists them, only the steps above `from`; from 3,
// steps 4 and 5 run and 1 to 3 are skipped. The version is then set to kSchemaVersion whatever the
// last step was.
void PgRegister::UpgradeSchema(int from) {
    for (const ServerSchemaStep& step : RegisterServerUpgrades()) {
        if (step.version > from) {
            step.apply(m_connection);
        }
    }
    m_connection.Execute("UPDATE ori9_schema SET version = " + std::to_string(kSchemaVersion));
}

// Runs both at opening and from the reconnect callback; DEALLOCATE ALL first clears any name
// already prepared, so that Prepare never meets a name the session already holds.
void PgRegister::PrepareStatements() {
    m_connection.Execute("DEALLOCATE ALL");
    // Each statement here is written so that one plan serves every value it is given.
    m_connection.KeepPlans();
    m_connection.Prepare("insert",
                         std::string("INSERT INTO ori9_clients (") + kInsertColumns +
                             ") VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12) "
                             "RETURNING id",
                         kInsertParams);
    m_connection.Prepare("insert_at",
                         std::string("INSERT INTO ori9_clients (") + kInsertColumns +
                             ", id) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, "
                             "$13) RETURNING id",
                         kInsertParams + 1);
    // Each $n is a text form of one column's array; unnest lines them up into rows, and WITH
    // ORDINALITY with ORDER BY o inserts them in array order, which FillEmpty relies on when it
    // reads the ids back.
    m_connection.Prepare(
        "insert_many",
        std::string("INSERT INTO ori9_clients (") + kInsertColumns +
            ") SELECT r, n, d, p, a1, a2, a3, dv, ph, em, la, nt FROM unnest($1::bigint[], "
            "$2::text[], $3::text[], $4::text[], $5::text[], $6::text[], $7::text[], $8::text[], "
            "$9::text[], $10::text[], $11::text[], $12::text[]) WITH ORDINALITY AS t(r, n, d, p, "
            "a1, a2, a3, dv, ph, em, la, nt, o) ORDER BY o",
        kInsertParams);
    m_connection.Prepare("exists", "SELECT 1 FROM ori9_clients WHERE id = $1", 1);
    // The number of the newest client by id, which need not be the highest number.
    m_connection.Prepare("last_ref", "SELECT ref_no FROM ori9_clients ORDER BY id DESC LIMIT 1", 0);
    m_connection.Prepare("all_refs", "SELECT ref_no FROM ori9_clients", 0);
    m_connection.Prepare("ids", "SELECT id FROM ori9_clients ORDER BY id", 0);
    m_connection.Prepare("find_all", Select("true"), 2);
    const std::string ref = kRefPrefix;
    const std::string name = kNamePrefix;
    // The range lets one kept plan use the key's index for any prefix; these serve Find when it
    // has no limit.
    m_connection.Prepare("find_ref", Select(PrefixOf("ref_key", ref)), 3);

    m_connection.Prepare("find_name", Select(PrefixOf("name_key", name)), 3);
    m_connection.Prepare("find_devanagari", Select(PrefixOf(kDevanagariName, kDevanagariPrefix)),
                         3);
    // Matches the digits anywhere in phone_key, not only at its start.
    m_connection.Prepare("find_phone", Select("strpos(phone_key, $3) > 0"), 3);
    m_connection.Prepare("by_id",
                         std::string("SELECT ") + kColumns + " FROM ori9_clients WHERE id = $1", 1);
    m_connection.Prepare(
        "by_id_locked",
        std::string("SELECT ") + kColumns + " FROM ori9_clients WHERE id = $1 FOR UPDATE", 1);
    // $1 is the id; ref_no is not among the columns set, so a stored number never changes here.
    m_connection.Prepare("update",
                         "UPDATE ori9_clients SET m_name = $2, d_o_b = $3, prd_date = $4, add1 = "
                         "$5, add2 = $6, add3 = $7, m_name_devanagari = $8, phone = $9, email = "
                         "$10, lang = $11, notes = $12 WHERE id = $1",
                         kInsertParams);

    // d_o_b is ISO text, so characters 6 and 7 hold the month: '1984-03-21' gives '03', the form
    // Find formats.
    m_connection.Prepare("find_month", Select("substr(d_o_b, 6, 2) = $3"), 3);
    // An exact name and date of birth; of several matches, the lowest id.
    m_connection.Prepare("find_same",
                         std::string("SELECT ") + kColumns +
                             " FROM ori9_clients WHERE m_name = $1 AND d_o_b = $2 ORDER BY id "
                             "LIMIT 1",
                         2);
    // RETURNING gives the whole deleted row, the one Delete hands back.
    m_connection.Prepare(
        "delete", std::string("DELETE FROM ori9_clients WHERE id = $1 RETURNING ") + kColumns, 1);
    m_connection.Prepare("lock_client", "SELECT 1 FROM ori9_clients WHERE id = $1 FOR UPDATE", 1);
    m_connection.Prepare("with_ref",
                         std::string("SELECT ") + kColumns +
                             " FROM ori9_clients WHERE ref_no = $1 ORDER BY id FOR UPDATE",
                         1);
    m_connection.Prepare("read_head",
                         "SELECT header, h1, h2, h3, f1, f2, brand FROM ori9_letterhead", 0);
    // The letterhead is a single row, id 1, inserted the first time and overwritten after that.
    m_connection.Prepare(
        "put_head",
        "INSERT INTO ori9_letterhead (id, header, h1, h2, h3, f1, f2, brand) VALUES (1, $1, $2, "
        "$3, $4, $5, $6, $7) ON CONFLICT (id) DO UPDATE SET header = excluded.header, h1 = "
        "excluded.h1, h2 = excluded.h2, h3 = excluded.h3, f1 = excluded.f1, f2 = excluded.f2, "
        "brand = excluded.brand",
        7);
    // Byte order for both keys, whatever the database's collation.
    m_connection.Prepare("read_edits",
                         "SELECT section_file, section_key, text_lines, changed FROM "
                         "ori9_readings ORDER BY section_file COLLATE \"C\", section_key "
                         "COLLATE \"C\"",
                         0);
    // An empty `changed` becomes the server's current UTC time as text, so all desks stamp their
    // edits by one clock.
    m_connection.Prepare(
        "put_edit",
        "INSERT INTO ori9_readings (section_file, section_key, text_lines, changed) VALUES ($1, "
        "$2, $3, coalesce(nullif($4, ''), to_char(now() AT TIME ZONE 'UTC', "
        "'YYYY-MM-DD HH24:MI:SS'))) ON CONFLICT (section_file, section_key) DO UPDATE SET "
        "text_lines = excluded.text_lines, changed = excluded.changed",
        4);
    m_connection.Prepare(
        "reset_edit", "DELETE FROM ori9_readings WHERE section_file = $1 AND section_key = $2", 2);
    m_connection.Prepare("reset_edits", "DELETE FROM ori9_readings", 0);
    m_connection.Prepare("announce", "SELECT pg_notify('ori9_clients', '')", 0);
    // Bumps the counter that Edits compares and notifies in the same statement.
    m_connection.Prepare("announce_edits",
                         "UPDATE ori9_schema SET readings_changed = readings_changed + 1 "
                         "RETURNING pg_notify('ori9_clients', '')",
                         0);
    m_connection.Prepare("edits_version", "SELECT max(readings_changed) FROM ori9_schema", 0);
    // Every number held by more than one client, with its count, for Check.
    m_connection.Prepare("shared",
                         "SELECT ref_no, count(*) FROM ori9_clients GROUP BY ref_no HAVING "
                         "count(*) > 1 ORDER BY ref_no",
                         0);
    PrepareConsultationStatements();
    PrepareFamilyStatements();
    // Clients plus edited readings, in one number; FillEmpty requires it to be 0.
    m_connection.Prepare("held",
                         "SELECT (SELECT count(*) FROM ori9_clients) + (SELECT count(*) FROM "
                         "ori9_readings)",
                         0);
}

// PostgreSQL delivers a notification only when its transaction commits, so a write that rolls back
// announces nothing.
void PgRegister::Announce() {
    m_connection.Run("announce", {});
}

// Callers hold m_mutex. When the number after the newest client's falls outside
// 1..kLargestReferenceNumber, it reads every stored number and takes the lowest free one, and
// throws when none is left.
long long PgRegister::NextNumberLocked() {
    const PgResult last = m_connection.Run("last_ref", {});
    const long long next =
        ori9::NextReferenceNumber(last.Rows() > 0 ? std::optional(last.Int64(0, 0)) : std::nullopt);
    if (next >= 1 && next <= kLargestReferenceNumber) {
        return next;
    }
    const PgResult all = m_connection.Run("all_refs", {});
    std::vector<long long> used;
    used.reserve(static_cast<std::size_t>(all.Rows()));
    for (int row = 0; row < all.Rows(); ++row) {
        used.push_back(all.Int64(row, 0));
    }
    const auto free = LowestFreeReferenceNumber(std::move(used));
    if (!free) {
        throw IoError(IoError::Kind::Failed, Describe(),
                      "Every registration number of " + Describe() + " is taken");
    }
    return *free;
}

// Runs without a transaction or the table lock, so the number is not kept back for the caller.
long long PgRegister::NextReferenceNumber() {
    const std::lock_guard lock(m_mutex);
    return NextNumberLocked();
}

// With an id, it is appended as $13 and insert_at stores the client under it; the id returned is
// whatever RETURNING gives either way.
StoredClient PgRegister::Insert(const ClientRecord& record, std::optional<long long> id) {
    RefuseUnkeptClient(record, Describe());
    std::vector<PgParam> params = RecordParams(record);
    if (id) {
        params.emplace_back(std::to_string(*id));
    }
    const PgResult inserted = m_connection.Run(id ? "insert_at" : "insert", params);
    return {inserted.Int64(0, 0), record};
}

// SHARE ROW EXCLUSIVE conflicts with itself and with the row locks of INSERT and UPDATE, so from
// here until the commit no other desk can insert or take the same lock.
StoredClient PgRegister::AppendWithNextNumber(const ClientRecord& record) {
    const std::lock_guard lock(m_mutex);
    PgTransaction transaction(m_connection);
    // Every other writer waits until this number is stored: two desks never read the same
    // last number.
    m_connection.Execute("LOCK TABLE ori9_clients IN SHARE ROW EXCLUSIVE MODE");
    ClientRecord numbered = record;
    numbered.refNo = NextNumberLocked();
    StoredClient stored = Insert(numbered, std::nullopt);
    Announce();
    transaction.Commit();
    return stored;
}

// Keeps the number already in the record; no table lock, since no number is read here.
StoredClient PgRegister::Append(const ClientRecord& record) {
    const std::lock_guard lock(m_mutex);
    PgTransaction transaction(m_connection);
    StoredClient stored = Insert(record, std::nullopt);
    Announce();
    transaction.Commit();
    return stored;
}

// Checks every record before sending any statement. For 4500 records, three statements go out,
// carrying 2000, 2000 and 500 rows; an empty list sends nothing. Callers supply the transaction.
void PgRegister::InsertMany(const std::vector<ClientRecord>& records) {
    for (const ClientRecord& record : records) {
        RefuseUnkeptClient(record, Describe());
    }
    for (std::size_t start = 0; start < records.size(); start += kRowsPerStatement) {
        const std::size_t end = std::min(records.size(), start + kRowsPerStatement);
        std::vector<std::string> arrays(kInsertParams, "{");
        for (std::size_t i = start; i < end; ++i) {
            const std::vector<PgParam> params = RecordParams(records[i]);
            for (std::size_t column = 0; column < params.size(); ++column) {
                AppendPgArrayElement(arrays[column], params[column]);
            }
        }
        std::vector<PgParam> params;
        for (std::string& array : arrays) {
            params.emplace_back(std::move(array) + "}");
        }
        m_connection.Run("insert_many", params);
    }
}

// Commits before AnalyzeAfter: VACUUM cannot run inside a transaction block.
std::size_t PgRegister::AppendAll(const std::vector<ClientRecord>& records) {
    const std::lock_guard lock(m_mutex);
    PgTransaction transaction(m_connection);
    InsertMany(records);
    Announce();
    transaction.Commit();
    AnalyzeAfter(records.size());
    return records.size();
}

// Every batch goes in one transaction: a failure partway stores none of the import, and Begin
// receives the numbers stored under the lock.
std::size_t PgRegister::Import(ClientImport& import) {
    const std::lock_guard lock(m_mutex);
    PgTransaction transaction(m_connection);
    // No desk stores a client until the import ends: the numbers read now stay the ones held.
    m_connection.Execute("LOCK TABLE ori9_clients IN SHARE ROW EXCLUSIVE MODE");
    const PgResult all = m_connection.Run("all_refs", {});
    std::vector<long long> held;
    held.reserve(static_cast<std::size_t>(all.Rows()));
    for (int row = 0; row < all.Rows(); ++row) {
        held.push_back(all.Int64(row, 0));
    }
    import.Begin(std::move(held));
    std::size_t stored = 0;
    for (std::vector<ClientRecord> batch = import.Next(); !batch.empty(); batch = import.Next()) {
        InsertMany(batch);
        stored += batch.size();
    }
    Announce();
    transaction.Commit();
    AnalyzeAfter(stored);
    return stored;
}

// Below 1000 rows nothing is sent; a failure is swallowed once the rows are committed.
void PgRegister::AnalyzeAfter(std::size_t rows) {
    if (rows >= kRowsForAnalyze) {
        // Marking the pages as seen lets the name search read its index alone at once.
        // The clients are stored by now: should this fail, the server does it later itself.
        try {
            m_connection.Execute("VACUUM (ANALYZE) ori9_clients", PgConnection::Patience::Long);
        } catch (const IoError&) {
        }
    }
}

// $1 is afterId, $2 the limit or NULL for all rows, and $3 the typed value when the filter has
// one. An empty prefix falls back to find_all with its two parameters.
std::vector<StoredClient> PgRegister::Find(const ClientFilter& filter, long long afterId,
                                           long long limit) {
    const std::lock_guard lock(m_mutex);
    std::vector<PgParam> params{std::to_string(afterId),
                                limit < 0 ? PgParam() : PgParam(std::to_string(limit))};
    const char* query = "find_all";
    const std::string* page = nullptr; // a page of a prefix, planned for the prefix
    switch (filter.kind) {
    case ClientFilter::Kind::All:
        break;
    case ClientFilter::Kind::RefPrefix:
        if (filter.text.empty()) {
            break; // every number starts with nothing
        }
        query = "find_ref";
        // Only a bounded page goes through the statement planned each time; an unbounded read
        // keeps the prepared plan.
        page = limit < 0 ? nullptr : &kRefPage;
        params.emplace_back(ToStoredText(filter.text));
        break;
    case ClientFilter::Kind::NamePrefix:
        if (filter.text.empty()) {
            break; // every name starts with nothing
        }
        if (HasDevanagari(filter.text)) {
            query = "find_devanagari";
            // Sent as typed, not through ToStoredText.
            params.emplace_back(filter.text);
            break;
        }
        query = "find_name";
        page = limit < 0 ? nullptr : &kNamePage;
        params.emplace_back(ToStoredText(filter.text));
        break;
    case ClientFilter::Kind::BirthMonth: {
        // Room for any int; month 3 becomes "03".
        char month[16];
        std::snprintf(month, sizeof month, "%02d", filter.month);
        query = "find_month";
        params.emplace_back(month);
        break;
    }
    case ClientFilter::Kind::PhoneDigits:
        query = "find_phone";
        params.emplace_back(filter.text);
        break;
    }
    const PgResult rows =
        page ? m_connection.RunPlannedForValues(*page, params) : m_connection.Run(query, params);
    std::vector<StoredClient> clients;
    clients.reserve(static_cast<std::size_t>(rows.Rows()));
    for (int row = 0; row < rows.Rows(); ++row) {
        clients.push_back(PgClientRow(rows, row));
    }
    return clients;
}

// The first row only; no row gives nullopt.
std::optional<StoredClient> PgRegister::One(const PgResult& result) const {
    if (result.Rows() == 0) {
        return std::nullopt;
    }
    return PgClientRow(result, 0);
}

std::optional<StoredClient> PgRegister::FindSame(const std::string& name, const Date& dob) {
    const std::lock_guard lock(m_mutex);
    return One(m_connection.Run("find_same", {ToStoredText(name), IsoDate(dob)}));
}

StoredClient PgRegister::Update(long long id, const ClientRecord& record) {
    const std::lock_guard lock(m_mutex);
    PgTransaction transaction(m_connection);
    // FOR UPDATE holds the row until the commit, so no other desk changes or deletes it between
    // this read and the update.
    const auto before = One(m_connection.Run("by_id_locked", {std::to_string(id)}));
    if (!before) {
        Refuse("There is no client " + std::to_string(id) + " in " + Describe() +
               " to change (another desk may have deleted it).");
    }
    StoredClient stored{id, record};
    stored.record.refNo = before->record.refNo; // the number stays as stored
    RefuseUnkeptClient(stored.record, Describe());
    std::vector<PgParam> params = RecordParams(stored.record);
    // The first value RecordParams gives is ref_no; update reads $1 as the id instead.
    params.front() = std::to_string(id);
    m_connection.Run("update", params);
    Announce();
    transaction.Commit();
    return stored;
}

std::optional<StoredClient> PgRegister::FindById(long long id) {
    const std::lock_guard lock(m_mutex);
    return One(m_connection.Run("by_id", {std::to_string(id)}));
}

// Locks the row before reading its belongings, so the belongings and the deleted row describe the
// same client. A missing client gives nullopt without any delete.
std::optional<StoredClient> PgRegister::DeleteLocked(long long id) {
    const PgResult locked = m_connection.Run("lock_client", {std::to_string(id)});
    if (locked.Rows() == 0) {
        return std::nullopt;
    }
    auto belongings = std::make_shared<ClientBelongings>(BelongingsOf(id));
    auto client = One(m_connection.Run("delete", {std::to_string(id)}));
    if (client) {
        client->deletedWith = std::move(belongings);
    }
    return client;
}

// Commits even when nothing was deleted, and announces only a deletion.
std::optional<StoredClient> PgRegister::Delete(long long id) {
    const std::lock_guard lock(m_mutex);
    PgTransaction transaction(m_connection);
    auto client = DeleteLocked(id);
    if (client) {
        Announce();
    }
    transaction.Commit();
    return client;
}

// Locks every holder of the number, but deletes only when there is exactly one. With several, all
// of them come back undeleted so the caller can choose; value_or keeps the row as read should the
// delete return nothing.
std::vector<StoredClient> PgRegister::DeleteByRef(long long refNo) {
    const std::lock_guard lock(m_mutex);
    PgTransaction transaction(m_connection);
    const PgResult rows = m_connection.Run("with_ref", {std::to_string(refNo)});
    std::vector<StoredClient> holders;
    for (int row = 0; row < rows.Rows(); ++row) {
        holders.push_back(PgClientRow(rows, row));
    }
    if (holders.size() == 1) {
        holders.front() = DeleteLocked(holders.front().id).value_or(holders.front());
        Announce();
    }
    transaction.Commit();
    return holders;
}

// The old id is taken back unless another client now holds it; PutBack gets both ids, so
// belongings can follow the client to a new one.
StoredClient PgRegister::Restore(const StoredClient& client) {
    const std::lock_guard lock(m_mutex);
    PgTransaction transaction(m_connection);
    const bool taken = m_connection.Run("exists", {std::to_string(client.id)}).Rows() > 0;
    StoredClient stored = Insert(client.record, taken ? std::nullopt : std::optional(client.id));
    if (client.deletedWith) {
        PutBack(*client.deletedWith, client.id, stored.id);
    }
    Announce();
    transaction.Commit();
    return stored;
}

// A failure keeps its kind and place but carries the letterhead message first. No stored row gives
// a default Letterhead, and the seventh column goes to ReadBrand.
Letterhead PgRegister::Read() const {
    const std::lock_guard lock(m_mutex);
    PgResult rows;
    try {
        rows = m_connection.Run("read_head", {});
    } catch (const IoError& error) {
        throw IoError(error.kind(), error.where(),
                      std::string(messages::kLetterheadUnreadable) + error.what());
    }
    if (rows.Rows() == 0) {
        return {};
    }
    Letterhead letterhead{rows.Text(0, 0), rows.Text(0, 1), rows.Text(0, 2),
                          rows.Text(0, 3), rows.Text(0, 4), rows.Text(0, 5)};
    ReadBrand(rows.Text(0, 6), letterhead);
    return letterhead;
}

// Takes no lock and begins no transaction; WriteLetterhead and FillEmpty supply both.
void PgRegister::PutLetterhead(const Letterhead& letterhead) {
    m_connection.Run("put_head", {letterhead.header, letterhead.h1, letterhead.h2, letterhead.h3,
                                  letterhead.f1, letterhead.f2, BrandText(letterhead)});
}

void PgRegister::WriteLetterhead(const Letterhead& letterhead) {
    const std::lock_guard lock(m_mutex);
    PgTransaction transaction(m_connection);
    PutLetterhead(letterhead);
    Announce();
    transaction.Commit();
}

// Callers hold m_mutex. Every call costs one round trip for the counter; the table is read again
// only when there is no cache or the counter moved, and a NULL counter counts as 0.
const std::map<PgRegister::EditKey, ReadingEdit, std::less<>>& PgRegister::Edits() const {
    // One small read tells whether any desk changed the edits since they were read.
    const PgResult version = m_connection.Run("edits_version", {});
    const long long changed = version.IsNull(0, 0) ? 0 : version.Int64(0, 0);
    if (!m_editCache || changed != m_editCacheVersion) {
        std::map<EditKey, ReadingEdit, std::less<>> edits;
        const PgResult rows = m_connection.Run("read_edits", {});
        for (int row = 0; row < rows.Rows(); ++row) {
            ReadingEdit edit{rows.Text(row, 0), rows.Text(row, 1),
                             SplitStoredLines(rows.Text(row, 2)), rows.Text(row, 3)};
            EditKey key{edit.file, edit.key};
            edits.emplace(std::move(key), std::move(edit));
        }
        m_editCache = std::move(edits);
        m_editCacheVersion = changed;
    }
    return *m_editCache;
}

std::vector<ReadingEdit> PgRegister::ReadingEditList() const {
    const std::lock_guard lock(m_mutex);
    std::vector<ReadingEdit> list;
    for (const auto& [key, edit] : Edits()) {
        list.push_back(edit);
    }
    return list;
}

// StoredFileName gives the file the same form PutReadingEdit stored it in, so the lookup matches.
std::optional<ReadingEdit> PgRegister::FindReadingEdit(std::string_view file,
                                                       std::string_view key) const {
    const std::lock_guard lock(m_mutex);
    const auto& edits = Edits();
    const auto found = edits.find(EditKey{StoredFileName(file), std::string(key)});
    if (found == edits.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Holds m_mutex and then calls FindReadingEdit, which locks it again on the same thread;
// SaveReadingEdit does the same. An unreadable store gives nullopt.
std::optional<std::vector<std::string>> PgRegister::EditedLines(std::string_view file,
                                                                std::string_view key) const {
    const std::lock_guard lock(m_mutex);
    try {
        const auto found = FindReadingEdit(file, key);
        if (!found) {
            return std::nullopt;
        }
        return found->lines;
    } catch (const IoError&) {
        return std::nullopt; // the shipped text rather than no report
    }
}

void PgRegister::PutReadingEdit(const ReadingEdit& edit) {
    m_connection.Run("put_edit", {StoredFileName(edit.file), edit.key, JoinStoredLines(edit.lines),
                                  edit.changed});
}

// The transaction's scope ends before the read: after the commit and the dropped cache, the edit
// is read back as stored, including a `changed` time the server filled in; value_or returns the
// given edit when the read finds none.
ReadingEdit PgRegister::SaveReadingEdit(ReadingEdit edit) {
    const std::lock_guard lock(m_mutex);
    {
        PgTransaction transaction(m_connection);
        PutReadingEdit(edit);
        m_connection.Run("announce_edits", {});
        transaction.Commit();
    }
    m_editCache.reset();
    return FindReadingEdit(edit.file, edit.key).value_or(edit);
}

// All edits commit together with one announcement; the cache is dropped only after the commit
// succeeds.
void PgRegister::SaveReadingEdits(const std::vector<ReadingEdit>& edits) {
    const std::lock_guard lock(m_mutex);
    PgTransaction transaction(m_connection);
    for (const ReadingEdit& edit : edits) {
        PutReadingEdit(edit);
    }
    m_connection.Run("announce_edits", {});
    transaction.Commit();
    m_editCache.reset();
}

// Announces even when no row was removed; the return tells whether one was.
bool PgRegister::ResetReadingEdit(std::string_view file, std::string_view key) {
    const std::lock_guard lock(m_mutex);
    PgTransaction transaction(m_connection);
    const bool removed =
        m_connection.Run("reset_edit", {StoredFileName(file), std::string(key)}).Changed() > 0;
    m_connection.Run("announce_edits", {});
    transaction.Commit();
    m_editCache.reset();
    return removed;
}

// Changed() gives how many rows the DELETE removed.
int PgRegister::ResetAllReadingEdits() {
    const std::lock_guard lock(m_mutex);
    PgTransaction transaction(m_connection);
    const auto removed = static_cast<int>(m_connection.Run("reset_edits", {}).Changed());
    m_connection.Run("announce_edits", {});
    transaction.Commit();
    m_editCache.reset();
    return removed;
}

// Summing every name's length makes the server read every row, not only count them. On a failure
// its message goes in `integrity`, and shared numbers are not looked for.
ClientStoreCheck PgRegister::Check() {
    const std::lock_guard lock(m_mutex);
    ClientStoreCheck check;
    // The server keeps its own pages sound; what this register can check is that its
    // tables are there and every row reads.
    try {
        m_connection.Execute("SELECT count(*), sum(length(m_name)) FROM ori9_clients");
        m_connection.Run("read_head", {});
        m_connection.Run("read_edits", {});
        check.integrity = "ok";
    } catch (const IoError& error) {
        check.integrity = error.what();
        return check;
    }
    const PgResult shared = m_connection.Run("shared", {});
    for (int row = 0; row < shared.Rows(); ++row) {
        check.sharedNumbers.push_back({shared.Int64(row, 0), shared.Int64(row, 1)});
    }
    return check;
}

void PgRegister::Reconnect() {
    const std::lock_guard lock(m_mutex);
    m_connection.Reconnect();
}

int PgRegister::BackendPid() const {
    const std::lock_guard lock(m_mutex);
    return m_connection.BackendPid();
}

// Each watcher opens a connection of its own to the same address.
std::unique_ptr<RegisterChanges> PgRegister::WatchChanges() const {
    return std::make_unique<PgChanges>(m_address);
}

// Both tables are locked before `held` is read, so nothing can be added between the check and the
// copy; a non-empty register throws before anything is sent.
void PgRegister::FillEmpty(const RegisterContents& contents) {
    const std::lock_guard lock(m_mutex);
    PgTransaction transaction(m_connection);
    // No desk adds a client between the look and the copy.
    m_connection.Execute("LOCK TABLE ori9_clients, ori9_readings IN SHARE ROW EXCLUSIVE MODE");
    if (m_connection.Run("held", {}).Int64(0, 0) > 0) {
        throw IoError(IoError::Kind::Failed, Describe(),
                      "The client register on " + Describe() +
                          " already holds clients or edited readings; nothing was copied");
    }
    InsertMany(contents.clients);
    if (!contents.clients.empty()) {
        // The register held no client: its ids are the new clients', in their order.
        const PgResult stored = m_connection.Run("ids", {});
        std::vector<long long> ids;
        ids.reserve(static_cast<std::size_t>(stored.Rows()));
        for (int row = 0; row < stored.Rows(); ++row) {
            ids.push_back(stored.Int64(row, 0));
        }
        FillConsultations(contents, ids);
    }
    Announce();
    // Letterhead and edits go in the same transaction, so a failure copies nothing at all.
    PutLetterhead(contents.letterhead);
    for (const ReadingEdit& edit : contents.edits) {
        PutReadingEdit(edit);
    }
    m_connection.Run("announce_edits", {});
    transaction.Commit();
    m_editCache.reset();
    // Outside the transaction, as in AppendAll.
    AnalyzeAfter(contents.clients.size());
}

} // namespace ori9
