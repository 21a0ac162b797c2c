#pragma once

#include "core/language.h"
#include "records/client_record.h"
#include "records/consultation.h"
#include "records/letterhead.h"
#include "services/printouts.h"

namespace ori9 {

// What a fee receipt prints: the receipt the register gave, its consultation and client,
// and the language it is printed in.
struct ReceiptToPrint {
    FeeReceipt receipt;
    Consultation consultation;
    ClientRecord client;
    Language language = Language::English;
};

// The printed fee receipt (reports/fee_receipt.h) on the practice's letterhead, read as it
// prints, for the printer, a PDF or the sharing dialog.
Printouts::Routine FeeReceiptRoutine(ReceiptToPrint receipt, const LetterheadSource& letterhead);

} // namespace ori9
