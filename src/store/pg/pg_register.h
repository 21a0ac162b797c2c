#pragma once

#include "core/io_error.h"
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
    static constexpr int kSchemaVersion = 4;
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

    // Not yet kept on a server register: each refuses with an IoError (Failed).
    StoredClient Update(long long, const ClientRecord&) override { NotYet(); }
    std::optional<StoredClient> FindById(long long) override { NotYet(); }
    Consultation AddConsultation(const Consultation&) override { NotYet(); }
    Consultation UpdateConsultation(const Consultation&) override { NotYet(); }
    Consultation AddPayment(const Payment&) override { NotYet(); }
    std::optional<Consultation> FindConsultation(long long) override { NotYet(); }
    std::vector<Consultation> ConsultationsOf(long long) override { NotYet(); }
    std::vector<Payment> PaymentsOf(long long) override { NotYet(); }
    FeeReceipt IssueReceipt(long long, const Date&) override { NotYet(); }
    std::vector<FeeReceipt> ReceiptsOf(long long) override { NotYet(); }
    HandedDocument RecordHandedDocument(const HandedDocument&) override { NotYet(); }
    std::vector<HandedDocument> DocumentsOf(long long) override { NotYet(); }
    DueList Due(const Date&, const Date&) override { NotYet(); }
    void Link(const FamilyLink&) override { NotYet(); }
    bool Unlink(long long, long long) override { NotYet(); }
    std::vector<Relative> RelativesOf(long long) override { NotYet(); }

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
    [[noreturn]] void NotYet() const {
        throw IoError(IoError::Kind::Failed, Describe(),
                      "Client cards, consultations and family links are not yet kept on a "
                      "server register (" + Describe() + ").");
    }
    void CreateSchema(RegisterOpening opening);
    void MakeSchema();
    void UpgradeSchema(int from);
    void PrepareStatements();
    void InsertMany(const std::vector<ClientRecord>& records);
    void AnalyzeAfter(std::size_t rows);
    StoredClient Insert(const ClientRecord& record, std::optional<long long> id);
    std::optional<StoredClient> One(const PgResult& result) const;
    long long NextNumberLocked();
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
