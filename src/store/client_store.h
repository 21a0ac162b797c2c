#pragma once

#include "records/client_record.h"
#include "records/letterhead.h"
#include "store/client_register.h"
#include "store/sqlite_db.h"
#include "store/store_files.h"
#include "texts/reading_edits.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ori9 {

// The client store "Data/Base": the client register, the letterhead, the form table and the
// practitioner's edited readings. Every change is one transaction. Throws IoError when the
// file cannot be used.
class ClientStore final : public ClientRegister, public RegisterPassphrase, public WholeFileCopy {
  public:
    // 1: register, letterhead and form; 2: edited readings; 3: M_NAME_DEVANAGARI;
    // 4: indexes on the name and the number for the searches; 5: addresses and letterhead
    // lines in any script (no table changes: the texts were UTF-8 already, and the version
    // keeps an older program, which would write them back garbled, out of the store);
    // 6: the practice's brand; 7: the client card's fields, consultations, payments,
    // receipts, handed documents and family links.
    static constexpr int kSchemaVersion = 7;

    // Opens the store with `key` (the built-in one unless the operator set a
    // passphrase). A missing file is created with an empty register and the sample
    // letterhead, made whole under a temporary name first so that no other process ever
    // sees half of it. An empty or cut-short file is reported as damaged, never taken
    // for a new register.
    explicit ClientStore(const std::filesystem::path& file,
                         RegisterOpening opening = RegisterOpening::CreateWhenMissing,
                         std::string key = std::string(kClientStoreKey));

    const std::filesystem::path& file() const { return m_db.file(); }
    std::string Describe() const override { return file().string(); }

    // 1 for an empty register, otherwise the last stored record's REF_NO plus 1; when
    // that would pass the largest number a client may have, the lowest free number.
    long long NextReferenceNumber() override;

    // Stores a client under the next automatic number, read and written in one
    // transaction, so that saves made at the same time never get the same number.
    // Returns the client as stored, with its number.
    StoredClient AppendWithNextNumber(const ClientRecord& record) override;

    // Stores a client under the number it carries (as the operator typed it).
    StoredClient Append(const ClientRecord& record) override;
    // Appends every record in one transaction: all are stored or none.
    std::size_t AppendAll(const std::vector<ClientRecord>& records) override;
    std::size_t Import(ClientImport& import) override;
    // Changes a stored client, keeping its REF_NO and place.
    StoredClient Update(long long id, const ClientRecord& record) override;
    std::optional<StoredClient> FindById(long long id) override;

    // The clients the filter lets through, in stored order, after the place `afterId`,
    // at most `limit` of them (negative: all). Paging keeps a long list cheap to show.
    std::vector<StoredClient> Find(const ClientFilter& filter, long long afterId = 0,
                                   long long limit = -1) override;
    void ForEachFound(const ClientFilter& filter, const ClientVisitor& visit) override;

    // How the engine runs Find for this kind of filter, a line per step (its query plan;
    // for a search, the form that reads through the index): shows whether a search is
    // served by an index or reads the whole register.
    std::vector<std::string> SearchPlan(ClientFilter::Kind kind);

    // The first client (in stored order) with this name and date of birth, if any: the
    // same client saved before.
    std::optional<StoredClient> FindSame(const std::string& name, const Date& dob) override;

    // Deletes one client; returns it so that the delete can be undone with Restore.
    std::optional<StoredClient> Delete(long long id) override;
    // Deletes the client that holds this number when no other holds it too; every client
    // that held it, in stored order.
    std::vector<StoredClient> DeleteByRef(long long refNo) override;
    // Puts a deleted client back at its old place in the stored order (or at the end
    // when that place has been taken).
    StoredClient Restore(const StoredClient& client) override;

    // Consultations, payments, receipts and handed documents
    // (store/client_store_consultations.cpp).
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

    // Family links (store/client_store_family.cpp).
    void Link(const FamilyLink& link) override;
    bool Unlink(long long clientId, long long relativeId) override;
    std::vector<Relative> RelativesOf(long long clientId) override;

    // The letterhead record; empty lines when the table holds none or cannot be read.
    Letterhead Read() const override;
    void WriteLetterhead(const Letterhead& letterhead) override;

    // A consistent copy of the whole store, with the same password or passphrase. The
    // store itself, folders, devices and links are refused as targets; the folder of
    // the store remembers the latest backup, for the message about a damaged store.
    // Edited readings, by file (the program's spelling) and key. Lines are UTF-8.
    std::vector<ReadingEdit> ReadingEditList() const override;
    std::optional<ReadingEdit> FindReadingEdit(std::string_view file,
                                               std::string_view key) const override;
    // Keeps the edit in place of any earlier one; an empty `changed` is stamped with now.
    ReadingEdit SaveReadingEdit(ReadingEdit edit) override;
    // Keeps every edit given (each replacing an earlier one of its section) in one transaction.
    void SaveReadingEdits(const std::vector<ReadingEdit>& edits) override;
    // Removes the edit: the section reads the shipped text again. False when there was none.
    bool ResetReadingEdit(std::string_view file, std::string_view key) override;
    // Removes every edit; returns how many there were.
    int ResetAllReadingEdits() override;
    std::optional<std::vector<std::string>> EditedLines(std::string_view file,
                                                        std::string_view key) const override;

