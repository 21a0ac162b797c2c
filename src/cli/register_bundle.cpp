/*
 * Converts register contents to and from a JSON bundle. Writing uses ordered_json so keys keep the
 * order they are added in; names go from CP-1252 to UTF-8 and amounts stay in paise. Reading
 * checks the format mark and version, then reads clients, consultations, payments, receipts,
 * documents and family in that order, each entry through an Entry that refuses with the entry's
 * name. Links between lists are positions in lists read earlier: consultations, documents and
 * family point into clients, while payments and receipts point into consultations. The first fault
 * throws a Refusal, so no part of a bad bundle is returned.
 */
#include "cli/register_bundle.h"

#include "cli/cli_errors.h"
#include "codecs/cp1252.h"
#include "core/file_kind.h"
#include "records/client_validation.h"
#include "records/family_link.h"
#include "records/money.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>

namespace ori9 {

namespace {

// Reading refuses a version above this number; a lower one is read with the same rules.
constexpr int kBundleVersion = 1;

using Ordered = nlohmann::ordered_json;
using Json = nlohmann::json;

// A missing date is written as JSON null; DateOrNone reads null or a missing key back as none.
Ordered DateOrNull(const std::optional<Date>& date) {
    return date ? Ordered(FormatDate(*date)) : Ordered(nullptr);
}

// One entry of a bundle being read, named in every refusal ("consultations[3]").
class Entry {
  public:
    // Holds a reference to the item, so an Entry must not outlive the parsed document; a
    // non-object is refused here, so the accessors below only look up keys.
    Entry(const Json& item, std::string name) : m_item(item), m_name(std::move(name)) {
        if (!item.is_object()) {
            Refuse("is not an object");
        }
    }

    // Marked noreturn, so the accessors need no value after a refusal.
    [[noreturn]] void Refuse(const std::string& why) const {
        throw Refusal{"The bundle cannot be imported: " + m_name + " " + why};
    }

    // The value must be a JSON string; a number or true is refused, not turned into text.
    std::string Text(const char* key) const {
        const auto found = m_item.find(key);
        if (found == m_item.end() || !found->is_string()) {
            Refuse(std::string("has no text \"") + key + "\"");
        }
        return found->get<std::string>();
    }

    // Optional texts may be left out.
    std::string TextOr(const char* key) const {
        // A missing or null key gives an empty text, but a present value of another type is still
        // refused through Text.
        return m_item.contains(key) && !m_item[key].is_null() ? Text(key) : std::string();
    }

    // Only JSON integers pass: 3 is read, while 3.0 or "3" is refused.
    long long Whole(const char* key) const {
        const auto found = m_item.find(key);
        if (found == m_item.end() || !found->is_number_integer()) {
            Refuse(std::string("has no whole number \"") + key + "\"");
        }
        return found->get<long long>();
    }

    // Zero is accepted; only negative amounts are refused.
    Paise Amount(const char* key) const {
        const long long paise = Whole(key);
        if (paise < 0) {
            Refuse(std::string("has a negative \"") + key + "\"");
        }
        return paise;
    }

    Date DateOf(const char* key) const {
        // A text that ReadDate cannot read is refused like a missing date.
        const auto date = ReadDate(Text(key));
        if (!date) {
            Refuse(std::string("has no date dd/mm/yyyy \"") + key + "\"");
        }
        return *date;
    }

    std::optional<Date> DateOrNone(const char* key) const {
        if (!m_item.contains(key) || m_item[key].is_null()) {
            return std::nullopt;
        }
        return DateOf(key);
    }

    // An index into a list of `count` entries.
    long long Index(const char* key, std::size_t count) const {
        // With count 3, indices 0, 1 and 2 pass, while 3 and -1 are refused.
        const long long index = Whole(key);
        if (index < 0 || static_cast<std::size_t>(index) >= count) {
            Refuse(std::string("names \"") + key + "\" " + std::to_string(index) +
                   ", which the bundle does not hold");
        }
        return index;
    }

    bool Flag(const char* key) const {
        const auto found = m_item.find(key);
        // Only JSON true or false pass; 0, 1 and "true" are refused.
        if (found == m_item.end() || !found->is_boolean()) {
            Refuse(std::string("has no true or false \"") + key + "\"");
        }
        return found->get<bool>();
    }

    Language LanguageOf(const char* key) const {
        const std::string text = Text(key);
        // Only these two words reach LanguageFromText.
        if (text != "English" && text != "Hindi") {
            Refuse(std::string("has \"") + key + "\" other than English or Hindi");
        }
        return LanguageFromText(text);
    }

