#pragma once

#include "core/language.h"
#include "records/consultation.h"

#include <string>
#include <string_view>

namespace ori9 {

// The boxes of a consultation on the client card, as typed (UTF-8).
struct ConsultationForm {
    std::string date;     // dd/mm/yyyy
    std::string fee;      // rupees with paise ("1500", "1500.50"); empty is none
    std::string paid;     // paid at the visit; empty is none
    std::string followUp; // dd/mm/yyyy; empty is none
    std::string note;
    std::string adoptedName;
};

// Why a consultation or a payment is refused, in the order the checks run; each has its
// box to go back to.
enum class ConsultationProblem {
    None,
    BadDate,
    BadFee,      // not an amount, or negative
    BadPaid,     // not an amount, or negative
    PaidOverFee, // more paid than the fee
    BadFollowUp, // not a date, or before the consultation
    BadPayment,  // not an amount above nothing
    PaymentOverOwed,
};

// The message for a problem in the card's language ("" for None).
std::string ConsultationProblemText(ConsultationProblem problem, Language language);

// Checks a new consultation's boxes; `editing` leaves the paid box out (payments are added
// one at a time, never typed over).
ConsultationProblem CheckConsultationForm(const ConsultationForm& form, bool editing = false);
// The consultation a checked form gives, for `clientId`; `paid` is the first payment.
Consultation ConsultationFromForm(const ConsultationForm& form, long long clientId);
// The form showing a stored consultation.
ConsultationForm FormOf(const Consultation& consultation);

// Checks a payment typed for a consultation that still has `owed` to pay.
ConsultationProblem CheckPayment(std::string_view amount, Paise owed);

} // namespace ori9
