/*
 * Implements the texts commands, which keep a practitioner's edited readings of the prediction
 * file sections in a client register. Each command checks FILE and KEY against the sections
 * shipped in the data folder, then opens the register, which is either a store file in a folder or
 * a server address. It then reads, saves, resets, exports or imports edits through that register.
 * Export writes every edit as one JSON document with a format mark and a version, and import reads
 * that layout back, checking each item as texts set does.
 */
#include "cli/cli_readings.h"

#include "cli/cli_command.h"
#include "cli/cli_errors.h"
#include "cli/cli_options.h"
#include "cli/json.h"
#include "cli/register_access.h"
#include "core/safe_file_writer.h"
#include "store/client_store.h"
#include "store/register_opening.h"
#include "store/store_files.h"
#include "texts/display_text.h"
#include "texts/reading_catalog.h"
#include "texts/reading_edits_copy.h"
#include "texts/reading_text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>

namespace ori9 {

namespace {

// What marks a file as an export of edited readings, and its layout's version.
constexpr std::string_view kExportMark = kReadingsExportMark;
// ReadExport accepts any integer version up to this one and refuses a larger one as newer.
constexpr int kExportVersion = 1;

std::filesystem::path StoreFile(const std::filesystem::path& folder) {
    return folder / kClientStoreFileName;
}

// Opened with the key the other store commands use: ORI9_PASSPHRASE when it is set, so a
// register with a passphrase keeps its readings reachable.
std::unique_ptr<ClientRegister> Open(const std::filesystem::path& file, RegisterOpening opening) {
    CliContext keys;
    // The passphrase comes from the environment rather than the command line; the rest of the
    // context is left at its defaults.
    keys.passphrase = PassphraseFromEnvironment();
    return OpenClientRegister(file.string(), opening, keys);
}

// The register of a server address (--store postgresql://...), which keeps its password in
// ~/.pgpass or PGPASSWORD.
std::unique_ptr<ClientRegister> OpenServer(const std::string& address, RegisterOpening opening) {
    return OpenRegister(address, opening, "");
}

std::unique_ptr<ClientRegister> OpenForReading(const std::filesystem::path& folder) {
    // A server address is opened as it is; the folder checks below apply only to store files.
    if (IsServerAddress(folder.string())) {
        return OpenServer(folder.string(), RegisterOpening::ExistingOnly);
    }
    std::error_code error;
    // The error_code overload makes an unreadable path count as no register instead of throwing,
    // and ExistingOnly then opens the register without creating one.
    if (!std::filesystem::is_regular_file(StoreFile(folder), error)) {
        throw Refusal{"No client register in " + folder.string()};
    }
    return Open(StoreFile(folder), RegisterOpening::ExistingOnly);
}

std::unique_ptr<ClientRegister> OpenForWriting(const std::filesystem::path& folder) {
    if (IsServerAddress(folder.string())) {
        return OpenServer(folder.string(), RegisterOpening::CreateWhenMissing);
    }
    std::error_code error;
    // Writing needs the folder to exist; the store file inside it is created when missing.
    if (!std::filesystem::is_directory(folder, error)) {
        throw Refusal{"The folder " + folder.string() + " does not exist"};
    }
    return Open(StoreFile(folder), RegisterOpening::CreateWhenMissing);
}

// The program's spelling of a file of readings; a name with a folder in it or of another file
// is refused.
std::string CheckedFile(const std::string& file) {
    // Either slash is refused, so only a bare name reaches EditableFileName, which returns the
    // program's own spelling of it or nothing.
    if (file.find('/') != std::string::npos || file.find('\\') != std::string::npos) {
        throw Refusal{"Give the name of a file of readings without a folder: " + file};
    }
    const auto name = EditableFileName(file);
    if (!name) {
        throw Refusal{file + " is not a file of readings"};
    }
    return *name;
}

// The section as the shipped files have it; an unknown key is refused.
SectionId CheckedSection(const std::string& file, const std::string& key, const DataFolder& data) {
    const std::string name = CheckedFile(file);
    // A sectioned file must also be present in the data folder, and the pair must then be one of
    // the editable sections, so a known file with a made-up key is refused.
    if (SectionedFileName(name) && !data.Resolve(name)) {
        throw Refusal{"The file " + name + " is not in the data folder"};
    }
    const std::vector<SectionId> shipped = EditableSections(data);
    if (std::find(shipped.begin(), shipped.end(), SectionId{name, key}) == shipped.end()) {
        throw Refusal{"There is no reading " + key + " in " + name};
    }
    return {name, key};
}

void WriteSectionFields(JsonWriter& json, const SectionId& section) {
    // The caption and language are derived from the file and key, and the language follows the key
    // alone.
    json.Field("file", section.file)
        .Field("key", section.key)
        .Field("caption", SectionCaption(section.file, section.key))
        .Field("language", LanguageText(SectionLanguage(section.key)));
}

// The edits an export holds, each checked as `texts set` checks a reading.
std::vector<ReadingEdit> ReadExport(const std::string& text, const DataFolder& data) {
    const auto notExport = [] { return Refusal{"The file is not an export of edited readings"}; };
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        throw notExport();
    }
    // A document that does not parse, is not an object, lacks the format mark or has no readings
    // array gets the same not-an-export refusal.
    if (!document.is_object() || document.value("format", std::string()) != kExportMark ||
        !document.contains("readings") || !document["readings"].is_array()) {
        throw notExport();
    }
    // A missing or non-integer version, or one above kExportVersion, is refused as coming from a
    // newer program.
    if (!document.contains("version") || !document["version"].is_number_integer() ||
        document["version"].get<int>() > kExportVersion) {
        throw Refusal{"The export was made by a newer version of the program"};
    }
    std::vector<ReadingEdit> edits;
    std::set<std::pair<std::string, std::string>> seen;
    // Any malformed item refuses the whole export, so no partial list of edits is returned.
    for (const nlohmann::json& item : document["readings"]) {
        if (!item.is_object() || !item.contains("file") || !item["file"].is_string() ||
            !item.contains("key") || !item["key"].is_string() || !item.contains("lines") ||
            !item["lines"].is_array()) {
            throw notExport();
        }
        std::string joined;
        bool first = true;
        for (const nlohmann::json& line : item["lines"]) {
            if (!line.is_string()) {
                throw notExport();
            }
            // Lines are joined with a line break between each, so ["a", "b"] becomes a two-line
            // text, the same form texts set reads from a file.
            joined += (first ? "" : "\n") + line.get<std::string>();
            first = false;
        }
        const SectionId section =
            CheckedSection(item["file"].get<std::string>(), item["key"].get<std::string>(), data);
        // Duplicates are compared after CheckedSection, so two spellings that give the same file
        // name count as the same section.
        if (!seen.insert({section.file, section.key}).second) {
            throw Refusal{"The export names " + section.file + " " + section.key + " twice"};
        }
        // Each reading is prepared in the language of its key, as texts set does, and a failure
        // names the section.
        const PreparedReading prepared = PrepareReading(joined, SectionLanguage(section.key));
        if (!prepared.ok()) {
            throw Refusal{section.file + " " + section.key + ": " + prepared.reason()};
        }
        std::string changed;
        // A missing or non-string changed field is kept as empty.
        if (item.contains("changed") && item["changed"].is_string()) {
            changed = item["changed"].get<std::string>();
        }
        edits.push_back({section.file, section.key, prepared.value(), changed});
    }
    return edits;
}

} // namespace

