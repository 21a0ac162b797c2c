#pragma once

#include <string>

namespace ori9 {

// Adds the decimal digits of n again and again until one digit is left: 136 -> 10 -> 1.
// Zero and negative numbers give 0 (a name total of 0 has no name number).
int RepeatedDigitSum(long long n);

// The key number under which the texts of a name total are filed:
// 1-9 -> 91-99, 10-99 -> itself, 100 and more -> 90 + digit root (a total past 243 has no
// text of its own either, so it reads its reduced number's too).
int KeyNumber(int total);

std::string LkyTag(int keyNumber);  // 23 -> "23LKY"
std::string BnoTag(int nameNumber); // 5 -> "5BNO"

} // namespace ori9
