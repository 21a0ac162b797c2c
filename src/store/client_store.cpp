#include "store/client_store.h"

#include "store/store_files.h"
#include "texts/cp1252.h"

#include <algorithm>

namespace ori9 {

namespace {

constexpr const char* kColumns =
    "id, REF_NO, M_NAME, D_O_B, PRD_DATE, ADD1, ADD2, ADD3, M_NAME_DEVANAGARI";

// The store holds UTF-8; the program's texts are Windows-1252 bytes.
std::string ToStore(const std::string& bytes) {
    return Cp1252ToUtf8(bytes);
}

std::string FromStore(std::string utf8) {
    for (const char c : utf8) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return Utf8ToCp1252(utf8).value_or(utf8);
        }
    }
    return utf8; // ASCII reads the same in both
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
    return std::string("SELECT ") + kColumns + " FROM data WHERE " + condition +
           " AND id > ?1 ORDER BY id LIMIT ?2";
}

StoredClient RowClient(const Statement& row) {
    StoredClient client;
    client.id = row.Int64(0);
    client.record.refNo = row.Int64(1);
    client.record.name = FromStore(row.Text(2));
    client.record.dob = ReadIsoDate(row.Text(3)).value_or(Date{});
    client.record.prdDate = ReadIsoDate(row.Text(4)).value_or(Date{});
    client.record.add1 = FromStore(row.Text(5));
    client.record.add2 = FromStore(row.Text(6));
    client.record.add3 = FromStore(row.Text(7));
    client.record.nameDevanagari = row.Text(8); // UTF-8 as typed; NULL reads as empty
    return client;
}

} // namespace