  private:
    const Json& m_item;
    std::string m_name;
};

// A missing list reads as the empty array, so a bundle may leave out any list; a present value
// that is not an array is refused. The result refers into the document or to the static empty
// array.
const Json& List(const Json& document, const char* key) {
    static const Json empty = Json::array();
    if (!document.contains(key)) {
        return empty;
    }
    if (!document[key].is_array()) {
        throw Refusal{std::string("The bundle cannot be imported: \"") + key + "\" is not a list"};
    }
    return document[key];
}

// ("clients", 3) gives "clients[3]".
std::string Named(const char* list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

ClientRecord ReadClient(const Entry& entry) {
    ClientRecord record;
    // Any whole ref_no is taken here; CheckClient below judges the record as a whole.
    record.refNo = entry.Whole("ref_no");
    // A name with a letter outside CP-1252 cannot be converted and is refused.
    const auto name = Utf8ToCp1252(entry.Text("name"));
    if (!name) {
        entry.Refuse("has a name the program cannot keep (the name is written in Roman letters)");
    }
    record.name = *name;
    record.nameDevanagari = entry.TextOr("name_devanagari");
    record.dob = entry.DateOf("dob");
    record.prdDate = entry.DateOf("prd_date");
    record.add1 = entry.Text("add1");
    record.add2 = entry.TextOr("add2");
    record.add3 = entry.Text("add3");
    record.phone = entry.TextOr("phone");
    record.email = entry.TextOr("email");
    record.language = entry.LanguageOf("lang");
    record.notes = entry.TextOr("notes");
    // The reason CheckClient gives becomes the refusal text.
    if (const Result<> check = CheckClient(record); !check.ok()) {
        entry.Refuse(check.reason());
    }
    return record;
}

} // namespace

std::string RegisterBundleText(const RegisterContents& contents) {
    Ordered document;
    document["format"] = std::string(kRegisterBundleMark);
    document["version"] = kBundleVersion;
    Ordered& clients = document["clients"] = Ordered::array();
    for (const ClientRecord& record : contents.clients) {
        // The name is turned back from CP-1252 into UTF-8, the reverse of ReadClient.
        clients.push_back({{"ref_no", record.refNo},
                           {"name", Cp1252ToUtf8(record.name)},
                           {"name_devanagari", record.nameDevanagari},
                           {"dob", FormatDate(record.dob)},
                           {"prd_date", FormatDate(record.prdDate)},
                           {"add1", record.add1},
                           {"add2", record.add2},
                           {"add3", record.add3},
                           {"phone", record.phone},
                           {"email", record.email},
                           {"lang", LanguageText(record.language)},
                           {"notes", record.notes}});
    }
    Ordered& consultations = document["consultations"] = Ordered::array();
    for (const Consultation& c : contents.consultations) {
        // On reading, "client" must be a position in the clients list, from 0 up to the count less
        // one.
        consultations.push_back({{"client", c.clientId},
                                 {"date", FormatDate(c.date)},
                                 {"note", c.note},
                                 {"adopted_name", c.adoptedName},
                                 {"adopted_on", DateOrNull(c.adoptedOn)},
                                 {"fee_paise", c.fee},
                                 {"paid_paise", c.paid},
                                 {"follow_up", DateOrNull(c.followUp)}});
    }
    Ordered& payments = document["payments"] = Ordered::array();
    for (const Payment& payment : contents.payments) {
        payments.push_back({{"consultation", payment.consultationId},
                            {"date", FormatDate(payment.date)},
                            {"amount_paise", payment.amount}});
    }
    Ordered& receipts = document["receipts"] = Ordered::array();
    for (const FeeReceipt& receipt : contents.receipts) {
        receipts.push_back({{"number", receipt.number},
                            {"consultation", receipt.consultationId},
                            {"date", FormatDate(receipt.date)},
                            {"amount_paise", receipt.amount}});
    }
    Ordered& documents = document["documents"] = Ordered::array();
    for (const HandedDocument& handed : contents.documents) {
        documents.push_back({{"client", handed.clientId},
                             {"what", handed.what},
                             {"date", FormatDate(handed.date)},
                             {"lang", LanguageText(handed.language)},
                             {"pdf", handed.pdf}});
    }
    Ordered& family = document["family"] = Ordered::array();
    for (const FamilyLink& link : contents.links) {
        family.push_back({{"client", link.clientId},
                          {"relative", link.relativeId},
                          {"relation", RelationWord(link.relation)}});
    }
    // Devanagari is written as it reads, not as \u escapes.
    return document.dump(1, ' ', false) + "\n";
}

RegisterContents ReadRegisterBundle(const std::string& text) {
    const auto notBundle = [] { return Refusal{"The file is not an export of a register"}; };
    Json document;
    try {
        // A parse error, a non-object and a wrong or missing format mark all give the same
        // refusal.
        document = Json::parse(text);
    } catch (const Json::exception&) {
        throw notBundle();
    }
    if (!document.is_object() ||
        document.value("format", std::string()) != std::string(kRegisterBundleMark)) {
        throw notBundle();
    }
    // A missing or non-integer version is refused with the same newer-version message as a
    // too-high one.
    if (!document.contains("version") || !document["version"].is_number_integer() ||
        document["version"].get<int>() > kBundleVersion) {
        throw Refusal{"The bundle was made by a newer version of the program"};
    }
    RegisterContents contents;
    const Json& clients = List(document, "clients");
    for (std::size_t i = 0; i < clients.size(); ++i) {
        contents.clients.push_back(ReadClient(Entry(clients[i], Named("clients", i))));
    }
    // The count is fixed after all clients are read; every later client link is checked against
    // it.
    const std::size_t clientCount = contents.clients.size();
    const Json& consultations = List(document, "consultations");
    for (std::size_t i = 0; i < consultations.size(); ++i) {
        const Entry entry(consultations[i], Named("consultations", i));
        Consultation c;
        c.clientId = entry.Index("client", clientCount);
        c.date = entry.DateOf("date");
        c.note = entry.TextOr("note");
        c.adoptedName = entry.TextOr("adopted_name");
        c.adoptedOn = entry.DateOrNone("adopted_on");
        c.fee = entry.Amount("fee_paise");
        c.paid = entry.Amount("paid_paise");
        c.followUp = entry.DateOrNone("follow_up");
        // ConsultationFault judges the finished consultation, and its text becomes the refusal.
        if (const auto fault = ConsultationFault(c)) {
            entry.Refuse(*fault);
        }
        contents.consultations.push_back(std::move(c));
    }
    const std::size_t consultationCount = contents.consultations.size();
    const Json& payments = List(document, "payments");
    for (std::size_t i = 0; i < payments.size(); ++i) {
        const Entry entry(payments[i], Named("payments", i));
        // Braced members are evaluated left to right, so a bad consultation index is reported
        // before a bad date or amount.
        contents.payments.push_back({entry.Index("consultation", consultationCount),
                                     entry.DateOf("date"), entry.Amount("amount_paise")});
    }
    const Json& receipts = List(document, "receipts");
    for (std::size_t i = 0; i < receipts.size(); ++i) {
        const Entry entry(receipts[i], Named("receipts", i));
        const long long number = entry.Whole("number");
        // A number of 0 or below is refused before the consultation it names is checked.
        if (number < 1) {
            entry.Refuse("has a receipt number below 1");
        }
        contents.receipts.push_back({number, entry.Index("consultation", consultationCount),
                                     entry.DateOf("date"), entry.Amount("amount_paise")});
    }
    const Json& documents = List(document, "documents");
    for (std::size_t i = 0; i < documents.size(); ++i) {
        const Entry entry(documents[i], Named("documents", i));
        HandedDocument handed;
        handed.clientId = entry.Index("client", clientCount);
        handed.what = entry.Text("what");
        handed.date = entry.DateOf("date");
        handed.language = entry.LanguageOf("lang");
        handed.pdf = entry.Flag("pdf");
        contents.documents.push_back(std::move(handed));
    }
    const Json& family = List(document, "family");
    for (std::size_t i = 0; i < family.size(); ++i) {
        const Entry entry(family[i], Named("family", i));
        // The relation word is checked before the two client positions.
        const std::string word = entry.Text("relation");
        const std::optional<Relation> relation = ReadRelation(word);
        if (!relation) {
            entry.Refuse("has the relation \"" + word + "\" (spouse, child, parent or sibling)");
        }
        const long long client = entry.Index("client", clientCount);
        const long long relative = entry.Index("relative", clientCount);
        // Both positions may be valid and still refused when equal: client 2 with relative 2 is a
        // link to itself.
        if (client == relative) {
            entry.Refuse("links a client to itself");
        }
        contents.links.push_back({client, relative, *relation});
    }
    return contents;
}

} // namespace ori9
