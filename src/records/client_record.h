#pragma once

#include "core/date.h"
#include "core/language.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

// One client of the register (table "data"). The name is Windows-1252 bytes, the bytes
// the name number is read from; the addresses are UTF-8 as typed, in any script (an
// address in Devanagari is kept as it is).
struct ClientRecord {
    long long refNo = 0; // REF_NO: registration number
    std::string name;    // M_NAME (Windows-1252)
    Date dob;            // D_O_B
    Date prdDate;        // PRD_DATE: the day the record was saved
    std::string add1;    // ADD1 (UTF-8)
    std::string add2;    // ADD2 (UTF-8, may be empty)
    std::string add3;    // ADD3: the city (UTF-8)
    // M_NAME_DEVANAGARI: the name as typed in Devanagari (UTF-8), M_NAME then holding the
    // Roman spelling chosen for it; empty for a name typed in Roman letters.
    std::string nameDevanagari{};
    // The card's own fields, UTF-8 as typed, in any script.
    std::string phone{};                   // PHONE: as typed ("+91 98100 12345")
    std::string email{};                   // EMAIL
    Language language{Language::English}; // LANG: of the client's letters and reports
    std::string notes{};                   // NOTES: the practitioner's own, never printed

    friend bool operator==(const ClientRecord&, const ClientRecord&) = default;
};

// The number proposed for a new client: 1 for an empty register, otherwise the
// number of the last stored record plus 1 (whatever numbers came before it).
long long NextReferenceNumber(std::optional<long long> lastStoredRefNo);

// The largest registration number: nine digits.
inline constexpr long long kLargestReferenceNumber = 999999999;

// The lowest number from 1 to kLargestReferenceNumber that no client holds (in any
// order, repeats allowed); empty when every number is taken.
std::optional<long long> LowestFreeReferenceNumber(std::vector<long long> used);

// Dates are stored as "yyyy-mm-dd" so that they sort and their month can be selected.
std::string IsoDate(const Date& date);
std::optional<Date> ReadIsoDate(std::string_view text);

// A registration number as typed: digits only, at most nine of them.
std::optional<long long> ReadRegistrationNumber(std::string_view text);

} // namespace ori9
