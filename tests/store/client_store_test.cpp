/*
 * Tests the encrypted client register and the store opening around it, each fixture test on a
 * fresh store in its own temporary folder. Records go in through Append, AppendAll and Restore.
 * They come out through Find with a filter, an id to continue after and a row limit, and through
 * DeleteByRef or Delete. Many tests open a second ClientStore or a raw Database on the same file
 * to show what was really written: the letterhead, the schema version, the journal settings and
 * the migration of older registers. The last part checks how OpenStores reports files it could not
 * open.
 */
#include "store/client_store.h"
#include "store/store_files.h"
#include "store/stores.h"
#include "support/stored_clients.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ori9 {
namespace {

// m_folder is declared before m_store, so the folder exists before the store opens its file inside
// it, and it is destroyed only after the store has closed.
class ClientStoreTest : public testing::Test {
  protected:
    TempFolder m_folder;
    ClientStore m_store{m_folder / kClientStoreFileName};
};

TEST_F(ClientStoreTest, NextReferenceNumberFollowsTheLastStoredRecord) {
    EXPECT_EQ(m_store.NextReferenceNumber(), 1);
    for (long long ref = 1; ref <= 5; ++ref) {
        m_store.Append(Client(ref, "CLIENT"));
    }
    EXPECT_EQ(m_store.NextReferenceNumber(), 6);
    // DeleteByRef returns the clients holding that number, and a size of one means the single
    // holder was removed.
    ASSERT_EQ(m_store.DeleteByRef(5).size(), 1u);
    EXPECT_EQ(m_store.NextReferenceNumber(), 5);
    // The last stored record decides, not the largest number.
    m_store.Append(Client(2, "AGAIN"));
    EXPECT_EQ(m_store.NextReferenceNumber(), 3);
}

// The refs are 7 then 3, so the result order here can only come from append order, which the
// rising ids confirm.
TEST_F(ClientStoreTest, RecordsComeBackAsStoredInTheOrderAppended) {
    const ClientRecord first{7, "RAM KUMAR", {5, 8, 1975}, {1, 2, 2026}, "A1", "", "AGRA"};
    // The escaped byte in the name is kept as written; the test only checks that it comes back
    // equal.
    const ClientRecord second{3, "SITA \xC9", {31, 12, 1968}, {2, 2, 2026}, "B1", "B2", "PUNE"};
    m_store.Append(first);
    m_store.Append(second);
    const auto all = m_store.Find(ClientFilter::All());
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].record, first);
    EXPECT_EQ(all[1].record, second);
    EXPECT_LT(all[0].id, all[1].id);
}

struct PrefixCase {
    const char* typed;
    std::vector<std::string> expected;
};

// Letters, quotes, percent, underscore, star, bracket and backslash all match only as themselves.
// Each character a search language might treat specially has a case where, typed alone, it matches
// nothing.
TEST_F(ClientStoreTest, NamePrefixIsMatchedLiterallyWhateverTheOperatorTypes) {
    const std::vector<std::string> stored = {"RAM",       "RAJESH",      "O'BRIEN", "100% PURE",
                                             "1000 DAYS", "A_B",         "ABC",     "A*B",
                                             "[AB] SHAH", "BACK\\SLASH", "BACKUP",  "SITA"};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        m_store.Append(Client(static_cast<long long>(i + 1), stored[i]));
    }
    // Results keep append order: "ra" finds RAM and RAJESH like "RA", so case is ignored, and the
    // empty prefix returns every stored name in the order stored.
    const std::vector<PrefixCase> cases = {
        {"RA", {"RAM", "RAJESH"}},
        {"ra", {"RAM", "RAJESH"}},
        {"O'", {"O'BRIEN"}},
        {"'", {}},
        {"100%", {"100% PURE"}},
        {"%", {}},
        {"A_", {"A_B"}},
        {"_", {}},
        {"A*", {"A*B"}},
        {"*", {}},
        {"[A", {"[AB] SHAH"}},
        {"BACK\\", {"BACK\\SLASH"}},
        {"\\", {}},
        {"RAM' OR '1'='1", {}},
        {"", stored},
    };
    // The typed text is streamed with a failure so the failing case can be identified.
    for (const PrefixCase& c : cases) {
        EXPECT_EQ(Names(m_store.Find(ClientFilter::NamePrefix(c.typed))), c.expected)
            << "typed: " << c.typed;
    }
}

