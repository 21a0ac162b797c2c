#include "cli/cli_stores.h"

#include "cli/cli_errors.h"
#include "cli/register_access.h"
#include "store/sqlite_db.h"
#include "store/store_files.h"

#include <ostream>

namespace ori9 {

StorePaths ResolveStores(const CliArgs& args, const CliContext& context) {
    std::optional<std::filesystem::path> given;
    if (const auto folder = args.Value("--store")) {
        given = *folder;
    }
    const StoreFolders folders = LocateStoreFolders(context.storeFolder, given);
    return {folders.clients / kClientStoreFileName, folders.babies / kBabyStoreFileName,
            folders.tellUser ? UserStoreFolderMessage(folders.clients) : "", folders.given};
}

ClientStore OpenClients(const StorePaths& paths, std::ostream& err, const CliContext& context,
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

ClientStore OpenStoreToPrint(const CliArgs& args, const CliContext& context, std::ostream& err) {
    const StorePaths paths = ResolveStores(args, context);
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
    return OpenStoreToPrint(args, context, err).Read();
}

} // namespace ori9
