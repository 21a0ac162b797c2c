#include "records/save_check.h"

#include "core/message_texts.h"
#include "records/client_validation.h"

#include <string>

namespace ori9 {

namespace {

// The message of a box whose text the register cannot keep.
std::string NotKept(const char* box, std::size_t longest) {
    return std::string(box) + " may hold at most " + std::to_string(longest) +
           " characters, and no line break, tab, escape or other control character";
}

} // namespace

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
    case SaveProblem::NameNotKept: {
        static const std::string text = NotKept("Name", kLongestClientName);
        return text.c_str();
    }
    case SaveProblem::Address1NotKept: {
        static const std::string text = NotKept("Address_1", kLongestAddressLine);
        return text.c_str();
    }
    case SaveProblem::Address2NotKept: {
        static const std::string text = NotKept("Address_2", kLongestAddressLine);
        return text.c_str();
    }
    case SaveProblem::CityNotKept: {
        static const std::string text = NotKept("City", kLongestAddressLine);
        return text.c_str();
    }
    case SaveProblem::TooLongTogether:
        return "Name and address are too long together";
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
    const std::pair<ClientField, SaveProblem> boxes[] = {
        {ClientField::Name, SaveProblem::NameNotKept},
        {ClientField::Address1, SaveProblem::Address1NotKept},
        {ClientField::Address2, SaveProblem::Address2NotKept},
        {ClientField::Address3, SaveProblem::CityNotKept},
    };
    const ClientRecord record = RecordFromForm(form, Date{1, 1, 2000});
    for (const auto& [field, problem] : boxes) {
        if (CheckClientField(record, field) != FieldProblem::None) {
            return problem;
        }
    }
    if (!CheckClient(record).ok()) {
        return SaveProblem::TooLongTogether; // every box passed on its own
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