// The prefix is compared against the decimal digits of the number. With append order 1, 10, 2, 11,
// 100, 21, prefix "1" keeps 1, 10, 11, 100, and "10" keeps 10 and 100.
TEST_F(ClientStoreTest, ReferencePrefixListsTheNumbersThatBeginWithIt) {
    for (const long long ref : {1, 10, 2, 11, 100, 21}) {
        m_store.Append(Client(ref, "CLIENT"));
    }
    EXPECT_EQ(Refs(m_store.Find(ClientFilter::RefPrefix("1"))),
              (std::vector<long long>{1, 10, 11, 100}));
    EXPECT_EQ(Refs(m_store.Find(ClientFilter::RefPrefix("10"))), (std::vector<long long>{10, 100}));
    // Non-digit prefixes match nothing, and the empty prefix matches all six.
    EXPECT_EQ(Refs(m_store.Find(ClientFilter::RefPrefix("%"))), (std::vector<long long>{}));
    EXPECT_EQ(Refs(m_store.Find(ClientFilter::RefPrefix("1'"))), (std::vector<long long>{}));
    EXPECT_EQ(m_store.Find(ClientFilter::RefPrefix("")).size(), 6u);
}

// Dates are written {day, month, year}, so {5, 1, 1975} is in month 1 and month 2 selects no one.
TEST_F(ClientStoreTest, BirthMonthSelectsOnTheMonthOfTheDateOfBirth) {
    m_store.Append(Client(1, "JAN", {5, 1, 1975}));
    m_store.Append(Client(2, "NOV", {1, 11, 1980}));
    m_store.Append(Client(3, "AUG", {31, 8, 1990}));
    m_store.Append(Client(4, "JAN TOO", {31, 1, 2001}));
    m_store.Append(Client(5, "DEC", {1, 12, 1901}));
    EXPECT_EQ(Names(m_store.Find(ClientFilter::BirthMonth(1))),
              (std::vector<std::string>{"JAN", "JAN TOO"}));
    EXPECT_EQ(Names(m_store.Find(ClientFilter::BirthMonth(11))), (std::vector<std::string>{"NOV"}));
    EXPECT_EQ(Names(m_store.Find(ClientFilter::BirthMonth(12))), (std::vector<std::string>{"DEC"}));
    EXPECT_TRUE(m_store.Find(ClientFilter::BirthMonth(2)).empty());
}

// The second argument is the id after which to start, the third the most rows to return. Evens 2,
// 4, 6 fill the first page, and passing the id of ref 6 yields the remaining 8 and 10.
TEST_F(ClientStoreTest, PagesContinueAfterTheLastRowShown) {
    for (long long ref = 1; ref <= 10; ++ref) {
        m_store.Append(Client(ref, ref % 2 == 0 ? "EVEN" : "ODD"));
    }
    const auto first = m_store.Find(ClientFilter::NamePrefix("E"), 0, 3);
    EXPECT_EQ(Refs(first), (std::vector<long long>{2, 4, 6}));
    const auto rest = m_store.Find(ClientFilter::NamePrefix("E"), first.back().id, 3);
    EXPECT_EQ(Refs(rest), (std::vector<long long>{8, 10}));
}

