// The register's searches: the name and number searches find exactly what a prefix match
// on the stored text finds, in stored order, through the indexes of schema version 4.
#include "codecs/cp1252.h"
#include "store/client_store.h"
#include "store/store_files.h"
#include "support/stored_clients.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace ori9 {
namespace {

std::vector<long long> Ids(const std::vector<StoredClient>& clients) {
    std::vector<long long> ids;
    for (const StoredClient& client : clients) {
        ids.push_back(client.id);
    }
    return ids;
}

// The ids a condition selects, straight from the table, in stored order.
std::vector<long long> IdsWhere(Database& db, const std::string& condition,
                                const std::string& text) {
    Statement query = db.Prepare("SELECT id FROM data WHERE " + condition + " ORDER BY id");
    query.Bind(1, text);
    std::vector<long long> ids;
    while (query.Step()) {
        ids.push_back(query.Int64(0));
    }
    return ids;
}

// The stored text starts with `prefix` as LIKE matches it, the prefix's %, _ and \ taken
// literally.
std::string LikePrefix(const std::string& prefix) {
    std::string pattern;
    for (const char c : prefix) {
        if (c == '%' || c == '_' || c == '\\') {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern + '%';
}

class ClientSearch : public testing::Test {
  protected:
    TempFolder m_folder;
    std::filesystem::path m_file = m_folder / kClientStoreFileName;
    ClientStore m_store{m_file};
    // The same file through a connection of its own, for the plain queries.
    Database m_plain = Database::Open(m_file, kClientStoreKey, Database::Mode::ReadOnly);

    // A client as a register from before every way in kept the same rules may hold it (a
    // DEL in the name, blank address lines): written straight into the table, as the
    // searches must find it all the same.
    StoredClient AppendAsOld(const ClientRecord& record) {
        Database db = Database::Open(m_file, kClientStoreKey, Database::Mode::ReadWrite);
        Statement insert = db.Prepare("INSERT INTO data (REF_NO, M_NAME, D_O_B, PRD_DATE, ADD1, "
                                      "ADD2, ADD3, M_NAME_DEVANAGARI) VALUES (?1, ?2, ?3, ?4, ?5, "
                                      "?6, ?7, ?8)");
        insert.Bind(1, record.refNo)
            .Bind(2, Cp1252ToUtf8(record.name))
            .Bind(3, IsoDate(record.dob))
            .Bind(4, IsoDate(record.prdDate))
            .Bind(5, record.add1)
            .Bind(6, record.add2)
            .Bind(7, record.add3);
        if (!record.nameDevanagari.empty()) {
            insert.Bind(8, record.nameDevanagari);
        }
        insert.Step();
        return {db.LastInsertRowid(), record};
    }
};

// Names (Windows-1252 bytes) chosen around the edges of a case-blind byte range: letters
// next to @ [ ` { and ~, the last bytes of the code page, and LIKE's own characters.
const std::vector<std::string> kNames = {
    "RAM",     "ram kumar", "Rajesh",    "A@B",      "A[B",      "A`B",
    "AZ",      "Az",        "A{",        "A~",       "A\x7F",    "A_B",
    "A%B",     "AB",        "100% PURE", "O'BRIEN",  "O''NEIL",  "BACK\\SLASH",
    "BACKUP",  "SITA \xC9", "SITA \xE9", "\xC9MILE", "\xE9MILE", "\xFF\xFFX",
    "\xFFY",   "\xFE",      "Z",         "ZZ TOP",   "z",        "[AB] SHAH",
    "\xD7RAM", "RAM\x80",   "RA",        "R",        "*STAR",    "'QUOTE"};

TEST_F(ClientSearch, ANamePrefixFindsWhatLikeFindsInStoredOrder) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        AppendAsOld(Client(static_cast<long long>(i + 1), kNames[i]));
    }
    // Every prefix of every stored name, in capitals and small letters, and a few that
    // begin no name.
    std::vector<std::string> prefixes = {
        "", "%", "_", "\\", "'", "''", "@", "A@C", "A\xFF", "\xFF\xFF\xFF", "RAM' OR '1'='1", "Q"};
    for (const std::string& name : kNames) {
        for (std::size_t length = 1; length <= name.size(); ++length) {
            std::string prefix = name.substr(0, length);
            prefixes.push_back(prefix);
            std::transform(prefix.begin(), prefix.end(), prefix.begin(), [](char c) {
                return c >= 'a' && c <= 'z'   ? static_cast<char>(c - 'a' + 'A')
                       : c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a')
                                              : c;
            });
            prefixes.push_back(prefix);
        }
    }
    for (const std::string& prefix : prefixes) {
        const auto expected =
            IdsWhere(m_plain, "M_NAME LIKE ?1 ESCAPE '\\'", LikePrefix(Cp1252ToUtf8(prefix)));
        EXPECT_EQ(Ids(m_store.Find(ClientFilter::NamePrefix(prefix))), expected)
            << "prefix: " << Cp1252ToUtf8(prefix);
    }
}

TEST_F(ClientSearch, ANamePrefixIsBlindToTheCaseOfAsciiLettersOnly) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        AppendAsOld(Client(static_cast<long long>(i + 1), kNames[i]));
    }
    const auto names = [this](const std::string& prefix) {
        std::vector<std::string> found;
        for (const StoredClient& client : m_store.Find(ClientFilter::NamePrefix(prefix))) {
            found.push_back(client.record.name);
        }
        return found;
    };
    EXPECT_EQ(names("ram"), (std::vector<std::string>{"RAM", "ram kumar", "RAM\x80"}));
    EXPECT_EQ(names("sita \xC9"), std::vector<std::string>{"SITA \xC9"});
    EXPECT_EQ(names("\xE9"), std::vector<std::string>{"\xE9MILE"});
    EXPECT_EQ(names("A@"), std::vector<std::string>{"A@B"});
    EXPECT_EQ(names("az"), (std::vector<std::string>{"AZ", "Az"}));
    EXPECT_EQ(names("z"), (std::vector<std::string>{"Z", "ZZ TOP", "z"}));
    EXPECT_EQ(names("\xFF"), (std::vector<std::string>{"\xFF\xFFX", "\xFFY"}));
    EXPECT_EQ(names("A_"), std::vector<std::string>{"A_B"});
}

