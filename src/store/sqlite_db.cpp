/*
 * Wraps the SQLite C API, with SQLCipher keying, in three owning types. Database owns a
 * connection, Statement owns a prepared statement that Database::Prepare hands out, and
 * Transaction holds a write transaction on a Database it borrows by reference. Every failing
 * engine call ends in Throw, which turns the result code into an IoError of kind Damaged, WrongKey
 * or Failed that names the file. A Database must come from Open, which keys the connection and
 * reads it once before anything else runs. Statements and Transactions use the connection's
 * handle, so they must not outlive their Database.
 */
#include "store/sqlite_db.h"

#include "core/safe_file_writer.h"

#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <random>
#include <system_error>
#include <thread>
#include <utility>

namespace ori9 {

namespace {

std::filesystem::path FileOf(sqlite3* db) {
    const char* name = db != nullptr ? sqlite3_db_filename(db, "main") : nullptr;
    return name != nullptr ? std::filesystem::path(name) : std::filesystem::path();
}

// Extended result codes keep the primary code in their low byte, so masking with 0xff lets
// SQLITE_IOERR_READ and plain SQLITE_IOERR, for example, be matched alike.
[[noreturn]] void Throw(sqlite3* db, int code, const std::filesystem::path& file) {
    const int primary = code & 0xff;
    if (primary == SQLITE_CORRUPT) {
        throw IoError(IoError::Kind::Damaged, file,
                      "The store file " + file.string() + " is damaged");
    }
    if (primary == SQLITE_NOTADB) {
        throw IoError(IoError::Kind::WrongKey, file,
                      "The store file " + file.string() +
                          " cannot be read: its password does not fit or it is damaged");
    }
    // A zero system errno means the failure did not come from the operating system, and the
    // generic message further down is used instead.
    if (primary == SQLITE_CANTOPEN && db != nullptr && sqlite3_system_errno(db) != 0) {
        // What the system said ("Permission denied"), not the engine's "unable to open".
        std::string where = file.string();
        std::error_code error;
        // With the error_code overloads, a link that cannot be read adds an empty target instead
        // of throwing a second exception in place of this one.
        if (std::filesystem::is_symlink(file, error)) {
            where += " (a link to " + std::filesystem::read_symlink(file, error).string() + ")";
        }
        throw IoError(IoError::Kind::Failed, file,
                      "The store file " + where +
                          " cannot be opened: " + std::strerror(sqlite3_system_errno(db)));
    }
    // When no connection exists there is no per-connection message, so the static text for the
    // code is used.
    const std::string detail = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw IoError(IoError::Kind::Failed, file,
                  "The store file " + file.string() + " cannot be used: " + detail);
}

// Thirty seconds. The same bound is used by the engine's busy handler and by the retry loop in the
// Transaction constructor.
constexpr int kBusyWaitMs = 30000;

// SQLITE_LOCKED is also treated as worth waiting for, alongside SQLITE_BUSY.
bool IsBusy(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

} // namespace

// Statement ---------------------------------------------------------------------------

void Statement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Statement::Statement(sqlite3_stmt* statement) : m_statement(statement) {}

// The file name is taken from the statement's own connection, so a Statement needs no pointer back
// to its Database.
void Statement::Fail(int code) const {
    sqlite3* db = sqlite3_db_handle(m_statement.get());
    Throw(db, code, FileOf(db));
}

// Bindings are cleared as well as reset, so a parameter left unbound in the next use reads as
// NULL, not as the value from the previous use.
Statement& Statement::Reset() {
    sqlite3_reset(m_statement.get());
    sqlite3_clear_bindings(m_statement.get());
    return *this;
}

Statement& Statement::Bind(int index, long long value) {
    const int code = sqlite3_bind_int64(m_statement.get(), index, value);
    if (code != SQLITE_OK) {
        Fail(code);
    }
    return *this;
}

// SQLITE_TRANSIENT makes the engine copy the bytes, so the string_view only has to live until this
// call returns.
Statement& Statement::Bind(int index, std::string_view text) {
    const int code = sqlite3_bind_text64(m_statement.get(), index, text.data(), text.size(),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
    if (code != SQLITE_OK) {
        Fail(code);
    }
    return *this;
}

bool Statement::Step() {
    const int code = sqlite3_step(m_statement.get());
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code == SQLITE_DONE) {
        return false;
    }
    // Fail never returns, so control does not fall off the end of this function.
    Fail(sqlite3_extended_errcode(sqlite3_db_handle(m_statement.get())));
}

long long Statement::Int64(int column) const {
    return sqlite3_column_int64(m_statement.get(), column);
}

std::string Statement::Text(int column) const {
    return std::string(TextView(column));
}

// The text pointer is fetched before the byte count, as SQLite requires, because reading the text
// may convert the value and change its length.
std::string_view Statement::TextView(int column) const {
    const auto* text = sqlite3_column_text(m_statement.get(), column);
    if (text == nullptr) {
        return {};
    }
    const int size = sqlite3_column_bytes(m_statement.get(), column);
    return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)};
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(m_statement.get(), column) == SQLITE_NULL;
}

