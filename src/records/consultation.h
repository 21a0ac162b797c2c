#pragma once

#include "core/date.h"
#include "core/language.h"

#include <optional>
#include <string>
#include <vector>

namespace ori9 {

// An amount of money in paise (a hundredth of a rupee): whole numbers only, so sums and
// differences are exact. Never negative in anything stored.
using Paise = long long;

// One visit of a client: what was asked and advised, the fee and what was paid of it.
struct Consultation {
    long long id = 0;       // given by the register, never reused
    long long clientId = 0; // the StoredClient::id of the client
    Date date;
    std::string note{};               // asked and advised (UTF-8, any script)
    std::string adoptedName{};        // the spelling the client adopted, if any
    std::optional<Date> adoptedOn{};  // the day it was adopted
    Paise fee = 0;                    // what the consultation costs
    Paise paid = 0;                   // the sum of every payment made on it
    std::optional<Date> followUp{};   // when the client should come again

    // What is still to be paid (0 when paid in full).
    Paise Owed() const { return fee > paid ? fee - paid : 0; }

    friend bool operator==(const Consultation&, const Consultation&) = default;
};

// One payment made on a consultation (the first may come with the consultation itself).
struct Payment {
    long long consultationId = 0;
    Date date;
    Paise amount = 0;

    friend bool operator==(const Payment&, const Payment&) = default;
};

// A fee receipt given to a client. Its number is given by the register, one higher than
// any given before, and never given twice, whichever desk asks.
struct FeeReceipt {
    long long number = 0;
    long long consultationId = 0;
    Date date;
    Paise amount = 0; // what the receipt acknowledges

    friend bool operator==(const FeeReceipt&, const FeeReceipt&) = default;
};

// A document handed to a client (a report, a letter, a receipt), printed or saved as a
// PDF. Only the fact is kept, never the file.
struct HandedDocument {
    long long id = 0;
    long long clientId = 0;
    std::string what;  // what was handed over ("Personal report", "Birthday letter", ...)
    Date date;
    Language language{Language::English};
    bool pdf = false; // saved as a PDF (false: printed on paper)

    friend bool operator==(const HandedDocument&, const HandedDocument&) = default;
};

} // namespace ori9
