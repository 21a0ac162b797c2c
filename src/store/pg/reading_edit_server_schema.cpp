#include "store/pg/server_schema_step.h"

namespace ori9 {

namespace {

// The practitioner's edited readings, one row per section. How often they were changed is
// counted in ori9_schema (readings_changed), which every register has.
void CreateReadingEdits(PgConnection& connection) {
    connection.Execute("CREATE TABLE ori9_readings ("
                       "section_file text NOT NULL, "
                       "section_key text NOT NULL, "
                       "text_lines text NOT NULL, "
                       "changed text NOT NULL, "
                       "PRIMARY KEY (section_file, section_key))");
}

// Version 5: the count of the edits' changes, which the very first registers were made
// without (saving an edit there failed).
void CountTheChanges(PgConnection& connection) {
    connection.Execute("ALTER TABLE ori9_schema ADD COLUMN IF NOT EXISTS readings_changed "
                       "bigint NOT NULL DEFAULT 0");
}

} // namespace

ServerKindSchema ReadingEditServerSchema() {
    return {CreateReadingEdits, {{5, CountTheChanges}}};
}

} // namespace ori9
