#pragma once

#include "cli/cli_command.h"
#include "texts/data_folder.h"
#include "texts/reading_edits.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ori9 {

class JsonWriter;

// The `texts` commands: the practitioner's edited readings in the client store of a folder.
// Each takes parsed values, writes its JSON fields and throws Refusal for bad input (nothing
// is then changed). Read commands refuse a folder without a client store; writing commands
// create the store as the other writing commands do.
void TextsList(const std::filesystem::path& storeFolder, bool editedOnly, const DataFolder& data,
               JsonWriter& json);
void TextsShow(const std::filesystem::path& storeFolder, const std::string& file,
               const std::string& key, const DataFolder& data, JsonWriter& json);
// `utf8Text`: the reading, one line per line.
void TextsSet(const std::filesystem::path& storeFolder, const std::string& file,
              const std::string& key, const std::string& utf8Text, const DataFolder& data,
              JsonWriter& json);
void TextsReset(const std::filesystem::path& storeFolder, const std::string& file,
                const std::string& key, const DataFolder& data, JsonWriter& json);
void TextsResetAll(const std::filesystem::path& storeFolder, JsonWriter& json);
// Every edit, both languages, into one readable JSON file.
void TextsExport(const std::filesystem::path& storeFolder, const std::filesystem::path& target,
                 JsonWriter& json);
// The edits of an exported file: each replaces the edit of its section; the others stay.
void TextsImport(const std::filesystem::path& storeFolder, const std::string& exportedText,
                 const DataFolder& data, JsonWriter& json);

// The whole text of a file, or of standard input for "-"; refuses a file it cannot read.
std::string ReadTextSource(const std::string& source);

// The edits of the client store in a folder, for the reading commands' --store. Refuses a
// folder without a client store.
std::shared_ptr<const ReadingEdits> StoredReadingEdits(const std::filesystem::path& storeFolder);
// The same edits read once into memory, the store closed again: for readers on several
// threads, which must not share the store's connection.
std::shared_ptr<const ReadingEdits>
StoredReadingEditsCopy(const std::filesystem::path& storeFolder);

// The practitioner's edited readings.
std::vector<CliCommand> ReadingCommands();

} // namespace ori9
