// The server register's consultations, payments, receipts and handed documents, what a
// client's delete takes with it, and their copy into an empty register.
#include "core/language.h"
#include "records/money.h"
#include "store/pg/pg_register.h"
#include "store/pg/pg_rows.h"

#include <map>
#include <mutex>

namespace ori9 {

namespace {

// An absent date becomes the default-constructed PgParam instead of an ISO text, so an unset
// adopted-on day or follow-up reaches the statement without a date.
PgParam DateParam(const std::optional<Date>& date) {
    return date ? PgParam(IsoDate(*date)) : PgParam();
}

// Ids, numbers and amounts all go to the server as decimal text; for example, 42 becomes "42".
std::string Id(long long id) {
    return std::to_string(id);
}

// The parameters of a consultation for "c_insert": client, date, note, adopted spelling
// and its day, fee, paid, follow-up.
std::vector<PgParam> ConsultationParams(const Consultation& consultation) {
    // The order must match the eight placeholders of "c_insert". "c_insert_at" adds the id as $9,
    // and FillConsultations overwrites element 0 (the client) for "c_insert_many". Fee and paid
    // travel as their integer values in text.
    return {Id(consultation.clientId),
            IsoDate(consultation.date),
            consultation.note,
            consultation.adoptedName,
            DateParam(consultation.adoptedOn),
            std::to_string(consultation.fee),
            std::to_string(consultation.paid),
            DateParam(consultation.followUp)};
}

// The five values of "d_insert" in column order. The pdf flag is sent as "t" or "f", which
// DocumentRow reads back the same way.
std::vector<PgParam> DocumentParams(const HandedDocument& document) {
    return {Id(document.clientId), document.what, IsoDate(document.date),
            LanguageText(document.language), document.pdf ? "t" : "f"};
}

// Columns follow the select list of "d_of" and "d_of_client". A date that does not read as ISO
// becomes a default Date, and only the exact text "t" counts as pdf.
HandedDocument DocumentRow(const PgResult& rows, int row) {
    return {rows.Int64(row, 0),
            rows.Int64(row, 1),
            rows.Text(row, 2),
            ReadIsoDate(rows.Text(row, 3)).value_or(Date{}),
            LanguageFromText(rows.Text(row, 4)),
            rows.Text(row, 5) == "t"};
}

// Reads consultation, date and amount as "p_of" and "p_of_client" select them. The payment's own
// row id is not selected, so a payment put back is stored under a fresh one.
Payment PaymentRow(const PgResult& rows, int row) {
    return {rows.Int64(row, 0), ReadIsoDate(rows.Text(row, 1)).value_or(Date{}),
            rows.Int64(row, 2)};
}

// Number, consultation, date and amount, in the column order of "r_of" and "r_of_client".
FeeReceipt ReceiptRow(const PgResult& rows, int row) {
    return {rows.Int64(row, 0), rows.Int64(row, 1), ReadIsoDate(rows.Text(row, 2)).value_or(Date{}),
            rows.Int64(row, 3)};
}

// A relation word that ReadRelation does not know is read as Relation::Spouse rather than refused.
FamilyLink LinkRow(const PgResult& rows, int row) {
    return {rows.Int64(row, 0), rows.Int64(row, 1),
            ReadRelation(rows.Text(row, 2)).value_or(Relation::Spouse)};
}

// Left open after the column list so each statement appends its own tail: ") VALUES" for a new id,
// or ", id) VALUES" to store under a given one.
const std::string kConsultationInsert =
    "INSERT INTO ori9_consultations (client_id, c_date, note, adopted_name, adopted_on, fee, "
    "paid, follow_up";

} // namespace

// Prepares by name every statement the methods below run. The number after each text is its count
// of parameters.
void PgRegister::PrepareConsultationStatements() {
    const std::string columns = kPgConsultationColumns;
    // FOR KEY SHARE holds the client row until the transaction ends. A delete of that client by
    // another desk then waits, so a consultation or document is never stored under a client that
    // is vanishing.
    m_connection.Prepare("client_known", "SELECT 1 FROM ori9_clients WHERE id = $1 FOR KEY SHARE",
                         1);
    m_connection.Prepare(
        "c_insert", kConsultationInsert + ") VALUES ($1, $2, $3, $4, $5, $6, $7, $8) RETURNING id",
        8);
    // Used to put a deleted client's consultations back under their old ids.
    m_connection.Prepare("c_insert_at",
                         kConsultationInsert + ", id) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9)",
                         9);
    // unnest turns the eight arrays into one row per consultation. WITH ORDINALITY and ORDER BY o
    // insert them in array order, so the new ids follow the order of the contents;
    // FillConsultations relies on this when it reads them back through "c_ids".
    m_connection.Prepare(
        "c_insert_many",
        kConsultationInsert +
            ") SELECT c, d, n, a, ao, f, p, fu FROM unnest($1::bigint[], $2::text[], $3::text[], "
            "$4::text[], $5::text[], $6::bigint[], $7::bigint[], $8::text[]) WITH ORDINALITY AS "
            "t(c, d, n, a, ao, f, p, fu, o) ORDER BY o",
        8);
    // Lists every consultation id in ascending order. It maps a contents index to an id only
    // because FillConsultations runs on a register that was empty.
    m_connection.Prepare("c_ids", "SELECT id FROM ori9_consultations ORDER BY id", 0);
    m_connection.Prepare("c_find", "SELECT " + columns + " FROM ori9_consultations WHERE id = $1",
                         1);
    // FOR UPDATE keeps the row until commit. Another desk paying, receipting or editing the same
    // consultation waits and then sees the stored result.
    m_connection.Prepare("c_find_locked",
                         "SELECT " + columns + " FROM ori9_consultations WHERE id = $1 FOR UPDATE",
                         1);
    // Newest first, for showing. "c_of_client" orders by id instead, which is the order
    // BelongingsOf keeps for putting rows back.
    m_connection.Prepare("c_of",
                         "SELECT " + columns +
                             " FROM ori9_consultations WHERE client_id = $1 ORDER BY c_date DESC, "
                             "id DESC",
                         1);
    m_connection.Prepare(
        "c_of_client",
        "SELECT " + columns + " FROM ori9_consultations WHERE client_id = $1 ORDER BY id", 1);
    // The paid column is not set here. Only "c_pay" changes it, so an edit never alters what was
    // paid.
    m_connection.Prepare("c_update",
                         "UPDATE ori9_consultations SET c_date = $2, note = $3, adopted_name = $4, "
                         "adopted_on = $5, fee = $6, follow_up = $7 WHERE id = $1",
                         7);
    // Adds to the sum held by the server rather than writing back a value read earlier.
    m_connection.Prepare("c_pay", "UPDATE ori9_consultations SET paid = paid + $2 WHERE id = $1",
                         2);

    m_connection.Prepare(
        "p_insert",
        "INSERT INTO ori9_payments (consultation_id, p_date, amount) VALUES ($1, $2, $3)", 3);
    // The same unnest-with-ordinality pattern as "c_insert_many", used here for payments.
    m_connection.Prepare("p_insert_many",
                         "INSERT INTO ori9_payments (consultation_id, p_date, amount) SELECT c, d, "
                         "a FROM unnest($1::bigint[], $2::text[], $3::bigint[]) WITH ORDINALITY "
                         "AS t(c, d, a, o) ORDER BY o",
                         3);
    m_connection.Prepare("p_of",
                         "SELECT consultation_id, p_date, amount FROM ori9_payments WHERE "
                         "consultation_id = $1 ORDER BY id",
                         1);
    // The join collects the payments of every consultation the client has.
    m_connection.Prepare("p_of_client",
                         "SELECT p.consultation_id, p.p_date, p.amount FROM ori9_payments p JOIN "
                         "ori9_consultations c ON c.id = p.consultation_id WHERE c.client_id = $1 "
                         "ORDER BY p.id",
                         1);

    // The row of the last number given is held until the receipt is stored: another desk
    // asking meanwhile waits, then gets the number after it.
    m_connection.Prepare("r_take",
                         "UPDATE ori9_receipt_numbers SET last_given = last_given + 1 RETURNING "
                         "last_given",
                         0);
    // Raises the counter to at least $1 and never lowers it. After a copy, r_take continues past
    // the highest copied number: with copied receipts 4 and 11 and a counter at 0, the counter
    // becomes 11 and the next receipt is 12.
    m_connection.Prepare("r_given_at_least",
                         "UPDATE ori9_receipt_numbers SET last_given = greatest(last_given, $1)",
                         1);
    // The caller supplies the number, taken from r_take or carried by a receipt that is being put
    // back or copied.
    m_connection.Prepare("r_insert",
                         "INSERT INTO ori9_receipts (number, consultation_id, r_date, amount) "
                         "VALUES ($1, $2, $3, $4)",
                         4);
    m_connection.Prepare("r_of",
                         "SELECT number, consultation_id, r_date, amount FROM ori9_receipts WHERE "
                         "consultation_id = $1 ORDER BY number",
                         1);
    m_connection.Prepare("r_of_client",
                         "SELECT r.number, r.consultation_id, r.r_date, r.amount FROM "
                         "ori9_receipts r JOIN ori9_consultations c ON c.id = r.consultation_id "
                         "WHERE c.client_id = $1 ORDER BY r.number",
                         1);

    // Left open like kConsultationInsert, so "d_insert" and "d_insert_at" share the column list.
    const std::string documentInsert =
        "INSERT INTO ori9_documents (client_id, what, d_date, lang, pdf";
    m_connection.Prepare("d_insert", documentInsert + ") VALUES ($1, $2, $3, $4, $5) RETURNING id",
                         5);
    m_connection.Prepare("d_insert_at", documentInsert + ", id) VALUES ($1, $2, $3, $4, $5, $6)",
                         6);
    m_connection.Prepare("d_of",
                         "SELECT id, client_id, what, d_date, lang, pdf FROM ori9_documents WHERE "
                         "client_id = $1 ORDER BY d_date DESC, id DESC",
                         1);
    m_connection.Prepare("d_of_client",
                         "SELECT id, client_id, what, d_date, lang, pdf FROM ori9_documents WHERE "
                         "client_id = $1 ORDER BY id",
                         1);

    // Who is due: the birthdays of up to two ranges of month and day ("mm-dd"), read through
    // the index of month and day; the follow-ups of a range of days; every client who owes.
    m_connection.Prepare("due_birthdays",
                         "SELECT " + PgClientColumns("k") +
                             " FROM ori9_clients k WHERE substr(k.d_o_b, 6, 5) COLLATE \"C\" "
                             "BETWEEN $1 AND $2 OR substr(k.d_o_b, 6, 5) COLLATE \"C\" BETWEEN $3 "
                             "AND $4 ORDER BY k.id",
                         4);
    // Column 0 is the consultation id and column 1 its follow-up date. The client's columns start
    // at 2, where Due reads them.
    m_connection.Prepare("due_follow_ups",
                         "SELECT c.id, c.follow_up, " + PgClientColumns("k") +
                             " FROM ori9_consultations c JOIN ori9_clients k ON k.id = "
                             "c.client_id WHERE c.follow_up BETWEEN $1 AND $2 ORDER BY "
                             "c.follow_up, k.id, c.id",
                         2);
    // Only consultations with paid below fee are summed, so each client's owed total is positive.
    // For example, fees of 500 and 300 with 200 and 300 paid owe 300. The client's columns start
    // at 1.
    m_connection.Prepare("due_unpaid",
                         "SELECT o.owed, " + PgClientColumns("k") +
                             " FROM (SELECT client_id, sum(fee - paid) AS owed FROM "
                             "ori9_consultations WHERE paid < fee GROUP BY client_id) o JOIN "
                             "ori9_clients k ON k.id = o.client_id ORDER BY k.id",
                         0);
}

// Every refusal is an IoError of kind Failed naming the register. Being [[noreturn]], it lets
// callers go on as though the check passed, as ConsultationLocked does before reading row 0.
void PgRegister::Refuse(const std::string& message) const {
    throw IoError(IoError::Kind::Failed, Describe(), message);
}

// Runs inside the caller's transaction, so its key-share lock keeps the client in place until that
// transaction commits.
void PgRegister::RefuseUnknownClient(long long id) {
    if (m_connection.Run("client_known", {Id(id)}).Rows() == 0) {
        Refuse("There is no client " + Id(id) + " in " + Describe() +
               " (another desk may have deleted it); nothing was stored.");
    }
}

// A missing id is refused rather than returned empty, unlike FindConsultation. With forUpdate, the
// row stays locked until the caller's transaction ends.
Consultation PgRegister::ConsultationLocked(long long id, bool forUpdate) {
    const PgResult rows = m_connection.Run(forUpdate ? "c_find_locked" : "c_find", {Id(id)});
    if (rows.Rows() == 0) {
        Refuse("There is no consultation " + Id(id) + " in " + Describe() +
               "; nothing was stored.");
    }
    return PgConsultationRow(rows, 0);
}

// Given an id, the row is stored under it and that id is kept. Otherwise the server picks the id,
// and RETURNING reports it. The result is the input with only its id changed.
Consultation PgRegister::InsertConsultation(const Consultation& consultation,
                                            std::optional<long long> id) {
    std::vector<PgParam> params = ConsultationParams(consultation);
    Consultation stored = consultation;
    if (id) {
        params.emplace_back(Id(*id));
        m_connection.Run("c_insert_at", params);
        stored.id = *id;
    } else {
        stored.id = m_connection.Run("c_insert", params).Int64(0, 0);
    }
    return stored;
}

// ConsultationFault is checked before any transaction opens. If the consultation arrives with
// something already paid, a payment dated on the consultation day is stored beside it: fee 500
// with 200 paid stores one payment of 200.
Consultation PgRegister::AddConsultation(const Consultation& consultation) {
    const std::lock_guard lock(m_mutex);
    if (const auto fault = ConsultationFault(consultation)) {
        Refuse(*fault + " Nothing was stored.");
    }
    PgTransaction transaction(m_connection);
    RefuseUnknownClient(consultation.clientId);
    Consultation stored = InsertConsultation(consultation, std::nullopt);
    if (stored.paid > 0) {
        m_connection.Run("p_insert",
                         {Id(stored.id), IsoDate(stored.date), std::to_string(stored.paid)});
    }
    // The announcement is made inside the transaction. PostgreSQL delivers a NOTIFY to listeners
    // only when its transaction commits.
    Announce();
    transaction.Commit();
    return stored;
}

// Starts from the locked stored row and copies over only the date, note, adopted spelling and its
// day, fee and follow-up. Client and paid stay as stored, so ConsultationFault judges the new
// values against what was really paid.
Consultation PgRegister::UpdateConsultation(const Consultation& consultation) {
    const std::lock_guard lock(m_mutex);
    PgTransaction transaction(m_connection);
    Consultation changed = ConsultationLocked(consultation.id, true);
    changed.date = consultation.date;
    changed.note = consultation.note;
    changed.adoptedName = consultation.adoptedName;
    changed.adoptedOn = consultation.adoptedOn;
    changed.fee = consultation.fee;
    changed.followUp = consultation.followUp;
    if (const auto fault = ConsultationFault(changed)) {
        Refuse(*fault + " Nothing was stored.");
    }
    // The parameter order follows "c_update": id is $1, and paid is absent.
    m_connection.Run("c_update", {Id(changed.id), IsoDate(changed.date), changed.note,
                                  changed.adoptedName, DateParam(changed.adoptedOn),
                                  std::to_string(changed.fee), DateParam(changed.followUp)});
    Announce();
    transaction.Commit();
    return changed;
}

Consultation PgRegister::AddPayment(const Payment& payment) {
    const std::lock_guard lock(m_mutex);
    PgTransaction transaction(m_connection);
    // Held until the payment is stored: two desks paying at once add up, never past the fee.
    Consultation stored = ConsultationLocked(payment.consultationId, true);
    if (const auto fault = PaymentFault(stored, payment.amount)) {
        Refuse(*fault + " Nothing was stored.");
    }
    // The payment row and the consultation's running total change in one transaction, so they are
    // stored together or not at all.
    m_connection.Run("p_insert", {Id(payment.consultationId), IsoDate(payment.date),
                                  std::to_string(payment.amount)});
    m_connection.Run("c_pay", {Id(payment.consultationId), std::to_string(payment.amount)});
    // Keeps the returned copy in step with "c_pay" without reading the row again.
    stored.paid += payment.amount;
    Announce();
    transaction.Commit();
    return stored;
}

// A plain read without a lock; an unknown id gives nullopt.
std::optional<Consultation> PgRegister::FindConsultation(long long id) {
    const std::lock_guard lock(m_mutex);
    const PgResult rows = m_connection.Run("c_find", {Id(id)});
    if (rows.Rows() == 0) {
        return std::nullopt;
    }
    return PgConsultationRow(rows, 0);
}

// An unknown client gives an empty list; nothing checks that the client exists.
std::vector<Consultation> PgRegister::ConsultationsOf(long long clientId) {
    const std::lock_guard lock(m_mutex);
    const PgResult rows = m_connection.Run("c_of", {Id(clientId)});
    std::vector<Consultation> consultations;
    for (int row = 0; row < rows.Rows(); ++row) {
        consultations.push_back(PgConsultationRow(rows, row));
    }
    return consultations;
}

std::vector<Payment> PgRegister::PaymentsOf(long long consultationId) {
    const std::lock_guard lock(m_mutex);
    const PgResult rows = m_connection.Run("p_of", {Id(consultationId)});
    std::vector<Payment> payments;
    for (int row = 0; row < rows.Rows(); ++row) {
        payments.push_back(PaymentRow(rows, row));
    }
    return payments;
}

// A receipt covers the whole amount paid so far, not only the latest payment. Payments of 200 and
// then 300 give a receipt for 500.
FeeReceipt PgRegister::IssueReceipt(long long consultationId, const Date& date) {
    const std::lock_guard lock(m_mutex);
    PgTransaction transaction(m_connection);
    const Consultation stored = ConsultationLocked(consultationId, true);
    if (stored.paid <= 0) {
        Refuse("Nothing has been paid on consultation " + Id(consultationId) +
               ": there is nothing to give a receipt for.");
    }
    // Both the counter row from "r_take" and the consultation row stay locked until Commit.
    // Receipt numbers therefore rise by one per receipt across all desks.
    const long long number = m_connection.Run("r_take", {}).Int64(0, 0);
    const FeeReceipt receipt{number, consultationId, date, stored.paid};
    m_connection.Run("r_insert", {Id(receipt.number), Id(consultationId), IsoDate(date),
                                  std::to_string(receipt.amount)});
    Announce();
    transaction.Commit();
    return receipt;
}

std::vector<FeeReceipt> PgRegister::ReceiptsOf(long long consultationId) {
    const std::lock_guard lock(m_mutex);
    const PgResult rows = m_connection.Run("r_of", {Id(consultationId)});
    std::vector<FeeReceipt> receipts;
    for (int row = 0; row < rows.Rows(); ++row) {
        receipts.push_back(ReceiptRow(rows, row));
    }
    return receipts;
}

// Works like InsertConsultation: it stores under the given id or under one the server returns.
HandedDocument PgRegister::InsertDocument(const HandedDocument& document,
                                          std::optional<long long> id) {
    std::vector<PgParam> params = DocumentParams(document);
    HandedDocument stored = document;
    if (id) {
        params.emplace_back(Id(*id));
        m_connection.Run("d_insert_at", params);
        stored.id = *id;
    } else {
        stored.id = m_connection.Run("d_insert", params).Int64(0, 0);
    }
    return stored;
}

HandedDocument PgRegister::RecordHandedDocument(const HandedDocument& document) {
    const std::lock_guard lock(m_mutex);
    PgTransaction transaction(m_connection);
    // Locks the client against a concurrent delete before the document is stored.
    RefuseUnknownClient(document.clientId);
    HandedDocument stored = InsertDocument(document, std::nullopt);
    Announce();
    transaction.Commit();
    return stored;
}

std::vector<HandedDocument> PgRegister::DocumentsOf(long long clientId) {
    const std::lock_guard lock(m_mutex);
    const PgResult rows = m_connection.Run("d_of", {Id(clientId)});
    std::vector<HandedDocument> documents;
    for (int row = 0; row < rows.Rows(); ++row) {
        documents.push_back(DocumentRow(rows, row));
    }
    return documents;
}

// The birthdays, follow-ups and debts the desk should attend to between from and to, inclusive.
DueList PgRegister::Due(const Date& from, const Date& to) {
    const std::lock_guard lock(m_mutex);
    DueList due;
    // An inverted range returns an empty list without running any query.
    if (to < from) {
        return due;
    }
    // The month-and-day ranges the days cover: the whole year for a year or more, otherwise
    // from..to, split at the year's end. A range ending on 28/02 takes in 29/02 too: born on
    // a leap day, a client's birthday falls on 28/02 in the other years.
    const auto monthDay = [](const Date& date) {
        // Matches substr(d_o_b, 6, 5) of a yyyy-mm-dd text; 5 March becomes "03-05".
        char text[8];
        std::snprintf(text, sizeof text, "%02d-%02d", date.month, date.day);
        return std::string(text);
    };
    // A range of at least 366 days covers every month and day. For example, 2024-01-01 to
    // 2024-12-31 is whole because AddDays gives 2024-12-31, while 2023-01-01 to 2023-12-31 falls
    // to the same-year case.
    const bool wholeYear = AddDays(from, 365) <= to;
    std::vector<PgParam> ranges;
    if (wholeYear) {
        ranges = {"01-01", "12-31", "01-01", "12-31"};
    } else if (from.year == to.year) {
        // Within one year both pairs repeat the same range, so the OR in "due_birthdays" matches
        // each client once.
        ranges = {monthDay(from), monthDay(to), monthDay(from), monthDay(to)};
    } else {
        // Across the year end, 20/12 to 10/01 becomes "12-20".."12-31" and "01-01".."01-10".
        ranges = {monthDay(from), "12-31", "01-01", monthDay(to)};
    }
    for (PgParam& bound : ranges) {
        if (*bound == "02-28") {
            bound = "02-29";
        }
    }
    // Keyed by month and day of birth. Within each key, clients keep the query's id order.
    std::map<std::pair<int, int>, std::vector<StoredClient>> byDay; // in stored order
    {
        const PgResult rows = m_connection.Run("due_birthdays", ranges);
        for (int row = 0; row < rows.Rows(); ++row) {
            StoredClient client = PgClientRow(rows, row);
            byDay[{client.record.dob.month, client.record.dob.day}].push_back(std::move(client));
        }
    }
    // Walks every day of the range, so a range longer than a year lists a birthday once for each
    // year it spans. For example, 2024-03-01 to 2025-03-31 lists a client born on 15 March twice.
    for (Date day = from; day <= to; day = AddDays(day, 1)) {
        std::vector<const StoredClient*> born;
        const auto on = byDay.find({day.month, day.day});
        if (on != byDay.end()) {
            for (const StoredClient& client : on->second) {
                born.push_back(&client);
            }
        }
        // In a year without 29/02, clients born on that day are listed on 28/02. The stable sort
        // merges the two groups by id, so ids 7 (born on the 28th) and 3 (born on the 29th) come
        // out 3 then 7.
        if (day.month == 2 && day.day == 28 && !IsCalendarDate(Date{29, 2, day.year})) {
            const auto leap = byDay.find({2, 29});
            if (leap != byDay.end()) {
                for (const StoredClient& client : leap->second) {
                    born.push_back(&client);
                }
                std::stable_sort(
                    born.begin(), born.end(),
                    [](const StoredClient* a, const StoredClient* b) { return a->id < b->id; });
            }
        }
        // The pointers stay valid because byDay is not changed during the walk; each entry copies
        // the client.
        for (const StoredClient* client : born) {
            due.birthdays.push_back({*client, day});
        }
    }
    {
        const PgResult rows = m_connection.Run("due_follow_ups", {IsoDate(from), IsoDate(to)});
        for (int row = 0; row < rows.Rows(); ++row) {
            due.followUps.push_back({PgClientRow(rows, row, 2),
                                     ReadIsoDate(rows.Text(row, 1)).value_or(Date{}),
                                     rows.Int64(row, 0)});
        }
    }
    // Not limited by from and to: every client who owes is listed, whatever the range.
    const PgResult rows = m_connection.Run("due_unpaid", {});
    for (int row = 0; row < rows.Rows(); ++row) {
        due.unpaid.push_back({PgClientRow(rows, row, 1), rows.Int64(row, 0)});
    }
    return due;
}

// Each list is read in id order (receipts by number), the order PutBack writes them in. It takes
// no lock of its own.
ClientBelongings PgRegister::BelongingsOf(long long clientId) {
    ClientBelongings with;
    const std::vector<PgParam> client{Id(clientId)};
    PgResult rows = m_connection.Run("c_of_client", client);
    for (int row = 0; row < rows.Rows(); ++row) {
        with.consultations.push_back(PgConsultationRow(rows, row));
    }
    rows = m_connection.Run("p_of_client", client);
    for (int row = 0; row < rows.Rows(); ++row) {
        with.payments.push_back(PaymentRow(rows, row));
    }
    rows = m_connection.Run("r_of_client", client);
    for (int row = 0; row < rows.Rows(); ++row) {
        with.receipts.push_back(ReceiptRow(rows, row));
    }
    rows = m_connection.Run("d_of_client", client);
    for (int row = 0; row < rows.Rows(); ++row) {
        with.documents.push_back(DocumentRow(rows, row));
    }
    rows = m_connection.Run("f_of_client", client);
    for (int row = 0; row < rows.Rows(); ++row) {
        with.links.push_back(LinkRow(rows, row));
    }
    return with;
}

// Consultations go back first because payments and receipts name them by their old consultation
// ids. Payments get fresh row ids.
void PgRegister::PutBack(const ClientBelongings& with, long long oldId, long long newId) {
    // Under their old ids and numbers (never given to anything else since).
    for (Consultation consultation : with.consultations) {
        consultation.clientId = newId;
        InsertConsultation(consultation, consultation.id);
    }
    for (const Payment& payment : with.payments) {
        m_connection.Run("p_insert", {Id(payment.consultationId), IsoDate(payment.date),
                                      std::to_string(payment.amount)});
    }
    for (const FeeReceipt& receipt : with.receipts) {
        m_connection.Run("r_insert", {Id(receipt.number), Id(receipt.consultationId),
                                      IsoDate(receipt.date), std::to_string(receipt.amount)});
    }
    for (HandedDocument document : with.documents) {
        document.clientId = newId;
        InsertDocument(document, document.id);
    }
    // The links to clients still stored.
    for (FamilyLink link : with.links) {
        // A link may name the client on either side, and only the side equal to oldId is
        // rewritten. With oldId 9 and newId 12, the link (5, 9) becomes (5, 12).
        link.clientId = link.clientId == oldId ? newId : link.clientId;
        link.relativeId = link.relativeId == oldId ? newId : link.relativeId;
        m_connection.Run("f_put_back",
                         {Id(link.clientId), Id(link.relativeId), RelationWord(link.relation)});
    }
}

void PgRegister::FillConsultations(const RegisterContents& contents,
                                   const std::vector<long long>& ids) {
    // A client or consultation is named by its place in the contents; the register, empty
    // before, gives them ids in that order.
    const auto clientId = [&](long long index) {
        // Any index outside the copied clients refuses the whole copy. For example, index 3 with
        // three ids is refused.
        if (index < 0 || static_cast<std::size_t>(index) >= ids.size()) {
            Refuse("The copy names a client it does not hold; nothing was copied");
        }
        return Id(ids[static_cast<std::size_t>(index)]);
    };
    std::vector<std::vector<PgParam>> rows;
    for (Consultation consultation : contents.consultations) {
        if (const auto fault = ConsultationFault(consultation)) {
            Refuse(*fault + " Nothing was copied.");
        }
        rows.push_back(ConsultationParams(consultation));
        // In the contents, clientId holds an index into the copied clients, not a stored id; here
        // it is replaced with the id the register gave that client.
        rows.back()[0] = clientId(consultation.clientId);
    }
    RunInArrays(m_connection, "c_insert_many", rows, 8);
    std::vector<long long> consultationIds;
    // Reads back every consultation id in ascending order, which are the copied ones in contents
    // order. With no consultations it stays empty, so any payment or receipt naming one is
    // refused.
    if (!contents.consultations.empty()) {
        const PgResult stored = m_connection.Run("c_ids", {});
        for (int row = 0; row < stored.Rows(); ++row) {
            consultationIds.push_back(stored.Int64(row, 0));
        }
    }
    const auto consultationId = [&](long long index) {
        if (index < 0 || static_cast<std::size_t>(index) >= consultationIds.size()) {
            Refuse("The copy names a consultation it does not hold; nothing was copied");
        }
        return Id(consultationIds[static_cast<std::size_t>(index)]);
    };
    rows.clear();
    for (const Payment& payment : contents.payments) {
        rows.push_back({consultationId(payment.consultationId), IsoDate(payment.date),
                        std::to_string(payment.amount)});
    }
    RunInArrays(m_connection, "p_insert_many", rows, 3);
    // Receipts keep their own numbers. The highest of them, or 0 when there are none, is then
    // passed on so later receipts continue after it.
    long long lastNumber = 0;
    for (const FeeReceipt& receipt : contents.receipts) {
        m_connection.Run("r_insert", {Id(receipt.number), consultationId(receipt.consultationId),
                                      IsoDate(receipt.date), std::to_string(receipt.amount)});
        lastNumber = std::max(lastNumber, receipt.number);
    }
    m_connection.Run("r_given_at_least", {Id(lastNumber)});
    for (HandedDocument document : contents.documents) {
        // clientId yields text, so it is turned back into a number for InsertDocument.
        document.clientId = std::stoll(clientId(document.clientId));
        InsertDocument(document, std::nullopt);
    }
    for (const FamilyLink& link : contents.links) {
        // Both sides of a link are mapped from contents indexes to the new ids.
        m_connection.Run("f_insert", {clientId(link.clientId), clientId(link.relativeId),
                                      RelationWord(link.relation)});
    }
}

} // namespace ori9
