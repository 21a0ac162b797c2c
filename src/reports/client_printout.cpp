/*
 * Prepares each client's part of a batch printout: a PDF file name built from the reference number
 * and the name, and the print person computed from the stored name and birth date. BatchFileNames
 * remembers every name it has handed out, so repeats within one batch get a copy number.
 */
#include "reports/client_printout.h"

#include "core/person.h"

namespace ori9 {

std::string BatchFileName(long long refNo, const std::string& name) {
    std::string number = std::to_string(refNo);
    // Pads with leading zeros to four digits: 7 gives "0007", while 12345 stays as it is.
    if (number.size() < 4) {
        number.insert(0, 4 - number.size(), '0');
    }
    // Any run of other bytes (spaces, dots, slashes, accented letters) becomes one dash.
    std::string safe;
    for (const char c : name) {
        const bool plain =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (plain) {
            safe += c;
        } else if (!safe.empty() && safe.back() != '-') {
            safe += '-';
        }
    }
    // A dash is added only after a letter or digit, so no name starts with one. Dropping a
    // trailing dash turns "Ram Kumar." into "0007-Ram-Kumar.pdf".
    while (!safe.empty() && safe.back() == '-') {
        safe.pop_back();
    }
    return number + (safe.empty() ? "" : "-" + safe) + ".pdf";
}

std::string BatchFileNames::Take(long long refNo, const std::string& name) {
    const std::string first = BatchFileName(refNo, name);
    // Drops the four-character ".pdf" that BatchFileName always appends.
    const std::string stem = first.substr(0, first.size() - 4);
    std::string candidate = first;
    // insert fails on a name already taken, so copies count up from 2: "0007-Ram.pdf", then
    // "0007-Ram-2.pdf", then "0007-Ram-3.pdf".
    for (int copy = 2; !m_used.insert(candidate).second; ++copy) {
        candidate = stem + "-" + std::to_string(copy) + ".pdf";
    }
    return candidate;
}

ClientPrintPerson PrintPersonForClient(const std::string& name, const Date& birth,
                                       Language language, const Date& today) {
    const NameReading reading = ReadName(name);
    // A refused name gives no person, only the refusal text.
    if (!reading.accepted) {
        return {std::nullopt, NameRefusalText(reading.refusal)};
    }
    const PersonReading read = ReadPerson(reading, birth, language);
    PrintPerson person;
    person.luckyNumber = reading.total;
    person.birthNumber = read.birthNumber;
    person.nameOk = person.nameField = name;
    person.birthDateText = person.birthDateField = FormatDate(birth);
    person.verdictText = read.verdictWord;
    person.language = language;
    // The yearly period runs from this year to the next, the monthly one starts at the current
    // month, and the daily range runs from today to 365 days later.
    person.startYearText = std::to_string(today.year);
    person.endYearText = std::to_string(today.year + 1);
    person.startMonthText = std::to_string(today.month);
    person.dailyFromText = FormatDate(today);
    person.dailyToText = FormatDate(AddDays(today, 365));
    person.today = today;
    return {person, {}};
}

} // namespace ori9