    void BackupTo(const std::filesystem::path& target) override;
    std::string IntegrityCheck() { return m_db.IntegrityCheck(); }
    // The full check of the file and the reference numbers that more than one client holds.
    ClientStoreCheck Check() override;

    // Gives the store a new key (a passphrase, or the built-in key to remove one): every
    // page is written again under the new key in place, in one transaction under the write
    // lock, so no save made meanwhile is lost, no copy is left beside it and a crash leaves
    // it whole under one key or the other. Other programs that have it open are refused
    // their next write (they must open it again with the new key). A read-only file is
    // refused, and so is a change when another program changed the key meanwhile.
    void ChangeKey(const std::string& newKey) override;
    // Opens the register again with `key` (another program changed its passphrase while
    // this one had it open). Throws IoError of kind WrongKey when the key does not open
    // it; the store then keeps the key it had.
    void OpenAgainWithKey(const std::string& key) override;

    // The file has a key of its own and is copied whole for a backup.
    RegisterPassphrase* Passphrase() override { return this; }
    WholeFileCopy* FileCopy() override { return this; }

    // Copies a whole register in (migrate), in one transaction under the write lock, and
    // only while it holds no clients and no edited readings: a save made meanwhile either
    // waits for the copy or was made before it, and the copy is then refused.
    void FillEmpty(const RegisterContents& contents) override;

    // A read connection of its own that notices the commits of every other connection
    // (store/file_register_changes.cpp).
    std::unique_ptr<RegisterChanges> WatchChanges() const override;

  private:
    void CreateSchema();
    void CreateAtomically(const std::filesystem::path& file);
    void CheckOnOpen();
    void CheckBeforeWriting();
    // The write lock on the file at the store's path, its pages checked once: a file
    // replaced there since it was opened is opened again (with the same key) first, and
    // a key that no longer fits is told as changed by another program.
    Transaction BeginWriting();
    void Reopen();
    [[noreturn]] void ThrowKeyChanged() const;
    void PutLetterhead(const Letterhead& letterhead);
    // The copies killed processes left beside the register and beside its latest backup.
    void RemoveLeftovers() const;
    void PrepareStatements();
    void SizePageCache();
    void SetPageCache(long long kib);
    [[noreturn]] void ThrowDamaged(const std::string& what) const;
    [[noreturn]] static void ThrowDamagedFile(const std::filesystem::path& file,
                                              const std::string& what);
    void PutReadingEdit(const ReadingEdit& edit);
    void ForgetEditCache() const { m_editCache.reset(); }
    StoredClient Insert(const ClientRecord& record, std::optional<long long> id);
    // The card's kinds (client_store_consultations.cpp, client_store_family.cpp), each in
    // the transaction of its caller.
    IoError Refused(const std::string& message) const;
    void RefuseUnknownClient(long long clientId);
    Consultation ReadConsultation(long long id); // refused when there is none
    void PutConsultation(const Consultation& consultation, bool withId);
    void PutPayment(const Payment& payment);
    void PutReceipt(const FeeReceipt& receipt);
    long long PutDocument(const HandedDocument& document, bool withId);
    void PutLink(const FamilyLink& link);
    std::vector<FamilyLink> LinksOf(long long clientId);
    std::shared_ptr<const ClientBelongings> TakeBelongings(long long clientId);
    void PutBelongings(const ClientBelongings& with, long long oldId, long long newId);
    std::optional<StoredClient> ReadOne(Statement& statement);
    Statement& BindList(const ClientFilter& filter, long long afterId, long long limit);
    Statement& BindSearch(Statement& query, const ClientFilter& filter, long long afterId,
                          long long limit);
    // Every client the filter lets through after `afterId`, in stored order.
    void VisitFound(const ClientFilter& filter, long long afterId, const ClientVisitor& visit);

    Database m_db;
    std::string m_key;
    bool m_checkedForWriting = false;
    Statement m_insert;
    Statement m_insertAt;
    Statement m_exists;
    Statement m_lastRef;
    Statement m_findAll;
    Statement m_findRef;
    Statement m_findName;
    Statement m_windowRef;
    Statement m_windowName;
    Statement m_lastId;
    Statement m_findMonth;
    Statement m_findPhone;
    Statement m_findDevanagari;
    Statement m_byId;
    Statement m_withRef;
    Statement m_allRefs;
    Statement m_delete;
    mutable Statement m_readHead;
    Statement m_updateHead;
    Statement m_insertHead;
    mutable Statement m_readEdits;
    Statement m_putEdit;
    Statement m_resetEdit;
    mutable Statement m_dataVersion;
    // The edits as the section reader asks for them, read again when another connection
    // changed the store (its data version) or this one did.
    using EditKey = std::pair<std::string, std::string>;
    mutable std::optional<std::map<EditKey, ReadingEdit, std::less<>>> m_editCache;
    mutable long long m_editCacheVersion = -1;
    const std::map<EditKey, ReadingEdit, std::less<>>& Edits() const;
};

} // namespace ori9
