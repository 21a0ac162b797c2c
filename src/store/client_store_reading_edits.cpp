// The practitioner's edited readings, kept in the client store beside the register.
#include "store/client_store.h"
#include "store/stored_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

// Returns a cached map of every edit, keyed by file and key. The whole table is read again only
// when there is no cache or when the number m_dataVersion reads differs from the one cached. A
// query that gives no row counts as -1.
const std::map<ClientStore::EditKey, ReadingEdit, std::less<>>& ClientStore::Edits() const {
    m_dataVersion.Reset();
    const long long version = m_dataVersion.Step() ? m_dataVersion.Int64(0) : -1;
    m_dataVersion.Reset();
    // If the cache was built at 7 and another write now reads 8, the map is rebuilt. While the
    // number stays 7, the cached map is returned as it is.
    if (!m_editCache || version != m_editCacheVersion) {
        std::map<EditKey, ReadingEdit, std::less<>> edits;
        m_readEdits.Reset();
        while (m_readEdits.Step()) {
            ReadingEdit edit{m_readEdits.Text(0), m_readEdits.Text(1),
                             SplitStoredLines(m_readEdits.Text(2)), m_readEdits.Text(3)};
            EditKey key{edit.file, edit.key};
            // emplace keeps the first row met for a file and key; a later row with the same pair
            // does not replace it.
            edits.emplace(std::move(key), std::move(edit));
        }
        m_readEdits.Reset();
        m_editCache = std::move(edits);
        m_editCacheVersion = version;
    }
    return *m_editCache;
}

// Copies the edits in the map's key order.
std::vector<ReadingEdit> ClientStore::ReadingEditList() const {
    std::vector<ReadingEdit> list;
    for (const auto& [key, edit] : Edits()) {
        list.push_back(edit);
    }
    return list;
}

std::optional<ReadingEdit> ClientStore::FindReadingEdit(std::string_view file,
                                                        std::string_view key) const {
    const auto& edits = Edits();
    // The file is passed through StoredFileName, as PutReadingEdit does when storing, so both
    // sides compare the same form of the name.
    const auto found = edits.find(EditKey{StoredFileName(file), std::string(key)});
    if (found == edits.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<std::vector<std::string>> ClientStore::EditedLines(std::string_view file,
                                                                 std::string_view key) const {
    // Any IoError is swallowed, and both statements are reset so the next call starts from a clean
    // state. The caller then gets nullopt, the same as when there is no edit.
    try {
        const auto& edits = Edits();
        if (edits.empty()) {
            return std::nullopt;
        }
        const auto found = edits.find(EditKey{StoredFileName(file), std::string(key)});
        if (found == edits.end()) {
            return std::nullopt;
        }
        return found->second.lines;
    } catch (const IoError&) {
        m_readEdits.Reset();
        m_dataVersion.Reset();
        return std::nullopt; // the shipped text rather than no report
    }
}

void ClientStore::PutReadingEdit(const ReadingEdit& edit) {
    // Reset comes first so the prepared statement can be run again. The lines are joined by
    // JoinStoredLines, and Edits splits them back with SplitStoredLines. The cache is not touched
    // here: each caller forgets it after its commit.
    m_putEdit.Reset()
        .Bind(1, StoredFileName(edit.file))
        .Bind(2, edit.key)
        .Bind(3, JoinStoredLines(edit.lines))
        .Bind(4, edit.changed);
    m_putEdit.Step();
    m_putEdit.Reset();
}

ReadingEdit ClientStore::SaveReadingEdit(ReadingEdit edit) {
    {
        Transaction transaction = BeginWriting();
        PutReadingEdit(edit);
        transaction.Commit();
    }
    ForgetEditCache();
    return FindReadingEdit(edit.file, edit.key).value_or(edit);
}

void ClientStore::SaveReadingEdits(const std::vector<ReadingEdit>& edits) {
    // All the edits go into one transaction, and the cache is forgotten once, after the commit.
    Transaction transaction = BeginWriting();
    for (const ReadingEdit& edit : edits) {
        PutReadingEdit(edit);
    }
    transaction.Commit();
    ForgetEditCache();
}

bool ClientStore::ResetReadingEdit(std::string_view file, std::string_view key) {
    Transaction transaction = BeginWriting();
    m_resetEdit.Reset().Bind(1, StoredFileName(file)).Bind(2, key);
    m_resetEdit.Step();
    m_resetEdit.Reset();
    // This counts only the DELETE just run, so it is true when a stored edit was removed.
    const bool removed = m_db.Changes() > 0;
    transaction.Commit();
    ForgetEditCache();
    return removed;
}

int ClientStore::ResetAllReadingEdits() {
    Transaction transaction = BeginWriting();
    m_db.Execute("DELETE FROM readings");
    // The number of edit rows deleted, zero when there were none.
    const int removed = m_db.Changes();
    transaction.Commit();
    ForgetEditCache();
    return removed;
}

} // namespace ori9
