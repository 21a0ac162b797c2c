/*
 * Handles registration numbers and stored dates. It proposes a number for a new client, finds the
 * lowest free one, writes and parses yyyy-mm-dd, and reads a typed number of at most nine digits.
 * Each parser gives nothing, rather than a partial value, on bad input.
 */
#include "records/client_record.h"

#include <algorithm>
#include <cstdio>

namespace ori9 {

namespace {

// Reads the whole text as a decimal number; empty text or any non-digit gives nothing.
std::optional<int> Digits(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

long long NextReferenceNumber(std::optional<long long> lastStoredRefNo) {
    return lastStoredRefNo ? *lastStoredRefNo + 1 : 1;
}

std::optional<long long> LowestFreeReferenceNumber(std::vector<long long> used) {
    // After sorting, candidate climbs from 1 past each number equal to it. For {3,1,1,2,5}: the
    // sorted list 1,1,2,3,5 moves candidate to 2, skips the second 1, then goes to 3 and 4, and
    // stops at 5, giving 4.
    std::sort(used.begin(), used.end());
    long long candidate = 1;
    for (const long long number : used) {
        if (number == candidate) {
            ++candidate;
        } else if (number > candidate) {
            break;
        }
    }
    // Reached only when every number up to candidate is taken, candidate then being one past the
    // largest allowed.
    if (candidate > kLargestReferenceNumber) {
        return std::nullopt;
    }
    return candidate;
}

std::string IsoDate(const Date& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<Date> ReadIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = Digits(text.substr(0, 4));
    const auto month = Digits(text.substr(5, 2));
    const auto day = Digits(text.substr(8, 2));
    if (!year || !month || !day) {
        return std::nullopt;
    }
    const Date date{*day, *month, *year};
    if (!IsCalendarDate(date)) {
        return std::nullopt;
    }
    return date;
}

std::optional<long long> ReadRegistrationNumber(std::string_view text) {
    // Nine digits at most keeps the value within the int that Digits accumulates in.
    if (text.empty() || text.size() > 9) {
        return std::nullopt;
    }
    const auto value = Digits(text);
    if (!value) {
        return std::nullopt;
    }
    return *value;
}

} // namespace ori9
