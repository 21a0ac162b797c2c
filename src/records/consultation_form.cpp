/*
 * Checks and converts the consultation boxes of the client card. CheckConsultationForm reads the
 * date, the fee, the paid box (new consultations only) and the follow-up, in that order, and
 * returns the first problem it finds. ConsultationFromForm then builds the Consultation from the
 * same boxes, and FormOf fills the boxes back in from a stored one. CheckPayment checks a later
 * payment against what is owed, and ConsultationProblemText turns any problem into a message in
 * the card's language.
 */
#include "records/consultation_form.h"

#include "core/date.h"
#include "records/money.h"

#include <optional>

namespace ori9 {

namespace {

// Strips only spaces from both ends, not tabs: "  1500 " gives "1500", and a box of nothing but
// spaces gives an empty string.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// An amount box: empty is nothing; otherwise rupees with at most two places of paise.
std::optional<Paise> ReadAmountBox(std::string_view typed) {
    // An empty box reads as 0 rather than as a failure, so a blank fee or paid box is a zero
    // amount. Text that ReadRupees cannot read, and a negative amount, both give nullopt.
    const std::string text = Trimmed(typed);
    if (text.empty()) {
        return Paise{0};
    }
    const auto amount = ReadRupees(text);
    if (!amount || *amount < 0) {
        return std::nullopt;
    }
    return *amount;
}

} // namespace

std::string ConsultationProblemText(ConsultationProblem problem, Language language) {
    const bool english = language == Language::English;
    switch (problem) {
    case ConsultationProblem::None:
        return {};
    case ConsultationProblem::BadDate:
        return english ? "Enter the date of the consultation as dd/mm/yyyy"
                       : "परामर्श की तारीख dd/mm/yyyy के रूप में लिखें";
    case ConsultationProblem::BadFee:
        return english ? "Enter the fee in rupees (for example 1500 or 1500.50), never negative"
                       : "फ़ीस रुपयों में लिखें (जैसे 1500 या 1500.50), ऋण में नहीं";
    case ConsultationProblem::BadPaid:
        return english ? "Enter the amount paid in rupees, never negative"
                       : "चुकाई गई राशि रुपयों में लिखें, ऋण में नहीं";
    case ConsultationProblem::PaidOverFee:
        return english ? "The amount paid is more than the fee" : "चुकाई गई राशि फ़ीस से अधिक है";
    case ConsultationProblem::BadFollowUp:
        return english ? "Enter the follow-up date as dd/mm/yyyy, not before the consultation"
                       : "अगली भेंट की तारीख dd/mm/yyyy के रूप में लिखें, परामर्श से पहले की नहीं";
    case ConsultationProblem::BadPayment:
        return english ? "Enter the payment in rupees, more than nothing"
                       : "भुगतान रुपयों में लिखें, शून्य से अधिक";
    case ConsultationProblem::PaymentOverOwed:
        return english ? "The payment is more than what is owed" : "भुगतान बाकी राशि से अधिक है";
    }
    // Reached only by a value outside the listed cases.
    return {};
}

ConsultationProblem CheckConsultationForm(const ConsultationForm& form, bool editing) {
    const auto date = ReadDate(Trimmed(form.date));
    if (!date) {
        return ConsultationProblem::BadDate;
    }
    const auto fee = ReadAmountBox(form.fee);
    if (!fee) {
        return ConsultationProblem::BadFee;
    }
    // When editing, the paid box is neither read nor compared with the fee.
    if (!editing) {
        const auto paid = ReadAmountBox(form.paid);
        if (!paid) {
            return ConsultationProblem::BadPaid;
        }
        if (*paid > *fee) {
            return ConsultationProblem::PaidOverFee;
        }
    }
    const std::string followUp = Trimmed(form.followUp);
    if (!followUp.empty()) {
        const auto next = ReadDate(followUp);
        // A follow-up on the consultation's own day passes (0 days); one a day before gives -1 and
        // is refused.
        if (!next || DaysBetween(*date, *next) < 0) {
            return ConsultationProblem::BadFollowUp;
        }
    }
    return ConsultationProblem::None;
}

Consultation ConsultationFromForm(const ConsultationForm& form, long long clientId) {
    Consultation consultation;
    consultation.clientId = clientId;
    // The value_or defaults matter only for a form that CheckConsultationForm would refuse: an
    // unreadable fee becomes 0 and a bad date becomes Date{}.
    consultation.date = ReadDate(Trimmed(form.date)).value_or(Date{});
    consultation.fee = ReadAmountBox(form.fee).value_or(0);
    consultation.paid = ReadAmountBox(form.paid).value_or(0);
    if (const std::string next = Trimmed(form.followUp); !next.empty()) {
        consultation.followUp = ReadDate(next);
    }
    // The note is kept as typed, untrimmed. The adopted name is trimmed, and when one is given it
    // takes the consultation's date, since the form has no box for that date.
    consultation.note = form.note;
    consultation.adoptedName = Trimmed(form.adoptedName);
    if (!consultation.adoptedName.empty()) {
        consultation.adoptedOn = consultation.date;
    }
    return consultation;
}

ConsultationForm FormOf(const Consultation& consultation) {
    ConsultationForm form;
    form.date = FormatDate(consultation.date);
    form.fee = RupeesText(consultation.fee);
    form.paid = RupeesText(consultation.paid);
    form.followUp = consultation.followUp ? FormatDate(*consultation.followUp) : std::string();
    form.note = consultation.note;
    form.adoptedName = consultation.adoptedName;
    return form;
}

ConsultationProblem CheckPayment(std::string_view amount, Paise owed) {
    const auto payment = ReadAmountBox(amount);
    // An empty box reads as 0 and is refused here, so a payment must be typed. With 500 owed,
    // "600" gives PaymentOverOwed and "500" passes.
    if (!payment || *payment <= 0) {
        return ConsultationProblem::BadPayment;
    }
    if (*payment > owed) {
        return ConsultationProblem::PaymentOverOwed;
    }
    return ConsultationProblem::None;
}

} // namespace ori9
