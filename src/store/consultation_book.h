#pragma once

#include "core/date.h"
#include "records/consultation.h"
#include "store/client_list.h"

#include <optional>
#include <vector>

namespace ori9 {

// Who is due for what between two days (both included): the Today window and `due`.
struct DueList {
    struct Birthday {
        StoredClient client;
        Date date; // the birthday that falls in the range (29/02 falls on 28/02 in other years)
    };
    struct FollowUp {
        StoredClient client;
        Date date;
        long long consultationId = 0;
    };
    struct Unpaid {
        StoredClient client;
        Paise owed = 0; // over every consultation of the client, whatever its date
    };
    std::vector<Birthday> birthdays; // by date, then stored order
    std::vector<FollowUp> followUps; // by date, then stored order
    std::vector<Unpaid> unpaid;      // in stored order
};

// The consultations of the register's clients, their payments and receipts, and the
// documents handed over. Every change is one transaction. A change that breaks a rule (an
// unknown client or consultation, a negative amount, more paid than the fee) is refused
// with an IoError (Failed) whose message says which rule, and nothing is stored.
class ConsultationBook {
  public:
    virtual ~ConsultationBook() = default;

    // Stores a new consultation (its `paid` as the first payment, on its date); returns it
    // with the id the register gave it.
    virtual Consultation AddConsultation(const Consultation& consultation) = 0;
    // Changes the date, what was asked and advised, the adopted spelling, the fee and the
    // follow-up of a stored consultation (not its client or its payments); a fee below
    // what was paid is refused.
    virtual Consultation UpdateConsultation(const Consultation& consultation) = 0;
    // Adds a payment; returns the consultation with its new sum paid.
    virtual Consultation AddPayment(const Payment& payment) = 0;
    virtual std::optional<Consultation> FindConsultation(long long id) = 0;
    // A client's consultations, newest first.
    virtual std::vector<Consultation> ConsultationsOf(long long clientId) = 0;
    virtual std::vector<Payment> PaymentsOf(long long consultationId) = 0;

    // A receipt for what has been paid on a consultation (refused when nothing has been
    // paid), with the next receipt number,
    // taken and stored in one transaction under the lock that keeps other desks' saves
    // out, so two desks never get the same number.
    virtual FeeReceipt IssueReceipt(long long consultationId, const Date& date) = 0;
    virtual std::vector<FeeReceipt> ReceiptsOf(long long consultationId) = 0;

    // Notes a document handed to a client; returns it with its id.
    virtual HandedDocument RecordHandedDocument(const HandedDocument& document) = 0;
    // A client's documents, newest first.
    virtual std::vector<HandedDocument> DocumentsOf(long long clientId) = 0;

    // Birthdays and follow-ups from `from` to `to`, and every client who owes a fee.
    virtual DueList Due(const Date& from, const Date& to) = 0;
};

} // namespace ori9
