#pragma once

#include "records/consultation.h"

#include <optional>
#include <string>
#include <string_view>

namespace ori9 {

// An amount in rupees as typed: "1500", "1500.5", "1500.50", "1,500.50", with or without
// "Rs", "Rs." or "₹" before it and spaces around. Negative amounts, more than two
// decimals, more than a crore of crores, and anything else are refused (nullopt).
std::optional<Paise> ReadRupees(std::string_view text);

// "1500.00": rupees and two decimals of paise, no separators (as JSON and CSV write it).
std::string RupeesText(Paise amount);

// Why a consultation cannot be stored (an amount below zero, more paid than the fee), as
// the message that refuses it; nullopt when it keeps the rules.
std::optional<std::string> ConsultationFault(const Consultation& consultation);
// Why a payment cannot be added to `consultation` (not above zero, more than is owed).
std::optional<std::string> PaymentFault(const Consultation& consultation, Paise amount);

} // namespace ori9