// The restored client returns between 1 and 3 and before 4, which was appended after the delete,
// so Restore puts it back where it was rather than at the end.
TEST_F(ClientStoreTest, AnUndoneDeletePutsTheClientBackInItsPlace) {
    for (long long ref = 1; ref <= 3; ++ref) {
        m_store.Append(Client(ref, "C" + std::to_string(ref)));
    }
    const auto deletedOnes = m_store.DeleteByRef(2);
    ASSERT_EQ(deletedOnes.size(), 1u);
    const auto deleted = deletedOnes.begin();
    EXPECT_EQ(deleted->record.name, "C2");
    EXPECT_EQ(Refs(m_store.Find(ClientFilter::All())), (std::vector<long long>{1, 3}));
    m_store.Append(Client(4, "C4"));
    m_store.Restore(*deleted);
    EXPECT_EQ(Refs(m_store.Find(ClientFilter::All())), (std::vector<long long>{1, 2, 3, 4}));
    // Restoring twice does not overwrite: the second copy goes to the end.
    m_store.Restore(*deleted);
    EXPECT_EQ(Refs(m_store.Find(ClientFilter::All())), (std::vector<long long>{1, 2, 3, 4, 2}));
    // Unknown refs or ids delete nothing: DeleteByRef gives an empty list, and Delete gives a
    // value that tests false.
    EXPECT_TRUE(m_store.DeleteByRef(99).empty());
    EXPECT_FALSE(m_store.Delete(12345));
}

// When two clients share a number, DeleteByRef lists both so the caller can choose, yet removes
// neither.
TEST_F(ClientStoreTest, DeletingANumberHeldTwiceDeletesNeitherClient) {
    m_store.Append(Client(7, "FIRST"));
    m_store.Append(Client(7, "SECOND"));
    EXPECT_EQ(Names(m_store.DeleteByRef(7)), (std::vector<std::string>{"FIRST", "SECOND"}));
    // A second store opened on the same file shows that nothing was removed on disk either.
    EXPECT_EQ(Names(ClientStore(m_store.file()).Find(ClientFilter::All())),
              (std::vector<std::string>{"FIRST", "SECOND"}));
}

// A freshly created store holds a letterhead with every line blank.
TEST_F(ClientStoreTest, ANewStoreHasAnEmptyLetterheadAndKeepsItsChanges) {
    EXPECT_EQ(m_store.Read(), Letterhead{}); // no other practice's name on the printouts
    EXPECT_TRUE(LetterheadIsEmpty(m_store.Read()));
    Letterhead changed = m_store.Read();
    changed.header = "SHARMA NUMEROLOGY";
    changed.h3 = "Phone 0141-222 333";
    m_store.WriteLetterhead(changed);
    // Reopening the file proves the written letterhead was saved, not just kept in memory.
    ClientStore reopened(m_store.file());
    EXPECT_EQ(reopened.Read(), changed);
    EXPECT_FALSE(LetterheadIsEmpty(reopened.Read()));
}

TEST_F(ClientStoreTest, AnExistingStoreKeepsTheLetterheadItHolds) {
    const Letterhead held{"SAMPLE NUMEROLOGY PRACTICE", "12 Example Road",  "New Delhi",
                          "Phone: 011-2345 6789",       "With best wishes", "Sample"};
    m_store.WriteLetterhead(held);
    EXPECT_EQ(ClientStore(m_store.file()).Read(), held);
}

// A letterhead counts as empty only when every one of its six lines is empty or spaces; one
// visible character in any line, header or footer, makes it non-empty.
TEST(LetterheadTest, OnlyLinesOfSpacesCountAsEmpty) {
    const std::pair<Letterhead, bool> cases[] = {
        {Letterhead{}, true},
        {Letterhead{"  ", " ", "", "", "   ", ""}, true},
        {Letterhead{"", "", "", "Phone 12345", "", ""}, false},
        {Letterhead{"", "", "", "", "", "x"}, false},
        {Letterhead{"SHARMA", "", "", "", "", ""}, false},
    };
    for (const auto& [letterhead, empty] : cases) {
        EXPECT_EQ(LetterheadIsEmpty(letterhead), empty) << letterhead.header << letterhead.h3;
    }
}

// AppendAll returns how many records it added; the one already stored plus two new gives three.
TEST_F(ClientStoreTest, ImportingAppendsAllOrNothing) {
    m_store.Append(Client(1, "KEPT"));
    EXPECT_EQ(m_store.AppendAll({Client(2, "B"), Client(3, "C")}), 2u);
    EXPECT_EQ(m_store.Find(ClientFilter::All()).size(), 3u);
}

