/*
 * Builds a print routine that lays out a fee receipt as a plain page: a bold 16-point heading from
 * the letterhead, then five 12-point lines of the receipt's facts, each ended by its own line
 * break. The routine owns its copy of the receipt but only refers to the letterhead source, so
 * that source must outlive every call of the routine.
 */
#include "records/ui/fee_receipt_printout.h"

#include "codecs/cp1252.h"
#include "core/date.h"
#include "print/print_device.h"
#include "records/money.h"

#include <string>

namespace ori9 {

// Until the printed receipt of the reports is here, the receipt is a plain page of its
// facts. FEE-RECEIPT-HOOK: replace the body with the reports' receipt.
Printouts::Routine FeeReceiptPrintout(ReceiptToPrint receipt, const LetterheadSource& letterhead) {
    return [receipt = std::move(receipt), &letterhead](PrintDevice& device) {
        // Read on each call, not when the routine is built, so a letterhead stored in between
        // shows in the printout.
        const Letterhead head = letterhead.Read();
        // The title converts the client's name from CP1252 to UTF-8; the language tag is "en" for
        // English and "hi" for any other language.
        device.SetDocumentInfo({Cp1252ToUtf8(receipt.client.name) + " - Fee receipt",
                                head.header, "ORI-9 Numerology",
                                receipt.language == Language::English ? "en" : "hi"});
        device.SetFont({faces::kTimes, 16, true});
        device.Print(0, head.header);
        device.EndLine();
        device.SetFont({faces::kTimes, 12});
        const std::string lines[] = {
            "Receipt No. " + std::to_string(receipt.receipt.number),
            "Date: " + FormatDate(receipt.receipt.date),
            "Received from: " + receipt.client.name + " (Ref. No. " +
                std::to_string(receipt.client.refNo) + ")",
            "For the consultation of " + FormatDate(receipt.consultation.date),
            "Amount: Rs. " + RupeesText(receipt.receipt.amount),
        };
        for (const std::string& line : lines) {
            device.Print(0, line);
            device.EndLine();
        }
        device.EndDocument();
    };
}

} // namespace ori9
