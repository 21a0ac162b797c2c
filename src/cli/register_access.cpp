/*
 * Opens a client register by trying keys in turn. A server address is opened at once with an empty
 * key; a register file is tried with a non-empty context passphrase, then with the built-in key,
 * then with up to three passphrases asked for on the terminal. Only a WrongKey IoError moves on to
 * the next key; any other IoError is thrown at once.
 */
#include "cli/register_access.h"

#include "records/register_address.h"
#include "store/register_opening.h"
#include "store/store_files.h"

#include <cstdlib>

namespace ori9 {

namespace {

constexpr int kTries = 3;

bool IsWrongKey(const IoError& error) {
    return error.kind() == IoError::Kind::WrongKey;
}

} // namespace

std::optional<std::string> PassphraseFromEnvironment() {
    const char* passphrase = std::getenv("ORI9_PASSPHRASE");
    // An empty value counts the same as an unset variable.
    if (passphrase == nullptr || *passphrase == '\0') {
        return std::nullopt;
    }
    return passphrase;
}

std::unique_ptr<ClientRegister> OpenClientRegister(const std::string& location,
                                                   RegisterOpening opening,
                                                   const CliContext& context) {
    if (IsServerAddress(location)) {
        return OpenRegister(location, opening, "");
    }
    const std::filesystem::path file = location;
    const bool given = context.passphrase && !context.passphrase->empty();
    std::vector<std::string> keys;
    if (given) {
        keys.push_back(*context.passphrase);
    }
    // The built-in key is tried after any given passphrase, so a register without a passphrase
    // still opens when one is set.
    keys.emplace_back(kClientStoreKey); // registers without a passphrase open as always
    for (const std::string& key : keys) {
        try {
            return OpenRegister(location, opening, key);
        } catch (const IoError& error) {
            if (!IsWrongKey(error)) {
                throw;
            }
        }
    }
    // When a passphrase was given and failed, no prompt is shown.
    if (given) {
        throw IoError(IoError::Kind::WrongKey, file,
                      "The passphrase in ORI9_PASSPHRASE does not open the client register " +
                          file.string() + " (or the file is damaged)");
    }
    if (context.askPassphrase) {
        // A prompt that returns nothing ends the tries early; three wrong answers fall through to
        // the final refusal.
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const auto given =
                context.askPassphrase("Passphrase of the client register " + file.string() + ": ");
            if (!given) {
                break;
            }
            try {
                return OpenRegister(location, opening, *given);
            } catch (const IoError& error) {
                if (!IsWrongKey(error)) {
                    throw;
                }
            }
        }
    }
    throw IoError(IoError::Kind::WrongKey, file,
                  "The client register " + file.string() +
                      " is protected by a passphrase that was not given (set "
                      "ORI9_PASSPHRASE), or the file is damaged");
}

} // namespace ori9
