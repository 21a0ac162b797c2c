#include "store/client_store.h"
#include "store/client_rows.h"
#include "store/file_schema_step.h"
#include "store/stored_text.h"

#include "core/devanagari_spelling.h"
#include "core/message_texts.h"
#include "core/safe_file_writer.h"
#include "store/leftover_copies.h"
#include "store/store_files.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <limits>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ori9 {

namespace {

// The name search compares as SQLite's LIKE and its NOCASE collation do: ASCII letters
// without regard to case, every other byte as it is.
std::string FoldAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// The least text above every text that starts with `prefix` (in byte order): the prefix
// without its trailing 0xFF bytes, its last byte raised by one. Empty when there is none
// (a prefix of 0xFF bytes only, which no UTF-8 text starts with).
std::string PrefixEnd(std::string prefix) {
    while (!prefix.empty() && static_cast<unsigned char>(prefix.back()) == 0xFF) {
        prefix.pop_back();
    }
    if (!prefix.empty()) {
        prefix.back() = static_cast<char>(static_cast<unsigned char>(prefix.back()) + 1);
    }
    return prefix;
}

// The most number ranges a reference prefix needs: one per length of number it can begin,
// up to the nineteen digits of the largest whole number the register can hold.
constexpr int kRefRangeSlots = 19;

// The numbers whose decimal text starts with `prefix`, as ranges: "12" is 12, 120-129,
// 1200-1299, ... A registration number is digits only, never negative, so a prefix that
// is not digits begins none; "0" begins only 0 itself.
std::vector<std::pair<long long, long long>> RefPrefixRanges(std::string_view prefix) {
    std::vector<std::pair<long long, long long>> ranges;
    constexpr long long kMax = std::numeric_limits<long long>::max();
    long long value = 0;
    for (const char c : prefix) {
        if (c < '0' || c > '9' || value > (kMax - (c - '0')) / 10) {
            return ranges; // not a number, or beyond any the register can hold
        }
        value = value * 10 + (c - '0');
    }
    if (prefix.size() > 1 && prefix.front() == '0') {
        return ranges; // no number is written with a leading zero
    }
    if (value == 0) {
        ranges.emplace_back(0, 0);
        return ranges;
    }
    long long span = 1; // how many numbers of this length begin with the prefix
    for (long long low = value;;) {
        const long long high = span - 1 > kMax - low ? kMax : low + (span - 1);
        ranges.emplace_back(low, high);
        if (low > kMax / 10 || span > kMax / 10) {
            return ranges;
        }
        low *= 10;
        span *= 10;
    }
}

// A LIKE pattern that matches `prefix` literally at the start ('\' is the escape).
std::string LiteralPrefixPattern(const std::string& prefix) {
    std::string pattern;
    for (const char c : prefix) {
        if (c == '%' || c == '_' || c == '\\') {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern + '%';
}

std::string Select(const char* condition) {
    return std::string("SELECT ") + kClientColumns + " FROM data WHERE " + condition +
           " AND id > ?1 ORDER BY id LIMIT ?2";
}

// The page cache of the register, in KiB: at least what every store has, at most what keeps
// an import (whose changed pages wait in the cache) small in memory.
constexpr long long kLeastCacheKiB = 16 * 1024;
constexpr long long kMostCacheKiB = 64 * 1024;

// A search with a limit first looks at this many clients in stored order after the place
// it starts from: a search that many clients match fills its page there at once. Only when
// they hold too few does it turn to the index.
constexpr long long kSearchWindow = 4096;

// REF_NO in any of kRefRangeSlots ranges, bound from ?4 on (an unused range is bound empty).
std::string RefRangesCondition() {
    std::string condition = "(";
    for (int slot = 0; slot < kRefRangeSlots; ++slot) {
        const int low = 4 + 2 * slot;
        condition += (slot == 0 ? "" : " OR ") + std::string("REF_NO BETWEEN ?") +
                     std::to_string(low) + " AND ?" + std::to_string(low + 1);
    }
    return condition + ")";
}

// The name and number searches, each in two forms that share their parameters: ?1 after
// this id, ?2 up to this id (the window), ?3 at most this many, then the search's own.
//
// Names: ?4 and ?5 the NOCASE range of the prefix, ?6 the LIKE pattern. The range lets the
// index find the candidates; LIKE keeps the match exactly as it has always been (literal,
// ASCII letters in either case, every other character as it is). The name index holds
// every column, so the clients of one name are read side by side from it, never a table
// page each; they come in name order and are put into stored order by the caller.
// Numbers: ?4 on, the ranges of the prefix. Their ids are gathered from the number index
// and the rows read in the order of the ids.
// The indexes are named: left to itself, the engine would rather walk the whole table in
// stored order than sort what an index found.
std::string SearchSql(ClientFilter::Kind kind, bool window) {
    const std::string rows = std::string("SELECT ") + kClientColumns + " FROM data ";
    const std::string inWindow = "NOT INDEXED WHERE id > ?1 AND id <= ?2 AND ";
    if (kind == ClientFilter::Kind::NamePrefix) {
        const std::string like = "M_NAME LIKE ?6 ESCAPE '\\'";
        return window ? rows + inWindow + like + " ORDER BY id LIMIT ?3"
                      : rows +
                            "INDEXED BY data_name WHERE M_NAME >= ?4 COLLATE NOCASE AND "
                            "M_NAME < ?5 COLLATE NOCASE AND " +
                            like + " AND id > ?1";
    }
    return window ? rows + inWindow + RefRangesCondition() + " ORDER BY id LIMIT ?3"
                  : rows + "WHERE id IN (SELECT id FROM data INDEXED BY data_ref WHERE " +
                        RefRangesCondition() + " AND id > ?1) ORDER BY id LIMIT ?3";
}

// The query of Find for the other filters: ?1 after this id, ?2 at most this many, ?3 the
// month.
// The phone digits: ?3 the digits. A name in Devanagari: ?3 and ?4 the range of the
// names that start with the prefix (in byte order, as the index keeps them).
std::string FindSql(ClientFilter::Kind kind) {
    switch (kind) {
    case ClientFilter::Kind::BirthMonth:
        return Select("CAST(substr(D_O_B, 6, 2) AS INTEGER) = ?3");
    case ClientFilter::Kind::PhoneDigits:
        return Select("instr(PHONE_DIGITS, ?3) > 0");
    case ClientFilter::Kind::NamePrefix:
        return std::string("SELECT ") + kClientColumns +
               " FROM data INDEXED BY data_devanagari WHERE M_NAME_DEVANAGARI >= ?3 AND "
               "M_NAME_DEVANAGARI < ?4 AND id > ?1 ORDER BY id LIMIT ?2";
    case ClientFilter::Kind::All:
    case ClientFilter::Kind::RefPrefix:
        break;
    }
    return Select("1");
}

// Binds a client's Devanagari name and card fields from ?9 on (M_NAME_DEVANAGARI, PHONE,
// EMAIL, LANG, NOTES, PHONE_DIGITS); an empty one, and English, stay unbound: NULL.
void BindCardFields(Statement& statement, const ClientRecord& record) {
    const auto bindText = [&statement](int index, const std::string& text) {
        if (!text.empty()) {
            statement.Bind(index, text);
        }
    };
    bindText(9, record.nameDevanagari);
    bindText(10, record.phone);
    bindText(11, record.email);
    if (record.language == Language::Hindi) {
        statement.Bind(12, LanguageText(Language::Hindi));
    }
    bindText(13, record.notes);
    bindText(14, ClientFilter::PhoneDigits(record.phone).text);
}

} // namespace

ClientStore::ClientStore(const std::filesystem::path& file, RegisterOpening opening,
                         std::string key)
    : m_key(std::move(key)) {
    struct stat info {};
    if (stat(file.c_str(), &info) != 0) {
        if (opening == RegisterOpening::ExistingOnly) {
            const std::filesystem::path folder = file.parent_path();
            throw IoError(IoError::Kind::Missing, file,
                          "No client register in " +
                              (folder.empty() ? std::string(".") : folder.string()));
        }
        CreateAtomically(file);
    } else if (!S_ISREG(info.st_mode)) {
        throw IoError(IoError::Kind::Failed, file,
                      "The store file " + file.string() + " is not a regular file");
    } else if (info.st_size == 0) {
        // An empty file is a register that lost everything, not a new one.
        ThrowDamagedFile(file, "the file is empty");
    }
    try {
        m_db = Database::Open(file, m_key, Database::Mode::ReadWrite);
        CreateSchema();
        CheckOnOpen();
        PrepareStatements();
        SizePageCache();
        RemoveLeftovers();
    } catch (const IoError& error) {
        if (error.kind() != IoError::Kind::Damaged) {
            throw;
        }
        // A spoiled page of the schema: the operator is told of the backup all the same.
        ThrowDamagedFile(file, "its pages cannot be read");
    }
}

// The page cache (decrypted pages) as large as the register, so that a search that comes
// again finds its pages ready: at least the 16 MiB of every store, and at most 64 MiB,
// since an import keeps the pages it changed in the cache until it is full.
void ClientStore::SizePageCache() {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file(), error);
    SetPageCache(error ? kLeastCacheKiB
                       : std::clamp(static_cast<long long>(bytes / 1024) + 1024, kLeastCacheKiB,
                                    kMostCacheKiB));
}

void ClientStore::SetPageCache(long long kib) {
    const std::string pragma = "PRAGMA cache_size = -" + std::to_string(kib);
    m_db.Execute(pragma.c_str());
}

void ClientStore::PrepareStatements() {
    const std::string insert =
        "INSERT INTO data (REF_NO, M_NAME, D_O_B, PRD_DATE, ADD1, ADD2, ADD3, "
        "M_NAME_DEVANAGARI, PHONE, EMAIL, LANG, NOTES, PHONE_DIGITS) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?9, ?10, ?11, ?12, ?13, ?14)";
    m_insert = m_db.Prepare(insert);
    m_insertAt = m_db.Prepare(
        "INSERT INTO data (REF_NO, M_NAME, D_O_B, PRD_DATE, ADD1, ADD2, ADD3, id, "
        "M_NAME_DEVANAGARI, PHONE, EMAIL, LANG, NOTES, PHONE_DIGITS) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)");
    m_exists = m_db.Prepare("SELECT 1 FROM data WHERE id = ?1");
    m_lastRef = m_db.Prepare("SELECT REF_NO FROM data ORDER BY id DESC LIMIT 1");
    m_findAll = m_db.Prepare(FindSql(ClientFilter::Kind::All));
    m_findMonth = m_db.Prepare(FindSql(ClientFilter::Kind::BirthMonth));
    m_findPhone = m_db.Prepare(FindSql(ClientFilter::Kind::PhoneDigits));
    m_findDevanagari = m_db.Prepare(FindSql(ClientFilter::Kind::NamePrefix));
    m_findRef = m_db.Prepare(SearchSql(ClientFilter::Kind::RefPrefix, false));
    m_windowRef = m_db.Prepare(SearchSql(ClientFilter::Kind::RefPrefix, true));
    m_findName = m_db.Prepare(SearchSql(ClientFilter::Kind::NamePrefix, false));
    m_windowName = m_db.Prepare(SearchSql(ClientFilter::Kind::NamePrefix, true));
    m_lastId = m_db.Prepare("SELECT max(id) FROM data");
    m_byId = m_db.Prepare(std::string("SELECT ") + kClientColumns + " FROM data WHERE id = ?1");
    m_withRef = m_db.Prepare(std::string("SELECT ") + kClientColumns +
                             " FROM data WHERE REF_NO = ?1 ORDER BY id");
    m_allRefs = m_db.Prepare("SELECT REF_NO FROM data");
    m_delete = m_db.Prepare("DELETE FROM data WHERE id = ?1");
    m_readHead =
        m_db.Prepare("SELECT HEADER, H1, H2, H3, F1, F2, BRAND FROM head ORDER BY rowid LIMIT 1");
    m_updateHead = m_db.Prepare("UPDATE head SET HEADER = ?1, H1 = ?2, H2 = ?3, H3 = ?4, F1 = ?5, "
                                "F2 = ?6, BRAND = ?7 WHERE rowid = (SELECT min(rowid) FROM head)");
    m_insertHead = m_db.Prepare("INSERT INTO head (HEADER, H1, H2, H3, F1, F2, BRAND) VALUES (?1, "
                                "?2, ?3, ?4, ?5, ?6, ?7)");
    m_readEdits =
        m_db.Prepare("SELECT SECTION_FILE, SECTION_KEY, TEXT_LINES, CHANGED FROM readings "
                     "ORDER BY SECTION_FILE, SECTION_KEY");
    m_putEdit = m_db.Prepare(
        "INSERT OR REPLACE INTO readings (SECTION_FILE, SECTION_KEY, TEXT_LINES, CHANGED) "
        "VALUES (?1, ?2, ?3, coalesce(nullif(?4, ''), strftime('%Y-%m-%d %H:%M:%S', 'now')))");
    m_resetEdit = m_db.Prepare("DELETE FROM readings WHERE SECTION_FILE = ?1 AND SECTION_KEY = ?2");
    m_dataVersion = m_db.Prepare("PRAGMA data_version");
}

void ClientStore::CreateAtomically(const std::filesystem::path& file) {
    const std::filesystem::path folder =
        file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    RemoveLeftoverCopies(file, LeftoverOwner::Register);
    std::string pattern = (folder / ("." + file.filename().string() + ".new.XXXXXX")).string();
    const int fd = mkostemp(pattern.data(), O_CLOEXEC); // new and the owner's alone
    if (fd < 0) {
        throw IoError(IoError::Kind::Failed, file,
                      "The store file " + file.string() +
                          " cannot be created: " + std::strerror(errno));
    }
    close(fd);
    const std::filesystem::path made = pattern;
    struct Remover {
        std::filesystem::path path;
        ~Remover() { unlink(path.c_str()); }
    } remover{made};
    {
        m_db = Database::Open(made, m_key, Database::Mode::Create);
        CreateSchema();
        m_db = Database();
    }
    const int synced = open(made.c_str(), O_RDONLY | O_CLOEXEC);
    if (synced >= 0) {
        fsync(synced);
        close(synced);
    }
    // Put in place only where nothing is yet: a register another process made meanwhile
    // is kept, and this one goes.
    if (renameat2(AT_FDCWD, made.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0) {
        return;
    }
    if (errno == EEXIST) {
        return;
    }
    if (link(made.c_str(), file.c_str()) != 0 && errno != EEXIST) {
        throw IoError(IoError::Kind::Failed, file,
                      "The store file " + file.string() +
                          " cannot be created: " + std::strerror(errno));
    }
}

void ClientStore::CreateSchema() {
    const auto checkVersion = [this](int version) {
        if (version > kSchemaVersion) {
            throw IoError(IoError::Kind::NewerVersion, file(),
                          "The store file " + file().string() +
                              " was made by a newer version of the program");
        }
        return version == kSchemaVersion;
    };
    // An existing store is only read here; the write lock is taken to create one.
    if (checkVersion(m_db.UserVersion())) {
        return;
    }
    Transaction transaction(m_db);
    const int version = m_db.UserVersion();
    if (checkVersion(version)) {
        return; // another process created it meanwhile
    }
    // Each kind's steps, in the order of the versions, so that an older store keeps
    // everything it holds.
    for (const FileSchemaStep& step : RegisterFileSchema()) {
        if (step.version > version) {
            step.apply(m_db);
        }
    }
    m_db.SetUserVersion(kSchemaVersion);
    transaction.Commit();
}

namespace {

// The file beside the store that names its latest backup.
std::filesystem::path LatestBackupNote(const std::filesystem::path& store) {
    std::filesystem::path note = store;
    note += ".last-backup";
    return note;
}

} // namespace

void ClientStore::ThrowDamaged(const std::string& what) const {
    ThrowDamagedFile(file(), what);
}

void ClientStore::ThrowDamagedFile(const std::filesystem::path& file, const std::string& what) {
    std::string backup;
    std::ifstream note(LatestBackupNote(file), std::ios::binary);
    std::getline(note, backup);
    throw IoError(
        IoError::Kind::Damaged, file,
        "The client register " + file.string() + " is damaged (" + what +
            "). Nothing was written to it. Restore it from " +
            (backup.empty() ? std::string("your latest backup") : "the backup " + backup) + ".");
}

void ClientStore::CheckOnOpen() {
    // Cheap: the tables the program needs, and a file as long as its pages say. Read
    // under one shared lock, so that no other process grows the file in between.
    m_db.Execute("BEGIN");
    struct Finish {
        Database& db;
        ~Finish() { sqlite3_exec(db.handle(), "COMMIT", nullptr, nullptr, nullptr); }
    } finish{m_db};
    Statement tables = m_db.Prepare(
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('data', 'head')");
    tables.Step();
    const long long found = tables.Int64(0);
    tables = Statement();
    Statement pages = m_db.Prepare("PRAGMA page_count");
    pages.Step();
    const long long pageCount = pages.Int64(0);
    pages = m_db.Prepare("PRAGMA page_size");
    pages.Step();
    const long long pageSize = pages.Int64(0);
    pages = Statement();
    struct stat info {};
    if (found != 2) {
        ThrowDamaged("its client or letterhead table is missing");
    }
    if (stat(file().c_str(), &info) != 0 || pageSize <= 0 || info.st_size < pageCount * pageSize ||
        info.st_size % pageSize != 0) {
        ThrowDamaged("the file is shorter than its pages or cut in the middle of one");
    }
}

void ClientStore::CheckBeforeWriting() {
    if (m_checkedForWriting) {
        return;
    }
    // A damaged page elsewhere must not be buried under new records.
    std::string result;
    try {
        result = m_db.QuickCheck();
    } catch (const IoError& error) {
        if (error.kind() != IoError::Kind::Damaged) {
            throw;
        }
        result = "its pages cannot be read";
    }
    if (result != "ok") {
        ThrowDamaged(result.substr(0, result.find('\n')));
    }
    m_checkedForWriting = true;
}

long long ClientStore::NextReferenceNumber() {
    m_lastRef.Reset();
    std::optional<long long> last;
    if (m_lastRef.Step()) {
        last = m_lastRef.Int64(0);
    }
    m_lastRef.Reset();
    const long long next = ori9::NextReferenceNumber(last);
    if (next >= 1 && next <= kLargestReferenceNumber) {
        return next;
    }
    std::vector<long long> used;
    Statement all = m_db.Prepare("SELECT REF_NO FROM data");
    while (all.Step()) {
        used.push_back(all.Int64(0));
    }
    const auto free = LowestFreeReferenceNumber(std::move(used));
    if (!free) {
        throw IoError(IoError::Kind::Failed, file(),
                      "Every registration number of " + file().string() + " is taken");
    }
    return *free;
}

StoredClient ClientStore::AppendWithNextNumber(const ClientRecord& record) {
    Transaction transaction = BeginWriting();
    ClientRecord numbered = record;
    numbered.refNo = NextReferenceNumber();
    StoredClient stored = Insert(numbered, std::nullopt);
    transaction.Commit();
    return stored;
}

ClientStoreCheck ClientStore::Check() {
    ClientStoreCheck check;
    try {
        check.integrity = m_db.IntegrityCheck();
    } catch (const IoError& error) {
        check.integrity = error.what();
    }
    Statement shared = m_db.Prepare("SELECT REF_NO, count(*) FROM data GROUP BY REF_NO "
                                    "HAVING count(*) > 1 ORDER BY REF_NO");
    try {
        while (shared.Step()) {
            check.sharedNumbers.push_back({shared.Int64(0), shared.Int64(1)});
        }
    } catch (const IoError&) {
        // A file too damaged to list its numbers has said so in its integrity result.
    }
    return check;
}

StoredClient ClientStore::Insert(const ClientRecord& record, std::optional<long long> id) {
    RefuseUnkeptClient(record, file().string());
    Statement& insert = id ? m_insertAt : m_insert;
    insert.Reset()
        .Bind(1, record.refNo)
        .Bind(2, ToStoredText(record.name))
        .Bind(3, IsoDate(record.dob))
        .Bind(4, IsoDate(record.prdDate))
        .Bind(5, record.add1)
        .Bind(6, record.add2)
        .Bind(7, record.add3);
    if (id) {
        insert.Bind(8, *id);
    }
    BindCardFields(insert, record); // ?9 on
    insert.Step();
    insert.Reset();
    return {m_db.LastInsertRowid(), record};
}

StoredClient ClientStore::Append(const ClientRecord& record) {
    Transaction transaction = BeginWriting();
    StoredClient stored = Insert(record, std::nullopt);
    transaction.Commit();
    return stored;
}

std::size_t ClientStore::AppendAll(const std::vector<ClientRecord>& records) {
    Transaction transaction = BeginWriting();
    for (const ClientRecord& record : records) {
        Insert(record, std::nullopt);
    }
    transaction.Commit();
    return records.size();
}

std::size_t ClientStore::Import(ClientImport& import) {
    // A long import changes pages all over the name index: the most cache it may have keeps
    // them from being written out and read back while it runs.
    SetPageCache(kMostCacheKiB);
    struct Restore {
        ClientStore& store;
        ~Restore() {
            try {
                store.SizePageCache();
            } catch (const IoError&) {
                // The larger cache only stays until the store is closed.
            }
        }
    } restore{*this};
    Transaction transaction = BeginWriting();
    std::vector<long long> held;
    m_allRefs.Reset();
    while (m_allRefs.Step()) {
        held.push_back(m_allRefs.Int64(0));
    }
    m_allRefs.Reset();
    import.Begin(std::move(held));
    std::size_t stored = 0;
    for (std::vector<ClientRecord> batch = import.Next(); !batch.empty(); batch = import.Next()) {
        for (const ClientRecord& record : batch) {
            Insert(record, std::nullopt);
        }
        stored += batch.size();
    }
    transaction.Commit();
    return stored;
}

namespace {

// The `limit` clients of least id among the rows of `rows`, in stored order. The clients
// kept are a heap with the largest id on top, and a row is only read whole when it comes
// before that one.
std::vector<StoredClient> FirstInStoredOrder(Statement& rows, long long limit) {
    const auto byId = [](const StoredClient& a, const StoredClient& b) { return a.id < b.id; };
    std::vector<StoredClient> kept;
    const auto bound = static_cast<std::size_t>(limit);
    while (rows.Step()) {
        if (kept.size() < bound) {
            kept.push_back(RowClient(rows));
            std::push_heap(kept.begin(), kept.end(), byId);
        } else if (rows.Int64(0) < kept.front().id) {
            std::pop_heap(kept.begin(), kept.end(), byId);
            ReadClientRow(rows, kept.back());
            std::push_heap(kept.begin(), kept.end(), byId);
        }
    }
    rows.Reset();
    std::sort_heap(kept.begin(), kept.end(), byId);
    return kept;
}

std::vector<StoredClient> ReadAll(Statement& rows) {
    std::vector<StoredClient> clients;
    while (rows.Step()) {
        clients.push_back(RowClient(rows));
    }
    rows.Reset();
    return clients;
}

// A query left half read keeps the register's read lock: it is reset however the reading ends.
struct ResetWhenDone {
    Statement& query;
    ~ResetWhenDone() { query.Reset(); }
};

// A name typed in Devanagari is looked for among the names in Devanagari only: no name
// in M_NAME holds a Devanagari letter.
bool IsDevanagariSearch(const ClientFilter& filter) {
    return filter.kind == ClientFilter::Kind::NamePrefix && HasDevanagari(filter.text);
}

bool IsSearch(const ClientFilter& filter) {
    return (filter.kind == ClientFilter::Kind::NamePrefix ||
            filter.kind == ClientFilter::Kind::RefPrefix) &&
           !filter.text.empty() && !IsDevanagariSearch(filter);
}

bool NoNameStartsWith(const std::string& prefix) {
    return PrefixEnd(FoldAscii(ToStoredText(prefix))).empty();
}

} // namespace

Statement& ClientStore::BindList(const ClientFilter& filter, long long afterId, long long limit) {
    // Every client (an empty prefix or no digits too), those of a month, of a phone, or
    // with a name in Devanagari.
    if (filter.kind == ClientFilter::Kind::BirthMonth) {
        return m_findMonth.Reset().Bind(1, afterId).Bind(2, limit).Bind(
            3, static_cast<long long>(filter.month));
    }
    if (filter.kind == ClientFilter::Kind::PhoneDigits && !filter.text.empty()) {
        return m_findPhone.Reset().Bind(1, afterId).Bind(2, limit).Bind(3, filter.text);
    }
    if (IsDevanagariSearch(filter)) {
        // No UTF-8 text holds the byte 0xFF: every name that starts with the prefix sorts
        // before the prefix followed by it.
        return m_findDevanagari.Reset()
            .Bind(1, afterId)
            .Bind(2, limit)
            .Bind(3, filter.text)
            .Bind(4, filter.text + '\xFF');
    }
    return m_findAll.Reset().Bind(1, afterId).Bind(2, limit);
}

Statement& ClientStore::BindSearch(Statement& query, const ClientFilter& filter, long long afterId,
                                   long long limit) {
    query.Reset().Bind(1, afterId).Bind(3, limit);
    if (filter.kind == ClientFilter::Kind::NamePrefix) {
        const std::string prefix = ToStoredText(filter.text);
        const std::string low = FoldAscii(prefix);
        return query.Bind(4, low).Bind(5, PrefixEnd(low)).Bind(6, LiteralPrefixPattern(prefix));
    }
    const auto ranges = RefPrefixRanges(filter.text);
    for (int slot = 0; slot < kRefRangeSlots; ++slot) {
        const auto range = static_cast<std::size_t>(slot) < ranges.size()
                               ? ranges[static_cast<std::size_t>(slot)]
                               : std::pair<long long, long long>{1, 0};
        query.Bind(4 + 2 * slot, range.first).Bind(5 + 2 * slot, range.second);
    }
    return query;
}

std::vector<StoredClient> ClientStore::Find(const ClientFilter& filter, long long afterId,
                                            long long limit) {
    if (!IsSearch(filter)) {
        return ReadAll(BindList(filter, afterId, limit));
    }
    const bool byName = filter.kind == ClientFilter::Kind::NamePrefix;
    if (limit == 0 || (byName && NoNameStartsWith(filter.text))) {
        return {};
    }
    if (limit < 0) {
        std::vector<StoredClient> clients;
        VisitFound(filter, afterId, [&](const StoredClient& client) { clients.push_back(client); });
        return clients;
    }
    const long long end = afterId > std::numeric_limits<long long>::max() - kSearchWindow
                              ? std::numeric_limits<long long>::max()
                              : afterId + kSearchWindow;
    Statement& window =
        BindSearch(byName ? m_windowName : m_windowRef, filter, afterId, limit).Bind(2, end);
    std::vector<StoredClient> clients = ReadAll(window);
    m_lastId.Reset();
    const long long lastId = m_lastId.Step() ? m_lastId.Int64(0) : 0;
    m_lastId.Reset();
    if (static_cast<long long>(clients.size()) == limit || end >= lastId) {
        return clients; // a full page, or every client after afterId looked at
    }
    Statement& query = BindSearch(byName ? m_findName : m_findRef, filter, afterId, limit);
    return byName ? FirstInStoredOrder(query, limit) : ReadAll(query);
}

void ClientStore::ForEachFound(const ClientFilter& filter, const ClientVisitor& visit) {
    VisitFound(filter, 0, visit);
}

void ClientStore::VisitFound(const ClientFilter& filter, long long afterId,
                             const ClientVisitor& visit) {
    StoredClient client; // every row is read into this one
    const bool byName = filter.kind == ClientFilter::Kind::NamePrefix;
    if (IsSearch(filter) && byName && NoNameStartsWith(filter.text)) {
        return;
    }
    Statement& query = !IsSearch(filter)
                           ? BindList(filter, afterId, -1)
                           : BindSearch(byName ? m_findName : m_findRef, filter, afterId, -1);
    const ResetWhenDone reset{query};
    if (!IsSearch(filter) || !byName) {
        while (query.Step()) { // already in stored order
            ReadClientRow(query, client);
            visit(client);
        }
        return;
    }
    // The name index gives its clients in name order: all are read before the first is
    // handed out.
    RowsInStoredOrder rows;
    while (query.Step()) {
        rows.Keep(query);
    }
    query.Reset();
    rows.Visit(client, visit);
}

std::vector<std::string> ClientStore::SearchPlan(ClientFilter::Kind kind) {
    const bool search =
        kind == ClientFilter::Kind::NamePrefix || kind == ClientFilter::Kind::RefPrefix;
    Statement plan =
        m_db.Prepare("EXPLAIN QUERY PLAN " + (search ? SearchSql(kind, false) : FindSql(kind)));
    std::vector<std::string> steps;
    while (plan.Step()) {
        steps.push_back(plan.Text(3));
    }
    return steps;
}

std::optional<StoredClient> ClientStore::FindSame(const std::string& name, const Date& dob) {
    // The NOCASE equality lets the name index find the candidates; the plain one decides.
    Statement same = m_db.Prepare(std::string("SELECT ") + kClientColumns +
                                  " FROM data WHERE M_NAME = ?1 COLLATE NOCASE AND M_NAME = ?1 "
                                  "AND D_O_B = ?2 ORDER BY id LIMIT 1");
    same.Bind(1, ToStoredText(name)).Bind(2, IsoDate(dob));
    return ReadOne(same);
}

std::optional<StoredClient> ClientStore::ReadOne(Statement& statement) {
    std::optional<StoredClient> client;
    if (statement.Step()) {
        client = RowClient(statement);
    }
    statement.Reset();
    return client;
}

std::optional<StoredClient> ClientStore::FindById(long long id) {
    m_byId.Reset().Bind(1, id);
    return ReadOne(m_byId);
}

StoredClient ClientStore::Update(long long id, const ClientRecord& record) {
    Transaction transaction = BeginWriting();
    m_byId.Reset().Bind(1, id);
    const std::optional<StoredClient> stored = ReadOne(m_byId);
    if (!stored) {
        throw IoError(IoError::Kind::Failed, file().string(),
                      "There is no client " + std::to_string(id) + " in " + file().string() +
                          " to change (another desk may have deleted it).");
    }
    ClientRecord changed = record;
    changed.refNo = stored->record.refNo;
    RefuseUnkeptClient(changed, file().string());
    Statement update = m_db.Prepare(
        "UPDATE data SET M_NAME = ?2, D_O_B = ?3, PRD_DATE = ?4, ADD1 = ?5, ADD2 = ?6, "
        "ADD3 = ?7, M_NAME_DEVANAGARI = ?9, PHONE = ?10, EMAIL = ?11, LANG = ?12, NOTES = ?13, "
        "PHONE_DIGITS = ?14 WHERE id = ?1");
    update.Bind(1, id)
        .Bind(2, ToStoredText(changed.name))
        .Bind(3, IsoDate(changed.dob))
        .Bind(4, IsoDate(changed.prdDate))
        .Bind(5, changed.add1)
        .Bind(6, changed.add2)
        .Bind(7, changed.add3);
    BindCardFields(update, changed);
    update.Step();
    transaction.Commit();
    return {id, changed};
}

std::optional<StoredClient> ClientStore::Delete(long long id) {
    Transaction transaction = BeginWriting();
    m_byId.Reset().Bind(1, id);
    auto client = ReadOne(m_byId);
    if (client) {
        client->deletedWith = TakeBelongings(id);
        m_delete.Reset().Bind(1, id).Step();
        m_delete.Reset();
    }
    transaction.Commit();
    return client;
}

std::vector<StoredClient> ClientStore::DeleteByRef(long long refNo) {
    Transaction transaction = BeginWriting();
    m_withRef.Reset().Bind(1, refNo);
    std::vector<StoredClient> holders = ReadAll(m_withRef);
    if (holders.size() == 1) {
        holders.front().deletedWith = TakeBelongings(holders.front().id);
        m_delete.Reset().Bind(1, holders.front().id).Step();
        m_delete.Reset();
    }
    transaction.Commit();
    return holders;
}

StoredClient ClientStore::Restore(const StoredClient& client) {
    Transaction transaction = BeginWriting();
    m_exists.Reset().Bind(1, client.id);
    const bool taken = m_exists.Step();
    m_exists.Reset();
    StoredClient stored = Insert(client.record, taken ? std::nullopt : std::optional(client.id));
    if (client.deletedWith) {
        PutBelongings(*client.deletedWith, client.id, stored.id);
    }
    transaction.Commit();
    return stored;
}

Letterhead ClientStore::Read() const {
    Letterhead letterhead;
    try {
        m_readHead.Reset();
        if (m_readHead.Step()) {
            letterhead = {m_readHead.Text(0), m_readHead.Text(1), m_readHead.Text(2),
                          m_readHead.Text(3), m_readHead.Text(4), m_readHead.Text(5)};
            ReadBrand(m_readHead.Text(6), letterhead);
        }
        m_readHead.Reset();
    } catch (const IoError& error) {
        // Printing without the practice's lines is the operator's choice, never a surprise.
        m_readHead.Reset();
        throw IoError(error.kind(), error.where(),
                      std::string(messages::kLetterheadUnreadable) + error.what());
    }
    return letterhead;
}

void ClientStore::WriteLetterhead(const Letterhead& letterhead) {
    Transaction transaction = BeginWriting();
    PutLetterhead(letterhead);
    transaction.Commit();
}

void ClientStore::PutLetterhead(const Letterhead& letterhead) {
    // Edit the first record in place; a store whose letterhead was lost gets one again.
    for (Statement* write : {&m_updateHead, &m_insertHead}) {
        write->Reset()
            .Bind(1, letterhead.header)
            .Bind(2, letterhead.h1)
            .Bind(3, letterhead.h2)
            .Bind(4, letterhead.h3)
            .Bind(5, letterhead.f1)
            .Bind(6, letterhead.f2)
            .Bind(7, BrandText(letterhead));
        write->Step();
        write->Reset();
        if (m_db.Changes() > 0) {
            break;
        }
    }
}

void ClientStore::RemoveLeftovers() const {
    RemoveLeftoverCopies(file(), LeftoverOwner::Register);
    std::string backup;
    std::getline(std::ifstream(LatestBackupNote(file()), std::ios::binary), backup);
    if (!backup.empty()) {
        RemoveLeftoverCopies(backup, LeftoverOwner::Backup);
    }
}

void ClientStore::BackupTo(const std::filesystem::path& target) {
    RemoveLeftoverCopies(target, LeftoverOwner::Backup);
    try {
        m_db.BackupTo(target, m_key, {file(), LatestBackupNote(file())});
    } catch (const IoError&) {
        // The engine tells a page of the register that cannot be read as a failure of the
        // copy: the register is checked, so that the message names the one that is damaged.
        std::string check;
        try {
            check = m_db.QuickCheck();
        } catch (const IoError&) {
            check = "its pages cannot be read";
        }
        if (check != "ok") {
            ThrowDamaged(check.substr(0, check.find('\n')) + "; no backup was made of it");
        }
        throw;
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(target, error);
    // The note only helps; a backup is not failed for it.
    try {
        WriteFileSafely(LatestBackupNote(file()), FileKind::Register,
                        (error ? target : absolute).string() + "\n");
    } catch (const IoError&) {
    }
}

} // namespace ori9
