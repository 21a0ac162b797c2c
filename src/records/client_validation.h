#pragma once

#include "core/result.h"
#include "records/client_record.h"

#include <cstddef>
#include <string>
#include <string_view>

// The rules a client keeps to be stored, whichever way it comes into the register (the save
// window, `clients add`, an import, a migrate, an undone delete), and on either register:
// what the file register takes, the server register takes too.
namespace ori9 {

// The text fields of a client.
enum class ClientField {
    Name,
    Address1,
    Address2,
    Address3,
    DevanagariName,
    Phone,
    Email,
    Notes, // the only field that may hold line breaks
};

// The longest name, in characters: what the main screen's name box holds.
inline constexpr std::size_t kLongestClientName = 120;
// The longest address line, in characters.
inline constexpr std::size_t kLongestAddressLine = 100;
// The longest name typed in Devanagari, in characters: what the main screen takes.
inline constexpr std::size_t kLongestDevanagariName = 300;
// The longest phone, e-mail address and private notes, in characters.
inline constexpr std::size_t kLongestPhone = 40;
inline constexpr std::size_t kLongestEmail = 254;
inline constexpr std::size_t kLongestNotes = 4000;
// Every text of one client but the notes together, in bytes of UTF-8: with room to spare, what a
// register server keeps in one row of its name index. Only texts in scripts of four-byte
// characters can reach it before the fields reach their own limits.
inline constexpr std::size_t kLongestClientTexts = 2000;

std::size_t LongestText(ClientField field);

// The field as the register and its CSV files name it: "M_NAME", "ADD1", ...
const char* ClientFieldColumn(ClientField field);

// Why a field's text cannot be kept.
enum class FieldProblem {
    None,
    Blank,            // the name, address 1 or the city is empty (a space is not empty)
    ControlCharacter, // NUL, a line break, tab, escape or another control character
    TooLong,          // more characters than LongestText
    NotText,          // not UTF-8
};

// Checks one field's text, given as UTF-8. Any printable character of any script is kept;
// refused are the C0 and C1 controls (NUL, tab, line feed, carriage return, escape, the
// single-byte escape 0x9B, next line 0x85 ...), DEL, the line and paragraph separators,
// and the marks that reverse the direction of the text around them.
FieldProblem CheckClientText(ClientField field, std::string_view utf8);

// Checks one field of a client.
FieldProblem CheckClientField(const ClientRecord& record, ClientField field);

// "M_NAME holds a control character (a line break, tab, escape or the like)", ...
std::string FieldProblemText(ClientField field, FieldProblem problem);

// Every rule at once, field by field in the order of the CSV columns: the first problem,
// naming its field. The client's texts are the program's own (see client_record.h).
Result<> CheckClient(const ClientRecord& record);

// A client named in a message: "5 RAM KUMAR". A control character of the name is shown as
// '?' (a message never carries an escape to the terminal), a long name is cut.
std::string ClientInMessage(const ClientRecord& record);

// A name as the register keeps it, from UTF-8 to UTF-8: small letters become capitals (a
// to z, and the Latin letters à to þ but ÷), as the name box capitalises what is typed.
std::string CapitalName(std::string utf8);

} // namespace ori9
