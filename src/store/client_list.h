#pragma once

#include "core/date.h"
#include "records/client_record.h"
#include "records/consultation.h"
#include "records/family_link.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ori9 {

// What a client's delete took with it, so that its undo puts it back: the client's
// consultations (with their payments and receipts), the documents handed to it and its
// family links. Ids are those the register gave; a consultation's `clientId` and a link's
// end are the deleted client's old id.
struct ClientBelongings {
    std::vector<Consultation> consultations;
    std::vector<Payment> payments;
    std::vector<FeeReceipt> receipts;
    std::vector<HandedDocument> documents;
    std::vector<FamilyLink> links;

    bool empty() const {
        return consultations.empty() && payments.empty() && receipts.empty() &&
               documents.empty() && links.empty();
    }
    friend bool operator==(const ClientBelongings&, const ClientBelongings&) = default;
};

// A client as stored: its place in the stored order (the order appended) and the record.
struct StoredClient {
    long long id = 0;
    ClientRecord record;
    // Only on a client Delete returned: what was deleted with it, for Restore.
    std::shared_ptr<const ClientBelongings> deletedWith{};

    // The same client: the place and the record (not what a delete took with it).
    friend bool operator==(const StoredClient& a, const StoredClient& b) {
        return a.id == b.id && a.record == b.record;
    }
};

using ClientVisitor = std::function<void(const StoredClient&)>;

// Which clients a list shows. The operator's text is matched literally as a prefix:
// quotes, %, _, *, [ and backslashes are ordinary characters.
struct ClientFilter {
    // NamePrefix matches the start of the name or, for a text in Devanagari, of the name in
    // Devanagari; PhoneDigits matches clients whose phone, read as its digits alone,
    // contains the digits given (no digits: every client).
    enum class Kind { All, RefPrefix, NamePrefix, BirthMonth, PhoneDigits };
    Kind kind = Kind::All;
    std::string text; // the prefix (bytes as typed) for RefPrefix and NamePrefix; digits
    int month = 0;    // 1-12 for BirthMonth

    static ClientFilter All() { return {}; }
    static ClientFilter RefPrefix(std::string prefix) { return {Kind::RefPrefix, prefix, 0}; }
    static ClientFilter NamePrefix(std::string prefix) { return {Kind::NamePrefix, prefix, 0}; }
    static ClientFilter BirthMonth(int month) { return {Kind::BirthMonth, {}, month}; }
    // Only the digits of `digits` count ("98100-123" looks for "98100123").
    static ClientFilter PhoneDigits(std::string_view digits) {
        std::string kept;
        for (const char c : digits) {
            if (c >= '0' && c <= '9') {
                kept += c;
            }
        }
        return {Kind::PhoneDigits, kept, 0};
    }
};

// The next records of an import, a batch at a time; an empty batch ends the import. The
// source throws to refuse the import (nothing is then stored).
using ClientBatches = std::function<std::vector<ClientRecord>()>;

// The records of an import, a batch at a time, and the numbers the register holds as it
// begins. Those are read in the import's own transaction, under the lock that keeps every
// other save out until it ends, so that no save takes one of them meanwhile. The import
// throws to refuse the whole file (nothing is then stored).
class ClientImport {
  public:
    virtual ~ClientImport() = default;
    // Called once, before the first batch: the REF_NO of every client (repeats included).
    virtual void Begin(std::vector<long long> heldNumbers) = 0;
    // The next records; an empty batch ends the import.
    virtual std::vector<ClientRecord> Next() = 0;
};

// The clients of a register, in the order they were stored. Every change is one
// transaction: it is stored whole or not at all. A client is only stored when it keeps the
// rules of every client (records/client_validation.h); one that does not is refused with an
// IoError naming it.
class ClientList {
  public:
    virtual ~ClientList() = default;

    // 1 for an empty register, otherwise the last stored record's REF_NO plus 1; when
    // that would pass the largest number a client may have, the lowest free number.
    virtual long long NextReferenceNumber() = 0;
    // Stores a client under the next automatic number, read and written in one
    // transaction under a lock, so that saves made at the same time never get the same
    // number. Returns the client as stored, with its number.
    virtual StoredClient AppendWithNextNumber(const ClientRecord& record) = 0;
    // Stores a client under the number it carries (as the operator typed it).
    virtual StoredClient Append(const ClientRecord& record) = 0;
    // Changes the stored client `id` to `record`, keeping its REF_NO (whatever `record`
    // carries) and its place. Refused as an Append that breaks a rule is; an unknown id is
    // refused with an IoError (Failed) "no client ...".
    virtual StoredClient Update(long long id, const ClientRecord& record) = 0;
    // The client at this place, if any.
    virtual std::optional<StoredClient> FindById(long long id) = 0;
    // Appends every record in one transaction: all are stored or none.
    virtual std::size_t AppendAll(const std::vector<ClientRecord>& records) = 0;
    // Stores the records of an import, in one transaction: all are stored or none.
    virtual std::size_t Import(ClientImport& import) = 0;
    // Appends the batches `next` gives, numbered as they are, in one transaction: all are
    // stored or none.
    std::size_t AppendBatches(const ClientBatches& next) {
        class Batches final : public ClientImport {
          public:
            explicit Batches(const ClientBatches& next) : m_next(next) {}
            void Begin(std::vector<long long>) override {}
            std::vector<ClientRecord> Next() override { return m_next(); }

          private:
            const ClientBatches& m_next;
        } batches(next);
        return Import(batches);
    }

    // The clients the filter lets through, in stored order, after the place `afterId`,
    // at most `limit` of them (negative: all).
    virtual std::vector<StoredClient> Find(const ClientFilter& filter, long long afterId = 0,
                                           long long limit = -1) = 0;
    // Every client the filter lets through, in stored order, handed to `visit` one at a
    // time: a long list is written out without a copy of each client. The client given
    // is only valid during the call.
    virtual void ForEachFound(const ClientFilter& filter, const ClientVisitor& visit) {
        for (const StoredClient& client : Find(filter)) {
            visit(client);
        }
    }
    // The first client (in stored order) with this name and date of birth, if any.
    virtual std::optional<StoredClient> FindSame(const std::string& name, const Date& dob) = 0;

    // Deletes one client with its consultations, payments, receipts, handed documents and
    // family links (other clients' consultations stay); returns it, carrying what was
    // deleted with it (`deletedWith`), so that the delete can be undone with Restore.
    virtual std::optional<StoredClient> Delete(long long id) = 0;
    // Deletes the client that holds this number, when no other client holds it too.
    // Returns every client that held it, in stored order: none (nothing to delete), the one
    // deleted, or several, of which none is deleted (which one was meant cannot be told).
    virtual std::vector<StoredClient> DeleteByRef(long long refNo) = 0;
    // Puts a deleted client back at its old place in the stored order (or at the end
    // when that place has been taken), with what was deleted with it (`deletedWith`):
    // its consultations, payments and receipts under their old ids and numbers, its
    // documents, and its links to the clients still stored. Returns the client as stored
    // (without `deletedWith`).
    virtual StoredClient Restore(const StoredClient& client) = 0;
};

} // namespace ori9
