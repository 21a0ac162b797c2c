#include "records/save_check.h"

#include "core/message_texts.h"

namespace ori9 {

const char* SaveProblemMessage(SaveProblem problem) {
    switch (problem) {
    case SaveProblem::None:
        return "";
    case SaveProblem::BlankName:
        return "Name should not be blank. Enter in Capital words";
    case SaveProblem::BlankAddress1:
        return "Address_1 should not be blank";
    case SaveProblem::BlankCity:
        return "City should not be blank";
    case SaveProblem::BadBirthDate:
        return messages::kProperBirthDate;
    case SaveProblem::BadRegistrationNumber:
        return "Registration No should be a whole number";
    }
    return "";
}

SaveProblem CheckSave(const SaveForm& form) {
    if (form.name.empty()) {
        return SaveProblem::BlankName;
    }
    if (form.add1.empty()) {
        return SaveProblem::BlankAddress1;
    }
    if (form.add3.empty()) {
        return SaveProblem::BlankCity;
    }
    if (!ReadDate(form.dobText)) {
        return SaveProblem::BadBirthDate;
    }
    if (!ReadRegistrationNumber(form.refText)) {
        return SaveProblem::BadRegistrationNumber;
    }
    return SaveProblem::None;
}

ClientRecord RecordFromForm(const SaveForm& form, const Date& today) {
    ClientRecord record;
    record.refNo = ReadRegistrationNumber(form.refText).value_or(0);
    record.name = form.name;
    record.dob = ReadDate(form.dobText).value_or(Date{});
    record.prdDate = today;
    record.add1 = form.add1;
    record.add2 = form.add2;
    record.add3 = form.add3;
    return record;
}

} // namespace ori9