TEST_F(ClientSearch, ANumberPrefixFindsTheNumbersWhoseDigitsBeginWithIt) {
    const std::vector<long long> numbers = {12,
                                            1,
                                            0,
                                            120,
                                            129,
                                            130,
                                            1299,
                                            1200,
                                            13,
                                            112,
                                            1234,
                                            999999999,
                                            999999998,
                                            100000000,
                                            120,
                                            21,
                                            1000000000000LL,
                                            9223372036854775807LL};
    for (const long long number : numbers) {
        m_store.Append(Client(number, "CLIENT"));
    }
    const std::vector<std::string> prefixes = {"",
                                               "0",
                                               "00",
                                               "01",
                                               "1",
                                               "12",
                                               "120",
                                               "1200",
                                               "13",
                                               "129",
                                               "2",
                                               "9",
                                               "99999999",
                                               "999999999",
                                               "1000000000000",
                                               "9223372036854775807",
                                               "92233720368547758070",
                                               "99999999999999999999",
                                               "-1",
                                               "%",
                                               "1%",
                                               "1_",
                                               "1'",
                                               "a",
                                               " 1"};
    for (const std::string& prefix : prefixes) {
        const auto expected =
            IdsWhere(m_plain, "CAST(REF_NO AS TEXT) LIKE ?1 ESCAPE '\\'", LikePrefix(prefix));
        EXPECT_EQ(Ids(m_store.Find(ClientFilter::RefPrefix(prefix))), expected)
            << "prefix: " << prefix;
    }
    // A duplicated number is listed twice, in stored order.
    EXPECT_EQ(m_store.Find(ClientFilter::RefPrefix("120")).size(), 3u);
}

TEST_F(ClientSearch, PagesOfASearchFollowTheStoredOrder) {
    // Names appended out of alphabetical order: the pages still follow the stored order.
    const std::vector<std::string> names = {"RITA", "RAM", "SITA", "RAJ", "ROHAN", "RAVI", "RUPA"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        m_store.Append(Client(static_cast<long long>(100 + i), names[i]));
    }
    const auto first = m_store.Find(ClientFilter::NamePrefix("R"), 0, 3);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].record.name, "RITA");
    EXPECT_EQ(first[1].record.name, "RAM");
    EXPECT_EQ(first[2].record.name, "RAJ");
    const auto rest = m_store.Find(ClientFilter::NamePrefix("R"), first.back().id, 3);
    ASSERT_EQ(rest.size(), 3u);
    EXPECT_EQ(rest[0].record.name, "ROHAN");
    EXPECT_EQ(rest[2].record.name, "RUPA");
    const auto numbers = m_store.Find(ClientFilter::RefPrefix("10"), first[1].id, 2);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0].record.refNo, 102);
    EXPECT_EQ(numbers[1].record.refNo, 103);
}