std::string ReadTextSource(const std::string& source) {
    if (source == "-") {
        // "-" reads all of standard input until it ends.
        return std::string(std::istreambuf_iterator<char>(std::cin), {});
    }
    return ReadInputFile(source); // a regular file only: a FIFO or a device would never end
}

void TextsList(const std::filesystem::path& storeFolder, bool editedOnly, const DataFolder& data,
               JsonWriter& json) {
    const auto store = OpenForReading(storeFolder);
    // The edited sections are collected once, so each shipped section is looked up in the set.
    std::set<std::pair<std::string, std::string>> edited;
    for (const ReadingEdit& edit : store->ReadingEditList()) {
        edited.insert({edit.file, edit.key});
    }
    json.Key("texts").BeginArray();
    // Sections come out in EditableSections order, unedited ones included unless --edited was
    // given.
    for (const SectionId& section : EditableSections(data)) {
        const bool isEdited = edited.contains({section.file, section.key});
        if (editedOnly && !isEdited) {
            continue;
        }
        json.BeginObject();
        WriteSectionFields(json, section);
        json.Field("edited", isEdited).EndObject();
    }
    json.EndArray();
}

void TextsShow(const std::filesystem::path& storeFolder, const std::string& file,
               const std::string& key, const DataFolder& data, JsonWriter& json) {
    // The section is checked before the register is opened, so a bad FILE or KEY never touches the
    // store.
    const SectionId section = CheckedSection(file, key, data);
    const auto store = OpenForReading(storeFolder);
    const auto edit = store->FindReadingEdit(section.file, section.key);
    std::vector<std::string> lines;
    if (edit) {
        lines = edit->lines; // kept as typed (the Hindi font shows "–" as "-")
    } else {
        // Without an edit, the shipped lines from the data folder are shown.
        lines = ShippedLines(data, section);
    }
    WriteSectionFields(json, section);
    json.StringList("lines", lines).Field("edited", edit.has_value());
    if (edit) {
        json.Field("changed", edit->changed);
    }
}

