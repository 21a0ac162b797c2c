/*
 * Three passphrase dialogues with the client register, each allowing up to three tries.
 * UnlockClientStore opens a register left locked at start-up; OpenClientStoreWithChangedPassphrase
 * reopens the open register's passphrase file with a newly asked key; ChangeClientStorePassphrase
 * sets or removes the key. Only an IoError of kind WrongKey leads to another try; any other error
 * is reported and ends that call. The last two run their file work inside worker.WhileHeld, and
 * both let an empty passphrase stand for kClientStoreKey.
 */
#include "services/client_store_passphrase.h"

#include "core/message_texts.h"
#include "services/register_worker.h"
#include "store/register_opening.h"
#include "store/store_files.h"

#include <memory>
#include <optional>

namespace ori9 {

namespace {

constexpr int kTries = 3;

QString Latin(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void UnlockClientStore(Stores& stores, Passphrases& passphrases, Messages& messages) {
    // Nothing to do when the register is already open or no locked file is waiting.
    if (stores.clients || stores.lockedClients.empty()) {
        return;
    }
    QString question = QString::fromLatin1(messages::kAskPassphrase);
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const auto typed = passphrases.AskCurrent(question);
        if (!typed) {
            // A cancel leaves the loop but still ends with the stays-closed message below.
            break;
        }
        try {
            // Here the typed text is passed unchanged, even when empty.
            stores.clients = OpenRegister(stores.lockedClients.string(),
                                          RegisterOpening::ExistingOnly, typed->toStdString());
            // Clearing the locked path and its problem means a later call returns at once.
            stores.lockedClients.clear();
            stores.lockedProblem.clear();
            return;
        } catch (const IoError& error) {
            if (error.kind() != IoError::Kind::WrongKey) {
                messages.Inform(Latin(messages::kNoClientStore) + Latin(error.what()));
                return;
            }
        }
        // After a wrong key, the next question says so.
        question = QString::fromLatin1(messages::kWrongPassphrase);
    }
    // Reached after three wrong keys or a cancel.
    messages.Inform(Latin(messages::kRegisterStaysClosed) + Latin(stores.lockedProblem));
}

void OpenClientStoreWithChangedPassphrase(Stores& stores, RegisterWorker& worker,
                                          Passphrases& passphrases, Messages& messages) {
    RegisterPassphrase* file = stores.clients ? stores.clients->Passphrase() : nullptr;
    if (file == nullptr) {
        return;
    }
    QString question = QString::fromLatin1(messages::kPassphraseChangedElsewhere);
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const auto typed = passphrases.AskCurrent(question);
        if (!typed) {
            return;
        }
        std::optional<IoError> failure;
        // Whatever is thrown inside WhileHeld is copied into `failure` and dealt with after the
        // call.
        worker.WhileHeld([&] {
            try {
                file->OpenAgainWithKey(typed->isEmpty() ? std::string(kClientStoreKey)
                                                        : typed->toStdString());
            } catch (const IoError& error) {
                failure = error;
            }
        });
        // Success returns quietly; three wrong keys also end without a message.
        if (!failure) {
            return;
        }
        if (failure->kind() != IoError::Kind::WrongKey) {
            messages.Inform(Latin(messages::kNoClientStore) + Latin(failure->what()));
            return;
        }
        question = QString::fromLatin1(messages::kWrongPassphrase);
    }
}

void ChangeClientStorePassphrase(Stores& stores, RegisterWorker& worker, Passphrases& passphrases,
                                 Messages& messages) {
    if (!stores.clients) {
        // The reason shown is the locked-file problem if there is one, otherwise the first general
        // problem, otherwise nothing.
        const std::string why = !stores.lockedProblem.empty() ? stores.lockedProblem
                                : stores.problems.empty()     ? std::string()
                                                              : stores.problems.front();
        messages.Inform(Latin(messages::kNoClientStore) + Latin(why));
        return;
    }
    if (!worker.IsFile()) {
        messages.Inform(QString::fromLatin1(messages::kPassphraseOnlyForFile));
        return;
    }
    const auto typed = passphrases.AskNew(QString::fromLatin1(messages::kNewPassphrase));
    if (!typed) {
        return;
    }
    if (typed->first != typed->second) {
        messages.Inform(QString::fromLatin1(messages::kPassphrasesDiffer));
        return;
    }
    // Two empty entries mean the passphrase is removed, which needs a Yes first.
    const bool remove = typed->first.isEmpty();
    if (remove && messages.YesNo(QString::fromLatin1(messages::kRemovePassphrase), QString()) !=
                      Messages::Answer::Yes) {
        return;
    }
    std::optional<QString> failure;
    worker.WhileHeld([&] {
        try {
            // Removing sets the register back to kClientStoreKey rather than to an empty key.
            stores.clients->Passphrase()->ChangeKey(remove ? std::string(kClientStoreKey)
                                                           : typed->first.toStdString());
        } catch (const IoError& error) {
            failure = Latin(messages::kStoreFailed) + Latin(error.what());
        }
    });
    if (failure) {
        messages.Inform(*failure);
        return;
    }
    messages.Inform(
        QString::fromLatin1(remove ? messages::kPassphraseRemoved : messages::kPassphraseSet));
}

} // namespace ori9