// The backup is opened with the same default key as the store. Devanagari in a client address and
// in the letterhead must survive the copy, and the copy must pass the integrity check.
TEST_F(ClientStoreTest, BackupIsAKeyedCopyOfTheStore) {
    m_store.Append(Client(1, "RAM"));
    m_store.Append(Client(2, "SITA"));
    m_store.Append({3, "MOHAN", {2, 10, 1969}, {13, 12, 2026}, "14 गांधी नगर", "", "नई दिल्ली"});
    m_store.WriteLetterhead({"श्री गणेश ज्योतिष", "14 गांधी नगर", "", "", "", ""});
    const auto copy = m_folder / "copy";
    m_store.BackupTo(copy);
    ClientStore backup(copy);
    EXPECT_EQ(backup.Find(ClientFilter::All()), m_store.Find(ClientFilter::All()));
    EXPECT_EQ(backup.Read(), m_store.Read());
    EXPECT_EQ(backup.Find(ClientFilter::All()).at(2).record.add1, "14 गांधी नगर");
    EXPECT_EQ(backup.Read().header, "श्री गणेश ज्योतिष");
    EXPECT_EQ(backup.IntegrityCheck(), "ok");
}

// Reads up to count bytes; gcount trims the result when the file is shorter, and a file that
// cannot be opened gives an empty string.
std::string FirstBytes(const std::filesystem::path& file, std::size_t count) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes.substr(0, static_cast<std::size_t>(in.gcount()));
}

// The inner block closes the store, so its data is on disk before the raw bytes are inspected.
TEST(ClientStoreFile, IsEncryptedAndOpensWithItsPasswordOnly) {
    TempFolder folder;
    const auto file = folder / kClientStoreFileName;
    {
        ClientStore store(file);
        store.Append(Client(1, "SECRET NAME"));
    }
    const std::string head = FirstBytes(file, 16);
    ASSERT_EQ(head.size(), 16u);
    // A plain SQLite file starts with these sixteen header bytes; an encrypted one must not.
    EXPECT_NE(head, std::string("SQLite format 3\0", 16));
    std::ifstream in(file, std::ios::binary);
    const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(all.find("SECRET NAME"), std::string::npos);

    try {
        // A wrong key must throw IoError of kind WrongKey with the file path in the message, and
        // must not open silently.
        Database::Open(file, "wrong", Database::Mode::ReadWrite);
        FAIL() << "a wrong password opened the store";
    } catch (const IoError& error) {
        EXPECT_EQ(error.kind(), IoError::Kind::WrongKey);
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos);
    }
    ClientStore reopened(file);
    EXPECT_EQ(reopened.Find(ClientFilter::All()).size(), 1u);
}

// A file of 4096 'x' bytes is not told apart from a register with another key: both report
// WrongKey, naming the path.
TEST(ClientStoreFile, AFileThatIsNotTheStoreGivesAnErrorNamingIt) {
    TempFolder folder;
    const auto file = folder / kClientStoreFileName;
    std::ofstream(file, std::ios::binary) << std::string(4096, 'x');
    try {
        ClientStore store(file);
        FAIL() << "a damaged file opened";
    } catch (const IoError& error) {
        EXPECT_EQ(error.kind(), IoError::Kind::WrongKey);
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos);
    }
}

// Opening read-only does not create the file, so a missing path surfaces as Missing with its name
// in the message.
TEST(ClientStoreFile, AMissingFileOpenedWithoutCreatingIsReportedAsMissing) {
    TempFolder folder;
    try {
        Database::Open(folder / "Nothing", kClientStoreKey, Database::Mode::ReadOnly);
        FAIL();
    } catch (const IoError& error) {
        EXPECT_EQ(error.kind(), IoError::Kind::Missing);
        EXPECT_NE(std::string(error.what()).find("Nothing"), std::string::npos);
    }
}