void TextsSet(const std::filesystem::path& storeFolder, const std::string& file,
              const std::string& key, const std::string& utf8Text, const DataFolder& data,
              JsonWriter& json) {
    const SectionId section = CheckedSection(file, key, data);
    // The text is prepared before the register opens for writing, so a refused text creates no
    // store file.
    const PreparedReading prepared = PrepareReading(utf8Text, SectionLanguage(key));
    if (!prepared.ok()) {
        throw Refusal{prepared.reason()};
    }
    const auto store = OpenForWriting(storeFolder);
    // The changed field is left empty here; the saved edit returned by the register supplies the
    // value written out.
    const ReadingEdit saved =
        store->SaveReadingEdit({section.file, section.key, prepared.value(), ""});
    WriteSectionFields(json, section);
    json.StringList("lines", saved.lines).Field("edited", true).Field("changed", saved.changed);
}

void TextsReset(const std::filesystem::path& storeFolder, const std::string& file,
                const std::string& key, const DataFolder& data, JsonWriter& json) {
    const SectionId section = CheckedSection(file, key, data);
    const auto store = OpenForWriting(storeFolder);
    // removed is false when the section had no edit.
    const bool removed = store->ResetReadingEdit(section.file, section.key);
    WriteSectionFields(json, section);
    json.Field("reset", removed);
}

void TextsResetAll(const std::filesystem::path& storeFolder, JsonWriter& json) {
    const auto store = OpenForWriting(storeFolder);
    json.Field("reset", store->ResetAllReadingEdits());
}

void TextsExport(const std::filesystem::path& storeFolder, const std::filesystem::path& target,
                 JsonWriter& json) {
    std::vector<std::filesystem::path> keepOut;
    // A local register's own file is passed as keepOut to the target check and to the write, so
    // the export is not written over it; a server register has no such file.
    if (!IsServerAddress(storeFolder.string())) {
        keepOut.push_back(StoreFile(storeFolder));
    }
    CheckWriteTarget(target, FileKind::ReadingsExport, keepOut); // before the register opens
    const auto store = OpenForReading(storeFolder);
    const std::vector<ReadingEdit> edits = store->ReadingEditList();
    nlohmann::ordered_json document;
    document["format"] = std::string(kExportMark);
    document["version"] = kExportVersion;
    document["readings"] = nlohmann::ordered_json::array();
    for (const ReadingEdit& edit : edits) {
        nlohmann::ordered_json item;
        item["file"] = edit.file;
        item["key"] = edit.key;
        // Each item also carries the caption, which ReadExport does not read back.
        item["caption"] = SectionCaption(edit.file, edit.key);
        item["changed"] = edit.changed;
        item["lines"] = edit.lines;
        document["readings"].push_back(std::move(item));
    }
    // Devanagari is written as it reads, not as \u escapes.
    const std::string text = document.dump(2, ' ', false) + "\n";
    WriteFileSafely(target, FileKind::ReadingsExport, text, keepOut);
    // The count is the number of edits read; when there are none it is zero and the file still
    // holds an empty readings array.
    json.Field("file", target.string()).Field("exported", static_cast<long long>(edits.size()));
}

void TextsImport(const std::filesystem::path& storeFolder, const std::string& exportedText,
                 const DataFolder& data, JsonWriter& json) {
    // The whole export is read and checked before the register opens for writing, so a refused
    // export opens no register.
    const std::vector<ReadingEdit> edits = ReadExport(exportedText, data);
    const auto store = OpenForWriting(storeFolder);
    store->SaveReadingEdits(edits);
    json.Field("imported", static_cast<long long>(edits.size()));
}

std::shared_ptr<const ReadingEdits> StoredReadingEdits(const std::filesystem::path& storeFolder) {
    // The register itself serves as the ReadingEdits and stays open as long as the returned
    // pointer lives.
    return OpenForReading(storeFolder);
}

