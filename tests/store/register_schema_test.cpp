// The register's tables are made kind by kind, step by step: a register brought up from the
// oldest version must end with exactly the tables and indexes of a register made new.
#include "store/client_store.h"
#include "store/pg/pg_register.h"
#include "store/store_files.h"
#include "support/pg_cluster.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ori9 {
namespace {

// Every table and index of a register file with its definition, in name order.
std::vector<std::string> FileSchema(const std::filesystem::path& file) {
    // Lists every entry of sqlite_master as type, name, table and definition. coalesce stops the
    // null sql of automatic indexes from making the whole concatenation null.
    Database db = Database::Open(file, kClientStoreKey, Database::Mode::ReadOnly);
    Statement rows = db.Prepare("SELECT type || ' ' || name || ' ON ' || tbl_name || ': ' || "
                                "coalesce(sql, '') FROM sqlite_master ORDER BY name");
    std::vector<std::string> schema;
    while (rows.Step()) {
        schema.push_back(rows.Text(0));
    }
    return schema;
}

// The register file as the first version of the program made it.
void MakeVersionOneStore(const std::filesystem::path& file) {
    // Builds only the three first-version tables and one blank letterhead row, then sets user
    // version 1 so that ClientStore treats the file as old.
    Database db = Database::Open(file, kClientStoreKey, Database::Mode::Create);
    db.Execute("CREATE TABLE data (id INTEGER PRIMARY KEY AUTOINCREMENT, REF_NO INTEGER NOT NULL, "
               "M_NAME TEXT NOT NULL, D_O_B TEXT NOT NULL, PRD_DATE TEXT NOT NULL, "
               "ADD1 TEXT NOT NULL, ADD2 TEXT NOT NULL, ADD3 TEXT NOT NULL)");
    db.Execute("CREATE TABLE head (HEADER TEXT, H1 TEXT, H2 TEXT, H3 TEXT, F1 TEXT, F2 TEXT)");
    db.Execute("CREATE TABLE form (id INTEGER PRIMARY KEY)");
    db.Execute("INSERT INTO head VALUES ('', '', '', '', '', '')");
    db.SetUserVersion(1);
}

TEST(RegisterFileSchema, AFileOfTheFirstVersionEndsWithTheTablesOfANewOne) {
    TempFolder folder;
    const auto made = folder / "made";
    const auto upgraded = folder / "upgraded";
    { ClientStore store(made); }
    MakeVersionOneStore(upgraded);
    { ClientStore store(upgraded); }
    // Each file was opened once by ClientStore: that made one new and brought the other up from
    // version 1. Only after that are their listings read.
    const std::vector<std::string> schema = FileSchema(made);
    // Comparing the whole listings fails on any extra, missing or differently defined entry, not
    // only on the ones listed below.
    EXPECT_EQ(FileSchema(upgraded), schema);
    // Every kind's tables are there, with the later columns and indexes.
    const std::vector<std::string> expected{
        "index data_name ON data: CREATE INDEX data_name ON data (M_NAME COLLATE NOCASE, "
        "REF_NO, D_O_B, PRD_DATE, ADD1, ADD2, ADD3, M_NAME_DEVANAGARI, PHONE, EMAIL, LANG, NOTES)",
        "index data_birthday ON data: CREATE INDEX data_birthday ON data (substr(D_O_B, 6, 5))",
        "index consultations_follow_up ON consultations: CREATE INDEX consultations_follow_up ON "
        "consultations (FOLLOW_UP) WHERE FOLLOW_UP IS NOT NULL",
        "index consultations_unpaid ON consultations: CREATE INDEX consultations_unpaid ON "
        "consultations (CLIENT_ID, FEE, PAID) WHERE FEE > PAID",
        "index family_pair ON family: CREATE UNIQUE INDEX family_pair ON family "
        "(min(CLIENT_ID, RELATIVE_ID), max(CLIENT_ID, RELATIVE_ID))",
        "index data_ref ON data: CREATE INDEX data_ref ON data (REF_NO)",
        "table readings ON readings: CREATE TABLE readings (SECTION_FILE TEXT NOT NULL, "
        "SECTION_KEY TEXT NOT NULL, TEXT_LINES TEXT NOT NULL, CHANGED TEXT NOT NULL, PRIMARY KEY "
        "(SECTION_FILE, SECTION_KEY))",
        "table head ON head: CREATE TABLE head (HEADER TEXT, H1 TEXT, H2 TEXT, H3 TEXT, F1 "
        "TEXT, F2 TEXT, BRAND TEXT)",
        "table form ON form: CREATE TABLE form (id INTEGER PRIMARY KEY)"};
    // Each expected line is checked for presence on its own, because the full listing also holds
    // other entries, such as the data table itself.
    for (const std::string& line : expected) {
        EXPECT_NE(std::find(schema.begin(), schema.end(), line), schema.end()) << line;
    }
    ASSERT_FALSE(schema.empty());
    const auto data = std::find_if(schema.begin(), schema.end(), [](const std::string& line) {
        return line.starts_with("table data ON data:");
    });
    ASSERT_NE(data, schema.end());
    // Only the tail of the data table's definition is checked, so the added columns must come last
    // and in this order.
    EXPECT_TRUE(data->ends_with(", M_NAME_DEVANAGARI TEXT, PHONE TEXT, EMAIL TEXT, LANG TEXT, "
                                "NOTES TEXT, PHONE_DIGITS TEXT)"))
        << *data;
    for (const char* table : {"table payments ON payments:", "table receipts ON receipts:",
                              "table counters ON counters:", "table documents ON documents:"}) {
        EXPECT_NE(std::find_if(schema.begin(), schema.end(),
                               [&](const std::string& line) { return line.starts_with(table); }),
                  schema.end())
            << table;
    }
}

TEST(RegisterFileSchema, AFileOfTheFirstVersionKeepsItsClientsAndTakesTheirCards) {
    TempFolder folder;
    const auto file = folder / "oldest";
    MakeVersionOneStore(file);
    {
        // Two clients are added through a plain connection, in the first version's form, with
        // their dates stored as yyyy-mm-dd text.
        Database db = Database::Open(file, kClientStoreKey, Database::Mode::ReadWrite);
        db.Execute("INSERT INTO data (REF_NO, M_NAME, D_O_B, PRD_DATE, ADD1, ADD2, ADD3) VALUES "
                   "(7, 'RAM KUMAR', '1980-12-31', '2020-01-02', 'A1', '', 'AGRA'), "
                   "(9, 'SITA', '1988-02-29', '2020-01-03', 'B1', 'B2', 'PUNE')");
        db.Execute("UPDATE head SET HEADER = 'OLD HEADER'");
    }
    ClientStore store(file);
    const std::vector<StoredClient> clients = store.Find(ClientFilter::All());
    ASSERT_EQ(clients.size(), 2u);
    // Reading back turns each text date into a Date given as day, month, year: 1980-12-31 becomes
    // {31, 12, 1980}.
    EXPECT_EQ(clients[0].record,
              (ClientRecord{7, "RAM KUMAR", {31, 12, 1980}, {2, 1, 2020}, "A1", "", "AGRA"}));
    EXPECT_EQ(clients[1].record.add2, "B2");
    EXPECT_EQ(store.Read().header, "OLD HEADER");
    // The old clients take the card's fields, consultations and links.
    ClientRecord card = clients[1].record;
    card.phone = "98100 12345";
    card.nameDevanagari = "सीता";
    // Update stores the later columns for an old client and returns the record as it was saved.
    EXPECT_EQ(store.Update(clients[1].id, card).record, card);
    // A consultation with a fee of 500 and nothing paid, which the due list later reports as owed.
    const Consultation visit =
        store.AddConsultation({0, clients[0].id, {1, 12, 2026}, "", "", {}, 500, 0, {}});
    store.Link({clients[1].id, clients[0].id, Relation::Spouse});
    ClientStore again(file);
    // A fresh store on the same file finds the card both by trailing digits of its phone and by a
    // prefix of its Devanagari name.
    EXPECT_EQ(again.Find(ClientFilter::PhoneDigits("12345")).at(0).record, card);
    EXPECT_EQ(again.Find(ClientFilter::NamePrefix("सी")).at(0).record, card);
    // From 30 Dec 2026 to 1 Mar 2027 both birthdays fall due. The 31 Dec one falls in 2026. Since
    // 2027 has no 29 Feb, the 29 Feb birthday is expected on 28 Feb 2027, second in the list.
    const DueList due = again.Due({30, 12, 2026}, {1, 3, 2027});
    ASSERT_EQ(due.birthdays.size(), 2u);
    EXPECT_EQ(due.birthdays[1].date, (Date{28, 2, 2027}));
    ASSERT_EQ(due.unpaid.size(), 1u);
    EXPECT_EQ(due.unpaid[0].owed, visit.fee);
    // The link was made from the second client to the first, and it is found from the first
    // client's side too.
    EXPECT_EQ(again.RelativesOf(clients[0].id).size(), 1u);
    EXPECT_EQ(again.Check().integrity, "ok");
    EXPECT_EQ(again.Check().orphans, 0);
    {
        // Rows left pointing at a client or consultation that is not there are counted.
        Database db = Database::Open(file, kClientStoreKey, Database::Mode::ReadWrite);
        // No client or consultation has id 999 here, so each of these two rows is an orphan, which
        // raises the count from 0 to 2.
        db.Execute("INSERT INTO consultations (CLIENT_ID, C_DATE, NOTE, ADOPTED_NAME, FEE, PAID) "
                   "VALUES (999, '2026-12-01', '', '', 0, 0)");
        db.Execute("INSERT INTO payments (CONSULTATION_ID, P_DATE, AMOUNT) "
                   "VALUES (999, '2026-12-01', 5)");
    }
    EXPECT_EQ(again.Check().orphans, 2);
}

// Every table column and index of a server register, in name order.
std::vector<std::string> ServerSchema(const std::string& address) {
    // Lists each column in the database's current schema with its type, nullability, default and
    // generation expression, ordered by table and position, then each index definition by index
    // name. coalesce keeps a missing value from nulling the whole line.
    PgConnection look{PgAddress(address)};
    std::vector<std::string> schema;
    const PgResult columns = look.Execute(
        "SELECT table_name || '.' || column_name || ' ' || data_type || ' ' || is_nullable || "
        "' ' || coalesce(column_default, '') || ' ' || coalesce(generation_expression, '') "
        "FROM information_schema.columns WHERE table_schema = current_schema() "
        "ORDER BY table_name, ordinal_position");
    for (int row = 0; row < columns.Rows(); ++row) {
        schema.push_back(columns.Text(row, 0));
    }
    const PgResult indexes = look.Execute(
        "SELECT indexdef FROM pg_indexes WHERE schemaname = current_schema() ORDER BY indexname");
    for (int row = 0; row < indexes.Rows(); ++row) {
        schema.push_back(indexes.Text(row, 0));
    }
    return schema;
}

TEST(ServerRegisterSchema, ARegisterOfTheFirstVersionEndsWithTheTablesOfANewOne) {
    // Two fresh databases on the shared cluster: one is left as made new, the other is turned back
    // into a first-version register.
    PgCluster& cluster = SharedPgCluster();
    const std::string madeDatabase = cluster.NewDatabase();
    const std::string made = cluster.SocketAddress(madeDatabase);
    const std::string upgradedDatabase = cluster.NewDatabase();
    const std::string upgraded = cluster.SocketAddress(upgradedDatabase);
    { PgRegister store(made); }
    { PgRegister store(upgraded); }
    // The first version's name index held the key and the id only.
    cluster.AsSuperuser(upgradedDatabase,
                        "DROP INDEX ori9_clients_name; CREATE INDEX ori9_clients_name ON "
                        "ori9_clients (name_key, id); UPDATE ori9_schema SET version = 1");
    // Asserts that the rollback really changed the schema, so that the equality after reopening
    // shows the upgrade did the work.
    ASSERT_NE(ServerSchema(upgraded), ServerSchema(made));
    { PgRegister store(upgraded); }
    const std::vector<std::string> schema = ServerSchema(made);
    // Reopening at version 1 must rebuild the name index so that it matches the one a new register
    // makes.
    EXPECT_EQ(ServerSchema(upgraded), schema);
    // Each prefix must match at least one column line, so the three tables must exist and the
    // schema table must carry a readings_changed column.
    for (const char* table :
         {"ori9_clients.", "ori9_letterhead.", "ori9_readings.", "ori9_schema.readings_changed"}) {
        EXPECT_NE(std::find_if(schema.begin(), schema.end(),
                               [&](const std::string& line) { return line.starts_with(table); }),
                  schema.end())
            << table;
    }
}

} // namespace
} // namespace ori9
