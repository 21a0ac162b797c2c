// The fee receipt: one page on the practice's letterhead, in English or in Hindi, that
// acknowledges what a client paid for a consultation, in figures and in words.
#pragma once

#include "core/date.h"
#include "core/language.h"
#include "print/print_device.h"
#include "records/consultation.h"
#include "records/letterhead.h"

#include <string>

namespace ori9 {

// What one receipt prints.
struct FeeReceiptPrintout {
    long long number = 0;         // the receipt number the register gave
    Date date;                    // the day the receipt was given
    long long refNo = 0;          // the client's registration number
    std::string name;             // Windows-1252 bytes, as stored
    std::string nameDevanagari{}; // UTF-8, as stored; a Hindi receipt names the client by it
    Date consultationDate;
    Paise fee = 0;
    Paise amount = 0; // what the receipt acknowledges as received
};

// "Fee Receipt" / "शुल्क रसीद": what the document is, for its title and the list of
// documents handed over.
std::string FeeReceiptTitle(Language language);

// Prints the receipt as one document and ends it: the letterhead with its logo, the
// receipt's number and date, the client, the amount in figures and in words, what is still
// owed when the fee is not paid in full, and the practice's footer lines.
void PrintFeeReceipt(const FeeReceiptPrintout& receipt, const Letterhead& letterhead,
                     Language language, PrintDevice& device);

} // namespace ori9
