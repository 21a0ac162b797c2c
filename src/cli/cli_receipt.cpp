/*
 * Builds the receipt command, which turns a paid consultation into a numbered fee receipt written
 * as a PDF and noted among the client's handed documents. RunReceipt checks every option and that
 * PDF output exists before it opens the register through ResolveStores and OpenClients. It then
 * finds the consultation and its client, and only then asks the consultation book to issue the
 * receipt. The printout is filled from the receipt, the client record and the consultation, and
 * written through the context's writePdf. The handed document is recorded after that call returns.
 * ReceiptCommands wraps RunReceipt in RefusingUnsafePdfTargets and WithNotes.
 */
#include "cli/cli_receipt.h"

#include "cli/cli_args.h"
#include "cli/cli_consult.h"
#include "cli/cli_errors.h"
#include "cli/cli_options.h"
#include "cli/cli_stores.h"
#include "cli/cli_texts.h"
#include "reports/fee_receipt.h"
#include "store/client_register.h"

#include <ostream>

namespace ori9 {

namespace {

// The receipt takes the next number from the register, is written into the PDF file and
// noted among the client's documents. The file and every option are checked before the
// number is taken, so that a refused command uses none.
void RunReceipt(const CliArgs& args, const CliContext& context, JsonWriter& json,
                std::ostream& err) {
    const std::string idText = Required(args, "--consultation");
    // Only digits are allowed, at most 18 of them, so std::stoll below cannot overflow: eighteen
    // nines is below the long long maximum of about 9.22e18. Text such as "12a" or an empty value
    // is refused with its text shown.
    if (idText.empty() || idText.size() > 18 ||
        idText.find_first_not_of("0123456789") != std::string::npos) {
        throw Refusal{"Please give --consultation as the number of a consultation, not " + idText};
    }
    const long long id = std::stoll(idText);
    const std::string file = Required(args, "--pdf");
    // Whether --lang was given is kept apart from its value. When it was not given, the receipt
    // uses the client's own language.
    const bool languageGiven = args.Has(cli::kLang);
    const Language givenLanguage = LanguageOption(args);
    Date date = context.today;
    if (const auto text = args.Value("--date")) {
        date = DateOptionOrRefuse(*text, "--date");
    }
    // This is checked before the store is opened, so a build without PDF output refuses without
    // touching the register.
    if (!context.writePdf) {
        throw Refusal{"PDF output is not available: this ori9-cli was built without Qt"};
    }
    const auto store = OpenClients(ResolveStores(args, context), err, context);
    ConsultationBook& book = store->Consultations();
    const std::optional<Consultation> consultation = book.FindConsultation(id);
    if (!consultation) {
        throw Refusal{"There is no consultation " + idText};
    }
    // A consultation with nothing paid gets no receipt and so takes no number.
    if (consultation->paid == 0) {
        throw Refusal{"Nothing has been paid on consultation " + idText +
                      ": there is no fee to give a receipt for"};
    }
    const std::optional<StoredClient> client = store->FindById(consultation->clientId);
    if (!client) {
        throw Refusal{"The client of consultation " + idText + " is no longer in the register"};
    }
    const Language language = languageGiven ? givenLanguage : client->record.language;
    const Letterhead letterhead = store->Read();
    // The number is taken only here, after every refusal above has had its chance.
    const FeeReceipt receipt = book.IssueReceipt(id, date);

    FeeReceiptPrintout printout;
    printout.number = receipt.number;
    printout.date = receipt.date;
    printout.refNo = client->record.refNo;
    printout.name = client->record.name;
    printout.nameDevanagari = client->record.nameDevanagari;
    printout.consultationDate = consultation->date;
    printout.fee = consultation->fee;
    printout.amount = receipt.amount;
    // The handed document below is recorded only once writePdf has returned.
    context.writePdf(file, [&](PrintDevice& device) {
        PrintFeeReceipt(printout, letterhead, language, device);
    });
    HandedDocument document;
    document.clientId = client->id;
    document.what = "Fee receipt " + std::to_string(receipt.number);
    document.date = date;
    document.language = language;
    document.pdf = true;
    book.RecordHandedDocument(document);

    json.Field("receipt", receipt.number).Field("consultation", id);
    json.Key("amount").Hundredths(receipt.amount);
    json.Field("lang", LanguageText(language)).Field("pdf", file);
}

} // namespace

std::vector<CliCommand> ReceiptCommands() {
    return {
        {"receipt",
         "a fee receipt for what has been paid on a consultation, with the next receipt number, "
         "as a PDF file",
         {{"--consultation", 1, "I", "the consultation"},
          kPdfOption,
          {cli::kLang, 1, "English|Hindi", "the language of the receipt (the client's own)"},
          {"--date", 1, "D", "the day of the receipt (today)"},
          kStoreOption},
         "",
         0,
         RefusingUnsafePdfTargets(WithNotes(RunReceipt))},
    };
}

} // namespace ori9
