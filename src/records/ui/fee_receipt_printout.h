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

// The printout of a fee receipt on the practice's letterhead (read as it prints), for the
// printer, a PDF or the sharing dialog. The one place the screens turn a receipt into
// pages: the receipt's own layout lives with the reports.
Printouts::Routine FeeReceiptPrintout(ReceiptToPrint receipt, const LetterheadSource& letterhead);

} // namespace ori9
