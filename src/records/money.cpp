#include "records/money.h"

#include <cstdlib>

namespace ori9 {

namespace {

// No amount a practice takes comes near this (a crore of crores of rupees); it keeps sums
// of many amounts far from overflowing.
constexpr Paise kLargestAmount = 100'000'000'000'000LL * 100;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// The whole rupees, with commas only between groups of digits ("1,500", "1,50,000").
std::optional<Paise> ReadWhole(std::string_view text) {
    if (text.empty() || text.front() == ',' || text.back() == ',') {
        return std::nullopt;
    }
    Paise rupees = 0;
    char previous = 0;
    for (const char c : text) {
        if (c == ',') {
            if (previous == ',') {
                return std::nullopt;
            }
        } else if (IsDigit(c)) {
            rupees = rupees * 10 + (c - '0');
            if (rupees * 100 > kLargestAmount) {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
        previous = c;
    }
    return rupees;
}

} // namespace

std::optional<Paise> ReadRupees(std::string_view text) {
    text = Trimmed(text);
    for (const std::string_view sign : {"\u20B9", "Rs.", "Rs", "RS.", "RS", "rs.", "rs"}) {
        if (text.substr(0, sign.size()) == sign) {
            text = Trimmed(text.substr(sign.size()));
            break;
        }
    }
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    std::string_view fraction;
    if (point != std::string_view::npos) {
        fraction = text.substr(point + 1);
        if (fraction.empty() || fraction.size() > 2) {
            return std::nullopt;
        }
        for (const char c : fraction) {
            if (!IsDigit(c)) {
                return std::nullopt;
            }
        }
    }
    const std::optional<Paise> rupees = ReadWhole(whole);
    if (!rupees) {
        return std::nullopt;
    }
    Paise paise = 0;
    if (!fraction.empty()) {
        paise = (fraction[0] - '0') * 10 + (fraction.size() == 2 ? fraction[1] - '0' : 0);
    }
    return *rupees * 100 + paise;
}

std::string RupeesText(Paise amount) {
    const bool negative = amount < 0;
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(amount)
                 : static_cast<unsigned long long>(amount);
    const unsigned long long paise = magnitude % 100;
    return (negative ? "-" : "") + std::to_string(magnitude / 100) + "." +
           (paise < 10 ? "0" : "") + std::to_string(paise);
}

std::optional<std::string> ConsultationFault(const Consultation& consultation) {
    if (consultation.fee < 0) {
        return "The fee cannot be below zero (" + RupeesText(consultation.fee) + ").";
    }
    if (consultation.paid < 0) {
        return "The amount paid cannot be below zero (" + RupeesText(consultation.paid) + ").";
    }
    if (consultation.fee > kLargestAmount || consultation.paid > kLargestAmount) {
        return "The amount is too large.";
    }
    if (consultation.paid > consultation.fee) {
        return "The amount paid (" + RupeesText(consultation.paid) + ") is more than the fee (" +
               RupeesText(consultation.fee) + ").";
    }
    return std::nullopt;
}

std::optional<std::string> PaymentFault(const Consultation& consultation, Paise amount) {
    if (amount <= 0) {
        return "A payment must be more than zero (" + RupeesText(amount) + ").";
    }
    if (amount > consultation.Owed()) {
        return "The payment (" + RupeesText(amount) + ") is more than is owed (" +
               RupeesText(consultation.Owed()) + ").";
    }
    return std::nullopt;
}

} // namespace ori9
