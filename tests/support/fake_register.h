/*
 * An in-memory ClientRegister for tests, keeping clients, consultations, payments, receipts,
 * handed documents, family links, the letterhead and reading edits in plain containers under one
 * mutex. Almost every override first passes Gate, which counts the call, blocks while the test has
 * shut the gate and throws a not-answering IoError while the server is away. The same condition
 * variable wakes both the gate's waiters and each Watch, which reports a change whenever the
 * version counter has moved since it last looked. Deleting a client gathers everything tied to it
 * into the returned record, and Restore puts those belongings back under the restored client's id.
 */
#pragma once

#include "core/devanagari_spelling.h"
#include "core/io_error.h"
#include "records/money.h"
#include "store/client_register.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace ori9 {

// A client register held in memory whose every call waits at a gate while the gate is
// shut, as a register on a slow or distant server keeps its caller waiting. The test
// opens the gate when it wants the calls to go on. Its change watch fires when the test
// says another desk changed something.
class FakeRegister final : public ClientRegister {
  public:
    // Calls wait from now on until Open().
    void Shut() {
        // No notify is needed here: the flag only makes later Gate calls block, and calls already
        // past the gate go on.
        const std::lock_guard lock(m_mutex);
        m_shut = true;
    }
    void Open() {
        {
            const std::lock_guard lock(m_mutex);
            m_shut = false;
        }
        // The notify comes after the lock is released and wakes every gate waiter and every watch;
        // a watch re-checks the version in its predicate, so this wake alone does not count as a
        // change for it.
        m_changed.notify_all();
    }
    // The server goes away: every call (the watch's too) finds it not answering until
    // ComeBack, after which the watch tells of a change, as one that listens anew does.
    void GoAway() {
        const std::lock_guard lock(m_mutex);
        m_away = true;
    }
    void ComeBack() {
        {
            const std::lock_guard lock(m_mutex);
            m_away = false;
            // Bumping the version lets a watch waiting now, or the next WaitForChange, report a
            // change once the server is back.
            ++m_version;
        }
        m_changed.notify_all();
    }
    // The next store is kept, but its answer is lost on the way back (the connection
    // broke just after the commit).
    void LoseNextAnswer() {
        const std::lock_guard lock(m_mutex);
        // Only Answered reads this flag, and only Append and AppendWithNextNumber call Answered,
        // so other calls neither lose their answer nor clear the flag.
        m_loseAnswer = true;
    }
    // The letterhead cannot be read (no right to it, a damaged page).
    void SpoilLetterhead() {
        const std::lock_guard lock(m_mutex);
        m_letterheadSpoiled = true;
    }
    // A client another desk stored while this one could not hear of it.
    void AddedUnheard(const ClientRecord& record) {
        const std::lock_guard lock(m_mutex);
        // Unlike AddedElsewhere, the version is not bumped and nothing is notified, so watches see
        // no change, yet Find and FindSame return the client at once.
        m_clients.push_back({++m_lastId, record});
    }

    // How many calls are waiting at the gate.
    int Waiting() const { return m_waiting; }
    // Counted on entry to Gate, so calls that then throw because the server is away are counted
    // too; both counters are atomics read without the mutex.
    int Calls() const { return m_calls; }

    // Another desk stored a client: kept at once, and told to the watch.
    void AddedElsewhere(const ClientRecord& record) {
        {
            const std::lock_guard lock(m_mutex);
            m_clients.push_back({++m_lastId, record});
            ++m_version;
        }
        m_changed.notify_all();
    }

