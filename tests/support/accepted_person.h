#pragma once

#include "core/current_person.h"
#include "core/date.h"

#include <string>
#include <utility>

namespace ori9 {

// The person a screen is given once the main screen has accepted a name and a date.
inline CurrentPerson AcceptedPerson(std::string name, Date birth) {
    CurrentPerson person;
    person.accepted = true;
    person.nameOk = std::move(name);
    person.dateOfBirth = birth;
    return person;
}

} // namespace ori9
