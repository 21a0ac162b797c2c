#pragma once

#include "store/client_list.h"
#include "store/consultation_book.h"
#include "store/family_link_store.h"
#include "store/letterhead_store.h"
#include "store/reading_edit_store.h"
#include "store/register_contents.h"
#include "store/register_passphrase.h"
#include "store/whole_file_copy.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace ori9 {

// How a register is opened where none is yet.
enum class RegisterOpening {
    CreateWhenMissing, // a missing register is made (saving, importing)
    ExistingOnly,      // a missing register is reported (reading never makes one)
};

// What `clients check` finds: the engine's full check and the numbers held twice.
struct ClientStoreCheck {
    std::string integrity; // "ok" when the file is sound
    struct SharedNumber {
        long long refNo = 0;
        long long clients = 0; // how many clients hold it
    };
    std::vector<SharedNumber> sharedNumbers;
};

// Tells a screen that another desk changed the register. Used on a thread of its own: the
// screen's thread never waits on it. A watch whose server stopped answering throws IoError
// (Unreachable) and reaches it again at a later wait, which then tells of a change.
class RegisterChanges {
  public:
    virtual ~RegisterChanges() = default;
    // Waits at most `timeout`; true when the register was changed by anyone since the
    // last call (a list showing it should be read again).
    virtual bool WaitForChange(std::chrono::milliseconds timeout) = 0;
};

// The client register, wherever it is kept (the encrypted file of one desk, or a database
// server shared by several). It keeps one part for each kind of data, each with its own
// interface: the clients, their consultations and family links, the letterhead and the
// practitioner's edited readings. Every
// failure to reach or use the register is an IoError whose message names the register
// (never a password).
class ClientRegister : public ClientList,
                       public ConsultationBook,
                       public FamilyLinkStore,
                       public LetterheadStore,
                       public ReadingEditStore {
  public:
    // The register's part for each kind of data.
    ClientList& Clients() { return *this; }
    ConsultationBook& Consultations() { return *this; }
    FamilyLinkStore& Family() { return *this; }
    LetterheadStore& LetterheadLines() { return *this; }
    ReadingEditStore& EditedReadings() { return *this; }

    // Where the register is, for messages and titles: a file path, or a server address
    // without its password.
    virtual std::string Describe() const = 0;

    // The engine's full check and the reference numbers that more than one client holds.
    virtual ClientStoreCheck Check() = 0;

    // Reaches the register again after it stopped answering (a server that was stopped and
    // started, a network that broke), and asks it for an answer. Throws IoError
    // (Unreachable) while it cannot be reached. A register on this computer always answers.
    virtual void Reconnect() {}

    // A watch on changes made by other connections, with a connection of its own; null
    // when the register cannot tell (the list is then read again when shown).
    virtual std::unique_ptr<RegisterChanges> WatchChanges() const { return nullptr; }

    // Fills a register that holds no client and no edited reading with `contents` (read
    // from another register with ReadContents), in one transaction under the lock that
    // keeps every other save out; one that holds any is refused (IoError Failed) and left
    // as it was.
    virtual void FillEmpty(const RegisterContents& contents) = 0;

    // What only some registers can do: null where this one cannot.
    // The key of a register encrypted with one (a register file).
    virtual RegisterPassphrase* Passphrase() { return nullptr; }
    // A copy of the whole register file, for a backup.
    virtual WholeFileCopy* FileCopy() { return nullptr; }
};

} // namespace ori9
