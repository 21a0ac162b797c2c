#include "store/file_schema_step.h"

namespace ori9 {

namespace {

// Version 7: the family links, one row per link (CLIENT_ID is the RELATION of
// RELATIVE_ID), read from either end by its own index. One link at most between two
// clients, whichever way it was made, and never a client with itself.
void CreateFamilyLinks(Database& db) {
    db.Execute("CREATE TABLE family ("
               "id INTEGER PRIMARY KEY AUTOINCREMENT, "
               "CLIENT_ID INTEGER NOT NULL, "
               "RELATIVE_ID INTEGER NOT NULL, "
               "RELATION TEXT NOT NULL, "
               "CHECK (CLIENT_ID <> RELATIVE_ID))");
    db.Execute("CREATE UNIQUE INDEX family_pair ON family "
               "(min(CLIENT_ID, RELATIVE_ID), max(CLIENT_ID, RELATIVE_ID))");
    db.Execute("CREATE INDEX family_client ON family (CLIENT_ID)");
    db.Execute("CREATE INDEX family_relative ON family (RELATIVE_ID)");
}

} // namespace

std::vector<FileSchemaStep> FamilyLinkFileSchema() {
    return {{7, CreateFamilyLinks}};
}

} // namespace ori9
