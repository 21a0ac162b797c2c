// The consultations of the clients, their payments and receipts, the documents handed over,
// and who is due for what: kept in the client store beside the register.
#include "core/io_error.h"
#include "records/money.h"
#include "store/client_rows.h"
#include "store/client_store.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace ori9 {

namespace {

// RowConsultation reads these columns by position (id is 0, FOLLOW_UP is 8), so any change to
// their order must be made in both places.
constexpr const char* kConsultationColumns =
    "id, CLIENT_ID, C_DATE, NOTE, ADOPTED_NAME, ADOPTED_ON, FEE, PAID, FOLLOW_UP";

// Both a NULL column and a text that ReadIsoDate cannot read give no date.
std::optional<Date> OptionalDate(const Statement& row, int column) {
    return row.IsNull(column) ? std::nullopt : ReadIsoDate(row.TextView(column));
}

// Expects a row whose columns are in kConsultationColumns order. An unreadable consultation date
// becomes a default Date instead of failing the read.
Consultation RowConsultation(const Statement& row) {
    Consultation consultation;
    consultation.id = row.Int64(0);
    consultation.clientId = row.Int64(1);
    consultation.date = ReadIsoDate(row.TextView(2)).value_or(Date{});
    consultation.note = row.Text(3);
    consultation.adoptedName = row.Text(4);
    consultation.adoptedOn = OptionalDate(row, 5);
    consultation.fee = row.Int64(6);
    consultation.paid = row.Int64(7);
    consultation.followUp = OptionalDate(row, 8);
    return consultation;
}

// The client columns with the table's alias before each ("d.id, d.REF_NO, ..."), for a
// query that joins them to another table.
std::string ClientColumnsOf(const std::string& alias) {
    // Builds the list by splitting kClientColumns at each ", " and prefixing every name with the
    // alias. For example, "id, REF_NO" with alias "d" gives "d.id" on the first pass (comma at 2,
    // start moves to 4), then ", d.REF_NO", and the loop ends when start reaches the end. The
    // result is only right while the columns are separated by exactly a comma and one space.
    std::string columns;
    const std::string all = kClientColumns;
    std::size_t start = 0;
    while (start < all.size()) {
        const std::size_t comma = all.find(", ", start);
        const std::size_t end = comma == std::string::npos ? all.size() : comma;
        columns += (columns.empty() ? "" : ", ") + alias + "." + all.substr(start, end - start);
        start = end == all.size() ? end : end + 2;
    }
    return columns;
}

// "mm-dd" of a date, as substr(D_O_B, 6, 5) reads it from the stored "yyyy-mm-dd".
std::string MonthDay(const Date& date) { return IsoDate(date).substr(5); }

} // namespace

// Builds an IoError of kind Failed that names the store file. Callers throw it, mostly from inside
// an open transaction before Commit.
IoError ClientStore::Refused(const std::string& message) const {
    return IoError(IoError::Kind::Failed, file().string(), message);
}

// m_exists is a prepared statement kept by the store and also used by PutBelongings. It is reset
// before binding and again after the one step, so no earlier binding or open row carries over to
// its next user. Callers run it inside their own write transaction, so the client cannot vanish
// between this check and their insert.
void ClientStore::RefuseUnknownClient(long long clientId) {
    m_exists.Reset().Bind(1, clientId);
    const bool known = m_exists.Step();
    m_exists.Reset();
    if (!known) {
        throw Refused("There is no client " + std::to_string(clientId) + " in " +
                      file().string() + " (another desk may have deleted it); nothing was stored.");
    }
}

// Prepared afresh on each call. Used by the update, payment and receipt paths, which need the
// stored row and must stop when it is gone.
Consultation ClientStore::ReadConsultation(long long id) {
    Statement query = m_db.Prepare(std::string("SELECT ") + kConsultationColumns +
                                   " FROM consultations WHERE id = ?1");
    query.Bind(1, id);
    if (!query.Step()) {
        throw Refused("There is no consultation " + std::to_string(id) + " in " +
                      file().string() + "; nothing was stored.");
    }
    return RowConsultation(query);
}

