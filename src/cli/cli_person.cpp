/*
 * Registers the date, person, number and baby-number commands and writes each one's result as JSON
 * fields. Each handler reads its options through the shared option readers and refuses bad input
 * with the program's messages. It then turns the core's readings into numbers, one-letter verdict
 * codes and texts in the chosen language.
 */
#include "cli/cli_person.h"

#include "babynames/baby_number.h"
#include "cli/cli_errors.h"
#include "cli/cli_names.h"
#include "cli/cli_options.h"
#include "cli/cli_systems.h"
#include "core/date.h"
#include "core/message_texts.h"
#include "core/person.h"
#include "numbers/number_match.h"
#include "texts/display_text.h"

namespace ori9 {

namespace {

void RunDate(const CliArgs& args, const CliContext&, JsonWriter& json) {
    // Exactly one positional word is accepted; none or several is a usage error.
    if (args.positional().size() != 1) {
        throw UsageError{"date takes one TEXT"};
    }
    const auto date = ReadDate(args.positional()[0]);
    json.Field("valid", date.has_value());
    if (date) {
        json.Field("birth_number", BirthNumber(date->day)).NullField("error");
        return;
    }
    // An unreadable date writes valid false, a null birth number and the message, then refuses
    // with that same message.
    json.NullField("birth_number").Field("error", messages::kProperBirthDate);
    throw Refusal{messages::kProperBirthDate, true};
}

void RunPerson(const CliArgs& args, const CliContext&, JsonWriter& json) {
    const Language language = LanguageOption(args);
    const NameArgument given = NameOption(args);
    const NameReading name = ReadName(given.spelling);
    // The name is checked before the date, so a bad name and a bad date together report the name.
    if (!name.accepted) {
        throw Refusal{NameRefusalText(name.refusal)};
    }
    const Date birth = DateOrRefuse(Required(args, cli::kDob), messages::kProperBirthDate);
    const PersonReading person = ReadPerson(name, birth, language);
    WriteSpellingUsed(json, given);
    WriteName(json, name);
    json.Field("birth_number", person.birthNumber)
        .Field("verdict", std::string(1, VerdictCode(person.verdict)))
        .Field("sentence", DisplayText(person.sentence, language))
        .Field("re", DisplayText(person.verdictWord, language));
    json.Key("suggestion");
    // An empty suggestion is written as null rather than as an empty string.
    person.suggestion.empty() ? json.Null() : json.String(DisplayText(person.suggestion, language));
    json.Field("sign", person.sign)
        .Field("zodiac_key", person.zodiacKey)
        .StringList("repetition_keys", person.repetitionKeys);
    WriteDestiny(json, birth);
}

void RunNumber(const CliArgs& args, const CliContext&, JsonWriter& json) {
    const Language language = LanguageOption(args);
    const std::string number = PlainText(Required(args, "--number"), "number");
    const std::string dobText = Required(args, cli::kDob);
    // An empty number is refused before anything is matched.
    if (number.empty()) {
        throw Refusal{messages::kTypeNumber};
    }
    // A first pass with birth number 0 only looks for a character that cannot be counted, so that
    // fault is reported before any date fault.
    const NumberMatch probe = MatchNumber(number, 0, language);
    if (probe.invalidAt) {
        // CharacterAt gives the whole UTF-8 sequence at the offset, so a Devanagari letter is
        // shown entire rather than as one byte.
        throw Refusal{std::string("You have entered special character  [ ") +
                      CharacterAt(number, *probe.invalidAt) + " ]"};
    }
    // A date text whose length is not ten bytes gets the valid-date message; a ten-byte text that
    // still does not read as a date gets the proper-date message.
    if (dobText.size() != 10) {
        throw Refusal{messages::kValidBirthDate};
    }
    const Date birth = DateOrRefuse(dobText, messages::kProperBirthDate);
    const int birthNumber = BirthNumber(birth.day);
    // The second pass judges the number against the real birth number.
    const NumberMatch match = MatchNumber(number, birthNumber, language);
    json.Field("total", match.total)
        .Field("reduced", match.reduced)
        .Field("birth_number", birthNumber);
    json.Key("verdict");
    // With no verdict the field is null.
    match.verdict ? json.String(std::string(1, VerdictCode(*match.verdict))) : json.Null();
    json.Key("sentence");
    match.sentence.empty() ? json.Null() : json.String(DisplayText(match.sentence, language));
    json.Key("suggestion");
    match.suggestion.empty() ? json.Null() : json.String(DisplayText(match.suggestion, language));
}

void RunBabyNumber(const CliArgs& args, const CliContext&, JsonWriter& json) {
    if (args.positional().size() != 1) {
        throw UsageError{"baby-number takes one DAYTEXT"};
    }
    const int birthNumber = BabyBirthNumber(args.positional()[0]);
    json.Field("birth_number", birthNumber).Key("suitable").BeginArray();
    for (int number : SuitableNumbers(birthNumber)) {
        json.Number(number);
    }
    json.EndArray();
}

} // namespace

// The numbers of a date of birth, and a number judged against it.
std::vector<CliCommand> PersonCommands() {
    // Each entry gives the command's words, its help summary, its options, the label and count of
    // its positional words, and its handler; date and baby-number take one positional word and no
    // options.
    return {
        {"date",
         "whether a date of birth is accepted, and its birth number",
         {},
         "TEXT",
         1,
         Json(RunDate)},
        {"person",
         "what the main screen shows for a name and a date of birth",
         {kNameOption, kDobOption, kLangOption},
         "",
         0,
         Json(RunPerson)},
        {"number",
         "a house, vehicle or telephone number against a date of birth",
         {{"--number", 1, "TEXT", "the number"}, kDobOption, kLangOption},
         "",
         0,
         Json(RunNumber)},
        {"baby-number",
         "the birth number of a baby's day of birth, and the suitable numbers",
         {},
         "DAYTEXT",
         1,
         Json(RunBabyNumber)},
    };
}

} // namespace ori9
