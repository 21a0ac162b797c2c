#include "cli/register_access.h"

#include "store/store_files.h"

namespace ori9 {

namespace {

constexpr int kTries = 3;

bool IsWrongKey(const IoError& error) {
    return error.kind() == IoError::Kind::WrongKey;
}

} // namespace

ClientStore OpenClientRegister(const std::filesystem::path& file, ClientStore::Opening opening,
                               const CliContext& context) {
    std::vector<std::string> keys;
    if (context.passphrase) {
        keys.push_back(*context.passphrase);
    }
    keys.emplace_back(kClientStoreKey); // registers without a passphrase open as always
    for (const std::string& key : keys) {
        try {
            return ClientStore(file, opening, key);
        } catch (const IoError& error) {
            if (!IsWrongKey(error)) {
                throw;
            }
        }
    }
    if (context.passphrase) {
        throw IoError(IoError::Kind::WrongKey, file,
                      "The passphrase in ORI9_PASSPHRASE does not open the client register " +
                          file.string() + " (or the file is damaged)");
    }
    if (context.askPassphrase) {
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const auto given =
                context.askPassphrase("Passphrase of the client register " + file.string() + ": ");
            if (!given) {
                break;
            }
            try {
                return ClientStore(file, opening, *given);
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
