#pragma once

#include "records/client_record.h"
#include "records/letterhead.h"
#include "store/sqlite_db.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ori9 {

// A client as stored: its place in the stored order (the order appended) and the record.
struct StoredClient {
    long long id = 0;
    ClientRecord record;

    friend bool operator==(const StoredClient&, const StoredClient&) = default;
};

// Which clients a list shows. The operator's text is matched literally as a prefix:
// quotes, %, _, *, [ and backslashes are ordinary characters.
struct ClientFilter {
    enum class Kind { All, RefPrefix, NamePrefix, BirthMonth };
    Kind kind = Kind::All;
    std::string text; // the prefix (bytes as typed) for RefPrefix and NamePrefix
    int month = 0;    // 1-12 for BirthMonth

    static ClientFilter All() { return {}; }
    static ClientFilter RefPrefix(std::string prefix) { return {Kind::RefPrefix, prefix, 0}; }
    static ClientFilter NamePrefix(std::string prefix) { return {Kind::NamePrefix, prefix, 0}; }
    static ClientFilter BirthMonth(int month) { return {Kind::BirthMonth, {}, month}; }
};

// The client store "Data/Base": the client register, the letterhead and the form table.
// Every change is one transaction. Throws StoreError when the file cannot be used.
class ClientStore final : public LetterheadSource {
  public:
    // 1: the register, the letterhead and the form table; 2: M_NAME_DEVANAGARI.
    static constexpr int kSchemaVersion = 2;

    // Opens the store, creating it with an empty register and the sample letterhead
    // when the file is missing.
    explicit ClientStore(const std::filesystem::path& file);

    const std::filesystem::path& file() const { return m_db.file(); }

    // 1 for an empty register, otherwise the last stored record's REF_NO plus 1.
    long long NextReferenceNumber();

    StoredClient Append(const ClientRecord& record);
    // Appends every record in one transaction: all are stored or none.
    std::size_t AppendAll(const std::vector<ClientRecord>& records);

    // The clients the filter lets through, in stored order, after the place `afterId`,
    // at most `limit` of them (negative: all). Paging keeps a long list cheap to show.
    std::vector<StoredClient> Find(const ClientFilter& filter, long long afterId = 0,
                                   long long limit = -1);

    // Deletes one client; returns it so that the delete can be undone with Restore.
    std::optional<StoredClient> Delete(long long id);
    // Deletes the first client (in stored order) with this number.
    std::optional<StoredClient> DeleteFirstWithRef(long long refNo);
    // Puts a deleted client back at its old place in the stored order (or at the end
    // when that place has been taken).
    StoredClient Restore(const StoredClient& client);

    // The letterhead record; empty lines when the table holds none or cannot be read.
    Letterhead Read() const override;
    void WriteLetterhead(const Letterhead& letterhead);

    // A consistent copy of the whole store, with the same password.
    void BackupTo(const std::filesystem::path& target);
    std::string IntegrityCheck() { return m_db.IntegrityCheck(); }

  private:
    void CreateSchema();
    void CreateFirstTables();
    void AddDevanagariNames();
    StoredClient Insert(const ClientRecord& record, std::optional<long long> id);
    std::optional<StoredClient> ReadOne(Statement& statement);

    Database m_db;
    Statement m_insert;
    Statement m_insertAt;
    Statement m_exists;
    Statement m_lastRef;
    Statement m_findAll;
    Statement m_findRef;
    Statement m_findName;
    Statement m_findMonth;
    Statement m_byId;
    Statement m_firstWithRef;
    Statement m_delete;
    mutable Statement m_readHead;
    Statement m_updateHead;
    Statement m_insertHead;
};

} // namespace ori9
