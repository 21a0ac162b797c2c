#pragma once

#include "records/client_record.h"
#include "records/letterhead.h"
#include "store/sqlite_db.h"
#include "texts/reading_edits.h"

#include <cstddef>
#include <filesystem>
#include <map>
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

// The client store "Data/Base": the client register, the letterhead, the form table and the
// practitioner's edited readings. Every change is one transaction. Throws StoreError when the
// file cannot be used.
class ClientStore final : public LetterheadSource, public ReadingEdits {
  public:
    // 1: register, letterhead and form; 2: edited readings.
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

    // Edited readings, by file (the program's spelling) and key. Lines are UTF-8.
    std::vector<ReadingEdit> ReadingEditList() const;
    std::optional<ReadingEdit> FindReadingEdit(std::string_view file, std::string_view key) const;
    // Keeps the edit in place of any earlier one; an empty `changed` is stamped with now.
    ReadingEdit SaveReadingEdit(ReadingEdit edit);
    // Keeps every edit given (each replacing an earlier one of its section) in one transaction.
    void SaveReadingEdits(const std::vector<ReadingEdit>& edits);
    // Removes the edit: the section reads the shipped text again. False when there was none.
    bool ResetReadingEdit(std::string_view file, std::string_view key);
    // Removes every edit; returns how many there were.
    int ResetAllReadingEdits();
    std::optional<std::vector<std::string>> EditedLines(std::string_view file,
                                                        std::string_view key) const override;

    // A consistent copy of the whole store, with the same password.
    void BackupTo(const std::filesystem::path& target);
    std::string IntegrityCheck() { return m_db.IntegrityCheck(); }

  private:
    void CreateSchema();
    void CreateRegister();
    void AddReadings();
    void PutReadingEdit(const ReadingEdit& edit);
    void ForgetEditCache() const { m_editCache.reset(); }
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
    mutable Statement m_readEdits;
    Statement m_putEdit;
    Statement m_resetEdit;
    mutable Statement m_dataVersion;
    // The edits as the section reader asks for them, read again when another connection
    // changed the store (its data version) or this one did.
    using EditKey = std::pair<std::string, std::string>;
    mutable std::optional<std::map<EditKey, ReadingEdit, std::less<>>> m_editCache;
    mutable long long m_editCacheVersion = -1;
    const std::map<EditKey, ReadingEdit, std::less<>>& Edits() const;
};

} // namespace ori9
