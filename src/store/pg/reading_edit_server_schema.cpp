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

} // namespace

ServerKindSchema ReadingEditServerSchema() {
    return {CreateReadingEdits, {}};
}

} // namespace ori9
