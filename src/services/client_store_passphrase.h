#pragma once

#include "services/messages.h"
#include "services/passphrases.h"
#include "store/stores.h"

namespace ori9 {
class RegisterWorker;
}

namespace ori9 {

// At start: a client register that did not open with the built-in key is asked for its
// passphrase (three tries; cancelling leaves it closed, with a message saying so).
void UnlockClientStore(Stores& stores, Passphrases& passphrases, Messages& messages);

// File > Passphrase...: sets or changes the passphrase (typed twice), or removes it
// (both boxes left empty, after a Yes). The register is reopened with its new key.
// The register worker runs nothing while the key changes. A register on a server has no
// passphrase of the program's: the operator is told so and nothing changes.
// Another program changed the passphrase of the register file this program has open: asks
// for the new one (three tries) and opens the register again with it, while the register
// worker runs nothing. Cancelling leaves the register refusing its writes, as before.
void OpenClientStoreWithChangedPassphrase(Stores& stores, RegisterWorker& worker,
                                          Passphrases& passphrases, Messages& messages);

void ChangeClientStorePassphrase(Stores& stores, RegisterWorker& worker, Passphrases& passphrases,
                                 Messages& messages);

} // namespace ori9
