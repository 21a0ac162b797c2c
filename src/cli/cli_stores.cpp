#include "cli/cli_stores.h"

#include "cli/cli_errors.h"
#include "cli/register_access.h"
#include "records/store_location.h"
#include "store/pg/pg_connection.h"
#include "store/register_opening.h"
#include "store/sqlite_db.h"
#include "store/store_files.h"

#include <ostream>

namespace ori9 {

StorePaths ResolveStores(const CliArgs& args, const CliContext& context) {
    std::optional<std::filesystem::path> given;
    if (const auto folder = args.Value("--store")) {
        if (IsServerAddress(*folder)) {
            // The baby names are the program's own, whichever register is used.
            return {{}, context.storeFolder / kBabyStoreFileName, "", true, *folder};
        }
        given = *folder;
    }
    const StoreFolders folders = LocateStoreFolders(context.storeFolder, given);
    return {folders.clients / kClientStoreFileName, folders.babies / kBabyStoreFileName,
            folders.tellUser ? UserStoreFolderMessage(folders.clients) : "", folders.given};
}

std::vector<std::filesystem::path> StoreFilesOf(const StorePaths& paths) {
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& file : {paths.base, paths.baby}) {
        if (!file.empty()) {
            files.push_back(file);
        }
    }
    return files;
}

namespace {

ClientStore OpenFile(const StorePaths& paths, std::ostream& err, const CliContext& context,
                     ClientStore::Opening opening) {
    std::error_code error;
    const std::filesystem::path folder = paths.base.parent_path();
    const bool writes = opening == ClientStore::Opening::CreateWhenMissing;
    if (!paths.givenFolder && writes) {
        MakePrivateFolders(folder);
    } else if (!std::filesystem::is_directory(folder, error)) {
        throw Refusal{"The folder " + folder.string() + " does not exist"};
    }
    if (!paths.note.empty()) {
        err << paths.note << "\n";
    }
    return OpenClientRegister(paths.base, opening, context);
}

} // namespace

std::unique_ptr<ClientRegister> OpenClients(const StorePaths& paths, std::ostream& err,
                                            const CliContext& context,
                                            ClientStore::Opening opening) {
    if (paths.server.empty()) {
        return std::make_unique<ClientStore>(OpenFile(paths, err, context, opening));
    }
    return OpenRegister(paths.server, opening, "");
}

ClientStore OpenClientFile(const StorePaths& paths, std::ostream& err, const CliContext& context,
                           const std::string& what) {
    if (!paths.server.empty()) {
        throw Refusal{"The client register on " + PgAddress(paths.server).Describe() +
                      " is kept by its server: " + what +
                      " works on a register file only (copy the server register into a folder "
                      "with ori9-cli migrate --from ADDRESS --to DIR)"};
    }
    return OpenFile(paths, err, context, ClientStore::Opening::ExistingOnly);
}

std::unique_ptr<ClientRegister> OpenStoreToPrint(const CliArgs& args, const CliContext& context,
                                                 std::ostream& err) {
    const StorePaths paths = ResolveStores(args, context);
    if (!paths.server.empty()) {
        return OpenClients(paths, err, context, ClientStore::Opening::ExistingOnly);
    }
    std::error_code error;
    if (paths.givenFolder && std::filesystem::is_directory(paths.base.parent_path(), error) &&
        !std::filesystem::is_regular_file(paths.base, error)) {
        throw Refusal{"There is no client store " + paths.base.string()};
    }
    // The program's own store is made when missing, as the screens make it.
    return OpenClients(paths, err, context,
                       paths.givenFolder ? ClientStore::Opening::ExistingOnly
                                         : ClientStore::Opening::CreateWhenMissing);
}

Letterhead PrintingLetterhead(const CliArgs& args, const CliContext& context, std::ostream& err) {
    return OpenStoreToPrint(args, context, err)->Read();
}

} // namespace ori9