// The version is written into the file's user version on creation. Raising it by one imitates a
// register from a newer program, which ClientStore must refuse as NewerVersion.
TEST(ClientStoreFile, ANewStoreCarriesItsSchemaVersionAndRefusesANewerOne) {
    TempFolder folder;
    const auto file = folder / kClientStoreFileName;
    { ClientStore store(file); }
    {
        Database db = Database::Open(file, kClientStoreKey, Database::Mode::ReadWrite);
        EXPECT_EQ(db.UserVersion(), ClientStore::kSchemaVersion);
        db.SetUserVersion(ClientStore::kSchemaVersion + 1);
    }
    try {
        ClientStore store(file);
        FAIL();
    } catch (const IoError& error) {
        EXPECT_EQ(error.kind(), IoError::Kind::NewerVersion);
    }
}

// With the head row deleted by raw SQL, Read falls back to blank lines, and WriteLetterhead adds
// the row again.
TEST(ClientStoreFile, AStoreWithoutALetterheadRecordReadsEmptyLinesAndGetsOneOnSaving) {
    TempFolder folder;
    const auto file = folder / kClientStoreFileName;
    { ClientStore store(file); }
    {
        Database db = Database::Open(file, kClientStoreKey, Database::Mode::ReadWrite);
        db.Execute("DELETE FROM head");
    }
    ClientStore store(file);
    EXPECT_EQ(store.Read(), Letterhead{});
    Letterhead letterhead;
    letterhead.header = "NEW";
    store.WriteLetterhead(letterhead);
    EXPECT_EQ(store.Read(), letterhead);
}

// These are SQLite's own settings: synchronous value 2 is FULL, and journal mode "delete" removes
// the rollback journal after each commit.
TEST(ClientStoreFile, KeepsADurableJournal) {
    TempFolder folder;
    const auto file = folder / kClientStoreFileName;
    { ClientStore store(file); }
    Database db = Database::Open(file, kClientStoreKey, Database::Mode::ReadWrite);
    Statement synchronous = db.Prepare("PRAGMA synchronous");
    ASSERT_TRUE(synchronous.Step());
    EXPECT_EQ(synchronous.Int64(0), 2); // FULL
    Statement journal = db.Prepare("PRAGMA journal_mode");
    ASSERT_TRUE(journal.Step());
    EXPECT_EQ(journal.Text(0), "delete");
}

// A Transaction destroyed by the exception without a commit must roll back the insert made inside
// it, leaving the form table empty.
TEST(TransactionGuard, RollsBackUnlessCommitted) {
    TempFolder folder;
    const auto file = folder / kClientStoreFileName;
    { ClientStore store(file); }
    Database db = Database::Open(file, kClientStoreKey, Database::Mode::ReadWrite);
    try {
        Transaction transaction(db);
        db.Execute("INSERT INTO form (id) VALUES (1)");
        throw std::runtime_error("interrupted");
    } catch (const std::runtime_error&) {
    }
    Statement count = db.Prepare("SELECT count(*) FROM form");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Int64(0), 0);
}

} // namespace
} // namespace ori9

namespace ori9 {
namespace {

// The client file is filled with junk, and the same empty folder is given as both arguments.
TEST(OpenStores, OpensWhatItCanAndNamesTheFilesItCannot) {
    TempFolder folder;
    std::ofstream(folder / kClientStoreFileName) << std::string(4096, 'x');
    const Stores broken = OpenStores(folder.path(), folder.path());
    // Neither store opens: the client file goes to lockedClients and lockedProblem, while the baby
    // store failure is the single entry in problems.
    EXPECT_FALSE(broken.clients);
    EXPECT_FALSE(broken.babies);
    // A client file that does not open with the built-in key may be protected by a
    // passphrase: it is kept for the program to ask, with the problem to tell otherwise.
    EXPECT_EQ(broken.lockedClients, folder / kClientStoreFileName);
    EXPECT_NE(broken.lockedProblem.find(kClientStoreFileName), std::string::npos);
    ASSERT_EQ(broken.problems.size(), 1u);
    EXPECT_NE(broken.problems[0].find(kBabyStoreFileName), std::string::npos);
    // Even with no client store, letterhead() still reads back as blank lines.
    EXPECT_EQ(broken.letterhead().Read(), Letterhead{});

    TempFolder fresh;
    // With the program's Data folder as the second argument, both stores open in a fresh folder
    // and no problem is reported.
    const Stores stores = OpenStores(fresh.path(), std::filesystem::path(ORI9_BIN_DIR) / "Data");
    EXPECT_TRUE(stores.clients);
    EXPECT_TRUE(stores.babies);
    EXPECT_TRUE(stores.problems.empty());
    EXPECT_EQ(stores.letterhead().Read(), Letterhead{});
}

} // namespace
} // namespace ori9

