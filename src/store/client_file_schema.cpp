#include "store/file_schema_step.h"

#include <string>

namespace ori9 {

namespace {

// Version 1: the register of clients.
void CreateClients(Database& db) {
    // AUTOINCREMENT: a deleted client's place is never given to another, so an undone
    // delete can put it back where it was.
    db.Execute("CREATE TABLE data ("
               "id INTEGER PRIMARY KEY AUTOINCREMENT, "
               "REF_NO INTEGER NOT NULL, "
               "M_NAME TEXT NOT NULL, "
               "D_O_B TEXT NOT NULL, "
               "PRD_DATE TEXT NOT NULL, "
               "ADD1 TEXT NOT NULL, "
               "ADD2 TEXT NOT NULL, "
               "ADD3 TEXT NOT NULL)");
}

// Version 3: a client's name as typed in Devanagari, beside the Roman spelling in M_NAME.
// The column may be NULL: clients saved before have none.
void AddDevanagariNames(Database& db) {
    db.Execute("ALTER TABLE data ADD COLUMN M_NAME_DEVANAGARI TEXT");
}

// Version 4: indexes for the searches, so that a large register answers a name or a
// number without reading every client. The name index is in NOCASE order, the order in
// which LIKE compares, and carries the whole client: the clients whose names start alike
// are read together from it (a register of clients in name order, beside the one in stored
// order). The number index carries the client's id, so one number's ids come in stored
// order.
void AddSearchIndexes(Database& db) {
    db.Execute("CREATE INDEX data_name ON data (M_NAME COLLATE NOCASE, REF_NO, D_O_B, "
               "PRD_DATE, ADD1, ADD2, ADD3, M_NAME_DEVANAGARI)");
    db.Execute("CREATE INDEX data_ref ON data (REF_NO)");
}

// Version 7: the client card's own fields (NULL where a client has none; LANG NULL for
// English), and PHONE_DIGITS, the phone's digits alone, which a phone search looks in.
// The name index is made again to carry them, so a name search still reads it alone. A
// name in Devanagari is found by its own index, and the birthdays of a few days by the
// month and day of the birth ("mm-dd" of the stored "yyyy-mm-dd").
void AddCardFields(Database& db) {
    for (const char* column : {"PHONE", "EMAIL", "LANG", "NOTES", "PHONE_DIGITS"}) {
        db.Execute(("ALTER TABLE data ADD COLUMN " + std::string(column) + " TEXT").c_str());
    }
    db.Execute("DROP INDEX data_name");
    db.Execute("CREATE INDEX data_name ON data (M_NAME COLLATE NOCASE, REF_NO, D_O_B, "
               "PRD_DATE, ADD1, ADD2, ADD3, M_NAME_DEVANAGARI, PHONE, EMAIL, LANG, NOTES)");
    db.Execute("CREATE INDEX data_devanagari ON data (M_NAME_DEVANAGARI) "
               "WHERE M_NAME_DEVANAGARI IS NOT NULL");
    db.Execute("CREATE INDEX data_birthday ON data (substr(D_O_B, 6, 5))");
}

} // namespace

// Version 5 changed no table: addresses in any script were UTF-8 already.
std::vector<FileSchemaStep> ClientFileSchema() {
    return {{1, CreateClients}, {3, AddDevanagariNames}, {4, AddSearchIndexes}, {7, AddCardFields}};
}

} // namespace ori9
