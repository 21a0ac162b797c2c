#pragma once

#include "cli/cli.h"
#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/json.h"
#include "core/language.h"
#include "core/name_correction.h"
#include "core/name_working.h"
#include "core/person.h"

#include <optional>
#include <string>
#include <vector>

namespace ori9 {

// The --name of a command. A name typed in Devanagari is worked on in its first Roman
// spelling; a name in capitals is used as it is.
struct NameArgument {
    std::string spelling;                  // what the rules read
    std::optional<std::string> devanagari; // the name as typed, when it was in Devanagari
};

// Reads --name; refuses (exit 2) a text that cannot be spelled.
NameArgument NameOption(const CliArgs& args);

// "spelling" and "name_devanagari", when the name was typed in Devanagari.
void WriteSpellingUsed(JsonWriter& json, const NameArgument& name);

// ori9-cli spell --name TEXT: {"spellings": [...]}, the most usual first.
void RunSpell(const std::string& text, JsonWriter& json);

// ori9-cli suggest-names with its options read: spellings of the name that sound the same
// and whose total corrects it for the birth number.
struct SuggestNamesRequest {
    NameArgument name;
    std::string birthText;
    NameCorrectionOptions options;
    Language language = Language::English;
};
void SuggestNamesCommand(const SuggestNamesRequest& request, const CliContext& context,
                         JsonWriter& json);

// Reads the options of suggest-names (--name --dob --limit --change-surname --lang).
void RunSuggestNames(const CliArgs& args, const CliContext& context, JsonWriter& json);

// The "working" list of a name: {"char": "R", "value": 2} for each counted letter.
void WriteWorking(JsonWriter& json, const NameWorking& working);

// The numbers of a name as "name" and "person" give them.
void WriteName(JsonWriter& json, const NameReading& name);

// The character at a byte offset of a typed text, whole when it is a UTF-8 sequence, for
// the message that names it.
std::string CharacterAt(const std::string& text, std::size_t at);

// The numbers, characteristics and spellings of a name.
std::vector<CliCommand> NameCommands();

} // namespace ori9