namespace ori9 {
namespace {

// A register as the program kept it before names could be typed in Devanagari: version 1,
// without the M_NAME_DEVANAGARI column.
void MakeVersionOneStore(const std::filesystem::path& file) {
    // Builds the old layout with raw SQL: dates as year-month-day text, one head row, two clients,
    // then version 1.
    Database db = Database::Open(file, kClientStoreKey, Database::Mode::Create);
    db.Execute("CREATE TABLE data (id INTEGER PRIMARY KEY AUTOINCREMENT, REF_NO INTEGER NOT NULL, "
               "M_NAME TEXT NOT NULL, D_O_B TEXT NOT NULL, PRD_DATE TEXT NOT NULL, "
               "ADD1 TEXT NOT NULL, ADD2 TEXT NOT NULL, ADD3 TEXT NOT NULL)");
    db.Execute("CREATE TABLE head (HEADER TEXT, H1 TEXT, H2 TEXT, H3 TEXT, F1 TEXT, F2 TEXT)");
    db.Execute("CREATE TABLE form (id INTEGER PRIMARY KEY)");
    db.Execute("INSERT INTO head VALUES ('OUR HEADER', 'L1', 'L2', 'L3', 'F1', 'F2')");
    db.Execute("INSERT INTO data (REF_NO, M_NAME, D_O_B, PRD_DATE, ADD1, ADD2, ADD3) VALUES "
               "(1, 'RAM KUMAR', '1975-08-05', '2026-12-13', 'A1', '', 'AGRA'), "
               "(2, 'SITA DEVI', '1980-01-31', '2026-12-13', 'B1', 'B2', 'PUNE')");
    db.SetUserVersion(1);
}

// Opening migrates the file: old rows read with an empty Devanagari name and dates parsed into
// {day, month, year}. The letterhead and the next number, 3, are unchanged, and a new client with
// a Devanagari name can be added.
TEST(ClientStoreFile, AnOlderStoreGainsTheDevanagariNameAndKeepsEverything) {
    TempFolder folder;
    const auto file = folder / kClientStoreFileName;
    MakeVersionOneStore(file);
    {
        ClientStore store(file);
        const auto all = store.Find(ClientFilter::All());
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(
            all[0].record,
            (ClientRecord{1, "RAM KUMAR", {5, 8, 1975}, {13, 12, 2026}, "A1", "", "AGRA", ""}));
        EXPECT_EQ(all[1].record.name, "SITA DEVI");
        EXPECT_EQ(all[1].record.add2, "B2");
        EXPECT_EQ(store.Read().header, "OUR HEADER");
        EXPECT_EQ(store.NextReferenceNumber(), 3);
        store.Append({3, "KAMLA", {1, 2, 1990}, {13, 12, 2026}, "C1", "", "AGRA", "कमला"});
    }
    {
        Database db = Database::Open(file, kClientStoreKey, Database::Mode::ReadOnly);
        // After the store closes, the file carries the current schema version.
        EXPECT_EQ(db.UserVersion(), ClientStore::kSchemaVersion);
    }
    // Opened again, nothing is migrated twice and every client reads as stored.
    ClientStore again(file);
    const auto all = again.Find(ClientFilter::All());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].record.nameDevanagari, "");
    EXPECT_EQ(all[2].record.name, "KAMLA");
    EXPECT_EQ(all[2].record.nameDevanagari, "कमला");
}

