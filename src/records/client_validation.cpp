/*
 * Checks a client's text fields against the register's rules and turns each problem into a
 * message. CheckClientText judges one field's UTF-8 text, looking for a forbidden blank, bad
 * UTF-8, a control character or too many characters. CheckClientField picks the record's text for
 * a field, converting the Windows-1252 name first. CheckClient runs the fields in a fixed order,
 * stops at the first problem, and then caps the combined byte size. ClientInMessage and
 * CapitalName prepare a name for messages and storage.
 */
#include "records/client_validation.h"

#include "codecs/cp1252.h"

namespace ori9 {

namespace {

// A client's name as UTF-8. The program keeps it as Windows-1252 bytes (client_record.h),
// which every character of reads as; ASCII is the same in both and is not copied.
std::string_view AsUtf8(const std::string& programText, std::string& converted) {
    // Any byte at 0x80 or above means conversion; the result is held in the caller's `converted`,
    // which must outlive the returned view.
    for (const char c : programText) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            converted = Cp1252ToUtf8(programText);
            return converted;
        }
    }
    return programText;
}

// Tab, CR and LF fall in the C0 range and so count here; only Notes lets CR and LF through.
bool IsControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) // C0, DEL, C1
           || cp == 0x2028 || cp == 0x2029         // line and paragraph separators
           || (cp >= 0x202A && cp <= 0x202E)       // embeddings and overrides of direction
           || (cp >= 0x2066 && cp <= 0x2069);      // isolates of direction
}

// Only the name, ADD1 and ADD3 must hold text; ADD2, the Devanagari name, phone, email and notes
// may be empty.
bool MayBeBlank(ClientField field) {
    return field != ClientField::Name && field != ClientField::Address1 &&
           field != ClientField::Address3;
}

} // namespace

// The three address lines share kLongestAddressLine by breaking out to the return below, as does
// any value outside the listed cases.
std::size_t LongestText(ClientField field) {
    switch (field) {
    case ClientField::Name:
        return kLongestClientName;
    case ClientField::DevanagariName:
        return kLongestDevanagariName;
    case ClientField::Phone:
        return kLongestPhone;
    case ClientField::Email:
        return kLongestEmail;
    case ClientField::Notes:
        return kLongestNotes;
    case ClientField::Address1:
    case ClientField::Address2:
    case ClientField::Address3:
        break;
    }
    return kLongestAddressLine;
}

const char* ClientFieldColumn(ClientField field) {
    switch (field) {
    case ClientField::Name:
        return "M_NAME";
    case ClientField::Address1:
        return "ADD1";
    case ClientField::Address2:
        return "ADD2";
    case ClientField::Address3:
        return "ADD3";
    case ClientField::Phone:
        return "PHONE";
    case ClientField::Email:
        return "EMAIL";
    case ClientField::Notes:
        return "NOTES";
    case ClientField::DevanagariName:
        break;
    }
    return "M_NAME_DEVANAGARI";
}

FieldProblem CheckClientText(ClientField field, std::string_view utf8) {
    // Empty text is settled before decoding, so a blank optional field never reaches the length
    // check.
    if (utf8.empty()) {
        return MayBeBlank(field) ? FieldProblem::None : FieldProblem::Blank;
    }
    std::size_t characters = 0;
    bool tooLong = false;
    // NextUtf8CodePoint advances pos itself; a malformed sequence ends the check as NotText at
    // once.
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::optional<char32_t> cp = NextUtf8CodePoint(utf8, pos);
        if (!cp) {
            return FieldProblem::NotText;
        }
        // Only in Notes do CR and LF pass; a tab there is still refused.
        const bool lineBreak = field == ClientField::Notes && (*cp == '\n' || *cp == '\r');
        if (IsControl(*cp) && !lineBreak) {
            return FieldProblem::ControlCharacter;
        }
        // Length counts code points, not bytes: with a limit of 3, "àbc" is 4 bytes but 3
        // characters and passes. The loop goes on after tooLong is set, so a later invalid or
        // control character is reported instead of TooLong.
        tooLong = tooLong || ++characters > LongestText(field);
    }
    return tooLong ? FieldProblem::TooLong : FieldProblem::None;
}

