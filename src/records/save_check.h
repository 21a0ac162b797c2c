#pragma once

#include "records/client_record.h"

#include <string>

namespace ori9 {

// The boxes of the save screen, as typed: the name in Windows-1252 bytes, the addresses
// in UTF-8 (as the record keeps them).
struct SaveForm {
    std::string refText; // Registration No
    std::string name;
    std::string dobText; // dd/mm/yyyy
    std::string add1;
    std::string add2;
    std::string add3;
};

// Why a save is refused, in the order the checks run. Each has its message and its box.
enum class SaveProblem {
    None,
    BlankName,
    BlankAddress1,
    BlankCity,
    BadBirthDate,
    BadRegistrationNumber,
    // A box holds more than the register keeps, or a control character (client_validation.h).
    NameNotKept,
    Address1NotKept,
    Address2NotKept,
    CityNotKept,
    TooLongTogether,
};

// The message shown for a refused save; empty for None.
const char* SaveProblemMessage(SaveProblem problem);

// Runs the save checks, then the rules of every client (client_validation.h). A box that
// holds only spaces is not empty.
SaveProblem CheckSave(const SaveForm& form);

// The record a passing form stores; PRD_DATE is today. Only for a form CheckSave passed.
ClientRecord RecordFromForm(const SaveForm& form, const Date& today);

} // namespace ori9