// Database ----------------------------------------------------------------------------

void Database::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

// Without the Create mode, a missing file is reported as Missing here. Otherwise the engine would
// report only a generic open failure.
Database Database::Open(const std::filesystem::path& file, std::string_view key, Mode mode) {
    std::error_code error;
    if (mode != Mode::Create && !std::filesystem::is_regular_file(file, error)) {
        throw IoError(IoError::Kind::Missing, file,
                      "The store file " + file.string() + " is missing");
    }
    const int flags = mode == Mode::ReadOnly    ? SQLITE_OPEN_READONLY
                      : mode == Mode::ReadWrite ? SQLITE_OPEN_READWRITE
                                                : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* raw = nullptr;
    // One thread does all store work; a connection is never shared between threads.
    const int code = sqlite3_open_v2(file.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // The raw handle is given to the Database before any check. If an error is thrown, the Closer
    // releases the handle that sqlite3_open_v2 hands back even when opening fails.
    Database db;
    db.m_db.reset(raw);
    db.m_file = file;
    if (code != SQLITE_OK) {
        Throw(raw, code, file);
    }
    const int keyed = sqlite3_key(raw, key.data(), static_cast<int>(key.size()));
    if (keyed != SQLITE_OK) {
        Throw(raw, keyed, file);
    }
    // Other processes saving at the same time hold the lock for a moment each; waiting
    // for them is ordinary, not a failure.
    sqlite3_busy_timeout(raw, kBusyWaitMs);
    // The first read decrypts page 1: a wrong password shows here as "not a database".
    db.Execute("SELECT count(*) FROM sqlite_master");
    // Read-only connections skip these settings. Changing the journal mode needs write access to
    // the file.
    if (mode != Mode::ReadOnly) {
        db.Execute("PRAGMA journal_mode = DELETE");
        db.Execute("PRAGMA synchronous = FULL");
    }
    // A negative cache_size is read by SQLite as kibibytes, so this gives a 16 MiB page cache for
    // each connection.
    db.Execute("PRAGMA cache_size = -16384");
    return db;
}

Statement Database::Prepare(std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    const int code =
        sqlite3_prepare_v2(m_db.get(), sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    if (code != SQLITE_OK) {
        Throw(m_db.get(), code, m_file);
    }
    return Statement(raw);
}

// The extended code is passed to Throw so that Throw can mask it. Any error message sqlite3_exec
// could return is not requested.
void Database::Execute(const char* sql) {
    const int code = sqlite3_exec(m_db.get(), sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        Throw(m_db.get(), sqlite3_extended_errcode(m_db.get()), m_file);
    }
}

long long Database::LastInsertRowid() const {
    return sqlite3_last_insert_rowid(m_db.get());
}

int Database::Changes() const {
    return sqlite3_changes(m_db.get());
}

int Database::UserVersion() {
    Statement statement = Prepare("PRAGMA user_version");
    statement.Step();
    return static_cast<int>(statement.Int64(0));
}

void Database::SetUserVersion(int version) {
    // PRAGMA takes no bound parameters; the number is ours, not the operator's.
    const std::string sql = "PRAGMA user_version = " + std::to_string(version);
    Execute(sql.c_str());
}

// Each row the check returns becomes one line. With two problem rows, the result is "row one\nrow
// two"; with nothing wrong, it is the single "ok".
std::string Database::IntegrityCheck() {
    Statement statement = Prepare("PRAGMA integrity_check");
    std::string result;
    while (statement.Step()) {
        result += (result.empty() ? "" : "\n") + statement.Text(0);
    }
    return result;
}

std::string Database::QuickCheck() {
    Statement statement = Prepare("PRAGMA quick_check");
    std::string result;
    while (statement.Step()) {
        result += (result.empty() ? "" : "\n") + statement.Text(0);
    }
    return result;
}

// The inner scope closes the copy's connection before Commit renames the temporary file over the
// target, so the rename never moves a file that is still open.
void Database::BackupTo(const std::filesystem::path& target, std::string_view key,
                        const std::vector<std::filesystem::path>& keepOut) {
    SafeFileWriter writer(target, FileKind::Backup, keepOut);
    {
        Database copy = Open(writer.temporaryFile(), key, Mode::Create);
        sqlite3_backup* backup = sqlite3_backup_init(copy.handle(), "main", m_db.get(), "main");
        if (backup == nullptr) {
            Throw(copy.handle(), sqlite3_errcode(copy.handle()), target);
        }
        // Passing -1 copies every page in one step, so there is no need to loop or to handle pages
        // the source changes between steps.
        const int stepped = sqlite3_backup_step(backup, -1);
        const int finished = sqlite3_backup_finish(backup);
        if (stepped != SQLITE_DONE || finished != SQLITE_OK) {
            Throw(copy.handle(), stepped != SQLITE_DONE ? stepped : finished, target);
        }
    }
    writer.Commit();
}

void Database::Rekey(std::string_view key) {
    sqlite3_rekey(m_db.get(), key.data(), static_cast<int>(key.size()));
}

bool Database::IsReadOnly() const {
    return sqlite3_db_readonly(m_db.get(), "main") == 1;
}

// If the file control fails, this reports "not moved", so an engine or VFS that cannot answer does
// not block every write.
bool Database::HasMoved() const {
    int moved = 0;
    if (sqlite3_file_control(m_db.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK) {
        return false;
    }
    return moved != 0;
}

// Transaction -------------------------------------------------------------------------

Transaction::Transaction(Database& db) : m_db(db) {
    // The busy handler waits for the lock; should the engine still answer "busy" (it
    // gives up at once where waiting could deadlock), try again after a short random
    // pause, for as long as the busy handler would have waited.
    std::minstd_rand pause(
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // For example, the first BEGIN IMMEDIATE at time t fails with SQLITE_BUSY. The loop then
    // sleeps 5–24 ms and tries again, until t + 30 s has passed, after which the busy error is
    // thrown.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyWaitMs);
    while (true) {
        const int code = sqlite3_exec(m_db.handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (code == SQLITE_OK) {
            // The check runs only after the lock is held, so no other process can swap the file
            // between the check and this transaction's writes.
            if (m_db.HasMoved()) {
                sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
                // m_open is cleared before the throw so that the destructor does not issue a
                // second ROLLBACK. The destructor does not run anyway for a constructor that
                // throws.
                m_open = false;
                throw IoError(IoError::Kind::Failed, m_db.file(),
                              "The store file " + m_db.file().string() +
                                  " was replaced by another file while it was open here; "
                                  "nothing was written");
            }
            return;
        }
        const int extended = sqlite3_extended_errcode(m_db.handle());
        if (!IsBusy(extended) || std::chrono::steady_clock::now() > giveUp) {
            Throw(m_db.handle(), extended, m_db.file());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + pause() % 20));
    }
}

// The source is marked closed so that only the new object rolls back or commits.
Transaction::Transaction(Transaction&& other) noexcept
    : m_db(other.m_db), m_open(std::exchange(other.m_open, false)) {}

Transaction::~Transaction() {
    if (m_open) {
        sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

// If COMMIT throws, m_open stays true and the destructor rolls back what was left.
void Transaction::Commit() {
    m_db.Execute("COMMIT");
    m_open = false;
}

} // namespace ori9