FieldProblem CheckClientField(const ClientRecord& record, ClientField field) {
    // Declared here so the view that AsUtf8 returns for the name stays valid through the call.
    std::string converted;
    switch (field) {
    case ClientField::Name:
        return CheckClientText(field, AsUtf8(record.name, converted));
    case ClientField::Address1:
        return CheckClientText(field, record.add1);
    case ClientField::Address2:
        return CheckClientText(field, record.add2);
    case ClientField::Address3:
        return CheckClientText(field, record.add3);
    case ClientField::Phone:
        return CheckClientText(field, record.phone);
    case ClientField::Email:
        return CheckClientText(field, record.email);
    case ClientField::Notes:
        return CheckClientText(field, record.notes);
    case ClientField::DevanagariName:
        break;
    }
    return CheckClientText(field, record.nameDevanagari);
}

std::string FieldProblemText(ClientField field, FieldProblem problem) {
    const std::string column = ClientFieldColumn(field);
    switch (problem) {
    case FieldProblem::None:
        return "";
    case FieldProblem::Blank:
        return column + " is blank";
    case FieldProblem::ControlCharacter:
        return column + " holds a control character (a line break, tab, escape or the like)";
    case FieldProblem::TooLong:
        return column + " is longer than " + std::to_string(LongestText(field)) + " characters";
    case FieldProblem::NotText:
        return column + " is not UTF-8 text";
    }
    return "";
}

Result<> CheckClient(const ClientRecord& record) {
    for (const ClientField field : {ClientField::Name, ClientField::Address1, ClientField::Address2,
                                    ClientField::Address3, ClientField::DevanagariName,
                                    ClientField::Phone, ClientField::Email, ClientField::Notes}) {
        // The order of this list decides which problem is reported when several fields are at
        // fault: the name first, Notes last.
        if (const FieldProblem problem = CheckClientField(record, field);
            problem != FieldProblem::None) {
            return Refused{FieldProblemText(field, problem)};
        }
    }
    std::string converted;
    // Notes is left out of this total, and the name counts by its UTF-8 bytes rather than its
    // stored Windows-1252 bytes.
    const std::size_t bytes = AsUtf8(record.name, converted).size() + record.add1.size() +
                              record.add2.size() + record.add3.size() +
                              record.nameDevanagari.size() + record.phone.size() +
                              record.email.size();
    if (bytes > kLongestClientTexts) {
        return Refused{"the name and address are too long together (more than " +
                       std::to_string(kLongestClientTexts) + " bytes of text)"};
    }
    return {};
}

std::string ClientInMessage(const ClientRecord& record) {
    // At most 40 code points of the name are shown; undecodable or control characters become '?',
    // and "..." marks a name cut short. For example, refNo 7 with a 45-letter name gives "7 "
    // followed by 40 letters and "...".
    constexpr std::size_t kShown = 40;
    std::string converted;
    const std::string_view name = AsUtf8(record.name, converted);
    std::string shown;
    std::size_t pos = 0;
    for (std::size_t characters = 0; pos < name.size() && characters < kShown; ++characters) {
        const std::optional<char32_t> cp = NextUtf8CodePoint(name, pos);
        AppendUtf8(shown, !cp || IsControl(*cp) ? U'?' : *cp);
    }
    if (pos < name.size()) {
        shown += "...";
    }
    return std::to_string(record.refNo) + " " + shown;
}

// Only ASCII a-z and the two-byte letters after 0xC3 are raised; every other byte, including other
// scripts, passes unchanged.
std::string CapitalName(std::string utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte >= 'a' && byte <= 'z') {
            utf8[i] = static_cast<char>(byte - 'a' + 'A');
        } else if (byte == 0xC3 && i + 1 < utf8.size()) {
            // The small Latin-1 letters à to þ (not ÷) have their capitals 0x20 below.
            const auto next = static_cast<unsigned char>(utf8[i + 1]);
            // For example, é is C3 A9 and becomes C3 89, which is É. The byte B7 is ÷, which is
            // excluded, and the range stops at BE, before ÿ.
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7) {
                utf8[i + 1] = static_cast<char>(next - 0x20);
            }
            // The byte after 0xC3 is stepped over whether or not it changed.
            ++i;
        }
    }
    return utf8;
}

} // namespace ori9
