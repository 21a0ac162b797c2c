/*
 * Prints a fee receipt through a RecordingDevice and checks the text it captured. The receipt must
 * carry the letterhead, the receipt and registration numbers, the client's name and the amounts in
 * figures and words, in English or Hindi. Lines flattens every recorded page into one string per
 * printed line, and Has searches those strings for a fragment, so each expected text need only
 * appear inside some line.
 */
#include "reports/fee_receipt.h"

#include "print/recording_device.h"
#include "support/tiny_png.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ori9 {
namespace {

// The logo comes from TinyPng so the first recorded item can be checked for an image width.
Letterhead Head() {
    Letterhead head{
        "SHRI GANESH NUMEROLOGY",         "12 MALL ROAD",        "NEW DELHI", "PHONE 123",
        "Visit us for your yearly chart", "Open on all weekdays"};
    head.logo = TinyPng();
    return head;
}

// A part payment, so the balance line is printed; the Devanagari name is for Hindi printing only.
FeeReceiptPrintout Receipt() {
    FeeReceiptPrintout receipt;
    receipt.number = 17;
    receipt.date = {14, 12, 2026};
    receipt.refNo = 7;
    receipt.name = "RAM KUMAR";
    receipt.nameDevanagari = "राम कुमार";
    receipt.consultationDate = {13, 12, 2026};
    // Amounts are in paise. 200000 prints as "Rs. 2,000.00" and 150050 as "Rs. 1,500.50", leaving
    // 200000 - 150050 = 49950, printed as "Rs. 499.50" due.
    receipt.fee = 200000;
    receipt.amount = 150050;
    return receipt;
}

// Every text printed, page after page, one line's items joined.
std::vector<std::string> Lines(const RecordingDevice& device) {
    std::vector<std::string> lines;
    for (const RecordedPage& page : device.pages()) {
        for (const RecordedLine& line : page.lines) {
            lines.push_back(line.Text());
        }
    }
    return lines;
}

// A substring match across all lines. An "absent" check therefore fails if the fragment occurs
// anywhere, even inside a longer line.
bool Has(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Each language lists texts that must appear and texts that must not. The Hindi receipt must not
// fall back to the English labels, the "Rs." sign or the Roman name when a Devanagari one is
// given.
TEST(FeeReceipt, CarriesTheLetterheadNumberClientAndAmountInFiguresAndWords) {
    struct Case {
        Language language;
        std::vector<std::string> texts;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {Language::English,
         {"SHRI GANESH NUMEROLOGY", "12 MALL ROAD", "FEE RECEIPT", "Receipt No. :  17",
          "Date :  14/12/2026", "Received from :  RAM KUMAR", "Registration No. :  7",
          "Consultation of :  13/12/2026", "Fee :  Rs. 2,000.00", "Amount received :  Rs. 1,500.50",
          "(Rupees One Thousand Five Hundred and Paise Fifty Only)", "Balance due :  Rs. 499.50",
          "for  SHRI GANESH NUMEROLOGY", "Open on all weekdays"},
         {"राम", "रसीद"}},
        {Language::Hindi,
         {"SHRI GANESH NUMEROLOGY", "शुल्क रसीद", "रसीद संख्या :  17", "नाम :  राम कुमार",
          "पंजीकरण संख्या :  7", "प्राप्त राशि :  रु. 1,500.50", "(एक हज़ार पाँच सौ रुपये और पचास पैसे मात्र)",
          "शेष राशि :  रु. 499.50", "कृते  SHRI GANESH NUMEROLOGY", "Open on all weekdays"},
         {"Receipt", "RAM KUMAR", "Rupees", "Rs."}},
    };
    for (const Case& c : cases) {
        RecordingDevice device;
        PrintFeeReceipt(Receipt(), Head(), c.language, device);
        // The whole receipt fits on one page, and ended() shows the document was closed.
        ASSERT_EQ(device.pages().size(), 1u);
        EXPECT_TRUE(device.ended());
        const std::vector<std::string> lines = Lines(device);
        for (const std::string& text : c.texts) {
            EXPECT_TRUE(Has(lines, text)) << text;
        }
        for (const std::string& text : c.absent) {
            EXPECT_FALSE(Has(lines, text)) << text;
        }
        // The logo first, above the practice's name.
        EXPECT_GT(device.pages()[0].lines.at(0).items.at(0).imageWidth, 0);
        // The document metadata takes the practice name as author and "en" or "hi" as its language
        // code.
        EXPECT_EQ(device.info().author, "SHRI GANESH NUMEROLOGY");
        EXPECT_EQ(device.info().language, c.language == Language::English ? "en" : "hi");
    }
}

// Setting amount equal to fee leaves nothing owed, so no balance line prints in either language.
// Clearing the Devanagari name makes the Hindi receipt print the stored Roman name.
TEST(FeeReceipt, AFeePaidInFullOwesNothingAndAHindiReceiptWithoutADevanagariNameUsesTheStoredOne) {
    FeeReceiptPrintout receipt = Receipt();
    receipt.amount = receipt.fee;
    receipt.nameDevanagari.clear();
    RecordingDevice english, hindi;
    PrintFeeReceipt(receipt, Head(), Language::English, english);
    PrintFeeReceipt(receipt, Head(), Language::Hindi, hindi);
    EXPECT_FALSE(Has(Lines(english), "Balance due"));
    EXPECT_TRUE(Has(Lines(english), "(Rupees Two Thousand Only)"));
    EXPECT_FALSE(Has(Lines(hindi), "शेष"));
    EXPECT_TRUE(Has(Lines(hindi), "नाम :  RAM KUMAR"));
}

// An empty Letterhead has no practice name, so the signature line "for  " with its two spaces must
// be left out rather than printed bare. The receipt's own heading and number must still print.
TEST(FeeReceipt, ALetterheadWithoutLinesOrLogoLeavesNoEmptyPlaces) {
    RecordingDevice device;
    PrintFeeReceipt(Receipt(), Letterhead{}, Language::English, device);
    const std::vector<std::string> lines = Lines(device);
    EXPECT_FALSE(Has(lines, "for  "));
    EXPECT_TRUE(Has(lines, "FEE RECEIPT"));
    EXPECT_TRUE(Has(lines, "Receipt No. :  17"));
}

} // namespace
} // namespace ori9