std::shared_ptr<const ReadingEdits>
StoredReadingEditsCopy(const std::filesystem::path& storeFolder) {
    // Copies the current edit list, so the register is released when this statement ends.
    return std::make_shared<const ReadingEditsCopy>(OpenForReading(storeFolder)->ReadingEditList());
}

namespace {

// The FILE KEY or FILE words of a texts command, refused when there are not `count`.
const std::vector<std::string>& TextsWords(const CliArgs& args, std::size_t count,
                                           const char* usage) {
    // A wrong count of positional words is a usage error with the given text.
    if (args.positional().size() != count) {
        throw UsageError{usage};
    }
    return args.positional();
}

std::string StoreFolderOrRefuse(const CliArgs& args) {
    const auto store = args.Value("--store");
    if (!store) {
        // A missing --store is a usage error, not a refusal.
        throw UsageError{"texts needs --store DIR, the folder of the client store"};
    }
    return *store;
}

void RunTextsList(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    TextsList(StoreFolderOrRefuse(args), args.Has("--edited"), DataFolder(context.dataFolder),
              json);
}

void RunTextsShow(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    const auto& words = TextsWords(args, 2, "texts show takes FILE KEY");
    TextsShow(StoreFolderOrRefuse(args), words[0], words[1], DataFolder(context.dataFolder), json);
}

void RunTextsSet(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    const auto& words = TextsWords(args, 2, "texts set takes FILE KEY");
    const std::string store = StoreFolderOrRefuse(args);
    // --from names a file, or - for standard input, and it is read only after the store folder is
    // known to be given.
    TextsSet(store, words[0], words[1], ReadTextSource(Required(args, "--from")),
             DataFolder(context.dataFolder), json);
}

void RunTextsReset(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    const std::string store = StoreFolderOrRefuse(args);
    const std::vector<std::string>& words = args.positional();
    // --all resets every edit and takes no FILE KEY; without it, exactly FILE and KEY are needed.
    if (args.Has("--all")) {
        if (!words.empty()) {
            throw UsageError{"texts reset --all takes no FILE KEY"};
        }
        TextsResetAll(store, json);
        return;
    }
    if (words.size() != 2) {
        throw UsageError{"texts reset takes FILE KEY, or --all"};
    }
    TextsReset(store, words[0], words[1], DataFolder(context.dataFolder), json);
}

void RunTextsExport(const CliArgs& args, const CliContext&, JsonWriter& json) {
    const auto& words = TextsWords(args, 1, "texts export takes FILE");
    TextsExport(StoreFolderOrRefuse(args), words[0], json);
}

void RunTextsImport(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    const auto& words = TextsWords(args, 1, "texts import takes FILE");
    const std::string store = StoreFolderOrRefuse(args);
    // The export's text is read in full from the file or standard input before the store is
    // touched.
    TextsImport(store, ReadTextSource(words[0]), DataFolder(context.dataFolder), json);
}

} // namespace

// The practitioner's edited readings.
std::vector<CliCommand> ReadingCommands() {
    // Each entry gives the command's words, summary, options, positional label and count, and
    // handler; every texts command lists kEditsStoreOption.
    return {
        {"texts list",
         "the sections of the prediction files, with their captions",
         {{"--edited", kFlag, "", "only those with an edited reading"}, kEditsStoreOption},
         "",
         0,
         Json(RunTextsList)},
        {"texts show",
         "the lines of one section as the report uses them",
         {kEditsStoreOption},
         "FILE KEY",
         2,
         Json(RunTextsShow)},
        {"texts set",
         "keep an edited reading of one section (UTF-8, one line per line)",
         {{"--from", 1, "PATH|-", "the text, - for standard input"}, kEditsStoreOption},
         "FILE KEY",
         2,
         Json(RunTextsSet)},
        {"texts reset",
         "go back to the shipped text of one section, or of every section",
         {{"--all", kFlag, "", "every edited section"}, kEditsStoreOption},
         "[FILE KEY]",
         2,
         Json(RunTextsReset)},
        {"texts export",
         "every edited reading, both languages, into one JSON file",
         {kEditsStoreOption},
         "FILE",
         1,
         Json(RunTextsExport)},
        {"texts import",
         "the edited readings of an export file (others are kept)",
         {kEditsStoreOption},
         "FILE",
         1,
         Json(RunTextsImport)},
    };
}

} // namespace ori9
