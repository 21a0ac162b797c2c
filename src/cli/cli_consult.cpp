/*
 * Parses and checks the options of consult add, pay and list, then reads or changes the
 * consultation book of the client register. Each command resolves the stores from --store or the
 * context and opens the register with its notes going to err. Faulty input becomes a Refusal that
 * names the option. Add checks every field before it opens the register. Pay must open the
 * register first, because it checks the payment against the stored consultation. Amounts are kept
 * as Paise and written in rupees through Hundredths.
 */
#include "cli/cli_consult.h"

#include "cli/cli_args.h"
#include "cli/cli_clients.h"
#include "cli/cli_errors.h"
#include "cli/cli_options.h"
#include "cli/cli_stores.h"
#include "codecs/cp1252.h"
#include "records/money.h"
#include "store/client_register.h"

#include <ostream>

namespace ori9 {

Paise AmountOrRefuse(const std::string& text, const std::string& option) {
    // A minus sign anywhere is refused first, so "-5" gets the negative-amount message rather than
    // the format message that follows a failed ReadRupees.
    if (text.find('-') != std::string::npos) {
        throw Refusal{"The amount of " + option + " must not be negative: " + text};
    }
    const std::optional<Paise> amount = ReadRupees(text);
    if (!amount) {
        throw Refusal{"Please give " + option +
                      " in rupees, with at most two places of paise (1500 or 1500.50), not " +
                      text};
    }
    return *amount;
}

Date DateOptionOrRefuse(const std::string& text, const std::string& option) {
    const auto date = ReadDate(text);
    if (!date) {
        throw Refusal{"Please enter a PROPER date for " + option + " - dd/mm/yyyy, not " + text};
    }
    return *date;
}

void WriteConsultation(JsonWriter& json, const Consultation& consultation) {
    json.Field("id", consultation.id).Field("date", FormatDate(consultation.date));
    json.Key("fee").Hundredths(consultation.fee).Key("paid").Hundredths(consultation.paid);
    json.Field("note", consultation.note).Field("adopted_name", consultation.adoptedName);
    // A missing follow-up is written as null, so the follow_up key is present in every object.
    if (consultation.followUp) {
        json.Field("follow_up", FormatDate(*consultation.followUp));
    } else {
        json.NullField("follow_up");
    }
}

namespace {

// Free text in any script: line breaks and tabs are kept, other control characters are
// refused.
std::string FreeText(const std::string& text, const std::string& what) {
    // Bytes are tested one by one. Bytes below 0x20 other than newline and tab are refused, and so
    // is DEL (0x7F). A carriage return is refused too, so "\r\n" line endings fail. Bytes from
    // 0x80 upward pass this loop and are left to the UTF-8 check.
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7F) {
            throw Refusal{"The " + what +
                          " must not hold control characters other than line "
                          "breaks and tabs"};
        }
    }
    if (!IsUtf8(text)) {
        throw Refusal{"The " + what + " is not UTF-8 text"};
    }
    return text;
}

long long IdOrRefuse(const std::string& text, const std::string& option) {
    // A limit of 18 digits keeps the value below the 19-digit maximum of long long, so stoll
    // cannot overflow. Leading zeros are accepted: "007" gives 7.
    if (text.empty() || text.size() > 18 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        throw Refusal{"Please give " + option + " as the number of a consultation, not " + text};
    }
    return std::stoll(text);
}

// Everything is checked before the register is opened: a refused line stores nothing.
void RunConsultAdd(const CliArgs& args, const CliContext& context, JsonWriter& json,
                   std::ostream& err) {
    const std::string refText = Required(args, "--ref");
    Consultation consultation;
    consultation.date = DateOptionOrRefuse(Required(args, "--date"), "--date");
    if (const auto fee = args.Value("--fee")) {
        consultation.fee = AmountOrRefuse(*fee, "--fee");
    }
    if (const auto paid = args.Value("--paid")) {
        consultation.paid = AmountOrRefuse(*paid, "--paid");
    }
    // ConsultationFault sees the consultation with only its date, fee and paid set; whatever fault
    // it names is refused as written.
    if (const auto fault = ConsultationFault(consultation)) {
        throw Refusal{*fault};
    }
    if (const auto note = args.Value("--note")) {
        consultation.note = FreeText(*note, "note");
    }
    if (const auto name = args.Value("--adopted-name")) {
        // The converted name is checked again for UTF-8. Its adoption date is always the day of
        // the consultation.
        consultation.adoptedName = NameText(*name);
        if (!IsUtf8(consultation.adoptedName)) {
            throw Refusal{"The adopted name is not UTF-8 text"};
        }
        consultation.adoptedOn = consultation.date;
    }
    if (const auto followUp = args.Value("--follow-up")) {
        consultation.followUp = DateOptionOrRefuse(*followUp, "--follow-up");
        // A follow-up on the same day is allowed; only a strictly earlier date is refused.
        if (*consultation.followUp < consultation.date) {
            throw Refusal{"The follow-up date is before the date of the consultation"};
        }
    }
    // The register is opened only now. ClientByRef still refuses an unknown or ambiguous --ref
    // before AddConsultation stores anything.
    const auto store = OpenClients(ResolveStores(args, context), err, context);
    consultation.clientId = ClientByRef(*store, refText).id;
    json.Field("id", store->Consultations().AddConsultation(consultation).id);
}

