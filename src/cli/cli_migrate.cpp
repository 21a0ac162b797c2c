#include "cli/cli_migrate.h"

#include "cli/cli_command.h"
#include "cli/cli_errors.h"
#include "cli/cli_options.h"
#include "cli/cli_stores.h"
#include "records/client_validation.h"
#include "records/register_address.h"
#include "store/register_contents.h"
#include "store/store_files.h"

#include <cstdio>
#include <ostream>

namespace ori9 {

namespace {

StorePaths FolderPaths(const std::string& folder, const CliContext& context) {
    const std::filesystem::path dir = folder;
    return {dir / kClientStoreFileName, context.storeFolder / kBabyStoreFileName, "", true,
            (dir / kClientStoreFileName).string()};
}

// Every kind of data the source holds. Every client read is held to the rules of every
// client before anything is copied: a register holding one the other register would refuse
// is named, and stays as it is.
RegisterContents ReadAll(ClientRegister& source) {
    RegisterContents contents = ReadContents(source);
    for (const ClientRecord& client : contents.clients) {
        if (const Result<> kept = CheckClient(client); !kept.ok()) {
            throw Refusal{"The client " + ClientInMessage(client) + " of " + source.Describe() +
                          " cannot be copied: " + kept.reason() +
                          ". Nothing was copied: delete that client (and save it again) first."};
        }
    }
    return contents;
}

std::unique_ptr<ClientRegister> OpenSource(const std::string& from, const CliContext& context,
                                           std::ostream& err) {
    if (IsServerAddress(from)) {
        return OpenClients({{}, {}, "", true, from}, err, context, RegisterOpening::ExistingOnly);
    }
    const StorePaths paths = FolderPaths(from, context);
    std::error_code error;
    if (std::filesystem::is_directory(from, error) &&
        !std::filesystem::is_regular_file(paths.base, error)) {
        throw Refusal{"There is no client store " + paths.base.string()};
    }
    return OpenClients(paths, err, context, RegisterOpening::ExistingOnly);
}

// The target is filled in place, in one transaction under its write lock: an interrupted
// copy leaves it as it was, and a save made into it meanwhile waits for the copy (or, made
// before it, is kept and the copy refused). Returns the target's name.
std::string CopyInto(const RegisterContents& contents, const StorePaths& paths,
                     const CliContext& context, std::ostream& err) {
    const auto target = OpenClients(paths, err, context, RegisterOpening::CreateWhenMissing);
    target->FillEmpty(contents);
    return target->Describe();
}

} // namespace

void RunMigrate(const CliArgs& args, const CliContext& context, JsonWriter& json,
                std::ostream& err) {
    const std::string from = Required(args, "--from");
    const std::string to = Required(args, "--to");
    if (IsServerAddress(from) == IsServerAddress(to)) {
        throw UsageError{"migrate copies a register folder into a server register (--from DIR "
                         "--to ADDRESS) or a server register into a folder (--from ADDRESS --to "
                         "DIR)"};
    }
    std::string fromName;
    RegisterContents contents;
    {
        const auto source = OpenSource(from, context, err);
        fromName = source->Describe();
        contents = ReadAll(*source);
    }
    StorePaths target{{}, {}, "", true, to};
    if (!IsServerAddress(to)) {
        // A folder not there yet is made (and any above it), the owner's alone, once the
        // source has been read.
        std::error_code error;
        if (!std::filesystem::exists(to, error) && !MakePrivateFolders(to)) {
            throw Refusal{"The folder " + to + " cannot be made"};
        }
        if (!std::filesystem::is_directory(to, error)) {
            throw Refusal{"The folder " + to + " does not exist"};
        }
        target = FolderPaths(to, context);
    }
    const std::string toName = CopyInto(contents, target, context, err);
    json.Field("from", fromName)
        .Field("to", toName)
        .Field("clients", static_cast<long long>(contents.clients.size()))
        .Field("edited_readings", static_cast<long long>(contents.edits.size()));
}

// Copying a register between a folder and a server.
std::vector<CliCommand> MigrateCommands() {
    return {
        {"migrate",
         "copy a register folder into an empty register server, or a server register into a "
         "folder",
         {{"--from", 1, "DIR|ADDRESS", "the register copied"},
          {"--to", 1, "ADDRESS|DIR", "the empty register it goes into"}},
         "",
         0,
         WithNotes(RunMigrate)},
    };
}

} // namespace ori9
