#include "records/letterhead.h"
#include "store/file_schema_step.h"

namespace ori9 {

namespace {

// Version 1: the letterhead, one record, the sample one in a new register; and the form
// table the old program kept beside it, which no kind of data uses. Made in this order, the
// tables of a new file lie in its pages as they always have.
void CreateLetterhead(Database& db) {
    db.Execute("CREATE TABLE head (HEADER TEXT, H1 TEXT, H2 TEXT, H3 TEXT, F1 TEXT, F2 TEXT)");
    db.Execute("CREATE TABLE form (id INTEGER PRIMARY KEY)");
    const Letterhead sample = NewStoreLetterhead();
    Statement insertHead =
        db.Prepare("INSERT INTO head (HEADER, H1, H2, H3, F1, F2) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    insertHead.Bind(1, sample.header)
        .Bind(2, sample.h1)
        .Bind(3, sample.h2)
        .Bind(4, sample.h3)
        .Bind(5, sample.f1)
        .Bind(6, sample.f2);
    insertHead.Step();
}

// Version 6: the practice's brand beside its letterhead lines (the logo, the notice under
// its pages, its phone line on them), in one text of "name=value" lines; NULL for none.
// Added only where missing, so that the step may run again over a store that has it.
void AddBrand(Database& db) {
    Statement columns = db.Prepare("PRAGMA table_info(head)");
    bool present = false;
    while (columns.Step()) {
        present = present || columns.Text(1) == "BRAND";
    }
    columns.Reset();
    if (!present) {
        db.Execute("ALTER TABLE head ADD COLUMN BRAND TEXT");
    }
}

} // namespace

// Version 5 changed no table: letterhead lines in any script were UTF-8 already.
std::vector<FileSchemaStep> LetterheadFileSchema() {
    return {{1, CreateLetterhead}, {6, AddBrand}};
}

} // namespace ori9
