#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

// How often each digit 0-9 occurs among the six counted digits of a date of birth
// "dd/mm/yyyy": both day digits, both month digits and the last two year digits.
// Characters that are not digits are not counted.
std::array<int, 10> CountBirthDigits(std::string_view dateText);

bool HasRepetition(const std::array<int, 10>& counts);

// The repetition keys (without language code) whose conditions hold, in rule order.
std::vector<std::string> RepetitionKeys(const std::array<int, 10>& counts);

// Every key the rule can give, in rule order (33 keys).
const std::vector<std::string>& AllRepetitionKeys();

} // namespace ori9
