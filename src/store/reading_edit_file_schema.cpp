#include "store/file_schema_step.h"

namespace ori9 {

namespace {

// Version 2: the practitioner's edited readings, one row per section.
void CreateReadingEdits(Database& db) {
    db.Execute("CREATE TABLE readings ("
               "SECTION_FILE TEXT NOT NULL, "
               "SECTION_KEY TEXT NOT NULL, "
               "TEXT_LINES TEXT NOT NULL, "
               "CHANGED TEXT NOT NULL, "
               "PRIMARY KEY (SECTION_FILE, SECTION_KEY))");
}

} // namespace

std::vector<FileSchemaStep> ReadingEditFileSchema() {
    return {{2, CreateReadingEdits}};
}

} // namespace ori9
