/*
 * Tests how the client store keeps reading edits, which are lines of text saved under a section
 * file and a section key. Saving again replaces the earlier edit for the same pair, and resets
 * remove one edit or all of them. An edit written through a second ClientStore on the same file is
 * seen by the first one. Other tests check that the edited text never appears in the file's raw
 * bytes, that a store marked as user version 1 keeps its data and gains edits when opened, and
 * that ReadingEditsOnDemand asks for a store only when lines are read.
 */
#include "store/client_store.h"
#include "store/reading_edits_on_demand.h"
#include "store/store_files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace ori9 {
namespace {

// m_folder is declared before m_store, so it is built first: members are initialised in
// declaration order, and the store's path comes from the folder.
class ReadingEditsStoreTest : public testing::Test {
  protected:
    TempFolder m_folder;
    ClientStore m_store{m_folder / kClientStoreFileName};
};

TEST_F(ReadingEditsStoreTest, AnEditIsKeptAsTypedAndReplacedBySaving) {
    // Before any save, the lookup gives a result that converts to false.
    EXPECT_FALSE(m_store.EditedLines("Gn1.TXT", "GN13E"));
    const ReadingEdit first =
        m_store.SaveReadingEdit({"Gn1.TXT", "GN13E", {"One", "", " Two"}, ""});
    EXPECT_EQ(first.lines, (std::vector<std::string>{"One", "", " Two"}));
    // An empty timestamp is passed in and the store fills it, so only the stamp's length is
    // checked, not its value.
    EXPECT_EQ(first.changed.size(), 19u) << first.changed; // yyyy-mm-dd hh:mm:ss
    // An edit with non-ASCII text, escaped quotes and a timestamp of its own, which the test later
    // expects back unchanged.
    m_store.SaveReadingEdit({"Gn1.TXT", "GN13H", {"श्रद्धा – \"ज़रूरी\""}, "2026-01-02 03:04:05"});
    m_store.SaveReadingEdit({"Gn1.TXT", "GN13E", {"Three"}, ""});

    EXPECT_EQ(m_store.EditedLines("Gn1.TXT", "GN13E"), std::vector<std::string>{"Three"});
    // The file name matches without regard to case: the lowercased name finds the edit saved under
    // Gn1.TXT.
    EXPECT_EQ(m_store.EditedLines("gn1.txt", "GN13E"), std::vector<std::string>{"Three"});
    const std::vector<ReadingEdit> all = m_store.ReadingEditList();
    // There are two entries, not three, because the second save for GN13E replaced the first one.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1],
              (ReadingEdit{"Gn1.TXT", "GN13H", {"श्रद्धा – \"ज़रूरी\""}, "2026-01-02 03:04:05"}));
}

TEST_F(ReadingEditsStoreTest, ResetRemovesOneOrAll) {
    m_store.SaveReadingEdits({{"Gn1.TXT", "GN13E", {"a"}, ""},
                              {"LNH.TXT", "LKY23H", {"ब"}, ""},
                              {"mat.txt", "EXECLE", {"c"}, ""}});
    // Reset also ignores the case of the file name. It returns true when it removed an edit, and
    // false the second time because nothing is left.
    EXPECT_TRUE(m_store.ResetReadingEdit("GN1.TXT", "GN13E"));
    EXPECT_FALSE(m_store.ResetReadingEdit("Gn1.TXT", "GN13E"));
    EXPECT_FALSE(m_store.EditedLines("Gn1.TXT", "GN13E"));
    // The returned count is the number of edits removed: three were saved and one was already
    // reset, which leaves 2.
    EXPECT_EQ(m_store.ResetAllReadingEdits(), 2);
    EXPECT_TRUE(m_store.ReadingEditList().empty());
}

// Another program (ori9-cli beside the open window) changes the store: the section reader
// sees the change at its next reading.
TEST_F(ReadingEditsStoreTest, AnEditMadeThroughAnotherConnectionIsSeen) {
    EXPECT_FALSE(m_store.EditedLines("Gn1.TXT", "GN13E"));
    {
        ClientStore other(m_folder / kClientStoreFileName);
        other.SaveReadingEdit({"Gn1.TXT", "GN13E", {"From elsewhere"}, ""});
    }
    // m_store looked up this key before the other store wrote it, so an answer kept from that
    // first lookup would fail here.
    EXPECT_EQ(m_store.EditedLines("Gn1.TXT", "GN13E"), std::vector<std::string>{"From elsewhere"});
}

