/*
 * Turns a typed name into a NameReading, then combines it with a birth date into the PersonReading
 * the main screen shows. ReadName checks for refusals before computing anything, and only an
 * accepted name gets its number, keys and bad flag. ReadPerson takes the birth number from the
 * day, looks up the verdict against the name number, and adds the sun sign and the repetition
 * keys.
 */
#include "core/person.h"

#include "core/digits.h"
#include "core/message_texts.h"
#include "core/name_number.h"
#include "core/repetition.h"
#include "core/sun_sign.h"

namespace ori9 {

const char* NameRefusalText(NameRefusal refusal) {
    switch (refusal) {
    case NameRefusal::None:
        return "";
    case NameRefusal::Empty:
        return messages::kTypeYourName;
    case NameRefusal::SpecialCharacter:
        return messages::kSpecialCharacter;
    case NameRefusal::AddsUpToZero:
        return messages::kNameAddsUpToZero;
    }
    return "";
}

NameReading ReadName(std::string_view name, LetterTable table) {
    NameReading reading;
    const NameScan scan = ScanName(name, table);
    // The total and the refused offset are copied before any refusal, so a refused reading can
    // still point at the character.
    reading.total = scan.total;
    reading.invalidAt = scan.invalidAt;
    // Blanks are checked first: "" and "   " scan as accepted with total 0 and would otherwise be
    // reported as AddsUpToZero.
    if (name.find_first_not_of(' ') == std::string_view::npos) {
        reading.refusal = NameRefusal::Empty;
        return reading;
    }
    if (!scan.accepted()) {
        reading.refusal = NameRefusal::SpecialCharacter;
        return reading;
    }
    if (scan.total == 0) {
        reading.refusal = NameRefusal::AddsUpToZero; // only dots, brackets and zeros
        return reading;
    }
    reading.accepted = true;
    reading.nameNumber = RepeatedDigitSum(scan.total);
    reading.keyNumber = KeyNumber(scan.total);
    reading.lkyTag = LkyTag(reading.keyNumber);
    reading.bnoTag = BnoTag(reading.nameNumber);
    reading.bad = IsBadNumber(scan.total);
    return reading;
}

PersonReading ReadPerson(const NameReading& name, const Date& birth, Language language) {
    PersonReading person;
    person.name = name;
    person.birthNumber = BirthNumber(birth.day);
    // The reading's acceptance is not checked; a refused name has nameNumber 0, which Relationship
    // treats as out of range, so the verdict is Neutral and a suggestion is added.
    person.verdict = Relationship(person.birthNumber, name.nameNumber);
    person.sentence = VerdictSentence(person.verdict, language);
    person.verdictWord = ShortVerdictWord(person.verdict, language);
    if (person.verdict != Verdict::Favourable) {
        person.suggestion = Suggestion(person.birthNumber, language);
    }
    const SunSign& sign = SunSignOf(birth.day, birth.month);
    person.sign = sign.englishName;
    person.zodiacKey = ZodiacKey(sign, LanguageCode(language));
    for (const std::string& rule : RepetitionKeys(CountBirthDigits(FormatDate(birth)))) {
        // Each rule key gets the language code appended, keeping the rule order.
        person.repetitionKeys.push_back(rule + LanguageCode(language));
    }
    return person;
}

} // namespace ori9
