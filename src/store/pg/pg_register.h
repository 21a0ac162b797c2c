#pragma once

#include "store/client_register.h"
#include "store/pg/pg_connection.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ori9 {

// The client register kept in a PostgreSQL database that every desk of a practice reaches:
// the same clients, letterhead and edited readings as the file register, with the same
// rules. Every change is one transaction and tells the other desks (NOTIFY ori9_clients).
// The tables are made on first use in an empty database owned by the register's role.
class PgRegister final : public ClientRegister {
  public:
    // 1: clients, letterhead, edited readings, the Devanagari names.
    // 2: the name index carries every column, so a name search reads the index alone.
    // 3: addresses and letterhead lines in any script (no table changes; the version keeps
    // the desks of an older program, which would write such texts back garbled, away).
    // 4: the practice's brand beside the letterhead.
    // 5: the client card (phone, e-mail, language, notes), consultations with their
    // payments, receipts and handed documents, and family links.
    static constexpr int kSchemaVersion = 5;
    // The channel every change is announced on.
    static constexpr const char* kChannel = "ori9_clients";

    // Connects to `address` (a libpq connection string or postgresql:// URI without a
    // password). With CreateWhenMissing an empty database gets the register's tables;
    // with ExistingOnly one without them is reported (IoError Missing). A register made by
    // a newer program is refused (IoError NewerVersion).
    explicit PgRegister(const std::string& address,
                        RegisterOpening opening = RegisterOpening::CreateWhenMissing);

    std::string Describe() const override { return m_connection.Describe(); }

    long long NextReferenceNumber() override;
    StoredClient AppendWithNextNumber(const ClientRecord& record) override;
    StoredClient Append(const ClientRecord& record) override;
    std::size_t AppendAll(const std::vector<ClientRecord>& records) override;
    std::size_t Import(ClientImport& import) override;

    std::vector<StoredClient> Find(const ClientFilter& filter, long long afterId = 0,
                                   long long limit = -1) override;
    std::optional<StoredClient> FindSame(const std::string& name, const Date& dob) override;

    std::optional<StoredClient> Delete(long long id) override;
    std::vector<StoredClient> DeleteByRef(long long refNo) override;
    StoredClient Restore(const StoredClient& client) override;

    StoredClient Update(long long id, const ClientRecord& record) override;
    std::optional<StoredClient> FindById(long long id) override;

    Consultation AddConsultation(const Consultation& consultation) override;
    Consultation UpdateConsultation(const Consultation& consultation) override;
    Consultation AddPayment(const Payment& payment) override;
    std::optional<Consultation> FindConsultation(long long id) override;
    std::vector<Consultation> ConsultationsOf(long long clientId) override;
    std::vector<Payment> PaymentsOf(long long consultationId) override;
    FeeReceipt IssueReceipt(long long consultationId, const Date& date) override;
    std::vector<FeeReceipt> ReceiptsOf(long long consultationId) override;
    HandedDocument RecordHandedDocument(const HandedDocument& document) override;
    std::vector<HandedDocument> DocumentsOf(long long clientId) override;
    DueList Due(const Date& from, const Date& to) override;

    void Link(const FamilyLink& link) override;
    bool Unlink(long long clientId, long long relativeId) override;
    std::vector<Relative> RelativesOf(long long clientId) override;

    Letterhead Read() const override;
    void WriteLetterhead(const Letterhead& letterhead) override;

    std::vector<ReadingEdit> ReadingEditList() const override;
    std::optional<ReadingEdit> FindReadingEdit(std::string_view file,
                                               std::string_view key) const override;
    ReadingEdit SaveReadingEdit(ReadingEdit edit) override;
    void SaveReadingEdits(const std::vector<ReadingEdit>& edits) override;
    bool ResetReadingEdit(std::string_view file, std::string_view key) override;
    int ResetAllReadingEdits() override;
    std::optional<std::vector<std::string>> EditedLines(std::string_view file,
                                                        std::string_view key) const override;

    ClientStoreCheck Check() override;
    void Reconnect() override;
    std::unique_ptr<RegisterChanges> WatchChanges() const override;
    // The server process serving this register's connection (for the server's own views).
    int BackendPid() const;

    void FillEmpty(const RegisterContents& contents) override;

  private:
    void CreateSchema(RegisterOpening opening);
    void MakeSchema();
    void UpgradeSchema(int from);
    void PrepareStatements();
    void PrepareConsultationStatements();
    void PrepareFamilyStatements();
    void InsertMany(const std::vector<ClientRecord>& records);
    void AnalyzeAfter(std::size_t rows);
    StoredClient Insert(const ClientRecord& record, std::optional<long long> id);
    std::optional<StoredClient> One(const PgResult& result) const;
    long long NextNumberLocked();
    std::optional<StoredClient> DeleteLocked(long long id);
    // What a client's delete takes with it, read before the delete.
    ClientBelongings BelongingsOf(long long clientId);
    void PutBack(const ClientBelongings& belongings, long long oldId, long long newId);
    void FillConsultations(const RegisterContents& contents, const std::vector<long long>& ids);
    [[noreturn]] void Refuse(const std::string& message) const;
    void RefuseUnknownClient(long long id);
    Consultation ConsultationLocked(long long id, bool forUpdate);
    Consultation InsertConsultation(const Consultation& consultation, std::optional<long long> id);
    HandedDocument InsertDocument(const HandedDocument& document, std::optional<long long> id);
    void Announce();
    void PutLetterhead(const Letterhead& letterhead);
    void PutReadingEdit(const ReadingEdit& edit);

    using EditKey = std::pair<std::string, std::string>;
    const std::map<EditKey, ReadingEdit, std::less<>>& Edits() const;

    PgAddress m_address;
    // One connection, used by one thread at a time (a screen's worker and a print job may
    // share the register).
    mutable std::recursive_mutex m_mutex;
    mutable PgConnection m_connection;
    // The edits as the section reader asks for them, read again when any desk changed
    // them (the register counts the changes) or this one did.
    mutable std::optional<std::map<EditKey, ReadingEdit, std::less<>>> m_editCache;
    mutable long long m_editCacheVersion = -1;
};

} // namespace ori9