TEST_F(ReadingEditsStoreTest, TheEditedTextCannotBeReadInTheFileWithoutTheKey) {
    const std::string marker = "UNMISTAKABLEWORDING";
    m_store.SaveReadingEdit({"Gn1.TXT", "GN13E", {marker}, ""});
    // Reads the whole file as bytes. Neither the edited text nor the section key may appear
    // anywhere in it.
    std::ifstream in(m_folder / kClientStoreFileName, std::ios::binary);
    const std::string raw((std::istreambuf_iterator<char>(in)), {});
    ASSERT_FALSE(raw.empty());
    EXPECT_EQ(raw.find(marker), std::string::npos);
    EXPECT_EQ(raw.find("GN13E"), std::string::npos);
}

TEST(ReadingEditsMigration, AStoreOfTheFirstVersionKeepsItsClientsAndLetterheadAndGainsEdits) {
    TempFolder folder;
    const auto file = folder / kClientStoreFileName;
    {
        // Builds by hand the three tables of the first version and marks the file as user version
        // 1, so that opening it with ClientStore has to upgrade it.
        Database db = Database::Open(file, kClientStoreKey, Database::Mode::Create);
        db.Execute("CREATE TABLE data (id INTEGER PRIMARY KEY AUTOINCREMENT, REF_NO INTEGER NOT "
                   "NULL, M_NAME TEXT NOT NULL, D_O_B TEXT NOT NULL, PRD_DATE TEXT NOT NULL, ADD1 "
                   "TEXT NOT NULL, ADD2 TEXT NOT NULL, ADD3 TEXT NOT NULL)");
        db.Execute("CREATE TABLE head (HEADER TEXT, H1 TEXT, H2 TEXT, H3 TEXT, F1 TEXT, F2 TEXT)");
        db.Execute("CREATE TABLE form (id INTEGER PRIMARY KEY)");
        db.Execute("INSERT INTO data (REF_NO, M_NAME, D_O_B, PRD_DATE, ADD1, ADD2, ADD3) VALUES "
                   "(7, 'RAM KUMAR', '1975-08-05', '2026-12-13', '12 MALL ROAD', '', 'DELHI')");
        db.Execute("INSERT INTO head VALUES ('SHARMA', 'A1', 'A2', 'A3', 'B1', 'B2')");
        db.SetUserVersion(1);
    }
    ClientStore store(file);
    const std::vector<StoredClient> clients = store.Find(ClientFilter::All());
    ASSERT_EQ(clients.size(), 1u);
    EXPECT_EQ(clients[0].record.name, "RAM KUMAR");
    EXPECT_EQ(clients[0].record.refNo, 7);
    EXPECT_EQ(store.Read().header, "SHARMA");
    // The next number is one past the largest stored, 7, which gives 8.
    EXPECT_EQ(store.NextReferenceNumber(), 8);
    store.SaveReadingEdit({"Gn1.TXT", "GN13E", {"kept"}, ""});
    EXPECT_EQ(store.EditedLines("Gn1.TXT", "GN13E"), std::vector<std::string>{"kept"});
    Database db = Database::Open(file, kClientStoreKey, Database::Mode::ReadOnly);
    // Once the upgraded store has written to the file, the file carries the current schema
    // version.
    EXPECT_EQ(db.UserVersion(), ClientStore::kSchemaVersion);
}

TEST(ReadingEditsOnDemandTest, AskedForTheStoreOnlyWhenAReadingIsRead) {
    TempFolder folder;
    ClientStore store(folder / kClientStoreFileName);
    store.SaveReadingEdit({"Gn1.TXT", "GN13E", {"mine"}, ""});
    int asked = 0;
    // The callback counts its calls and hands back the store. Building the reader must not call
    // it, and one lookup calls it exactly once.
    const ReadingEditsOnDemand edits([&]() -> const ClientStore* {
        ++asked;
        return &store;
    });
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(edits.EditedLines("Gn1.TXT", "GN13E"), std::vector<std::string>{"mine"});
    EXPECT_EQ(asked, 1);
    // A callback that gives nullptr means there is no store: the lookup then returns an empty
    // result instead of failing.
    const ReadingEditsOnDemand none([]() -> const ClientStore* { return nullptr; });
    EXPECT_FALSE(none.EditedLines("Gn1.TXT", "GN13E"));
}

} // namespace
} // namespace ori9