// A long search with a page size: when the first window of the stored order holds too few
// of its clients, the page is the first ones of the index in stored order, however the
// index orders their names.
TEST_F(ClientSearch, APageBeyondTheFirstWindowIsTheFirstMatchesInStoredOrder) {
    std::vector<ClientRecord> records;
    for (long long ref = 1; ref <= 5000; ++ref) {
        records.push_back(Client(ref, "FILLER " + std::to_string(ref)));
    }
    // After the window: names that the index gives in an order unlike the stored one.
    for (const char* name : {"RAM Z", "RAM Y", "RAM A", "RAMESH", "RAM B", "RAM C"}) {
        records.push_back(Client(static_cast<long long>(records.size() + 1), name));
    }
    m_store.AppendAll(records);
    EXPECT_EQ(Names(m_store.Find(ClientFilter::NamePrefix("RAM"), 0, 4)),
              (std::vector<std::string>{"RAM Z", "RAM Y", "RAM A", "RAMESH"}));
    EXPECT_EQ(Names(m_store.Find(ClientFilter::NamePrefix("ram "), 0, 2)),
              (std::vector<std::string>{"RAM Z", "RAM Y"}));
    EXPECT_EQ(Refs(m_store.Find(ClientFilter::RefPrefix("500"), 0, 3)),
              (std::vector<long long>{500, 5000, 5001}));
}

