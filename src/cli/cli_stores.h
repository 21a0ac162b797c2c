#pragma once

#include "cli/cli.h"
#include "cli/cli_args.h"
#include "records/letterhead.h"
#include "store/client_register.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

// Where the ori9-cli commands find the two stores: the folder of --store DIR, a register on
// a database server (--store postgresql://... or a libpq connection string), or the
// program's own store folder, as the screens use it.
namespace ori9 {

struct StorePaths {
    std::filesystem::path base;
    std::filesystem::path baby;
    std::string note;        // what the operator is told about where the store is
    bool givenFolder = true; // --store DIR: the folder must exist already
    // The client register as OpenRegister takes it: the path of `base`, or the server
    // address of --store (`base` is then empty: the server keeps the register).
    std::string address{};
};

StorePaths ResolveStores(const CliArgs& args, const CliContext& context);

// The store files of `paths` that a written file must never replace (a server register has
// none of its own).
std::vector<std::filesystem::path> StoreFilesOf(const StorePaths& paths);

// Opens the client register: the file with the key it was given (ORI9_PASSPHRASE, or asked
// on the terminal), or the register on the server of --store. Commands that write create it
// (and the program's own folder, or the tables in an empty database) when it is missing;
// commands that only read never make one. A --store folder that does not exist, or a
// register that cannot be used (a server down, a password refused), is refused.
std::unique_ptr<ClientRegister>
OpenClients(const StorePaths& paths, std::ostream& err, const CliContext& context,
            RegisterOpening opening = RegisterOpening::ExistingOnly);

// The register file, for the commands that work on the file itself (backup, passphrase):
// the register it gives has a Passphrase() and a FileCopy(). A server register is refused
// with `what` the command does.
std::unique_ptr<ClientRegister> OpenClientFile(const StorePaths& paths, std::ostream& err,
                                               const CliContext& context, const std::string& what);

// The client register a printing command reads: that of --store, which must hold a register
// already (nothing is created there), or the program's own.
std::unique_ptr<ClientRegister> OpenStoreToPrint(const CliArgs& args, const CliContext& context,
                                                 std::ostream& err);

// The letterhead a printing command prints: that of the client store of --store DIR
// (which must hold a store), or of the program's store. Read before anything is printed,
// so that a store that cannot be opened leaves no file behind.
Letterhead PrintingLetterhead(const CliArgs& args, const CliContext& context, std::ostream& err);

// Whether a register file can only be opened with the program's own key here: no passphrase
// is given (ORI9_PASSPHRASE) to this command.
bool OwnKeyOnly(const CliContext& context);

// A letterhead read once, for a whole print job.
class FixedLetterhead final : public LetterheadSource {
  public:
    explicit FixedLetterhead(Letterhead letterhead) : m_letterhead(std::move(letterhead)) {}
    Letterhead Read() const override { return m_letterhead; }

  private:
    Letterhead m_letterhead;
};

} // namespace ori9