ClientStore::ClientStore(const std::filesystem::path& file)
    : m_db(Database::Open(file, kClientStoreKey, Database::Mode::Create)) {
    CreateSchema();
    const std::string insert =
        "INSERT INTO data (REF_NO, M_NAME, D_O_B, PRD_DATE, ADD1, ADD2, ADD3, "
        "M_NAME_DEVANAGARI) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?9)";
    m_insert = m_db.Prepare(insert);
    m_insertAt =
        m_db.Prepare("INSERT INTO data (REF_NO, M_NAME, D_O_B, PRD_DATE, ADD1, ADD2, ADD3, id, "
                     "M_NAME_DEVANAGARI) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    m_exists = m_db.Prepare("SELECT 1 FROM data WHERE id = ?1");
    m_lastRef = m_db.Prepare("SELECT REF_NO FROM data ORDER BY id DESC LIMIT 1");
    m_findAll = m_db.Prepare(Select("1"));
    m_findRef = m_db.Prepare(Select("CAST(REF_NO AS TEXT) LIKE ?3 ESCAPE '\\'"));
    m_findName = m_db.Prepare(Select("M_NAME LIKE ?3 ESCAPE '\\'"));
    m_findMonth = m_db.Prepare(Select("CAST(substr(D_O_B, 6, 2) AS INTEGER) = ?3"));
    m_byId = m_db.Prepare(std::string("SELECT ") + kColumns + " FROM data WHERE id = ?1");
    m_firstWithRef = m_db.Prepare(std::string("SELECT ") + kColumns +
                                  " FROM data WHERE REF_NO = ?1 ORDER BY id LIMIT 1");
    m_delete = m_db.Prepare("DELETE FROM data WHERE id = ?1");
    m_readHead = m_db.Prepare("SELECT HEADER, H1, H2, H3, F1, F2 FROM head ORDER BY rowid LIMIT 1");
    m_updateHead = m_db.Prepare("UPDATE head SET HEADER = ?1, H1 = ?2, H2 = ?3, H3 = ?4, F1 = ?5, "
                                "F2 = ?6 WHERE rowid = (SELECT min(rowid) FROM head)");
    m_insertHead = m_db.Prepare(
        "INSERT INTO head (HEADER, H1, H2, H3, F1, F2) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
}

void ClientStore::CreateSchema() {
    const auto checkVersion = [this](int version) {
        if (version > kSchemaVersion) {
            throw StoreError(StoreError::Kind::NewerVersion, file(),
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
    // Each step takes the store one version further; an older store keeps its clients.
    if (version < 1) {
        CreateFirstTables();
    }
    if (version < 2) {
        AddDevanagariNames();
    }
    m_db.SetUserVersion(kSchemaVersion);
    transaction.Commit();
}

// Version 2: a client's name as typed in Devanagari, beside the Roman spelling in M_NAME.
// The column may be NULL: clients saved before have none.
void ClientStore::AddDevanagariNames() {
    m_db.Execute("ALTER TABLE data ADD COLUMN M_NAME_DEVANAGARI TEXT");
}

void ClientStore::CreateFirstTables() {
    // AUTOINCREMENT: a deleted client's place is never given to another, so an undone
    // delete can put it back where it was.
    m_db.Execute("CREATE TABLE data ("
                 "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                 "REF_NO INTEGER NOT NULL, "
                 "M_NAME TEXT NOT NULL, "
                 "D_O_B TEXT NOT NULL, "
                 "PRD_DATE TEXT NOT NULL, "
                 "ADD1 TEXT NOT NULL, "
                 "ADD2 TEXT NOT NULL, "
                 "ADD3 TEXT NOT NULL)");
    m_db.Execute("CREATE TABLE head (HEADER TEXT, H1 TEXT, H2 TEXT, H3 TEXT, F1 TEXT, F2 TEXT)");
    m_db.Execute("CREATE TABLE form (id INTEGER PRIMARY KEY)");
    const Letterhead sample = SampleLetterhead();
    Statement insertHead = m_db.Prepare(
        "INSERT INTO head (HEADER, H1, H2, H3, F1, F2) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    insertHead.Bind(1, ToStore(sample.header))
        .Bind(2, ToStore(sample.h1))
        .Bind(3, ToStore(sample.h2))
        .Bind(4, ToStore(sample.h3))
        .Bind(5, ToStore(sample.f1))
        .Bind(6, ToStore(sample.f2));
    insertHead.Step();
}

long long ClientStore::NextReferenceNumber() {
    m_lastRef.Reset();
    std::optional<long long> last;
    if (m_lastRef.Step()) {
        last = m_lastRef.Int64(0);
    }
    m_lastRef.Reset();
    return ori9::NextReferenceNumber(last);
}

StoredClient ClientStore::Insert(const ClientRecord& record, std::optional<long long> id) {
    Statement& insert = id ? m_insertAt : m_insert;
    insert.Reset()
        .Bind(1, record.refNo)
        .Bind(2, ToStore(record.name))
        .Bind(3, IsoDate(record.dob))
        .Bind(4, IsoDate(record.prdDate))
        .Bind(5, ToStore(record.add1))
        .Bind(6, ToStore(record.add2))
        .Bind(7, ToStore(record.add3));
    if (id) {
        insert.Bind(8, *id);
    }
    if (!record.nameDevanagari.empty()) {
        insert.Bind(9, record.nameDevanagari); // unbound stays NULL (Reset clears the binds)
    }
    insert.Step();
    insert.Reset();
    return {m_db.LastInsertRowid(), record};
}

StoredClient ClientStore::Append(const ClientRecord& record) {
    Transaction transaction(m_db);
    StoredClient stored = Insert(record, std::nullopt);
    transaction.Commit();
    return stored;
}

std::size_t ClientStore::AppendAll(const std::vector<ClientRecord>& records) {
    Transaction transaction(m_db);
    for (const ClientRecord& record : records) {
        Insert(record, std::nullopt);
    }
    transaction.Commit();
    return records.size();
}

std::vector<StoredClient> ClientStore::Find(const ClientFilter& filter, long long afterId,
                                            long long limit) {
    Statement* query = &m_findAll;
    switch (filter.kind) {
    case ClientFilter::Kind::All:
        break;
    case ClientFilter::Kind::RefPrefix:
        query = &m_findRef;
        break;
    case ClientFilter::Kind::NamePrefix:
        query = &m_findName;
        break;
    case ClientFilter::Kind::BirthMonth:
        query = &m_findMonth;
        break;
    }
    query->Reset().Bind(1, afterId).Bind(2, limit);
    if (filter.kind == ClientFilter::Kind::BirthMonth) {
        query->Bind(3, static_cast<long long>(filter.month));
    } else if (filter.kind != ClientFilter::Kind::All) {
        query->Bind(3, LiteralPrefixPattern(ToStore(filter.text)));
    }
    std::vector<StoredClient> clients;
    if (limit > 0) {
        clients.reserve(static_cast<std::size_t>(std::min(limit, 1024LL)));
    }
    while (query->Step()) {
        clients.push_back(RowClient(*query));
    }
    query->Reset();
    return clients;
}

std::optional<StoredClient> ClientStore::ReadOne(Statement& statement) {
    std::optional<StoredClient> client;
    if (statement.Step()) {
        client = RowClient(statement);
    }
    statement.Reset();
    return client;
}

std::optional<StoredClient> ClientStore::Delete(long long id) {
    Transaction transaction(m_db);
    m_byId.Reset().Bind(1, id);
    const auto client = ReadOne(m_byId);
    if (client) {
        m_delete.Reset().Bind(1, id).Step();
        m_delete.Reset();
    }
    transaction.Commit();
    return client;
}

std::optional<StoredClient> ClientStore::DeleteFirstWithRef(long long refNo) {
    Transaction transaction(m_db);
    m_firstWithRef.Reset().Bind(1, refNo);
    const auto client = ReadOne(m_firstWithRef);
    if (client) {
        m_delete.Reset().Bind(1, client->id).Step();
        m_delete.Reset();
    }
    transaction.Commit();
    return client;
}

StoredClient ClientStore::Restore(const StoredClient& client) {
    Transaction transaction(m_db);
    m_exists.Reset().Bind(1, client.id);
    const bool taken = m_exists.Step();
    m_exists.Reset();
    StoredClient stored = Insert(client.record, taken ? std::nullopt : std::optional(client.id));
    transaction.Commit();
    return stored;
}

Letterhead ClientStore::Read() const {
    Letterhead letterhead;
    try {
        m_readHead.Reset();
        if (m_readHead.Step()) {
            letterhead = {FromStore(m_readHead.Text(0)), FromStore(m_readHead.Text(1)),
                          FromStore(m_readHead.Text(2)), FromStore(m_readHead.Text(3)),
                          FromStore(m_readHead.Text(4)), FromStore(m_readHead.Text(5))};
        }
        m_readHead.Reset();
    } catch (const StoreError&) {
        m_readHead.Reset();
        return {};
    }
    return letterhead;
}

void ClientStore::WriteLetterhead(const Letterhead& letterhead) {
    Transaction transaction(m_db);
    // Edit the first record in place; a store whose letterhead was lost gets one again.
    for (Statement* write : {&m_updateHead, &m_insertHead}) {
        write->Reset()
            .Bind(1, ToStore(letterhead.header))
            .Bind(2, ToStore(letterhead.h1))
            .Bind(3, ToStore(letterhead.h2))
            .Bind(4, ToStore(letterhead.h3))
            .Bind(5, ToStore(letterhead.f1))
            .Bind(6, ToStore(letterhead.f2));
        write->Step();
        write->Reset();
        if (m_db.Changes() > 0) {
            break;
        }
    }
    transaction.Commit();
}

void ClientStore::BackupTo(const std::filesystem::path& target) {
    m_db.BackupTo(target, kClientStoreKey);
}

} // namespace ori9