// A long list is handed out a client at a time, each read into the same one: every client
// comes whole, nothing of the one before stays behind, and the order is the stored one.
TEST_F(ClientSearch, EveryClientFoundIsHandedOutWholeInStoredOrder) {
    std::vector<ClientRecord> records = {
        {7,
         "RAMA KRISHNA PARAMAHANSA",
         {1, 2, 1936},
         {3, 4, 2020},
         "A LONG FIRST ADDRESS LINE",
         "SECOND LINE",
         "KOLKATA",
         "\xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\xAE\xE0\xA4\x95\xE0\xA5\x83\xE0\xA4\xB7\xE0\xA5\x8D\xE0"
         "\xA4\xA3"},
        {8, "RAM", {29, 2, 2000}, {1, 1, 2001}, "", "", "", ""},
        {9,
         "ram \xC9LISE",
         {31, 12, 1999},
         {13, 12, 2026},
         "CAF\xC3\x89 \xE2\x82\xAC LANE",
         "",
         "PUNE",
         ""},
        {70, "SITA", {5, 8, 1975}, {13, 12, 2026}, "12 MALL ROAD", "", "DELHI", ""},
        {71, "RAMESH \"BABU\" \\ JI", {15, 8, 1947}, {2, 10, 1969}, "Q", "R", "S", "\xE0\xA4\xB0"},
        {72, "Ram", {1, 1, 1900}, {1, 1, 1900}, "x", "y", "z", ""},
    };
    std::vector<StoredClient> stored;
    for (const ClientRecord& record : records) {
        stored.push_back(AppendAsOld(record));
    }
    const auto handedOut = [this](const ClientFilter& filter) {
        std::vector<StoredClient> clients;
        m_store.ForEachFound(filter,
                             [&](const StoredClient& client) { clients.push_back(client); });
        return clients;
    };
    const auto pick = [&stored](std::initializer_list<std::size_t> at) {
        std::vector<StoredClient> clients;
        for (const std::size_t i : at) {
            clients.push_back(stored[i]);
        }
        return clients;
    };
    const struct {
        ClientFilter filter;
        std::vector<StoredClient> expected;
    } cases[] = {
        {ClientFilter::All(), stored},
        {ClientFilter::NamePrefix("ram"), pick({0, 1, 2, 4, 5})},
        {ClientFilter::NamePrefix("RAM "), pick({2})},
        {ClientFilter::NamePrefix("RAMA"), pick({0})},
        {ClientFilter::NamePrefix("Q"), {}},
        {ClientFilter::RefPrefix("7"), pick({0, 3, 4, 5})},
        {ClientFilter::RefPrefix("8"), pick({1})},
        {ClientFilter::BirthMonth(8), pick({3, 4})},
        {ClientFilter::BirthMonth(12), pick({2})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(handedOut(c.filter), c.expected)
            << "filter " << static_cast<int>(c.filter.kind) << " " << c.filter.text;
    }
}

// The searches never read the whole table, and the engine sorts nothing: the clients (or
// their ids) that match come from an index, without a row of the table being read to test
// them; the names are put into stored order by the store, the rows of the numbers are
// read in the order of their ids.
TEST_F(ClientSearch, NameAndNumberSearchesAreServedByTheirIndexes) {
    const struct {
        ClientFilter::Kind kind;
        const char* index;
        bool readsRows; // by id, once matched
    } cases[] = {{ClientFilter::Kind::NamePrefix, "COVERING INDEX data_name", false},
                 {ClientFilter::Kind::RefPrefix, "COVERING INDEX data_ref", true}};
    for (const auto& c : cases) {
        const std::vector<std::string> plan = m_store.SearchPlan(c.kind);
        std::string joined;
        for (const std::string& step : plan) {
            joined += step + "\n";
            EXPECT_EQ(step.find("SCAN"), std::string::npos) << "a step reads every client";
        }
        EXPECT_NE(joined.find(c.index), std::string::npos) << joined;
        EXPECT_EQ(joined.find("INTEGER PRIMARY KEY (rowid=?)") != std::string::npos, c.readsRows)
            << joined;
        EXPECT_EQ(joined.find("TEMP B-TREE"), std::string::npos) << "a sort: " << joined;
    }
}

// An import in batches is stored whole or not at all, and the searches answer either way.
TEST_F(ClientSearch, AnImportIntoAnEmptyRegisterLeavesItsIndexesInPlace) {
    int calls = 0;
    const auto refused = [&calls]() -> std::vector<ClientRecord> {
        if (++calls == 3) {
            throw std::runtime_error("a bad row");
        }
        return {Client(calls, "RAM " + std::to_string(calls))};
    };
    EXPECT_THROW(m_store.AppendBatches(refused), std::runtime_error);
    EXPECT_TRUE(m_store.Find(ClientFilter::All()).empty());
    EXPECT_TRUE(m_store.Find(ClientFilter::NamePrefix("RAM")).empty());

    calls = 0;
    const auto batches = [&calls]() -> std::vector<ClientRecord> {
        if (++calls > 2) {
            return {};
        }
        return {Client(10 * calls, "RAM " + std::to_string(calls)), Client(calls, "SITA")};
    };
    EXPECT_EQ(m_store.AppendBatches(batches), 4u);
    EXPECT_EQ(m_store.Find(ClientFilter::NamePrefix("ram")).size(), 2u);
    EXPECT_EQ(m_store.Find(ClientFilter::RefPrefix("2")).size(), 2u); // 20 and 2
    for (const auto kind : {ClientFilter::Kind::NamePrefix, ClientFilter::Kind::RefPrefix}) {
        std::string plan;
        for (const std::string& step : m_store.SearchPlan(kind)) {
            plan += step + "\n";
        }
        EXPECT_NE(plan.find("COVERING INDEX data_"), std::string::npos) << plan;
    }
}

// A register as version 3 of the program left it: the Devanagari names, no search indexes.
void MakeVersionThreeStore(const std::filesystem::path& file) {
    Database db = Database::Open(file, kClientStoreKey, Database::Mode::Create);
    db.Execute("CREATE TABLE data (id INTEGER PRIMARY KEY AUTOINCREMENT, REF_NO INTEGER NOT NULL, "
               "M_NAME TEXT NOT NULL, D_O_B TEXT NOT NULL, PRD_DATE TEXT NOT NULL, "
               "ADD1 TEXT NOT NULL, ADD2 TEXT NOT NULL, ADD3 TEXT NOT NULL)");
    db.Execute("CREATE TABLE head (HEADER TEXT, H1 TEXT, H2 TEXT, H3 TEXT, F1 TEXT, F2 TEXT)");
    db.Execute("CREATE TABLE form (id INTEGER PRIMARY KEY)");
    db.Execute("CREATE TABLE readings (SECTION_FILE TEXT NOT NULL, SECTION_KEY TEXT NOT NULL, "
               "TEXT_LINES TEXT NOT NULL, CHANGED TEXT NOT NULL, "
               "PRIMARY KEY (SECTION_FILE, SECTION_KEY))");
    db.Execute("ALTER TABLE data ADD COLUMN M_NAME_DEVANAGARI TEXT");
    db.Execute("INSERT INTO head VALUES ('OUR HEADER', 'L1', 'L2', 'L3', 'F1', 'F2')");
    db.Execute(
        "INSERT INTO readings VALUES ('LNE.TXT', 'LKY97E', 'MY LINE', '2026-01-01 10:00:00')");
    db.Execute("INSERT INTO data (REF_NO, M_NAME, D_O_B, PRD_DATE, ADD1, ADD2, ADD3, "
               "M_NAME_DEVANAGARI) VALUES "
               "(7, 'RAM KUMAR', '1975-08-05', '2026-12-13', 'A1', '', 'AGRA', 'राम कुमार'), "
               "(3, 'SITA DEVI', '1980-01-31', '2026-12-13', 'B1', 'B2', 'PUNE', NULL), "
               "(70, 'RAMESH', '1990-02-01', '2026-12-13', 'C1', '', 'AGRA', NULL)");
    db.Execute("DELETE FROM data WHERE REF_NO = 3"); // a gap in the stored order stays
    db.Execute("INSERT INTO data (REF_NO, M_NAME, D_O_B, PRD_DATE, ADD1, ADD2, ADD3) VALUES "
               "(3, 'SITA DEVI', '1980-01-31', '2026-12-13', 'B1', 'B2', 'PUNE')");
    db.SetUserVersion(3);
}

std::vector<std::string> IndexNames(const std::filesystem::path& file) {
    Database db = Database::Open(file, kClientStoreKey, Database::Mode::ReadOnly);
    Statement names = db.Prepare("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                 "tbl_name = 'data' AND sql IS NOT NULL ORDER BY name");
    std::vector<std::string> found;
    while (names.Step()) {
        found.push_back(names.Text(0));
    }
    return found;
}

TEST(ClientSearchMigration, AVersionThreeStoreKeepsEveryClientAndGainsTheIndexes) {
    TempFolder folder;
    const auto file = folder / kClientStoreFileName;
    MakeVersionThreeStore(file);
    EXPECT_TRUE(IndexNames(file).empty());
    {
        ClientStore store(file);
        const auto all = store.Find(ClientFilter::All());
        ASSERT_EQ(all.size(), 3u);
        EXPECT_EQ(all[0].id, 1);
        EXPECT_EQ(all[0].record,
                  (ClientRecord{
                      7, "RAM KUMAR", {5, 8, 1975}, {13, 12, 2026}, "A1", "", "AGRA", "राम कुमार"}));
        EXPECT_EQ(all[1].id, 3);
        EXPECT_EQ(all[1].record.name, "RAMESH");
        EXPECT_EQ(all[2].id, 4);
        EXPECT_EQ(
            all[2].record,
            (ClientRecord{3, "SITA DEVI", {31, 1, 1980}, {13, 12, 2026}, "B1", "B2", "PUNE", ""}));
        EXPECT_EQ(Ids(store.Find(ClientFilter::NamePrefix("ram"))), (std::vector<long long>{1, 3}));
        EXPECT_EQ(Ids(store.Find(ClientFilter::RefPrefix("7"))), (std::vector<long long>{1, 3}));
        EXPECT_EQ(store.Read().header, "OUR HEADER");
        ASSERT_TRUE(store.FindReadingEdit("LNE.TXT", "LKY97E"));
        EXPECT_EQ(store.FindReadingEdit("LNE.TXT", "LKY97E")->lines,
                  std::vector<std::string>{"MY LINE"});
        EXPECT_EQ(store.NextReferenceNumber(), 4);
        // The undone delete of a client from before still finds its old place free.
        EXPECT_EQ(store.Restore({2, Client(5, "KAMLA")}).id, 2);
    }
    EXPECT_EQ(IndexNames(file), (std::vector<std::string>{"data_birthday", "data_devanagari",
                                                          "data_name", "data_ref"}));
    {
        Database db = Database::Open(file, kClientStoreKey, Database::Mode::ReadOnly);
        EXPECT_EQ(db.UserVersion(), ClientStore::kSchemaVersion);
        EXPECT_EQ(db.IntegrityCheck(), "ok");
    }
    ClientStore again(file); // opened again, nothing is migrated twice
    EXPECT_EQ(Ids(again.Find(ClientFilter::NamePrefix("KAM"))), std::vector<long long>{2});
}

TEST(ClientSearchMigration, AStoreOfALaterVersionIsStillRefused) {
    TempFolder folder;
    const auto file = folder / kClientStoreFileName;
    MakeVersionThreeStore(file);
    {
        Database db = Database::Open(file, kClientStoreKey, Database::Mode::ReadWrite);
        db.SetUserVersion(ClientStore::kSchemaVersion + 1);
    }
    try {
        ClientStore store(file);
        FAIL() << "a store of a later version was opened";
    } catch (const IoError& error) {
        EXPECT_EQ(error.kind(), IoError::Kind::NewerVersion);
    }
    EXPECT_TRUE(IndexNames(file).empty()); // and left as it was
}

} // namespace
} // namespace ori9
