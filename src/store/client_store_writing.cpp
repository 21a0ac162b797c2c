// How the register file is written safely while other programs have it open too: every
// write takes the lock on the file at the register's path, and a change of the key is
// made in place under that lock.
#include "store/client_store.h"

#include <sys/stat.h>

#include <optional>

namespace ori9 {

Transaction ClientStore::BeginWriting() {
    bool moved = false;
    try {
        Transaction transaction(m_db);
        CheckBeforeWriting();
        return transaction;
    } catch (const IoError& error) {
        moved = m_db.HasMoved();
        if (!moved) {
            if (error.kind() == IoError::Kind::WrongKey) {
                ThrowKeyChanged();
            }
            throw;
        }
    }
    // Another file was put at the path (a register restored from a backup, copied in by
    // another program): the writes go into it, never into the one that was replaced.
    Reopen();
    Transaction transaction(m_db);
    CheckBeforeWriting();
    return transaction;
}

void ClientStore::Reopen() {
    const std::filesystem::path path = file();
    try {
        m_db = Database::Open(path, m_key, Database::Mode::ReadWrite);
    } catch (const IoError& error) {
        if (error.kind() == IoError::Kind::WrongKey) {
            ThrowKeyChanged();
        }
        throw;
    }
    m_checkedForWriting = false;
    ForgetEditCache();
    CreateSchema();
    CheckOnOpen();
    PrepareStatements();
    SizePageCache();
}

void ClientStore::OpenAgainWithKey(const std::string& key) {
    const std::string kept = m_key;
    m_key = key;
    try {
        Reopen();
    } catch (const IoError&) {
        m_key = kept;
        throw;
    }
}

void ClientStore::ThrowKeyChanged() const {
    throw IoError(IoError::Kind::WrongKey, file(),
                  "The client register " + file().string() +
                      " no longer opens with the passphrase it was opened with: another "
                      "program changed its passphrase (or the file is damaged). Nothing was "
                      "written; open it again with its passphrase.");
}

void ClientStore::ChangeKey(const std::string& newKey) {
    const std::filesystem::path path = file();
    struct stat info {};
    if (m_db.IsReadOnly() || (stat(path.c_str(), &info) == 0 && (info.st_mode & S_IWUSR) == 0)) {
        throw IoError(IoError::Kind::Failed, path,
                      "The client register " + path.string() +
                          " is read-only; its passphrase was not changed");
    }
    {
        // The file at the path, with a key that still fits and sound pages.
        Transaction transaction = BeginWriting();
        transaction.Commit();
    }
    const std::string oldKey = m_key;
    m_db.Rekey(newKey);
    // The engine does not say whether the key was changed (it gives up when another
    // program holds the write lock too long, or changed the key first): the file is
    // opened again, with the new key or else with the old one.
    m_checkedForWriting = false;
    ForgetEditCache();
    try {
        m_db = Database::Open(path, newKey, Database::Mode::ReadWrite);
    } catch (const IoError& error) {
        std::optional<Database> unchanged;
        try {
            unchanged = Database::Open(path, oldKey, Database::Mode::ReadWrite);
        } catch (const IoError&) {
        }
        if (!unchanged) {
            if (error.kind() == IoError::Kind::WrongKey) {
                ThrowKeyChanged();
            }
            throw;
        }
        m_db = std::move(*unchanged);
        PrepareStatements();
        SizePageCache();
        if (error.kind() != IoError::Kind::WrongKey) {
            throw;
        }
        throw IoError(IoError::Kind::Failed, path,
                      "The client register " + path.string() +
                          " is kept busy by another program (a long import or save); its "
                          "passphrase was not changed. Try again when it has finished.");
    }
    m_key = newKey;
    PrepareStatements();
    SizePageCache();
}

void ClientStore::FillEmpty(const RegisterContents& contents) {
    Transaction transaction = BeginWriting();
    if (!Find(ClientFilter::All(), 0, 1).empty() || !ReadingEditList().empty()) {
        throw IoError(IoError::Kind::Failed, file(),
                      "The client register " + file().string() +
                          " already holds clients or edited readings; nothing was copied");
    }
    // The register gives its own ids: the contents name clients and consultations by
    // their index.
    std::vector<long long> clientIds;
    clientIds.reserve(contents.clients.size());
    for (const ClientRecord& record : contents.clients) {
        clientIds.push_back(Insert(record, std::nullopt).id);
    }
    const auto clientId = [&](long long index) {
        if (index < 0 || static_cast<std::size_t>(index) >= clientIds.size()) {
            throw IoError(IoError::Kind::Failed, file(),
                          "The copy names a client it does not hold; nothing was copied");
        }
        return clientIds[static_cast<std::size_t>(index)];
    };
    std::vector<long long> consultationIds;
    for (Consultation consultation : contents.consultations) {
        consultation.clientId = clientId(consultation.clientId);
        PutConsultation(consultation, false);
        consultationIds.push_back(m_db.LastInsertRowid());
    }
    const auto consultationId = [&](long long index) {
        if (index < 0 || static_cast<std::size_t>(index) >= consultationIds.size()) {
            throw IoError(IoError::Kind::Failed, file(),
                          "The copy names a consultation it does not hold; nothing was copied");
        }
        return consultationIds[static_cast<std::size_t>(index)];
    };
    for (Payment payment : contents.payments) {
        payment.consultationId = consultationId(payment.consultationId);
        PutPayment(payment);
    }
    for (FeeReceipt receipt : contents.receipts) {
        receipt.consultationId = consultationId(receipt.consultationId);
        PutReceipt(receipt);
    }
    for (HandedDocument document : contents.documents) {
        document.clientId = clientId(document.clientId);
        PutDocument(document, false);
    }
    for (FamilyLink link : contents.links) {
        link.clientId = clientId(link.clientId);
        link.relativeId = clientId(link.relativeId);
        PutLink(link);
    }
    PutLetterhead(contents.letterhead);
    for (const ReadingEdit& edit : contents.edits) {
        PutReadingEdit(edit);
    }
    transaction.Commit();
    ForgetEditCache();
}

} // namespace ori9
