#include "cli/cli_stores.h"

#include "cli/cli_errors.h"
#include "cli/register_access.h"
#include "records/store_location.h"
#include "store/sqlite_db.h"
#include "store/store_files.h"

#include <ostream>

namespace ori9 {

StorePaths ResolveStores(const CliArgs& args, const CliContext& context) {
    if (const auto folder = args.Value("--store")) {
        const std::filesystem::path dir = *folder;
        return {dir / kClientStoreFileName, dir / kBabyStoreFileName, "", true};
    }
    const std::filesystem::path program = context.storeFolder;
    const std::filesystem::path user = UserDataFolderFromEnvironment();
    const ClientStoreFolder choice =
        ChooseClientStoreFolder(program, user, ClientStoreMayLiveIn(program),
                                std::filesystem::exists(user / kClientStoreFileName));
    return {choice.folder / kClientStoreFileName, program / kBabyStoreFileName,
            choice.tellUser ? UserStoreFolderMessage(choice.folder) : "", false};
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
