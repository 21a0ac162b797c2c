#pragma once

#include <string_view>
#include <vector>

namespace ori9 {

// The baby-name finder's birth number from the typed day: the value of the second
// character plus the value of the first (a missing or non-digit character counts 0),
// then 10 becomes 1 and 11 becomes 2. Day texts such as "99" give numbers above 9,
// for which no name numbers suit.
int BabyBirthNumber(std::string_view dayText);

// The name numbers listed for a birth number 1-9; empty for anything else.
const std::vector<int>& SuitableNumbers(int birthNumber);

// The 35 first-alpha groups of the baby names, in list order.
const std::vector<std::string_view>& FirstAlphaGroups();

} // namespace ori9