// A fresh statement starts with no bindings. Each parameter left unbound is stored as NULL: the
// optional dates in ?5 and ?8 then read back as no date through OptionalDate. The insert's column
// order differs from kConsultationColumns.
void ClientStore::PutConsultation(const Consultation& consultation, bool withId) {
    Statement insert = m_db.Prepare(
        "INSERT INTO consultations (CLIENT_ID, C_DATE, NOTE, ADOPTED_NAME, ADOPTED_ON, FEE, "
        "PAID, FOLLOW_UP, id) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    insert.Bind(1, consultation.clientId)
        .Bind(2, IsoDate(consultation.date))
        .Bind(3, consultation.note)
        .Bind(4, consultation.adoptedName)
        .Bind(6, consultation.fee)
        .Bind(7, consultation.paid);
    if (consultation.adoptedOn) {
        insert.Bind(5, IsoDate(*consultation.adoptedOn));
    }
    if (consultation.followUp) {
        insert.Bind(8, IsoDate(*consultation.followUp));
    }
    if (withId) {
        insert.Bind(9, consultation.id); // unbound: NULL, the next id
    }
    insert.Step();
}

// No id is given, so each payment takes the next row id; PaymentsOf lists payments in that order.
void ClientStore::PutPayment(const Payment& payment) {
    Statement insert = m_db.Prepare(
        "INSERT INTO payments (CONSULTATION_ID, P_DATE, AMOUNT) VALUES (?1, ?2, ?3)");
    insert.Bind(1, payment.consultationId).Bind(2, IsoDate(payment.date)).Bind(3, payment.amount);
    insert.Step();
}

// Stores the receipt under the number it carries; the counter line below only ever raises LAST.
void ClientStore::PutReceipt(const FeeReceipt& receipt) {
    Statement insert = m_db.Prepare(
        "INSERT INTO receipts (NUMBER, CONSULTATION_ID, R_DATE, AMOUNT) VALUES (?1, ?2, ?3, ?4)");
    insert.Bind(1, receipt.number)
        .Bind(2, receipt.consultationId)
        .Bind(3, IsoDate(receipt.date))
        .Bind(4, receipt.amount);
    insert.Step();
    // A receipt copied or put back keeps its number; no later one is given it again.
    Statement counter = m_db.Prepare(
        "UPDATE counters SET LAST = max(LAST, ?1) WHERE NAME = 'receipt'");
    counter.Bind(1, receipt.number);
    counter.Step();
}

// The language is stored as text through LanguageText and read back with LanguageFromText; pdf is
// stored as 1 or 0. The returned rowid is the document's id, whether it was given or assigned.
long long ClientStore::PutDocument(const HandedDocument& document, bool withId) {
    Statement insert = m_db.Prepare("INSERT INTO documents (CLIENT_ID, WHAT, D_DATE, LANG, PDF, "
                                    "id) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    insert.Bind(1, document.clientId)
        .Bind(2, document.what)
        .Bind(3, IsoDate(document.date))
        .Bind(4, LanguageText(document.language))
        .Bind(5, document.pdf ? 1LL : 0LL);
    if (withId) {
        insert.Bind(6, document.id);
    }
    insert.Step();
    return m_db.LastInsertRowid();
}

// The consultation is checked before the transaction begins, so a faulty one never takes the write
// lock. The client check, the insert and the first payment share one transaction.
Consultation ClientStore::AddConsultation(const Consultation& consultation) {
    if (const auto fault = ConsultationFault(consultation)) {
        throw Refused(*fault + " Nothing was stored.");
    }
    Transaction transaction = BeginWriting();
    RefuseUnknownClient(consultation.clientId);
    PutConsultation(consultation, false);
    Consultation stored = consultation;
    // Read straight after the consultation's insert, before PutPayment adds a row of its own.
    stored.id = m_db.LastInsertRowid();
    // A consultation entered as already paid gets one payment of that amount on its date, so its
    // payments add up to PAID. For example, paid 500 gives one payment of 500.
    if (stored.paid > 0) {
        PutPayment({stored.id, stored.date, stored.paid});
    }
    transaction.Commit();
    return stored;
}

// Only the editable fields are copied onto the stored row. clientId and paid keep their stored
// values, so PAID changes only through AddPayment. The check runs on this merged row.
Consultation ClientStore::UpdateConsultation(const Consultation& consultation) {
    Transaction transaction = BeginWriting();
    Consultation changed = ReadConsultation(consultation.id);
    changed.date = consultation.date;
    changed.note = consultation.note;
    changed.adoptedName = consultation.adoptedName;
    changed.adoptedOn = consultation.adoptedOn;
    changed.fee = consultation.fee;
    changed.followUp = consultation.followUp;
    if (const auto fault = ConsultationFault(changed)) {
        throw Refused(*fault + " Nothing was stored.");
    }
    Statement update = m_db.Prepare(
        "UPDATE consultations SET C_DATE = ?2, NOTE = ?3, ADOPTED_NAME = ?4, ADOPTED_ON = ?5, "
        "FEE = ?6, FOLLOW_UP = ?7 WHERE id = ?1");
    // Left unbound, ?5 and ?7 clear ADOPTED_ON and FOLLOW_UP to NULL, which removes a date the
    // caller took away.
    update.Bind(1, changed.id)
        .Bind(2, IsoDate(changed.date))
        .Bind(3, changed.note)
        .Bind(4, changed.adoptedName)
        .Bind(6, changed.fee);
    if (changed.adoptedOn) {
        update.Bind(5, IsoDate(*changed.adoptedOn));
    }
    if (changed.followUp) {
        update.Bind(7, IsoDate(*changed.followUp));
    }
    update.Step();
    transaction.Commit();
    return changed;
}

// PaymentFault judges the amount against the consultation as stored. The payment row and the
// raised PAID are committed together.
Consultation ClientStore::AddPayment(const Payment& payment) {
    Transaction transaction = BeginWriting();
    Consultation consultation = ReadConsultation(payment.consultationId);
    if (const auto fault = PaymentFault(consultation, payment.amount)) {
        throw Refused(*fault + " Nothing was stored.");
    }
    PutPayment(payment);
    // PAID is raised in SQL by the amount instead of being overwritten with the value read above.
    Statement update = m_db.Prepare("UPDATE consultations SET PAID = PAID + ?2 WHERE id = ?1");
    update.Bind(1, payment.consultationId).Bind(2, payment.amount);
    update.Step();
    transaction.Commit();
    // The returned consultation is the stored one plus this payment, matching what was committed.
    consultation.paid += payment.amount;
    return consultation;
}

// Like ReadConsultation, but gives an empty optional instead of throwing. PutBelongings uses it to
// see whether an id is taken.
std::optional<Consultation> ClientStore::FindConsultation(long long id) {
    Statement query = m_db.Prepare(std::string("SELECT ") + kConsultationColumns +
                                   " FROM consultations WHERE id = ?1");
    query.Bind(1, id);
    return query.Step() ? std::optional(RowConsultation(query)) : std::nullopt;
}

// Newest first; on the same date, the higher id comes first. Dates are ISO text, so ordering the
// text orders the dates.
std::vector<Consultation> ClientStore::ConsultationsOf(long long clientId) {
    Statement query = m_db.Prepare(std::string("SELECT ") + kConsultationColumns +
                                   " FROM consultations WHERE CLIENT_ID = ?1 "
                                   "ORDER BY C_DATE DESC, id DESC");
    query.Bind(1, clientId);
    std::vector<Consultation> found;
    while (query.Step()) {
        found.push_back(RowConsultation(query));
    }
    return found;
}

std::vector<Payment> ClientStore::PaymentsOf(long long consultationId) {
    Statement query = m_db.Prepare("SELECT CONSULTATION_ID, P_DATE, AMOUNT FROM payments "
                                   "WHERE CONSULTATION_ID = ?1 ORDER BY id");
    query.Bind(1, consultationId);
    std::vector<Payment> found;
    while (query.Step()) {
        found.push_back(
            {query.Int64(0), ReadIsoDate(query.TextView(1)).value_or(Date{}), query.Int64(2)});
    }
    return found;
}

// With no 'receipt' counter row, the UPDATE changes nothing and the SELECT finds no row, so the
// receipt is refused.
FeeReceipt ClientStore::IssueReceipt(long long consultationId, const Date& date) {
    // The write lock is held from here to the commit: no other desk takes a number between
    // this one's reading the counter and storing the receipt.
    Transaction transaction = BeginWriting();
    const Consultation consultation = ReadConsultation(consultationId);
    if (consultation.paid <= 0) {
        throw Refused("Nothing has been paid on consultation " + std::to_string(consultationId) +
                      ": there is nothing to give a receipt for.");
    }
    // Raised and read in the same transaction. For example, LAST 41 gives receipt 42, and
    // PutReceipt's max then leaves LAST at 42.
    m_db.Execute("UPDATE counters SET LAST = LAST + 1 WHERE NAME = 'receipt'");
    Statement last = m_db.Prepare("SELECT LAST FROM counters WHERE NAME = 'receipt'");
    if (!last.Step()) {
        throw Refused("The receipt numbers of " + file().string() + " cannot be read.");
    }
    // The amount is everything paid on the consultation so far, not only the latest payment.
    const FeeReceipt receipt{last.Int64(0), consultationId, date, consultation.paid};
    last.Reset();
    PutReceipt(receipt);
    transaction.Commit();
    return receipt;
}

std::vector<FeeReceipt> ClientStore::ReceiptsOf(long long consultationId) {
    Statement query = m_db.Prepare("SELECT NUMBER, CONSULTATION_ID, R_DATE, AMOUNT FROM receipts "
                                   "WHERE CONSULTATION_ID = ?1 ORDER BY NUMBER");
    query.Bind(1, consultationId);
    std::vector<FeeReceipt> found;
    while (query.Step()) {
        found.push_back({query.Int64(0), query.Int64(1),
                         ReadIsoDate(query.TextView(2)).value_or(Date{}), query.Int64(3)});
    }
    return found;
}

// The returned document carries the id that PutDocument's insert assigned.
HandedDocument ClientStore::RecordHandedDocument(const HandedDocument& document) {
    Transaction transaction = BeginWriting();
    RefuseUnknownClient(document.clientId);
    HandedDocument stored = document;
    stored.id = PutDocument(document, false);
    transaction.Commit();
    return stored;
}

std::vector<HandedDocument> ClientStore::DocumentsOf(long long clientId) {
    Statement query = m_db.Prepare("SELECT id, CLIENT_ID, WHAT, D_DATE, LANG, PDF FROM documents "
                                   "WHERE CLIENT_ID = ?1 ORDER BY D_DATE DESC, id DESC");
    query.Bind(1, clientId);
    std::vector<HandedDocument> found;
    while (query.Step()) {
        found.push_back({query.Int64(0), query.Int64(1), query.Text(2),
                         ReadIsoDate(query.TextView(3)).value_or(Date{}),
                         LanguageFromText(query.TextView(4)), query.Int64(5) != 0});
    }
    return found;
}

// Produces three lists: birthdays and follow-ups between from and to, both ends included, and
// everything still owed regardless of dates.
DueList ClientStore::Due(const Date& from, const Date& to) {
    DueList due;
    // Birthdays: a year at a time, by the month and day of the birth. Born on 29/02, the
    // birthday falls on 28/02 in a year without one.
    Statement birthdays = m_db.Prepare(std::string("SELECT ") + kClientColumns +
                                       " FROM data INDEXED BY data_birthday WHERE "
                                       "substr(D_O_B, 6, 5) BETWEEN ?1 AND ?2");
    // Runs one query per calendar year, because the month-day text cannot wrap past December. For
    // example, 20/12/2023 to 10/01/2024 queries "12-20".."12-31" for 2023, then "01-01".."01-10"
    // for 2024. A range whose from is after to runs no year.
    for (int year = from.year; year <= to.year && from <= to; ++year) {
        const Date first = year == from.year ? from : Date{1, 1, year};
        const Date last = year == to.year ? to : Date{31, 12, year};
        const Date leapDay{28, 2, year};
        // True only in a common year whose part of the range holds 28/02. Then those born on 29/02
        // are listed on 28/02.
        const bool leapDayMoved = !IsLeapYear(year) && first <= leapDay && leapDay <= last;
        birthdays.Reset().Bind(1, MonthDay(first)).Bind(2, MonthDay(last));
        while (birthdays.Step()) {
            StoredClient client = RowClient(birthdays);
            const Date& dob = client.record.dob;
            if (dob.month == 2 && dob.day == 29 && !IsLeapYear(year)) {
                continue; // (a 29/02 that the range holds in no such year)
            }
            due.birthdays.push_back({std::move(client), Date{dob.day, dob.month, year}});
        }
        // For example, in 2023 with the range 20/02 to 05/03, the main pass skips the 29/02 births
        // and this pass lists them on 28/02/2023. With the range 01/03 to 10/03, they are not
        // listed that year.
        if (leapDayMoved) {
            birthdays.Reset().Bind(1, "02-29").Bind(2, "02-29");
            while (birthdays.Step()) {
                due.birthdays.push_back({RowClient(birthdays), leapDay});
            }
        }
    }
    birthdays.Reset();
    // The per-year passes return rows in query order, so the list is sorted here by date, then by
    // client id.
    std::stable_sort(due.birthdays.begin(), due.birthdays.end(),
                     [](const DueList::Birthday& a, const DueList::Birthday& b) {
                         return a.date < b.date || (a.date == b.date && a.client.id < b.client.id);
                     });
    // Follow-ups: from their index, by date.
    Statement followUps = m_db.Prepare(
        "SELECT " + ClientColumnsOf("d") +
        ", c.id, c.FOLLOW_UP FROM consultations c INDEXED BY consultations_follow_up "
        "JOIN data d ON d.id = c.CLIENT_ID WHERE c.FOLLOW_UP BETWEEN ?1 AND ?2 "
        "ORDER BY c.FOLLOW_UP, d.id, c.id");
    followUps.Bind(1, IsoDate(from)).Bind(2, IsoDate(to));
    // The first column after the client's columns. c.id is read there and FOLLOW_UP one column
    // later; this only holds while the client takes 2 + kClientTextColumns columns. A follow-up
    // date that cannot be read falls back to from.
    constexpr int kAfterClient = 2 + kClientTextColumns;
    while (followUps.Step()) {
        due.followUps.push_back({RowClient(followUps),
                                 ReadIsoDate(followUps.TextView(kAfterClient + 1)).value_or(from),
                                 followUps.Int64(kAfterClient)});
    }
    // What is owed: only the consultations not paid in full are in their index.
    Statement unpaid = m_db.Prepare(
        "SELECT " + ClientColumnsOf("d") +
        ", u.owed FROM (SELECT CLIENT_ID, sum(FEE - PAID) AS owed FROM consultations "
        "INDEXED BY consultations_unpaid WHERE FEE > PAID GROUP BY CLIENT_ID) u "
        "JOIN data d ON d.id = u.CLIENT_ID ORDER BY d.id");
    while (unpaid.Step()) {
        due.unpaid.push_back({RowClient(unpaid), unpaid.Int64(kAfterClient)});
    }
    return due;
}

// What a client's delete takes with it, read and deleted in the delete's transaction.
std::shared_ptr<const ClientBelongings> ClientStore::TakeBelongings(long long clientId) {
    // ConsultationsOf and DocumentsOf return newest first, so both lists are reversed to oldest
    // first and are put back in that order. Payments and receipts are gathered per consultation
    // before any row is deleted.
    auto with = std::make_shared<ClientBelongings>();
    with->consultations = ConsultationsOf(clientId);
    std::reverse(with->consultations.begin(), with->consultations.end()); // oldest first
    for (const Consultation& consultation : with->consultations) {
        for (const Payment& payment : PaymentsOf(consultation.id)) {
            with->payments.push_back(payment);
        }
        for (const FeeReceipt& receipt : ReceiptsOf(consultation.id)) {
            with->receipts.push_back(receipt);
        }
    }
    with->documents = DocumentsOf(clientId);
    std::reverse(with->documents.begin(), with->documents.end());
    with->links = LinksOf(clientId);
    // Payments and receipts go first: they find their rows through consultations still held by the
    // client. Deleting the consultations first would leave those rows behind. Family rows are
    // removed from both sides of each link.
    for (const char* sql :
         {"DELETE FROM payments WHERE CONSULTATION_ID IN "
          "(SELECT id FROM consultations WHERE CLIENT_ID = ?1)",
          "DELETE FROM receipts WHERE CONSULTATION_ID IN "
          "(SELECT id FROM consultations WHERE CLIENT_ID = ?1)",
          "DELETE FROM consultations WHERE CLIENT_ID = ?1",
          "DELETE FROM documents WHERE CLIENT_ID = ?1",
          "DELETE FROM family WHERE CLIENT_ID = ?1 OR RELATIVE_ID = ?1"}) {
        Statement statement = m_db.Prepare(sql);
        statement.Bind(1, clientId);
        statement.Step();
    }
    return with;
}

// Puts back what a delete of `oldId` took, for the client now at `newId`, in the undo's
// transaction. Links to clients deleted since are left out.
void ClientStore::PutBelongings(const ClientBelongings& with, long long oldId, long long newId) {
    // Maps the deleted client's old id to its new one and leaves every other id as it is.
    const auto client = [&](long long id) { return id == oldId ? newId : id; };
    std::map<long long, long long> consultationIds;
    for (Consultation consultation : with.consultations) {
        consultation.clientId = client(consultation.clientId);
        // When the old consultation id now belongs to another row, the consultation is inserted
        // under a new id, and the map sends its payments and receipts there. For example, old
        // consultation 7 is stored as 30, and the payments of 7 follow it to 30.
        const bool taken = FindConsultation(consultation.id).has_value();
        PutConsultation(consultation, !taken);
        consultationIds[consultation.id] = taken ? m_db.LastInsertRowid() : consultation.id;
    }
    const auto consultationId = [&](long long id) {
        const auto found = consultationIds.find(id);
        return found == consultationIds.end() ? id : found->second;
    };
    for (Payment payment : with.payments) {
        payment.consultationId = consultationId(payment.consultationId);
        PutPayment(payment);
    }
    for (FeeReceipt receipt : with.receipts) {
        receipt.consultationId = consultationId(receipt.consultationId);
        // Receipts keep their numbers; PutReceipt raises the counter to at least each one.
        PutReceipt(receipt);
    }
    for (HandedDocument document : with.documents) {
        document.clientId = client(document.clientId);
        // A document whose old id has been taken since gets a new id. Nothing else refers to
        // document ids here, so no map is needed.
        Statement taken = m_db.Prepare("SELECT 1 FROM documents WHERE id = ?1");
        taken.Bind(1, document.id);
        PutDocument(document, !taken.Step());
    }
    for (FamilyLink link : with.links) {
        link.clientId = client(link.clientId);
        link.relativeId = client(link.relativeId);
        // The side of the link that is not the restored client; the link is kept only when that
        // client still exists.
        const long long other = link.clientId == newId ? link.relativeId : link.clientId;
        m_exists.Reset().Bind(1, other);
        const bool stillThere = m_exists.Step();
        m_exists.Reset();
        if (stillThere) {
            PutLink(link);
        }
    }
}

} // namespace ori9