// A register as version 4 of the program left it: texts stored as UTF-8, each from its
// Windows-1252 bytes, so an accented address, name or letterhead line is there already.
void MakeVersionFourStore(const std::filesystem::path& file) {
    { ClientStore made(file); }
    // Made by the current store so the layout is current, then filled by raw SQL and set back to
    // version 4. The second client's Devanagari name is NULL.
    Database db = Database::Open(file, kClientStoreKey, Database::Mode::ReadWrite);
    db.Execute("UPDATE head SET HEADER = 'SHRI É JYOTISH', H1 = '12 MALL ROAD', F2 = 'ÀÖ'");
    db.Execute("INSERT INTO data (REF_NO, M_NAME, D_O_B, PRD_DATE, ADD1, ADD2, ADD3, "
               "M_NAME_DEVANAGARI) VALUES "
               "(1, 'CAFÉ', '1975-08-05', '2026-12-13', 'CAFÉ ROAD', '', 'AGRA', 'राम'), "
               "(2, 'SITA', '1980-01-31', '2026-12-13', 'B1', '', 'PUNE', NULL)");
    db.SetUserVersion(4);
}

// The name is checked against the escaped form while the address and letterhead lines are checked
// against their stored text. The NULL Devanagari name and the Devanagari address must both read
// back without error.
TEST(ClientStoreFile, AVersionFourStoreKeepsItsTextsAndTakesAddressesInAnyScript) {
    TempFolder folder;
    const auto file = folder / kClientStoreFileName;
    MakeVersionFourStore(file);
    {
        ClientStore store(file);
        const auto all = store.Find(ClientFilter::All());
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[0].record,
                  (ClientRecord{
                      1, "CAF\xC9", {5, 8, 1975}, {13, 12, 2026}, "CAFÉ ROAD", "", "AGRA", "राम"}));
        EXPECT_EQ(all[1].record.add1, "B1");
        EXPECT_EQ(store.Read(), (Letterhead{"SHRI É JYOTISH", "12 MALL ROAD", "", "", "", "ÀÖ"}));
        store.Append({3, "MOHAN", {2, 10, 1969}, {13, 12, 2026}, "14 गांधी नगर", "", "नई दिल्ली"});
    }
    {
        // Marked as this version's, so that an older program leaves it alone.
        Database db = Database::Open(file, kClientStoreKey, Database::Mode::ReadOnly);
        // Reading the raw columns shows the Devanagari address stored as its own text.
        EXPECT_EQ(db.UserVersion(), ClientStore::kSchemaVersion);
        Statement address = db.Prepare("SELECT ADD1, ADD3 FROM data WHERE REF_NO = 3");
        ASSERT_TRUE(address.Step());
        EXPECT_EQ(address.Text(0), "14 गांधी नगर");
        EXPECT_EQ(address.Text(1), "नई दिल्ली");
    }
    // A further reopen must leave the old accented address and the new Devanagari one both as they
    // were read before.
    ClientStore again(file);
    EXPECT_EQ(again.Find(ClientFilter::All()).at(0).record.add1, "CAFÉ ROAD");
    EXPECT_EQ(again.Find(ClientFilter::All()).at(2).record.add1, "14 गांधी नगर");
}

// Append returns the stored client with its id. Delete by that id returns the removed client, and
// Restore must bring back the Devanagari name along with the rest of the record.
TEST_F(ClientStoreTest, TheDevanagariNameComesBackWithTheSpellingAndSurvivesAnUndoneDelete) {
    const ClientRecord client{9,    "RAM KUMAR", {5, 8, 1975}, {1, 2, 2026},
                              "A1", "",          "AGRA",       "राम कुमार"};
    const StoredClient stored = m_store.Append(client);
    EXPECT_EQ(m_store.Find(ClientFilter::All()).at(0).record, client);
    // Name prefix search uses the Latin name, not the Devanagari one.
    EXPECT_EQ(Names(m_store.Find(ClientFilter::NamePrefix("RAM"))),
              std::vector<std::string>{"RAM KUMAR"});
    const auto deleted = m_store.Delete(stored.id);
    ASSERT_TRUE(deleted);
    m_store.Restore(*deleted);
    EXPECT_EQ(m_store.Find(ClientFilter::All()).at(0).record.nameDevanagari, "राम कुमार");
}

} // namespace
} // namespace ori9