void RunConsultPay(const CliArgs& args, const CliContext& context, JsonWriter& json,
                   std::ostream& err) {
    Payment payment;
    payment.consultationId = IdOrRefuse(Required(args, "--id"), "--id");
    payment.amount = AmountOrRefuse(Required(args, "--amount"), "--amount");
    // The payment is dated with the context's today unless --date gives another day.
    payment.date = context.today;
    if (const auto date = args.Value("--date")) {
        payment.date = DateOptionOrRefuse(*date, "--date");
    }
    const auto store = OpenClients(ResolveStores(args, context), err, context);
    ConsultationBook& book = store->Consultations();
    // The consultation is looked up before the payment is added. An unknown id, or a fault named
    // by PaymentFault, is therefore refused before AddPayment changes anything.
    const std::optional<Consultation> before = book.FindConsultation(payment.consultationId);
    if (!before) {
        throw Refusal{"There is no consultation " + std::to_string(payment.consultationId)};
    }
    if (const auto fault = PaymentFault(*before, payment.amount)) {
        throw Refusal{*fault};
    }
    // The totals written are those of the consultation that AddPayment returns, not of the one
    // read before.
    const Consultation after = book.AddPayment(payment);
    json.Field("id", after.id);
    json.Key("fee").Hundredths(after.fee).Key("paid").Hundredths(after.paid);
    json.Key("owed").Hundredths(after.Owed());
}

void RunConsultList(const CliArgs& args, const CliContext& context, JsonWriter& json,
                    std::ostream& err) {
    const std::string refText = Required(args, "--ref");
    const auto store = OpenClients(ResolveStores(args, context), err, context);
    const StoredClient client = ClientByRef(*store, refText);
    // With no consultations the array is written empty; otherwise the objects come in the order
    // ConsultationsOf returns.
    json.Key("consultations").BeginArray();
    for (const Consultation& consultation : store->Consultations().ConsultationsOf(client.id)) {
        json.BeginObject();
        WriteConsultation(json, consultation);
        json.EndObject();
    }
    json.EndArray();
}

} // namespace

std::vector<CliCommand> ConsultCommands() {
    // Shared by add and list. Every command here is wrapped in WithNotes, because opening the
    // register writes notes on err.
    const CliOption ref{"--ref", 1, "R", "the client's registration number"};
    return {
        {"consult add",
         "note a consultation of a client: the fee, what was paid, advised and adopted",
         {ref,
          {"--date", 1, "D", "the day of the consultation, dd/mm/yyyy"},
          {"--fee", 1, "A", "the fee in rupees (1500 or 1500.50; 0)"},
          {"--paid", 1, "A", "what was paid of it then (0)"},
          {"--note", 1, "T", "what was asked and advised"},
          {"--adopted-name", 1, "N", "the spelling of the name the client adopted"},
          {"--follow-up", 1, "D", "when the client should come again"},
          kStoreOption},
         "",
         0,
         WithNotes(RunConsultAdd)},
        {"consult pay",
         "add a payment to a consultation",
         {{"--id", 1, "I", "the consultation"},
          {"--amount", 1, "A", "what was paid, in rupees"},
          {"--date", 1, "D", "the day of the payment (today)"},
          kStoreOption},
         "",
         0,
         WithNotes(RunConsultPay)},
        {"consult list",
         "a client's consultations, newest first",
         {ref, kStoreOption},
         "",
         0,
         WithNotes(RunConsultList)},
    };
}

} // namespace ori9
