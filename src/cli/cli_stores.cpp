/*
 * Works out where the client and baby-name registers live and opens the client register for
 * commands. ResolveStores turns --store into StorePaths: a server address gives an empty base,
 * while a folder, or no option, goes through LocateStoreFolders. OpenClients prepares the folder
 * of a register file and opens paths.address. OpenClientFile refuses server registers, and
 * OpenStoreToPrint creates the program's own store when it is missing. PrintingLetterhead skips
 * opening the register when a kept letterhead copy still matches the file's stamp. It renews that
 * copy only when the register opened without asking for a passphrase.
 */
#include "cli/cli_stores.h"

#include "cli/cli_errors.h"
#include "cli/letterhead_copy.h"
#include "cli/register_access.h"
#include "records/register_address.h"
#include "records/store_location.h"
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
    const std::filesystem::path base = folders.clients / kClientStoreFileName;
    // The fields are base, baby store, note, whether the folder was given, and address. For a
    // register file the address is the file's own path.
    return {base, folders.babies / kBabyStoreFileName,
            folders.tellUser ? UserStoreFolderMessage(folders.clients) : "", folders.given,
            base.string()};
}

std::vector<std::filesystem::path> StoreFilesOf(const StorePaths& paths) {
    std::vector<std::filesystem::path> files;
    // A server register has an empty base, so for it only the baby store is listed.
    for (const std::filesystem::path& file : {paths.base, paths.baby}) {
        if (!file.empty()) {
            files.push_back(file);
        }
    }
    return files;
}

namespace {

// The folder of a register file: made for the program's own store when a command writes,
// otherwise it must be there.
void PrepareFolder(const StorePaths& paths, std::ostream& err, RegisterOpening opening) {
    std::error_code error;
    const std::filesystem::path folder = paths.base.parent_path();
    const bool writes = opening == RegisterOpening::CreateWhenMissing;
    // Only the program's own folder is created, and only for a writing command. A folder given
    // with --store, or any read, must already exist.
    if (!paths.givenFolder && writes) {
        MakePrivateFolders(folder);
    } else if (!std::filesystem::is_directory(folder, error)) {
        throw Refusal{"The folder " + folder.string() + " does not exist"};
    }
    if (!paths.note.empty()) {
        err << paths.note << "\n";
    }
}

} // namespace

std::unique_ptr<ClientRegister> OpenClients(const StorePaths& paths, std::ostream& err,
                                            const CliContext& context, RegisterOpening opening) {
    // A server register has no folder to prepare.
    if (!paths.base.empty()) {
        PrepareFolder(paths, err, opening);
    }
    return OpenClientRegister(paths.address, opening, context);
}

std::unique_ptr<ClientRegister> OpenClientFile(const StorePaths& paths, std::ostream& err,
                                               const CliContext& context, const std::string& what) {
    if (paths.base.empty()) {
        throw Refusal{"The client register on " + DescribeServerAddress(paths.address) +
                      " is kept by its server: " + what +
                      " works on a register file only (copy the server register into a folder "
                      "with ori9-cli migrate --from ADDRESS --to DIR)"};
    }
    return OpenClients(paths, err, context, RegisterOpening::ExistingOnly);
}

std::unique_ptr<ClientRegister> OpenStoreToPrint(const CliArgs& args, const CliContext& context,
                                                 std::ostream& err) {
    const StorePaths paths = ResolveStores(args, context);
    if (paths.base.empty()) {
        return OpenClients(paths, err, context, RegisterOpening::ExistingOnly);
    }
    std::error_code error;
    // A given folder that exists but holds no store file is refused here, naming the file it
    // looked for.
    if (paths.givenFolder && std::filesystem::is_directory(paths.base.parent_path(), error) &&
        !std::filesystem::is_regular_file(paths.base, error)) {
        throw Refusal{"There is no client store " + paths.base.string()};
    }
    // The program's own store is made when missing, as the screens make it.
    return OpenClients(paths, err, context,
                       paths.givenFolder ? RegisterOpening::ExistingOnly
                                         : RegisterOpening::CreateWhenMissing);
}

bool OwnKeyOnly(const CliContext& context) {
    const auto environment = PassphraseFromEnvironment();
    // True when no passphrase came from the context (it is unset or empty) and none came from the
    // environment.
    return !(context.passphrase && !context.passphrase->empty()) && !environment;
}

Letterhead PrintingLetterhead(const CliArgs& args, const CliContext& context, std::ostream& err) {
    const StorePaths paths = ResolveStores(args, context);
    // The register opened already for its edited readings (--store DIR) is read once.
    const auto* open = dynamic_cast<const ClientRegister*>(context.readingEdits.get());
    if (open != nullptr && !paths.base.empty()) {
        const Letterhead letterhead = open->Read();
        if (OwnKeyOnly(context)) {
            // The letterhead is kept against the file's stamp only when the register opens with
            // the program's own key.
            if (const auto stamp = StampOf(paths.base)) {
                KeepLetterhead(paths.base, *stamp, {letterhead, !open->ReadingEditList().empty()});
            }
        }
        return letterhead;
    }
    // A register file that opens with the program's own key, as most do: its letterhead is
    // kept beside it (letterhead_copy.h) and read from there while the file is unchanged.
    if (paths.base.empty() || !OwnKeyOnly(context)) {
        return OpenStoreToPrint(args, context, err)->Read();
    }
    if (auto kept = KeptLetterhead(paths.base)) {
        // A kept copy is used in place of opening, and the folder note is printed just as opening
        // would print it.
        if (!paths.note.empty()) {
            err << paths.note << "\n";
        }
        return kept->letterhead;
    }
    // The stamp is taken before opening; if there is no stamp, nothing is kept.
    const auto before = StampOf(paths.base);
    bool asked = false;
    // This copy of the context records whether a passphrase was asked for. A letterhead read after
    // such a prompt is not kept beside the file.
    CliContext watched = context;
    if (context.askPassphrase) {
        watched.askPassphrase = [&asked, &context](const std::string& prompt) {
            asked = true;
            return context.askPassphrase(prompt);
        };
    }
    const auto store = OpenStoreToPrint(args, watched, err);
    const Letterhead letterhead = store->Read();
    if (before && !asked) {
        KeepLetterhead(paths.base, *before, {letterhead, !store->ReadingEditList().empty()});
    }
    return letterhead;
}

} // namespace ori9
