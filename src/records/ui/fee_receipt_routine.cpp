/*
 * Copies the fields a printed fee receipt needs out of the receipt, its consultation and its
 * client into a FeeReceiptPrintout, and returns a routine that passes that copy, the letterhead as
 * read at print time and the language to PrintFeeReceipt. The letterhead source is held by
 * reference and must outlive the routine.
 */
#include "records/ui/fee_receipt_routine.h"

#include "reports/fee_receipt.h"

namespace ori9 {

Printouts::Routine FeeReceiptRoutine(ReceiptToPrint receipt, const LetterheadSource& letterhead) {
    FeeReceiptPrintout printout;
    printout.number = receipt.receipt.number;
    printout.date = receipt.receipt.date;
    printout.refNo = receipt.client.refNo;
    printout.name = receipt.client.name;
    printout.nameDevanagari = receipt.client.nameDevanagari;
    printout.consultationDate = receipt.consultation.date;
    printout.fee = receipt.consultation.fee;
    printout.amount = receipt.receipt.amount;
    return [printout, language = receipt.language, &letterhead](PrintDevice& device) {
        // Read at printing: the first print may have filled in the letterhead.
        PrintFeeReceipt(printout, letterhead.Read(), language, device);
    };
}

} // namespace ori9