    std::string Describe() const override { return "fake://register"; }
    // Nothing is reserved: two calls with no store between them give the same number.
    long long NextReferenceNumber() override {
        Gate();
        return NextLocked();
    }
    StoredClient AppendWithNextNumber(const ClientRecord& record) override {
        Gate();
        // The gate, the numbering, the storing and the answer each take the mutex separately, so
        // another thread's store can land between numbering and storing.
        ClientRecord numbered = record;
        numbered.refNo = NextLocked();
        // Store runs before Answered, so when the answer is lost the client is already kept, as
        // the lost-answer comment above describes.
        return Answered(Store(numbered));
    }
    StoredClient Append(const ClientRecord& record) override {
        Gate();
        return Answered(Store(record));
    }
    // Update passes through no Answered, so LoseNextAnswer does not affect it.
    StoredClient Update(long long id, const ClientRecord& record) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        StoredClient* client = ClientLocked(id);
        if (client == nullptr) {
            throw Refused("There is no client " + std::to_string(id) + " in the register.");
        }
        // The stored reference number survives an update; every other field comes from `record`.
        const long long refNo = client->record.refNo;
        client->record = record;
        client->record.refNo = refNo;
        return *client;
    }
    std::optional<StoredClient> FindById(long long id) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        const StoredClient* client = ClientLocked(id);
        return client ? std::optional(*client) : std::nullopt;
    }
    // The gate is passed once for the whole list, and Store checks nothing, so the count returned
    // is always records.size().
    std::size_t AppendAll(const std::vector<ClientRecord>& records) override {
        Gate();
        for (const ClientRecord& record : records) {
            Store(record);
        }
        return records.size();
    }
    // Import has no gate of its own; each batch waits at the gate inside AppendAll. The refNos
    // held before the import are handed to Begin, and the loop stops at the first empty batch.
    std::size_t Import(ClientImport& import) override {
        std::vector<long long> held;
        {
            const std::lock_guard lock(m_mutex);
            for (const StoredClient& client : m_clients) {
                held.push_back(client.record.refNo);
            }
        }
        import.Begin(std::move(held));
        std::size_t count = 0;
        for (auto batch = import.Next(); !batch.empty(); batch = import.Next()) {
            count += AppendAll(batch);
        }
        return count;
    }
    std::vector<StoredClient> Find(const ClientFilter& filter, long long afterId,
                                   long long limit) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        std::vector<StoredClient> found;
        for (const StoredClient& client : m_clients) {
            // m_clients is kept in id order, so paging works by id: with afterId 3 and limit 2,
            // the first two passing clients with ids above 3 come back, and a negative limit means
            // no limit.
            if (client.id <= afterId || !Passes(filter, client.record)) {
                continue;
            }
            if (limit >= 0 && static_cast<long long>(found.size()) >= limit) {
                break;
            }
            found.push_back(client);
        }
        return found;
    }
    // The first client in id order with the same name and date of birth is returned.
    std::optional<StoredClient> FindSame(const std::string& name, const Date& dob) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        for (const StoredClient& client : m_clients) {
            if (client.record.name == name && client.record.dob == dob) {
                return client;
            }
        }
        return std::nullopt;
    }
    std::optional<StoredClient> Delete(long long id) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        return DeleteLocked(id);
    }
    std::vector<StoredClient> DeleteByRef(long long refNo) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        std::vector<StoredClient> holders;
        for (const StoredClient& client : m_clients) {
            if (client.record.refNo == refNo) {
                holders.push_back(client);
            }
        }
        // Only a refNo held by exactly one client is deleted; with none or several holders, the
        // holders are returned and nothing is removed.
        if (holders.size() == 1) {
            holders.front() = *DeleteLocked(holders.front().id);
        }
        return holders;
    }
    StoredClient Restore(const StoredClient& client) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        // The old id is kept unless another client now holds it; a new id taken from m_lastId is
        // used then.
        StoredClient restored{client.id, client.record, nullptr};
        if (ClientLocked(client.id) != nullptr) {
            restored.id = ++m_lastId;
        }
        m_clients.push_back(restored);
        // Pushed at the end, so the sort puts the restored client back in id order, which Find's
        // paging relies on.
        std::sort(m_clients.begin(), m_clients.end(),
                  [](const StoredClient& a, const StoredClient& b) { return a.id < b.id; });
        if (client.deletedWith) {
            const ClientBelongings& with = *client.deletedWith;
            // Consultations keep their own ids, so the payments and receipts that name them need
            // no remapping; only the client id is rewritten.
            for (Consultation consultation : with.consultations) {
                consultation.clientId = restored.id;
                m_consultations[consultation.id] = consultation;
            }
            m_payments.insert(m_payments.end(), with.payments.begin(), with.payments.end());
            m_receipts.insert(m_receipts.end(), with.receipts.begin(), with.receipts.end());
            std::sort(m_receipts.begin(), m_receipts.end(),
                      [](const FeeReceipt& a, const FeeReceipt& b) { return a.number < b.number; });
            for (HandedDocument document : with.documents) {
                document.clientId = restored.id;
                m_documents[document.id] = document;
            }
            for (FamilyLink link : with.links) {
                // Each end that pointed at the deleted id is moved to the restored id, and a link
                // is dropped when its other client no longer exists.
                link.clientId = link.clientId == client.id ? restored.id : link.clientId;
                link.relativeId = link.relativeId == client.id ? restored.id : link.relativeId;
                if (ClientLocked(link.clientId) && ClientLocked(link.relativeId)) {
                    m_links.push_back(link);
                }
            }
        }
        return restored;
    }

    Consultation AddConsultation(const Consultation& consultation) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        // The client check and the fault check run before any id is taken, so a refused
        // consultation uses up no id.
        RefuseUnknownClient(consultation.clientId);
        RefuseFault(ConsultationFault(consultation));
        Consultation stored = consultation;
        stored.id = ++m_lastConsultationId;
        m_consultations[stored.id] = stored;
        // A consultation added with a payment also records that payment, so PaymentsOf and Due
        // agree with its paid amount.
        if (stored.paid > 0) {
            m_payments.push_back({stored.id, stored.date, stored.paid});
        }
        return stored;
    }
    Consultation UpdateConsultation(const Consultation& consultation) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        Consultation& stored = ConsultationLocked(consultation.id);
        // Only date, note, adoption, fee and follow-up come from the caller; clientId and paid
        // stay as stored. The fault is checked on a copy, so a refused update leaves the stored
        // consultation untouched.
        Consultation changed = stored;
        changed.date = consultation.date;
        changed.note = consultation.note;
        changed.adoptedName = consultation.adoptedName;
        changed.adoptedOn = consultation.adoptedOn;
        changed.fee = consultation.fee;
        changed.followUp = consultation.followUp;
        RefuseFault(ConsultationFault(changed));
        stored = changed;
        return stored;
    }
    Consultation AddPayment(const Payment& payment) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        Consultation& stored = ConsultationLocked(payment.consultationId);
        // The fault check runs before paid grows; the payment is then kept exactly as given, with
        // its own consultation id and date.
        RefuseFault(PaymentFault(stored, payment.amount));
        stored.paid += payment.amount;
        m_payments.push_back(payment);
        return stored;
    }
    std::optional<Consultation> FindConsultation(long long id) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        const auto found = m_consultations.find(id);
        return found == m_consultations.end() ? std::nullopt : std::optional(found->second);
    }
    std::vector<Consultation> ConsultationsOf(long long clientId) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        std::vector<Consultation> found;
        for (const auto& [id, consultation] : m_consultations) {
            if (consultation.clientId == clientId) {
                found.push_back(consultation);
            }
        }
        std::stable_sort(found.begin(), found.end(), [](const Consultation& a, const Consultation& b) {
            // Newest date first, and among equal dates the higher id first, so the comparator
            // alone fixes the order.
            return b.date < a.date || (a.date == b.date && a.id > b.id);
        });
        return found;
    }
    std::vector<Payment> PaymentsOf(long long consultationId) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        std::vector<Payment> found;
        for (const Payment& payment : m_payments) {
            if (payment.consultationId == consultationId) {
                found.push_back(payment);
            }
        }
        return found;
    }
    FeeReceipt IssueReceipt(long long consultationId, const Date& date) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        const Consultation& stored = ConsultationLocked(consultationId);
        // The receipt's amount is everything paid on the consultation so far, not one payment;
        // receipt numbers come from m_lastReceipt, which FillEmpty can raise.
        if (stored.paid <= 0) {
            throw Refused("Nothing has been paid on consultation " +
                          std::to_string(consultationId) + ".");
        }
        FeeReceipt receipt{++m_lastReceipt, consultationId, date, stored.paid};
        m_receipts.push_back(receipt);
        return receipt;
    }
    std::vector<FeeReceipt> ReceiptsOf(long long consultationId) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        std::vector<FeeReceipt> found;
        for (const FeeReceipt& receipt : m_receipts) {
            if (receipt.consultationId == consultationId) {
                found.push_back(receipt);
            }
        }
        return found;
    }
    HandedDocument RecordHandedDocument(const HandedDocument& document) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        RefuseUnknownClient(document.clientId);
        HandedDocument stored = document;
        stored.id = ++m_lastDocumentId;
        m_documents[stored.id] = stored;
        return stored;
    }
    std::vector<HandedDocument> DocumentsOf(long long clientId) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        std::vector<HandedDocument> found;
        // Walking the map backwards gives highest id first, and the stable sort by date descending
        // keeps that order among documents of the same date.
        for (auto it = m_documents.rbegin(); it != m_documents.rend(); ++it) {
            if (it->second.clientId == clientId) {
                found.push_back(it->second);
            }
        }
        std::stable_sort(found.begin(), found.end(),
                         [](const HandedDocument& a, const HandedDocument& b) { return b.date < a.date; });
        return found;
    }
    DueList Due(const Date& from, const Date& to) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        DueList due;
        // Both bounds are included; when `from` is after `to`, no day is visited, and birthdays
        // and follow-ups stay empty.
        for (Date day = from; day <= to; day = AddDays(day, 1)) {
            for (const StoredClient& client : m_clients) {
                const Date& dob = client.record.dob;
                // A 29 February birth is due on 28 February in a year without that day: for a
                // birth on 29/2/1992, 2027 gives 28 February and 2028 gives 29 February.
                const bool leapDay = dob.day == 29 && dob.month == 2;
                const bool fallsOn =
                    (dob.day == day.day && dob.month == day.month) ||
                    (leapDay && day.day == 28 && day.month == 2 && !IsLeapYear(day.year));
                if (fallsOn) {
                    due.birthdays.push_back({client, day});
                }
            }
            for (const StoredClient& client : m_clients) {
                for (const auto& [id, consultation] : m_consultations) {
                    if (consultation.clientId == client.id && consultation.followUp == day) {
                        due.followUps.push_back({client, day, id});
                    }
                }
            }
        }
        // Unpaid amounts ignore the range: each client whose consultations together still owe more
        // than zero is listed once.
        for (const StoredClient& client : m_clients) {
            Paise owed = 0;
            for (const auto& [id, consultation] : m_consultations) {
                if (consultation.clientId == client.id) {
                    owed += consultation.Owed();
                }
            }
            if (owed > 0) {
                due.unpaid.push_back({client, owed});
            }
        }
        return due;
    }

    void Link(const FamilyLink& link) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        RefuseUnknownClient(link.clientId);
        RefuseUnknownClient(link.relativeId);
        // Links are undirected for these checks: LinkLocked finds a pair in either order, so
        // linking B to A after A to B is refused.
        if (link.clientId == link.relativeId) {
            throw Refused("A client cannot be linked to itself.");
        }
        if (LinkLocked(link.clientId, link.relativeId) != m_links.end()) {
            throw Refused("The two clients are already linked.");
        }
        m_links.push_back(link);
    }
    bool Unlink(long long clientId, long long relativeId) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        const auto found = LinkLocked(clientId, relativeId);
        if (found == m_links.end()) {
            return false;
        }
        m_links.erase(found);
        return true;
    }
    std::vector<Relative> RelativesOf(long long clientId) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        std::vector<Relative> relatives;
        for (const FamilyLink& link : m_links) {
            // Seen from the link's clientId, the relative's relation is inverted; seen from its
            // relativeId, it is the stored relation. The dereference relies on links only joining
            // existing clients, which Link and deletion keep.
            if (link.clientId == clientId) {
                relatives.push_back({*ClientLocked(link.relativeId), Inverse(link.relation)});
            } else if (link.relativeId == clientId) {
                relatives.push_back({*ClientLocked(link.clientId), link.relation});
            }
        }
        return relatives;
    }

    Letterhead Read() const override {
        // Read is const, but the gate mutates counters and may wait, hence the const_cast;
        // ReadingEditList does the same.
        const_cast<FakeRegister*>(this)->Gate();
        const std::lock_guard lock(m_mutex);
        if (m_letterheadSpoiled) {
            throw IoError(IoError::Kind::Damaged, "fake://register",
                          "The letterhead cannot be read: page 4 is damaged");
        }
        return m_letterhead;
    }
    void WriteLetterhead(const Letterhead& letterhead) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        m_letterhead = letterhead;
    }
    std::vector<ReadingEdit> ReadingEditList() const override {
        const_cast<FakeRegister*>(this)->Gate();
        const std::lock_guard lock(m_mutex);
        return m_edits;
    }
    // These reading-edit calls skip the gate and keep nothing: finds give nothing, saves hand the
    // edit back, resets change nothing.
    std::optional<ReadingEdit> FindReadingEdit(std::string_view, std::string_view) const override {
        return std::nullopt;
    }
    ReadingEdit SaveReadingEdit(ReadingEdit edit) override { return edit; }
    void SaveReadingEdits(const std::vector<ReadingEdit>&) override {}
    bool ResetReadingEdit(std::string_view, std::string_view) override { return false; }
    int ResetAllReadingEdits() override { return 0; }
    std::optional<std::vector<std::string>> EditedLines(std::string_view,
                                                        std::string_view) const override {
        return std::nullopt;
    }
    ClientStoreCheck Check() override { return {"ok", {}}; }
    // Reconnect only passes the gate, so it blocks while shut and throws while away.
    void Reconnect() override { Gate(); }
    // Only the whole copy keeps edited readings (a server register's, to be backed up).
    void FillEmpty(const RegisterContents& contents) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        if (!m_clients.empty() || !m_edits.empty()) {
            throw Refused("The register fake://register is not empty.");
        }
        // Contents refer to clients and consultations by their zero-based position in the contents
        // lists: a consultation whose clientId is 1 goes to the second client's new id. A position
        // outside the list throws std::out_of_range from at().
        std::vector<long long> ids;
        for (const ClientRecord& record : contents.clients) {
            m_clients.push_back({++m_lastId, record});
            ids.push_back(m_lastId);
        }
        std::vector<long long> consultationIds;
        for (Consultation consultation : contents.consultations) {
            consultation.id = ++m_lastConsultationId;
            consultation.clientId = ids.at(static_cast<std::size_t>(consultation.clientId));
            m_consultations[consultation.id] = consultation;
            consultationIds.push_back(consultation.id);
        }
        for (Payment payment : contents.payments) {
            payment.consultationId =
                consultationIds.at(static_cast<std::size_t>(payment.consultationId));
            m_payments.push_back(payment);
        }
        for (FeeReceipt receipt : contents.receipts) {
            receipt.consultationId =
                consultationIds.at(static_cast<std::size_t>(receipt.consultationId));
            m_receipts.push_back(receipt);
            // Receipts keep their own numbers, and m_lastReceipt is raised to the highest, so the
            // next IssueReceipt numbers after them.
            m_lastReceipt = std::max(m_lastReceipt, receipt.number);
        }
        for (HandedDocument document : contents.documents) {
            document.id = ++m_lastDocumentId;
            document.clientId = ids.at(static_cast<std::size_t>(document.clientId));
            m_documents[document.id] = document;
        }
        for (FamilyLink link : contents.links) {
            link.clientId = ids.at(static_cast<std::size_t>(link.clientId));
            link.relativeId = ids.at(static_cast<std::size_t>(link.relativeId));
            m_links.push_back(link);
        }
        m_letterhead = contents.letterhead;
        m_edits = contents.edits;
    }

    std::unique_ptr<RegisterChanges> WatchChanges() const override {
        // The watch keeps a reference to this register, so it must not outlive it.
        return std::make_unique<Watch>(const_cast<FakeRegister&>(*this));
    }

  private:
    class Watch final : public RegisterChanges {
      public:
        // The version is taken at construction, so changes made before the watch existed are not
        // reported.
        explicit Watch(FakeRegister& reg) : m_reg(reg), m_seen(reg.Version()) {}
        bool WaitForChange(std::chrono::milliseconds timeout) override {
            std::unique_lock lock(m_reg.m_mutex);
            // Away is checked only on entry; a GoAway during the wait is not seen until the next
            // call.
            if (m_reg.m_away) {
                throw NotAnswering();
            }
            const bool changed = m_reg.m_changed.wait_for(
                lock, timeout, [this] { return m_reg.m_version != m_seen; });
            // The seen version is moved on even on timeout, so each change is reported once.
            m_seen = m_reg.m_version;
            return changed;
        }

      private:
        FakeRegister& m_reg;
        long long m_seen;
    };

    long long Version() {
        const std::lock_guard lock(m_mutex);
        return m_version;
    }
    static IoError NotAnswering() {
        return IoError(IoError::Kind::Unreachable, "fake://register",
                       "The client register on fake://register cannot be reached");
    }
    // The call counter rises before the lock; m_waiting counts calls currently inside the wait,
    // which a test polls to know a call is held at the gate.
    void Gate() {
        ++m_calls;
        std::unique_lock lock(m_mutex);
        ++m_waiting;
        m_changed.wait(lock, [this] { return !m_shut; });
        --m_waiting;
        if (m_away) {
            throw NotAnswering();
        }
    }
    StoredClient Answered(const StoredClient& stored) {
        const std::lock_guard lock(m_mutex);
        // std::exchange clears the flag as it reads it, so exactly one answer is lost per
        // LoseNextAnswer.
        if (std::exchange(m_loseAnswer, false)) {
            throw IoError(IoError::Kind::Unreachable, "fake://register",
                          "The client register on fake://register stopped answering as the "
                          "change was being stored: the server may have kept it.");
        }
        return stored;
    }
    IoError Refused(const std::string& message) const {
        return IoError(IoError::Kind::Failed, "fake://register", message);
    }
    void RefuseFault(const std::optional<std::string>& fault) const {
        if (fault) {
            throw Refused(*fault);
        }
    }
    // Helpers named Locked from here to DeleteLocked expect the caller to hold m_mutex and take no
    // lock themselves.
    StoredClient* ClientLocked(long long id) {
        for (StoredClient& client : m_clients) {
            if (client.id == id) {
                return &client;
            }
        }
        return nullptr;
    }
    void RefuseUnknownClient(long long id) {
        if (ClientLocked(id) == nullptr) {
            throw Refused("There is no client " + std::to_string(id) + " in the register.");
        }
    }
    Consultation& ConsultationLocked(long long id) {
        const auto found = m_consultations.find(id);
        if (found == m_consultations.end()) {
            throw Refused("There is no consultation " + std::to_string(id) + " in the register.");
        }
        return found->second;
    }
    // Finds the link between a and b whichever of the two is its clientId.
    std::vector<FamilyLink>::iterator LinkLocked(long long a, long long b) {
        return std::find_if(m_links.begin(), m_links.end(), [a, b](const FamilyLink& link) {
            return (link.clientId == a && link.relativeId == b) ||
                   (link.clientId == b && link.relativeId == a);
        });
    }
    std::optional<StoredClient> DeleteLocked(long long id) {
        const auto found = std::find_if(m_clients.begin(), m_clients.end(),
                                        [id](const StoredClient& c) { return c.id == id; });
        if (found == m_clients.end()) {
            return std::nullopt;
        }
        auto with = std::make_shared<ClientBelongings>();
        for (auto it = m_consultations.begin(); it != m_consultations.end();) {
            if (it->second.clientId != id) {
                ++it;
                continue;
            }
            const long long consultationId = it->first;
            with->consultations.push_back(it->second);
            // Each erase predicate copies a matching entry into the belongings before it is
            // erased, so Restore gets back exactly what was removed.
            std::erase_if(m_payments, [&](const Payment& payment) {
                return payment.consultationId == consultationId &&
                       (with->payments.push_back(payment), true);
            });
            std::erase_if(m_receipts, [&](const FeeReceipt& receipt) {
                return receipt.consultationId == consultationId &&
                       (with->receipts.push_back(receipt), true);
            });
            it = m_consultations.erase(it);
        }
        std::erase_if(m_documents, [&](const auto& entry) {
            return entry.second.clientId == id && (with->documents.push_back(entry.second), true);
        });
        // Links where the client is either end are taken, so no link is left pointing at a missing
        // client.
        std::erase_if(m_links, [&](const FamilyLink& link) {
            return (link.clientId == id || link.relativeId == id) &&
                   (with->links.push_back(link), true);
        });
        StoredClient deleted = *found;
        deleted.deletedWith = std::move(with);
        m_clients.erase(found);
        return deleted;
    }
    // Unlike the helpers above, this one takes m_mutex itself, so it must be called without it
    // held. It gives the refNo of the last client in m_clients order plus one: refNos 5, 9, 7 in
    // that order give 8, and an empty register gives 1.
    long long NextLocked() {
        const std::lock_guard lock(m_mutex);
        long long last = 0;
        for (const StoredClient& client : m_clients) {
            last = client.record.refNo;
        }
        return last + 1;
    }
    StoredClient Store(const ClientRecord& record) {
        const std::lock_guard lock(m_mutex);
        m_clients.push_back({++m_lastId, record});
        return m_clients.back();
    }
    static bool Passes(const ClientFilter& filter, const ClientRecord& record) {
        switch (filter.kind) {
        case ClientFilter::Kind::All:
            return true;
        case ClientFilter::Kind::RefPrefix:
            // A decimal prefix test: refNo 1234 passes for "12" but not for "23".
            return std::to_string(record.refNo).rfind(filter.text, 0) == 0;
        case ClientFilter::Kind::NamePrefix:
            // A filter text holding Devanagari is matched against the Devanagari name, any other
            // text against the plain name.
            return HasDevanagari(filter.text) ? record.nameDevanagari.rfind(filter.text, 0) == 0
                                              : record.name.rfind(filter.text, 0) == 0;
        // Non-digits are dropped before a substring search: phone "+91 98-765" becomes "9198765",
        // which contains "9876".
        case ClientFilter::Kind::PhoneDigits: {
            std::string digits;
            for (const char c : record.phone) {
                if (c >= '0' && c <= '9') {
                    digits += c;
                }
            }
            return digits.find(filter.text) != std::string::npos;
        }
        case ClientFilter::Kind::BirthMonth:
            return record.dob.month == filter.month;
        }
        // Reached only for a kind outside the listed enumerators.
        return false;
    }

    mutable std::mutex m_mutex;
    // Shared by the gate and every watch; any notify wakes both kinds of waiter.
    std::condition_variable m_changed;
    bool m_shut = false;
    bool m_away = false;
    bool m_loseAnswer = false;
    bool m_letterheadSpoiled = false;
    std::atomic<int> m_waiting{0};
    std::atomic<int> m_calls{0};
    std::vector<StoredClient> m_clients;
    // Last client id handed out; AddedUnheard, AddedElsewhere, Store, Restore and FillEmpty all
    // take ids from it.
    long long m_lastId = 0;
    // Counts the changes a watch is told of: AddedElsewhere and ComeBack raise it, other stores do
    // not.
    long long m_version = 0;
    Letterhead m_letterhead;
    std::vector<ReadingEdit> m_edits;
    std::map<long long, Consultation> m_consultations;
    std::vector<Payment> m_payments;
    std::vector<FeeReceipt> m_receipts;
    std::map<long long, HandedDocument> m_documents;
    std::vector<FamilyLink> m_links;
    // Consultation and document ids rise by one per addition; receipts are numbered from
    // m_lastReceipt.
    long long m_lastConsultationId = 0;
    long long m_lastReceipt = 0;
    long long m_lastDocumentId = 0;
};

} // namespace ori9
