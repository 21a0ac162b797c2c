/*
 * Implements the commands that read a name. The name command shows a name's totals and
 * letter-by-letter working under a chosen letter table. Characteristics looks up lines for the
 * name's tags in the language's data file. Spell lists the Roman spellings of Devanagari input.
 * Suggest-names proposes spellings whose numbers suit the birth number. NameOption turns the typed
 * name into the first spelling SpellName offers and keeps any Devanagari original. The commands
 * then read that spelling with ReadName and refuse a name it does not accept. The name command
 * also writes its partial JSON before refusing.
 */
#include "cli/cli_names.h"

#include "cli/cli_command.h"
#include "cli/cli_errors.h"
#include "cli/cli_options.h"
#include "cli/cli_systems.h"
#include "cli/cli_texts.h"
#include "codecs/cp1252.h"
#include "core/devanagari_spelling.h"
#include "core/message_texts.h"
#include "core/name_correction.h"
#include "core/name_number.h"
#include "core/person.h"
#include "texts/characteristics.h"
#include "texts/data_folder.h"
#include "texts/display_text.h"

#include <optional>
#include <string>

namespace ori9 {

namespace {

// Without --limit the default candidate limit applies. Otherwise the text must be one to six
// digits and not zero, and six digits keeps stoi within int. For example, "007" gives 7, while
// "0", "000" and "1234567" are refused.
std::size_t LimitOption(const CliArgs& args) {
    if (!args.Has("--limit")) {
        return kDefaultCandidateLimit;
    }
    // value_or("") sends a --limit given with no value into the refusal below.
    const std::string text = args.Value("--limit").value_or("");
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos || std::stoi(text) == 0) {
        throw Refusal{"Please give a whole number from 1 for --limit"};
    }
    return static_cast<std::size_t>(std::stoi(text));
}

} // namespace

NameArgument NameOption(const CliArgs& args) {
    // Capitals, no control characters; Devanagari passes through to be spelled.
    const std::string text = NameOption(args, cli::kName);
    // The typed text always goes through SpellName, even when it is already Roman. The devanagari
    // flag decides whether the original text is kept.
    Result<NameSpelling> spelling = SpellName(text);
    if (!spelling.ok()) {
        throw Refusal{spelling.reason()};
    }
    // Only the first spelling is used. The spell command describes the list as having the most
    // usual spelling first.
    NameArgument name{std::move(spelling.value().spellings.front()), std::nullopt};
    if (spelling.value().devanagari) {
        name.devanagari = text;
    }
    return name;
}

// Nothing is written for a Roman name, so "spelling" and "name_devanagari" appear only when
// Devanagari was typed.
void WriteSpellingUsed(JsonWriter& json, const NameArgument& name) {
    if (name.devanagari) {
        json.Field("spelling", name.spelling).Field("name_devanagari", *name.devanagari);
    }
}

void RunSpell(const std::string& text, JsonWriter& json) {
    const Result<NameSpelling> spelling = SpellName(text);
    if (!spelling.ok()) {
        throw Refusal{spelling.reason()};
    }
    json.StringList("spellings", spelling.value().spellings);
}

// Writes one object per letter, in the order WorkingOf gives them, each holding the character and
// its value.
void WriteWorking(JsonWriter& json, const NameWorking& working) {
    json.Key("working").BeginArray();
    for (const LetterWorking& letter : working.letters) {
        json.BeginObject()
            .Field("char", std::string(1, letter.character))
            .Field("value", letter.value)
            .EndObject();
    }
    json.EndArray();
}

// The date is handed over as text. SuggestNamesCommand reads it only after the name has been
// accepted, so a bad name is reported before a bad date.
void RunSuggestNames(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    const Language language = LanguageOption(args);
    NameArgument name = NameOption(args);
    const std::string birthText = Required(args, cli::kDob);
    const NameCorrectionOptions options{LimitOption(args), args.Has(cli::kChangeSurname)};
    SuggestNamesCommand({std::move(name), birthText, options, language}, context, json);
}

