// An amount of money as a receipt writes it: in figures with the Indian grouping of digits,
// and in words (English or Hindi), counted in thousands, lakhs and crores.
#pragma once

#include "core/language.h"
#include "records/consultation.h"

#include <string>

namespace ori9 {

// A whole number in words with the Indian grouping: "One Lakh Twenty Three Thousand Four
// Hundred Fifty Six"; in Hindi, in Devanagari (UTF-8): "एक लाख तेईस हज़ार चार सौ छप्पन".
// Zero is "Zero" / "शून्य". Crores above 99 are counted again ("One Hundred Crore").
std::string NumberInWords(long long number, Language language);

// An amount in words, as a cheque or a receipt writes it:
//   English: "Rupees One Thousand Five Hundred and Paise Fifty Only"
//   Hindi:   "एक हज़ार पाँच सौ रुपये और पचास पैसे मात्र"
// No paise: "Rupees Five Hundred Only"; no rupees: "Paise Fifty Only". A negative amount,
// which nothing stores, is written as its size.
std::string AmountInWords(Paise amount, Language language);

// The amount in figures with the Indian grouping of digits and always two of paise:
// "1,500.50", "12,34,567.00".
std::string AmountInFigures(Paise amount);

} // namespace ori9
