/*
 * Builds the letter-by-letter working of a name total with LetterValue, so its total matches
 * ScanName's up to the first refused character. Separators count nothing and are left out of the
 * working.
 */
#include "core/name_working.h"

#include "core/name_number.h"

namespace ori9 {

namespace {

bool IsSeparator(char c) {
    return c == ' ' || c == '.' || c == '/' || c == '(' || c == ')';
}

} // namespace

NameWorking WorkingOf(std::string_view name, LetterTable table) {
    NameWorking working;
    for (const char c : name) {
        const auto value = LetterValue(c, table);
        if (!value) {
            break; // the total stops at the first refused character, so does the working
        }
        if (IsSeparator(c)) {
            continue;
        }
        working.letters.push_back({c, *value});
        working.total += *value;
    }
    // For "RAM" the text is "R 2 + A 1 + M 4 = 7"; a digit 0 is kept as "0 0".
    for (const LetterWorking& letter : working.letters) {
        if (!working.text.empty()) {
            working.text += " + ";
        }
        working.text += letter.character;
        working.text += ' ';
        working.text += std::to_string(letter.value);
    }
    // A name with no counted character keeps an empty text and a total of 0.
    if (!working.text.empty()) {
        working.text += " = " + std::to_string(working.total);
    }
    return working;
}

} // namespace ori9
