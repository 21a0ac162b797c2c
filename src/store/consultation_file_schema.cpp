#include "store/file_schema_step.h"

namespace ori9 {

namespace {

// Version 7: the consultations of the clients, the payments made on them, the fee receipts
// given and the documents handed over. CLIENT_ID is the client's id in `data` and
// CONSULTATION_ID a consultation's id; a client's delete removes its rows (and its undo
// puts them back), so no row points at a client that is gone. Amounts are whole paise.
// Dates are "yyyy-mm-dd". The receipt numbers come from `counters`, taken under the write
// lock, never given twice, not even after the receipt's client was deleted.
// The indexes serve the card (a client's consultations, a consultation's payments and
// receipts, a client's documents) and the list of who is due: follow-ups by date, and the
// consultations still owed, with what the sum of the debts needs.
void CreateConsultations(Database& db) {
    db.Execute("CREATE TABLE consultations ("
               "id INTEGER PRIMARY KEY AUTOINCREMENT, "
               "CLIENT_ID INTEGER NOT NULL, "
               "C_DATE TEXT NOT NULL, "
               "NOTE TEXT NOT NULL, "
               "ADOPTED_NAME TEXT NOT NULL, "
               "ADOPTED_ON TEXT, "
               "FEE INTEGER NOT NULL CHECK (FEE >= 0), "
               "PAID INTEGER NOT NULL CHECK (PAID >= 0 AND PAID <= FEE), "
               "FOLLOW_UP TEXT)");
    db.Execute("CREATE INDEX consultations_client ON consultations (CLIENT_ID, C_DATE)");
    db.Execute("CREATE INDEX consultations_follow_up ON consultations (FOLLOW_UP) "
               "WHERE FOLLOW_UP IS NOT NULL");
    db.Execute("CREATE INDEX consultations_unpaid ON consultations (CLIENT_ID, FEE, PAID) "
               "WHERE FEE > PAID");
    db.Execute("CREATE TABLE payments ("
               "id INTEGER PRIMARY KEY AUTOINCREMENT, "
               "CONSULTATION_ID INTEGER NOT NULL, "
               "P_DATE TEXT NOT NULL, "
               "AMOUNT INTEGER NOT NULL CHECK (AMOUNT > 0))");
    db.Execute("CREATE INDEX payments_consultation ON payments (CONSULTATION_ID)");
    db.Execute("CREATE TABLE receipts ("
               "NUMBER INTEGER PRIMARY KEY, "
               "CONSULTATION_ID INTEGER NOT NULL, "
               "R_DATE TEXT NOT NULL, "
               "AMOUNT INTEGER NOT NULL CHECK (AMOUNT >= 0))");
    db.Execute("CREATE INDEX receipts_consultation ON receipts (CONSULTATION_ID)");
    db.Execute("CREATE TABLE counters (NAME TEXT PRIMARY KEY, LAST INTEGER NOT NULL)");
    db.Execute("INSERT INTO counters (NAME, LAST) VALUES ('receipt', 0)");
    db.Execute("CREATE TABLE documents ("
               "id INTEGER PRIMARY KEY AUTOINCREMENT, "
               "CLIENT_ID INTEGER NOT NULL, "
               "WHAT TEXT NOT NULL, "
               "D_DATE TEXT NOT NULL, "
               "LANG TEXT NOT NULL, "
               "PDF INTEGER NOT NULL)");
    db.Execute("CREATE INDEX documents_client ON documents (CLIENT_ID)");
}

} // namespace

std::vector<FileSchemaStep> ConsultationFileSchema() {
    return {{7, CreateConsultations}};
}

} // namespace ori9