void SuggestNamesCommand(const SuggestNamesRequest& request, const CliContext& context,
                         JsonWriter& json) {
    const Language language = request.language;
    const NameArgument& given = request.name;
    const NameCorrectionOptions& options = request.options;
    const std::string& nameText = given.spelling;
    // ReadName is called here without a letter table, unlike in the name command, which passes its
    // --system choice.
    const NameReading name = ReadName(nameText);
    if (!name.accepted) {
        throw Refusal{NameRefusalText(name.refusal)};
    }
    const Date birth = DateOrRefuse(request.birthText, messages::kProperBirthDate);
    const PersonReading person = ReadPerson(name, birth, language);

    // The first characteristics line of each spelling, when the data folder has the file.
    const char* file =
        language == Language::English ? kEnglishCharacteristicsFile : kHindiCharacteristicsFile;
    // A missing characteristics file is not refused here. It leaves content empty, and every
    // candidate then gets a null characteristic.
    const std::optional<std::string> content = DataFolder(context.dataFolder).ReadFile(file);

    json.Field("name", nameText);
    WriteSpellingUsed(json, given);
    json.Field("total", name.total)
        .Field("name_number", name.nameNumber)
        .Field("birth_number", person.birthNumber)
        .Field("verdict", std::string(1, VerdictCode(person.verdict)))
        .Field("bad", name.bad);
    // The candidates are searched against the birth number that ReadPerson derived, using the
    // limit and the choice of whether the surname may change.
    const std::vector<NameCandidate> candidates =
        SuggestNames(nameText, person.birthNumber, options);
    json.Key("candidates").BeginArray();
    for (const NameCandidate& candidate : candidates) {
        json.BeginObject()
            .Field("name", candidate.name)
            .Field("changes", candidate.changes)
            .Field("total", candidate.total)
            .Field("name_number", candidate.nameNumber)
            .Field("verdict", std::string(1, VerdictCode(candidate.verdict)))
            .Field("bad", IsBadNumber(candidate.total));
        json.Key("characteristic");
        // Each candidate is read again to get its own tags. The characteristic is the first line
        // found for those tags, shown in the chosen language, or null when none is found.
        const NameReading reading = ReadName(candidate.name);
        const auto lines = content
                               ? CharacteristicsLines(*content, {reading.lkyTag, reading.bnoTag})
                               : std::vector<std::string>{};
        lines.empty() ? json.Null() : json.String(DisplayText(lines.front(), language));
        json.StringList("edits", candidate.edits); // "KSH → X": what each change did
        json.Key("changed_words").BeginArray();
        for (const std::string& word : candidate.changedWords) {
            json.String(word);
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    // With the surname kept, a name may have no sound-keeping correction at all; say so,
    // and how to let the surname change too.
    if (candidates.empty()) {
        // The note is written only when there are no candidates, and its text depends on whether
        // the surname was allowed to change.
        json.Field("note", options.changeSurname ? std::string(cli::kNoCorrection)
                                                 : std::string(cli::kNoCorrectionSurnameKept));
    }
}

// The character at a byte offset, whole when it is a UTF-8 sequence.
std::string CharacterAt(const std::string& text, std::size_t at) {
    // The lead byte sets the length: 0xF0 and above gives 4, 0xE0 and above gives 3, 0xC0 and
    // above gives 2, and anything else gives 1. For example, 0xC3 takes two bytes. substr stops at
    // the end of the text.
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    std::string character = text.substr(at, length);
    // A single ASCII byte, or a sequence with a CP1252 form, is returned as it is. Any other
    // sequence falls back to its lead byte alone, read as CP1252.
    if (Utf8ToCp1252(character).has_value() || lead < 0x80) {
        return character;
    }
    return Cp1252ToUtf8(text.substr(at, 1)); // not valid UTF-8: show the byte itself
}

// For a refused name the four number and tag fields are written as null, so the object has the
// same keys either way.
void WriteName(JsonWriter& json, const NameReading& name) {
    json.Field("accepted", name.accepted).Field("total", name.total);
    if (name.accepted) {
        json.Field("name_number", name.nameNumber)
            .Field("key_number", name.keyNumber)
            .Field("lky_tag", name.lkyTag)
            .Field("bno_tag", name.bnoTag);
    } else {
        json.NullField("name_number")
            .NullField("key_number")
            .NullField("lky_tag")
            .NullField("bno_tag");
    }
    json.Field("bad", name.bad);
}

namespace {

void RunName(const CliArgs& args, const CliContext&, JsonWriter& json) {
    // Exactly one positional TEXT is required; none or several is a usage error.
    if (args.positional().size() != 1) {
        throw UsageError{"name takes one TEXT"};
    }
    const std::string text = NameText(args.positional()[0]);
    const LetterTable table = LetterTableOption(args);
    const NameReading name = ReadName(text, table);
    json.Field("system", LetterTableName(table));
    WriteName(json, name);
    WriteWorking(json, WorkingOf(text, table));
    // A Refusal with its second argument true makes the dispatcher print this partial object,
    // including error and invalid_char, before the message.
    if (!name.accepted) {
        json.Key("error");
        // A name that is not accepted but has no refusal reason gets a null error.
        name.refusal != NameRefusal::None ? json.String(NameRefusalText(name.refusal))
                                          : json.Null();
        json.Key("invalid_char");
        name.invalidAt ? json.String(CharacterAt(text, *name.invalidAt)) : json.Null();
        throw Refusal{NameRefusalText(name.refusal), true};
    }
}

void RunCharacteristics(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    const Language language = LanguageOption(args);
    // The name goes through NameOption, so Devanagari input is spelled before it is read.
    const NameReading name = ReadName(NameOption(args).spelling);
    if (!name.accepted) {
        throw Refusal{NameRefusalText(name.refusal)};
    }
    const char* file =
        language == Language::English ? kEnglishCharacteristicsFile : kHindiCharacteristicsFile;
    const auto content = DataFolder(context.dataFolder).ReadFile(file);
    // Unlike suggest-names, a missing data file is refused here, because the lines are the whole
    // output.
    if (!content) {
        throw Refusal{cli::MissingDataFile(file)};
    }
    std::vector<std::string> lines;
    for (const std::string& line : CharacteristicsLines(*content, {name.lkyTag, name.bnoTag})) {
        // Two spaces are appended to every line.
        lines.push_back(DisplayText(line, language) + "  "); // as the main screen's list shows them
    }
    json.StringList("lines", lines);
}

// The --name text goes to RunSpell as it was typed, without the checks NameOption applies.
void RunSpellCommand(const CliArgs& args, const CliContext&, JsonWriter& json) {
    RunSpell(Required(args, cli::kName), json);
}

} // namespace

// The numbers, characteristics and spellings of a name.
std::vector<CliCommand> NameCommands() {
    // The change-surname option is a kFlag and takes no value. The name command takes one
    // positional TEXT.
    return {
        {"name", "the numbers of a name", {LetterTableCliOption()}, "TEXT", 1, Json(RunName)},
        {"characteristics",
         "the main characteristics of a name",
         {kNameOption, kLangOption},
         "",
         0,
         Json(RunCharacteristics)},
        {"spell",
         "the Roman spellings of a name typed in Devanagari, the most usual first",
         {{cli::kName, 1, "TEXT", "the name"}},
         "",
         0,
         Json(RunSpellCommand)},
        {"suggest-names",
         "spellings of a name that suit the birth number",
         {kNameOption,
          kDobOption,
          {"--limit", 1, "K", "at most K spellings"},
          {cli::kChangeSurname, kFlag, "", "the surname may change too"},
          kLangOption},
         "",
         0,
         Json(RunSuggestNames)},
    };
}

} // namespace ori9
