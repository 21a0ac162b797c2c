#include "records/letterhead.h"
#include "store/pg/server_schema_step.h"

namespace ori9 {

namespace {

// The letterhead, one record, the sample one in a new register.
void CreateLetterhead(PgConnection& connection) {
    connection.Execute("CREATE TABLE ori9_letterhead ("
                       "id integer PRIMARY KEY CHECK (id = 1), "
                       "header text NOT NULL, h1 text NOT NULL, h2 text NOT NULL, "
                       "h3 text NOT NULL, f1 text NOT NULL, f2 text NOT NULL, "
                       "brand text NOT NULL DEFAULT '')");
    const Letterhead sample = NewStoreLetterhead();
    connection.RunPlannedForValues(
        "INSERT INTO ori9_letterhead (id, header, h1, h2, h3, f1, f2) VALUES (1, $1, $2, $3, "
        "$4, $5, $6)",
        {sample.header, sample.h1, sample.h2, sample.h3, sample.f1, sample.f2});
}

// Version 4: the practice's brand beside its letterhead lines, as "name=value" lines.
void AddBrand(PgConnection& connection) {
    connection.Execute(
        "ALTER TABLE ori9_letterhead ADD COLUMN IF NOT EXISTS brand text NOT NULL DEFAULT ''");
}

} // namespace

ServerKindSchema LetterheadServerSchema() {
    return {CreateLetterhead, {{4, AddBrand}}};
}

} // namespace ori9
