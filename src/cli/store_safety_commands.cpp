/*
 * Runs two safety commands on the client register. RunClientsCheck opens the clients store, runs
 * its Check and writes the integrity text, the reference numbers shared by several clients and the
 * orphans as JSON. RunStorePassphrase opens the register file, reads a new key twice from the
 * terminal, or keeps kClientStoreKey with --remove, and gives it to the register's passphrase.
 */
#include "cli/store_safety_commands.h"

#include "cli/cli_errors.h"
#include "cli/cli_stores.h"
#include "store/store_files.h"

namespace ori9 {

void RunClientsCheck(const CliArgs& args, const CliContext& context, JsonWriter& json,
                     std::ostream& err) {
    const auto store = OpenClients(ResolveStores(args, context), err, context);
    const ClientStoreCheck check = store->Check();
    json.Field("integrity", check.integrity);
    json.Key("shared_numbers").BeginArray();
    for (const ClientStoreCheck::SharedNumber& shared : check.sharedNumbers) {
        json.BeginObject()
            .Field("ref_no", shared.refNo)
            .Field("clients", shared.clients)
            .EndObject();
    }
    json.EndArray();
    json.Field("orphans", check.orphans);
    // The JSON fields are already written when this throws, so a damaged register still gets its
    // full report.
    if (check.integrity != "ok") {
        // Only the first line of the integrity text goes into the message: "bad page\nmore" gives
        // "bad page", and text with no newline is kept whole, as find returns npos.
        throw Refusal{"The client register " + store->Describe() +
                      " is damaged: " + check.integrity.substr(0, check.integrity.find('\n'))};
    }
}

void RunStorePassphrase(const CliArgs& args, const CliContext& context, JsonWriter& json,
                        std::ostream& err) {
    const auto opened =
        OpenClientFile(ResolveStores(args, context), err, context, "store passphrase");
    ClientRegister& store = *opened;
    const bool remove = args.Has("--remove");
    // Starts as the built-in key, which --remove leaves in place, so no secret is read then.
    std::string key(kClientStoreKey);
    if (!remove) {
        if (!context.readSecret) {
            throw Refusal{"The new passphrase cannot be read: there is no terminal or input"};
        }
        const auto first = context.readSecret("New passphrase: ");
        const auto second = context.readSecret("The same passphrase again: ");
        if (!first || !second) {
            throw Refusal{"The new passphrase was not given twice; nothing was changed"};
        }
        // Equality is checked before emptiness, so two different inputs are refused as different
        // even if one is empty.
        if (*first != *second) {
            throw Refusal{"The two passphrases differ; nothing was changed"};
        }
        if (first->empty()) {
            throw Refusal{"The passphrase must not be empty; nothing was changed"};
        }
        key = *first;
    }
    RegisterPassphrase* passphrase = store.Passphrase();
    if (passphrase == nullptr) {
        throw Refusal{"The client register " + store.Describe() + " has no passphrase of its own"};
    }
    passphrase->ChangeKey(key);
    json.Field("passphrase", remove ? "removed" : "set");
    json.Field("store", store.Describe());
}

} // namespace ori9
