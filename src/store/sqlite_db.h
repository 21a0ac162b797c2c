#pragma once

#include "core/io_error.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ori9 {

// One prepared statement, reused: Reset() before each use, typed binds (1-based), Step()
// until it returns false. Text is bound and read as UTF-8 bytes.
class Statement {
  public:
    Statement() = default;
    explicit Statement(sqlite3_stmt* statement);

    Statement& Reset();
    Statement& Bind(int index, long long value);
    Statement& Bind(int index, std::string_view text);
    bool Step(); // true while a row is ready; throws IoError on failure
    long long Int64(int column) const;
    std::string Text(int column) const; // NULL reads as ""
    // The text without a copy, valid until the next Step or Reset; NULL reads as "".
    std::string_view TextView(int column) const;
    bool IsNull(int column) const;

  private:
    [[noreturn]] void Fail(int code) const;

    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> m_statement;
};

// An open SQLCipher database file.
class Database {
  public:
    enum class Mode { ReadOnly, ReadWrite, Create };

    // Opens the file with its password and checks that the password fits. Writable
    // databases keep a rollback journal synced in full, so a commit survives a crash.
    static Database Open(const std::filesystem::path& file, std::string_view key, Mode mode);

    Statement Prepare(std::string_view sql);
    void Execute(const char* sql); // fixed statements only, never operator text
    long long LastInsertRowid() const;
    int Changes() const; // rows changed by the last statement
    int UserVersion();
    void SetUserVersion(int version);
    // "ok" when PRAGMA integrity_check finds nothing wrong.
    std::string IntegrityCheck();
    // "ok" when PRAGMA quick_check finds nothing wrong.
    std::string QuickCheck();
    // Copies the whole database with SQLite's online backup into `target`, keyed with `key`.
    // The copy is made privately beside the target and renamed over it only when complete;
    // targets in `keepOut` (the store itself), a register's files, folders, devices, links
    // and any file but an earlier backup are refused (SafeFileWriter, FileKind::Backup).
    void BackupTo(const std::filesystem::path& target, std::string_view key,
                  const std::vector<std::filesystem::path>& keepOut);
    // Writes every page again under `key`, in place and in one transaction (the rollback
    // journal keeps the pages under the old key until it commits, so a crash leaves the
    // file whole under one key or the other). It waits for the write lock like a save. The
    // engine does not tell whether the change was made, and leaves this connection unfit
    // for use either way: open the file again to learn which key fits.
    void Rekey(std::string_view key);
    // Whether the engine opened the file read-only (the file or its folder may not be
    // written).
    bool IsReadOnly() const;
    // Whether the file at the path is no longer the one this connection has open (it was
    // renamed, removed or replaced by another file since).
    bool HasMoved() const;

    const std::filesystem::path& file() const { return m_file; }
    sqlite3* handle() const { return m_db.get(); }

  private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Closer> m_db;
    std::filesystem::path m_file;
};

// Rolls the transaction back unless Commit() was called (an exception, an early return).
// It takes the write lock at once (BEGIN IMMEDIATE), waiting while other processes hold
// it, so that what it reads stays true until it commits. A file that was replaced at its
// path since it was opened is refused under the lock: what would be written into it
// would be lost with it.
class Transaction {
  public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(Transaction&& other) noexcept;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    Transaction& operator=(Transaction&&) = delete;
    void Commit();

  private:
    Database& m_db;
    bool m_open = true;
};

} // namespace ori9
